/*
 * Drives the app layer through its platform entry points and a hand-run main loop, and checks
 * launch, surface loss, background, navigation, timers, sound and sharing. A global environment
 * launches the game once before the tests and keeps a snapshot of what that launch did. The tests
 * share one process, and with it the director, the view, the sound record and globals such as
 * status_sound. They therefore compare against marks taken at their own start, and put the frame
 * size and sound switch back after changing them. A scene asked for through ZorNavigation is
 * looked at only after frames() has run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "AppGlobals.h"
#include "Harness.h"
#include "GameApplication.h"
#include "HelloWorld.h"
#include "ZorNavigation.h"
#include "ZorShare.h"
#include "ZorSound.h"
#include "ZorTimer.h"
#include "entry_points.h"
#include "eng/AudioEngine.h"
#include "eng/AudioRecord.h"
#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/Layer.h"
#include "eng/Log.h"
#include "eng/NotificationCenter.h"
#include "eng/Platform.h"
#include "eng/Scene.h"

namespace {

using eng::AudioEvent;
using eng::Director;

constexpr float kFrame = 1.0f / 60.0f;

// The step is fixed, so 60 calls make one second of game time however fast the machine is.
void frames(int n) {
    for (int i = 0; i < n; ++i) Director::getInstance()->mainLoop(kFrame);
}

eng::Scene* running() { return Director::getInstance()->getRunningScene(); }

// A null or empty scene is not the title; the title layer has to be the scene's first child.
bool isTitle(eng::Scene* scene) {
    return scene && !scene->getChildren().empty() && dynamic_cast<HelloWorld*>(scene->getChildren().front());
}

// Starts the game as the platform layer does, unless the director already has its view.
void launchIfNeeded() {
    if (Director::getInstance()->getOpenGLView()) return;
    // A view can exist without being bound to the current director, so it is created only when
    // there is none.
    if (!eng::GLView::instance()) eng::GLView::create("t", 768, 1024, true, false);
    eng::AudioEngine::instance().open();
    nativeSurfaceCreated(768, 1024);
    frames(1);
}

// What the first launch of the process did, seen before any test touches the game.
struct FirstLaunch {
    int jniVersion = 0;
    bool titleRunning = false;
    eng::Size winSize;
    std::vector<AudioEvent> sounds;
    eng::Application* application = nullptr;
};
// Filled once by LaunchEnvironment. The sounds are a copy, because later tests go on adding to the
// live record.
FirstLaunch g_firstLaunch;

class LaunchEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Set before the launch so that the game writes here from its start; the process id keeps
        // runs side by side out of each other's files.
        eng::setWritableFolder(std::string(HC_TEST_BINARY_DIR) + "/test-writable/" + std::to_string(getpid()) + "/");
        // Cleared so that the snapshot holds only sounds of the launch itself.
        eng::AudioRecord::instance().clear();
        ASSERT_NE(eng::GLView::create("t", 768, 1024, true, false), nullptr);
        eng::AudioEngine::instance().open();
        g_firstLaunch.jniVersion = JNI_OnLoad(nullptr, nullptr);
        nativeSurfaceCreated(768, 1024);
        // Looked at before any frame has run: the title must be running by the time
        // nativeSurfaceCreated returns.
        g_firstLaunch.titleRunning = isTitle(running());
        g_firstLaunch.winSize = Director::getInstance()->getWinSize();
        g_firstLaunch.sounds = eng::AudioRecord::instance().events();
        g_firstLaunch.application = eng::Application::sharedApplication();
        frames(1);
    }
};
// Registered during static initialisation, so it is in place before the tests run. googletest
// takes ownership of the environment and deletes it.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new LaunchEnvironment);

// A layer that notes when it is freed.
class WatchedLayer : public eng::Layer {
public:
    // The flag must outlive the layer, whose destructor writes through the pointer. After
    // autorelease the pool holds the creation reference, so the layer lives on only through a
    // parent that takes it.
    static WatchedLayer* create(bool* freed) {
        auto* layer = new WatchedLayer();
        layer->freed_ = freed;
        layer->init();
        layer->autorelease();
        return layer;
    }
    ~WatchedLayer() override {
        if (freed_) *freed_ = true;
    }

private:
    bool* freed_ = nullptr;
};

// The layer has no other owner, so its flag turning true shows that the whole scene was let go.
eng::Scene* watchedScene(bool* freed) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(WatchedLayer::create(freed));
    return scene;
}

// Copies the events from index start to the end. The start is a size read earlier, so the record
// must not be cleared in between or the range would be invalid.
std::vector<AudioEvent> soundsSince(size_t start) {
    const auto& all = eng::AudioRecord::instance().events();
    return {all.begin() + long(start), all.end()};
}

// Volume events are left out: turning the volume down silences the track without stopping it or
// losing its place.
bool touchesTheMusicTrack(const AudioEvent& e) {
    return e.kind == AudioEvent::MusicPlay || e.kind == AudioEvent::MusicStop || e.kind == AudioEvent::MusicPause ||
           e.kind == AudioEvent::MusicResume || e.kind == AudioEvent::MusicRewind;
}

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Does nothing while a view is bound, and launches again if a test left a director without
        // one.
        launchIfNeeded();
        ASSERT_NE(running(), nullptr);
    }
};

// Judges the snapshot and not the live game, so the result does not depend on which tests ran
// before.
TEST_F(AppTest, FirstSurfaceStartsTheTitleWithLoopingMusicIn768By1024Points) {
    EXPECT_EQ(g_firstLaunch.jniVersion, 0x00010004);
    ASSERT_NE(g_firstLaunch.application, nullptr);
    EXPECT_NE(dynamic_cast<GameApplication*>(g_firstLaunch.application), nullptr);
    EXPECT_TRUE(g_firstLaunch.titleRunning);
    EXPECT_EQ(g_firstLaunch.winSize, eng::Size(768, 1024));
    // Counted because a second start of the same track would pass the file and loop checks.
    int musicStarts = 0;
    for (const AudioEvent& e : g_firstLaunch.sounds) {
        if (e.kind != AudioEvent::MusicPlay) continue;
        ++musicStarts;
        EXPECT_EQ(e.file, "BG.m4a");
        EXPECT_TRUE(e.loop);
    }
    EXPECT_EQ(musicStarts, 1);
}

TEST_F(AppTest, WindowIs768By1024PointsForAnyFrameSize) {
    struct Case {
        float w, h;
    };
    // The last frame has other proportions than the design, so width and height must be scaled
    // separately, with no bars at the edges.
    const Case cases[] = {{384, 512}, {768, 1024}, {1536, 2048}, {1000, 700}};
    eng::GLView* view = eng::GLView::instance();
    for (const Case& c : cases) {
        view->setFrameSize(c.w, c.h);
        EXPECT_EQ(Director::getInstance()->getWinSize(), eng::Size(768, 1024));
        const eng::Vec2 topLeft = Director::getInstance()->convertToGL({0, 0});
        // Half across and a quarter down, counted from the top left. In the 1000 x 700 frame that
        // is (500, 175): x is 500 / 1000 * 768 = 384, and y, flipped to count from the bottom, is
        // 1024 - 175 / 700 * 1024 = 768.
        const eng::Vec2 inside = Director::getInstance()->convertToGL({c.w / 2, c.h / 4});
        const eng::Vec2 bottomRight = Director::getInstance()->convertToGL({c.w, c.h});
        EXPECT_FLOAT_EQ(topLeft.x, 0);
        EXPECT_FLOAT_EQ(topLeft.y, 1024);
        EXPECT_FLOAT_EQ(inside.x, 384);
        EXPECT_FLOAT_EQ(inside.y, 768);
        EXPECT_FLOAT_EQ(bottomRight.x, 768);
        EXPECT_FLOAT_EQ(bottomRight.y, 0);
    }
    // The view is shared, so later tests need the design size back.
    view->setFrameSize(768, 1024);
}

TEST_F(AppTest, BackgroundSilencesAndForegroundRestoresBySoundSwitchWithoutRestartingMusic) {
    struct Case {
        int soundSwitch;
        float volumeBack;
    };
    // Only 1 means sound on: 7 has to come back silent just as 0 does.
    const Case cases[] = {{0, 0.0f}, {1, 1.0f}, {7, 0.0f}};
    eng::Application* app = eng::Application::sharedApplication();
    ASSERT_NE(app, nullptr);
    for (const Case& c : cases) {
        status_sound = c.soundSwitch;
        // 0.4 is neither volume expected below, so both calls must really set one. Coming back at
        // 1.0 also shows that the switch decides, not the volume from before.
        ZorSound::applyEffectsVolume(0.4f);
        ZorSound::applyMusicVolume(0.4f);
        // Marked after the two calls above, which would otherwise add their own volume events to
        // the list compared below.
        const size_t start = eng::AudioRecord::instance().events().size();

        app->applicationDidEnterBackground();
        EXPECT_FALSE(Director::getInstance()->isAnimating());
        EXPECT_FLOAT_EQ(ZorSound::fetchEffectsVolume(), 0.0f);
        EXPECT_FLOAT_EQ(ZorSound::fetchMusicVolume(), 0.0f);
        // Frames run in the background must add no volume change, or the list of four below would
        // not match.
        frames(3);

        app->applicationWillEnterForeground();
        EXPECT_TRUE(Director::getInstance()->isAnimating());
        EXPECT_FLOAT_EQ(ZorSound::fetchEffectsVolume(), c.volumeBack) << "status_sound " << c.soundSwitch;
        EXPECT_FLOAT_EQ(ZorSound::fetchMusicVolume(), c.volumeBack) << "status_sound " << c.soundSwitch;

        // Effects first, then music, each time; the track itself is left alone.
        std::vector<std::pair<AudioEvent::Kind, float>> volumes;
        for (const AudioEvent& e : soundsSince(start)) {
            EXPECT_FALSE(touchesTheMusicTrack(e)) << eng::describe(e);
            if (e.kind == AudioEvent::EffectsVolume || e.kind == AudioEvent::MusicVolume)
                volumes.emplace_back(e.kind, e.volume);
        }
        const std::vector<std::pair<AudioEvent::Kind, float>> expected = {
            {AudioEvent::EffectsVolume, 0.0f},
            {AudioEvent::MusicVolume, 0.0f},
            {AudioEvent::EffectsVolume, c.volumeBack},
            {AudioEvent::MusicVolume, c.volumeBack},
        };
        EXPECT_EQ(volumes, expected) << "status_sound " << c.soundSwitch;
    }
    status_sound = 1;
    ZorSound::applyEffectsVolume(1.0f);
    ZorSound::applyMusicVolume(1.0f);
}

TEST_F(AppTest, SecondSurfaceReloadsGraphicsAndKeepsTheAppAndScene) {
    // Emptied first, because the whole list is compared below and an older notice would spoil it.
    eng::NotificationCenter::instance().clearPostedNames();
    eng::Scene* before = running();
    eng::Application* app = eng::Application::sharedApplication();
    const int launches = app->launchCount();
    const size_t sounds = eng::AudioRecord::instance().events().size();

    // The director already has its view here, so this call must take the reload path. A new launch
    // would show in the launch count, the scene or the sounds.
    nativeSurfaceCreated(768, 1024);
    frames(2);

    const std::vector<std::string> posted = {"event_come_to_foreground"};
    EXPECT_EQ(eng::NotificationCenter::instance().postedNames(), posted);
    EXPECT_EQ(running(), before);
    EXPECT_EQ(eng::Application::sharedApplication(), app);
    EXPECT_EQ(app->launchCount(), launches);
    EXPECT_EQ(eng::AudioRecord::instance().events().size(), sounds);
    eng::NotificationCenter::instance().clearPostedNames();
}

TEST_F(AppTest, UnknownTransitionKindsKeepTheRunningSceneAndDropTheNewOne) {
    // Values on both sides of the valid range, since a check against the upper end alone would let
    // -1 through.
    for (int kind : {34, 35, 1000, -1}) {
        eng::Scene* before = running();
        bool freed = false;
        // Takes the claim to change scenes. From the second kind on, this succeeds only if the
        // refused presentView before it gave the claim back.
        ASSERT_TRUE(ZorNavigation::beginNavigation()) << "kind " << kind;
        ZorNavigation::presentView(watchedScene(&freed), kind, 0.2f);
        // Half a second, well past the 0.2 s asked for, so a change that was merely late would be
        // seen.
        frames(30);
        EXPECT_EQ(running(), before) << "kind " << kind;
        EXPECT_TRUE(freed) << "kind " << kind;
        // The press went nowhere: the scene is not stuck, the next press goes ahead.
    }
    EXPECT_TRUE(ZorNavigation::beginNavigation());
    EXPECT_FALSE(ZorNavigation::beginNavigation()) << "one press per scene";
    // Gives back the claim taken two lines up; held on to, it would refuse the next press in this
    // scene.
    Director::getInstance()->releaseSceneChangeClaim();
}

TEST_F(AppTest, PageTurnShowsTheSceneAfterItsDuration) {
    bool oldFreed = false;
    // Shown without a transition, this becomes the outgoing scene whose release is checked at the
    // end.
    ZorNavigation::presentView(watchedScene(&oldFreed));
    frames(1);
    eng::Scene* target = eng::Scene::create();
    ZorNavigation::presentView(target, ZorTransitionPageTurnForwards, 0.2f);
    frames(6);  // 0.1 s in: the page is still turning
    ASSERT_NE(running(), nullptr);
    // While the page turns, the running scene is the transition itself and not yet the target.
    EXPECT_TRUE(running()->isTransition());
    EXPECT_EQ(hc::Harness::classNameOf(running()), "TransitionPageTurn");
    frames(6 + 6);  // 0.2 s and a few frames of slack
    EXPECT_EQ(running(), target);
    EXPECT_TRUE(oldFreed);
}

TEST_F(AppTest, EveryKnownKindShowsTheSceneWithinItsDuration) {
    constexpr float kDuration = 0.2f;
    const int slack = 6;
    for (int kind = 0; kind < ZorTransitionCount; ++kind) {
        eng::Scene* target = eng::Scene::create();
        // The extra reference keeps the target alive even if a transition dropped it, so the
        // pointer compared below cannot belong to a freed scene.
        target->retain();
        ZorNavigation::presentView(target, kind, kDuration);
        // The quotient is about 12 frames; the slack covers a fraction lost in the cast and the
        // frames spent starting and ending the transition.
        frames(int(kDuration / kFrame) + slack);
        EXPECT_EQ(running(), target) << "kind " << kind << " (" << ZorNavigation::transitionName(kind) << ")";
        target->release();
    }
}

TEST_F(AppTest, PushAndPopWalkTheSceneStack) {
    eng::Scene* root = eng::Scene::create();
    ZorNavigation::presentView(root);
    frames(1);
    ASSERT_EQ(running(), root);
    eng::Scene* second = eng::Scene::create();
    ZorNavigation::pushView(second);
    frames(1);
    EXPECT_EQ(running(), second);
    // The covered scene stops running but stays on the stack, ready for popView to return to it.
    EXPECT_FALSE(root->isRunning());
    ZorNavigation::popView();
    frames(1);
    EXPECT_EQ(running(), root);
    // Two scenes are pushed this time, so the stack is three deep and popToRootView has to drop
    // more than the top one.
    ZorNavigation::pushView(eng::Scene::create());
    frames(1);
    eng::Scene* third = eng::Scene::create();
    ZorNavigation::pushView(third);
    frames(1);
    EXPECT_EQ(running(), third);
    EXPECT_EQ(Director::getInstance()->sceneStackSize(), 3u);
    ZorNavigation::popToRootView();
    frames(1);
    EXPECT_EQ(running(), root);
    EXPECT_EQ(Director::getInstance()->sceneStackSize(), 1u);
    // Going back must stop at the root, as an app with no scene left would be over.
    EXPECT_FALSE(Director::getInstance()->isEnded());
}

TEST_F(AppTest, PauseFreezesTimersUntilResume) {
    struct Ticker : eng::Layer {
        void tick(float) { ++ticks; }
        int ticks = 0;
    };
    auto* ticker = new Ticker();
    ticker->init();
    ticker->autorelease();
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(ticker);
    ZorNavigation::presentView(scene);
    frames(1);
    // Scheduled before the pause, so the zero below comes from the pause and not from a missing
    // timer.
    ZorTimer::ZorSchedule(ticker, schedule_selector(Ticker::tick));
    ZorNavigation::pause();
    frames(10);
    EXPECT_EQ(ticker->ticks, 0);
    ZorNavigation::resume();
    frames(10);
    // One of the ten frames may pass without a tick, as the first after a resume can carry no
    // time.
    EXPECT_GE(ticker->ticks, 9);
}

// Counts the calls of each of its callbacks.
class TimedLayer : public eng::Layer {
public:
    static TimedLayer* create() {
        auto* layer = new TimedLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
    void tick(float) { ++ticks; }
    void update(float dt) override {
        ++updates;
        // Kept so that a direct call can be told from a frame by the time it passed.
        lastUpdate = dt;
    }
    int ticks = 0;
    int updates = 0;
    float lastUpdate = 0;
};

TEST_F(AppTest, TimerFormsReachTheScheduler) {
    struct Case {
        const char* form;
        // A plain function pointer: the lambdas in the table capture nothing and get their layer
        // as the argument.
        void (*start)(TimedLayer*);
        int ticksInOneSecond;
    };
    // Expected ticks are for 60 frames. Repeat 2 means two more after the first, so 0.1 s after a
    // 0.5 s delay ticks near 0.5, 0.6 and 0.7 s, which makes 3.
    const Case cases[] = {
        {"every frame", [](TimedLayer* l) { ZorTimer::ZorSchedule(l, schedule_selector(TimedLayer::tick)); }, 60},
        {"every 0.25 s", [](TimedLayer* l) { ZorTimer::ZorSchedule(l, schedule_selector(TimedLayer::tick), 0.25f); },
         4},
        {"0.1 s, repeat 2, after 0.5 s",
         [](TimedLayer* l) { ZorTimer::ZorSchedule(l, schedule_selector(TimedLayer::tick), 0.1f, 2, 0.5f); }, 3},
        {"once after 0.5 s",
         [](TimedLayer* l) { ZorTimer::ZorScheduleOnce(l, schedule_selector(TimedLayer::tick), 0.5f); }, 1},
        {"scheduled then unscheduled",
         [](TimedLayer* l) {
             // No frame runs between the two calls, so a single tick would mean the timer was not
             // removed.
             ZorTimer::ZorSchedule(l, schedule_selector(TimedLayer::tick), 0.1f);
             ZorTimer::ZorUnschedule(l, schedule_selector(TimedLayer::tick));
         },
         0},
        {"all unscheduled",
         [](TimedLayer* l) {
             ZorTimer::ZorSchedule(l, schedule_selector(TimedLayer::tick));
             ZorTimer::ZorUnscheduleAllSelectors(l);
         },
         0},
        {"paused",
         [](TimedLayer* l) {
             // The timer stays scheduled here; it is the pause of its target that must hold it
             // back.
             ZorTimer::ZorSchedule(l, schedule_selector(TimedLayer::tick));
             ZorTimer::ZorPauseSchedulerAndActions(l);
         },
         0},
    };
    for (const Case& c : cases) {
        // A new layer for each case starts its count at 0 and carries no timer over from the case
        // before.
        TimedLayer* layer = TimedLayer::create();
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(layer);
        ZorNavigation::presentView(scene);
        frames(2);  // the switch, then a frame of no time
        c.start(layer);
        frames(60);
        EXPECT_EQ(layer->ticks, c.ticksInOneSecond) << c.form;
    }

    TimedLayer* layer = TimedLayer::create();
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    ZorNavigation::presentView(scene);
    frames(1);
    // Paused before the update is scheduled, to show that the pause also holds for what is added
    // later.
    ZorTimer::ZorPauseSchedulerAndActions(layer);
    ZorTimer::ZorScheduleUpdate(layer);
    frames(5);
    EXPECT_EQ(layer->updates, 0);
    ZorTimer::ZorResumeSchedulerAndActions(layer);
    frames(5);
    EXPECT_GE(layer->updates, 4);
    ZorTimer::ZorUnscheduleUpdate(layer);
    const int updates = layer->updates;
    frames(5);
    EXPECT_EQ(layer->updates, updates);
    // Reaches update() at once, with no frame and although the layer is unscheduled. 0.25 is
    // unlike the 1/60 of a frame, so lastUpdate proves that the argument came through.
    ZorTimer::ZorUpdate(layer, 0.25f);
    EXPECT_EQ(layer->updates, updates + 1);
    EXPECT_FLOAT_EQ(layer->lastUpdate, 0.25f);
}

TEST_F(AppTest, SoundFormsWithoutALoopArgumentNeverLoop) {
    const size_t start = eng::AudioRecord::instance().events().size();
    ZorSound::playMusic("one-argument-music.m4a");
    const unsigned once = ZorSound::playEffect("one-argument-effect.m4a");
    const unsigned looping = ZorSound::playEffect("looping-effect.m4a", true);
    // A looping effect does not end by itself and would sound on into the tests that follow.
    ZorSound::stopEffect(looping);
    ZorSound::stopEffect(once);
    ZorSound::stopMusic();

    // The loop checks sit inside conditions, so without these flags a sound that was never
    // recorded would pass unnoticed.
    bool sawMusic = false, sawOnce = false, sawLooping = false;
    for (const AudioEvent& e : soundsSince(start)) {
        if (e.kind == AudioEvent::MusicPlay) {
            sawMusic = true;
            EXPECT_FALSE(e.loop) << eng::describe(e);
        }
        if (e.kind == AudioEvent::EffectPlay && e.file == "one-argument-effect.m4a") {
            sawOnce = true;
            EXPECT_FALSE(e.loop) << eng::describe(e);
            // The id handed to the caller must be the one on record, since stopEffect finds the
            // sound by it.
            EXPECT_EQ(e.id, once);
        }
        if (e.kind == AudioEvent::EffectPlay && e.file == "looping-effect.m4a") {
            sawLooping = true;
            EXPECT_TRUE(e.loop) << eng::describe(e);
        }
    }
    EXPECT_TRUE(sawMusic);
    EXPECT_TRUE(sawOnce);
    EXPECT_TRUE(sawLooping);
    EXPECT_NE(once, looping);
}

TEST_F(AppTest, SharingCallsDoNothing) {
    eng::Scene* scene = running();
    const size_t children = scene->getChildrenCount();
    const size_t sounds = eng::AudioRecord::instance().events().size();
    const size_t urls = eng::openedURLs().size();
    const int assertions = eng::assertionCount();
    // The reference held here keeps the node alive through the frames below, so its parent can
    // still be read afterwards.
    eng::Ref<eng::Node> node = eng::Node::create();

    ZorShare::ZorShareKitDelegate();
    ZorShare::ZorFacebook();
    ZorShare::ZorTwitter();
    ZorShare::ZorInstagram();
    ZorShare::ZorEmail();
    ZorShare::ZorSaveImageInAlbum();
    ZorShare::ZorTakePhoto(node.get());
    // A null node has to be accepted too, without raising the assertion count.
    ZorShare::ZorTakePhoto(nullptr);
    ZorShare::ZorLogout();
    // Gives anything the calls might have put off until a frame the chance to show up in the
    // counts.
    frames(2);

    EXPECT_EQ(running(), scene);
    EXPECT_EQ(scene->getChildrenCount(), children);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(eng::AudioRecord::instance().events().size(), sounds);
    EXPECT_EQ(eng::openedURLs().size(), urls);
    EXPECT_EQ(eng::assertionCount(), assertions);
}

TEST_F(AppTest, TitleBackKeyEndsTheAppAndANewDirectorStartsItAgain) {
    ZorNavigation::presentView(HelloWorld::scene());
    frames(1);
    ASSERT_TRUE(isTitle(running()));
    eng::Application* app = eng::Application::sharedApplication();
    const int launches = app->launchCount();

    Director::getInstance()->getKeypadDispatcher()->dispatchBack();
    // The key press only asks for the end; the checks come after the frame that carries it out.
    frames(1);
    EXPECT_TRUE(Director::getInstance()->isEnded());
    EXPECT_EQ(running(), nullptr);

    // A fresh director is a fresh start: the same application launches again.
    Director::destroyInstance();
    // The globals outlive the director, so they are reset by hand to match a new start.
    resetAppGlobals();
    // The same call that only reloaded graphics for a bound director now meets one without a view,
    // and so launches: the application object stays and its count rises by one.
    nativeSurfaceCreated(768, 1024);
    frames(1);
    EXPECT_EQ(eng::Application::sharedApplication(), app);
    EXPECT_EQ(app->launchCount(), launches + 1);
    EXPECT_TRUE(isTitle(running()));
    EXPECT_FALSE(Director::getInstance()->isEnded());
}

}  // namespace
