// The title played as a child would: what shows when, what sounds, what the
// buttons, the logo and the Back key do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "AppGlobals.h"
#include "Harness.h"
#include "HelloWorld.h"
#include "eng/AssetPaths.h"
#include "eng/AudioEngine.h"
#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/MenuItemImage.h"
#include "eng/ParticleSystem.h"
#include "eng/Platform.h"
#include "eng/TransitionScene.h"

namespace {

using eng::AudioEvent;

constexpr float kFrame = hc::Harness::kFrame;
// These are the resting places of the menus that hold the buttons, so the same numbers serve as
// tap points and as expected positions of an item's parent.
constexpr float kPlayX = 382, kPlayY = 310;
constexpr float kMoreX = 127, kMoreY = 175;
constexpr float kSoundX = 629, kSoundY = 175;
constexpr float kLogoX = 389, kLogoY = 681;
// Every button has swung in and stands still from then on.
constexpr float kButtonsSettled = 3.8f;

// Looks for the stamp file of a built pack. Without it the check for missing pictures and the
// screenshot test are skipped.
bool assetPackExists() { return std::filesystem::exists(eng::assetRoot() + "/.stamps/pack"); }

// Depth first, a node before its children, and the first match wins. Null is accepted, so a search
// without a running scene finds nothing instead of crashing.
eng::Node* findByFile(eng::Node* node, const std::string& file) {
    if (!node) return nullptr;
    if (node->pictureFile() == file) return node;
    for (eng::Node* child : node->getChildren())
        if (eng::Node* hit = findByFile(child, file)) return hit;
    return nullptr;
}

// A sound with the time, in seconds since the title was entered, of the frame that brought it.
struct TimedSound {
    float time;
    AudioEvent event;
};

// Keeps a clock of its own beside the harness: freshTitle() sets it to 0, at() runs to an absolute
// time and tapAt() uses one frame. All sounds on the way land in timeline_, which the tests search
// by file and time. Stepping the harness directly would leave this clock behind.
class TitleTest : public ::testing::Test {
protected:
    hc::Harness& h = hc::Harness::instance();

    void SetUp() override {
        // A fixed seed makes the title's random values repeat from run to run.
        h.seed(1234);
        ASSERT_TRUE(h.boot());
        // The harness, the globals and the audio engine are shared by all tests, so a sound
        // switched off or a more-apps flag set earlier must not leak into this one.
        resetAppGlobals();
        eng::AudioEngine::instance().setMusicVolume(1);
        eng::AudioEngine::instance().setEffectsVolume(1);
        eng::clearOpenedURLs();
        eng::resetMissingAssets();
    }

    void TearDown() override {
        if (assetPackExists()) {
            std::string missing;
            // Collects the names, so that a failure says which pictures are missing and not just
            // how many.
            for (const std::string& name : eng::missingAssets()) missing += " '" + name + "'";
            EXPECT_EQ(eng::missingAssetCount(), 0) << "missing:" << missing;
        }
    }

    // A title built on the given day, entered, at its time 0.
    void freshTitle(int date = 20240601) {
        // Set before scene() is called, as the build reads the date to decide on the more-apps
        // button.
        h.setDate(date);
        eng::Director::getInstance()->replaceScene(HelloWorld::scene());
        h.step(1);
        frames_ = 0;
        timeline_.clear();
        // Drops the sounds of the build. They include title_Mendora.mp3, which would otherwise
        // count as the logo speaking.
        h.takeSounds();
    }

    // Multiplies a frame count instead of adding up times, so rounding does not pile up over a
    // long test.
    float now() const { return float(frames_) * kFrame; }

    // Steps to t seconds after the build, keeping what was heard on the way.
    void at(float t) {
        // The half frame of margin keeps rounding from adding or losing a step: at 60 frames a
        // second 0.05 s is 3 steps, since 2 frames and a half are less and 3 and a half are not. A
        // time already past takes no step.
        while (now() + kFrame / 2 < t) {
            h.step(1);
            ++frames_;
            for (AudioEvent& e : h.takeSounds()) timeline_.push_back({now(), e});
        }
    }

    // Presses, runs one frame and releases. No frame follows the release, so its sounds carry the
    // time now() and heardSince(now()) finds them straight after the call, while movements it
    // starts need a later at().
    void tapAt(float x, float y) {
        h.down(x, y);
        h.step(1);
        ++frames_;
        h.up(x, y);
        for (AudioEvent& e : h.takeSounds()) timeline_.push_back({now(), e});
    }

    // Searches from the running scene on each call, so during a page turn it looks inside the
    // transition.
    eng::Node* node(const std::string& file) { return findByFile(h.runningScene(), file); }

    // The switch shows one of two pictures, so both names are tried; the result is null if neither
    // is on screen.
    eng::MenuItemImage* soundItem() {
        eng::Node* on = node("Main_sound-on.png");
        return dynamic_cast<eng::MenuItemImage*>(on ? on : node("Main_sound-off.png"));
    }

    // Sounds heard from time `from` on.
    std::vector<TimedSound> heardSince(float from) const {
        // The start is taken half a frame early, so a sound in the very frame asked for is not
        // lost to rounding.
        std::vector<TimedSound> out;
        for (const TimedSound& s : timeline_)
            if (s.time >= from - kFrame / 2) out.push_back(s);
        return out;
    }

    static int countEffect(const std::vector<TimedSound>& sounds, const std::string& file) {
        return int(std::count_if(sounds.begin(), sounds.end(), [&](const TimedSound& s) {
            return s.event.kind == AudioEvent::EffectPlay && s.event.file == file;
        }));
    }

    // A negative volume, the default, accepts any event of that kind; 0 is a real value to look
    // for, as when effects are muted.
    static bool has(const std::vector<TimedSound>& sounds, AudioEvent::Kind kind, float volume = -1) {
        return std::any_of(sounds.begin(), sounds.end(), [&](const TimedSound& s) {
            return s.event.kind == kind && (volume < 0 || std::fabs(s.event.volume - volume) < 1e-6f);
        });
    }

    // Frames run since freshTitle(); now() is worked out from it.
    int frames_ = 0;
    std::vector<TimedSound> timeline_;
};

TEST_F(TitleTest, MoreAppsButtonShowsOnlyAfterTheEleventhOfAugust2016) {
    struct Case {
        int date;
        bool after;
    };
    // Dates are year, month and day in one number. The comparison is strict: 20160811 itself does
    // not count as after, 20160812 does.
    const Case cases[] = {{20150101, false}, {20160731, false}, {20160811, false}, {20160812, true}, {20250101, true}};
    for (const Case& c : cases) {
        // A title sets this flag but does not clear it, so each case has to start from 0.
        moreAppsToShow = 0;
        freshTitle(c.date);
        SCOPED_TRACE(c.date);
        EXPECT_EQ(HelloWorld::getCurrentLocalDate(), std::to_string(c.date));
        EXPECT_EQ(HelloWorld::nowAfterThisDate("20160811"), c.after);
        EXPECT_EQ(moreAppsToShow, c.after ? 1 : 0);
        at(kButtonsSettled);
        eng::Node* more = node("Main_more.png");
        // Checks both ways: the button is there after the date and absent otherwise.
        ASSERT_EQ(more != nullptr, c.after);
        if (more) {
            EXPECT_EQ(more->getParent()->getPosition(), eng::Vec2(kMoreX, kMoreY));
            EXPECT_FLOAT_EQ(more->getScaleX(), 1);
        }
    }
    // Once shown it stays allowed for the rest of the run.
    freshTitle(20160811);
    // The last case left the flag at 1, so the button shows on a date that would not allow it by
    // itself.
    EXPECT_NE(node("Main_more.png"), nullptr);
}

TEST_F(TitleTest, BuildPlaysTheTitleThenTheIntroSoundsOnTime) {
    h.setDate(20240601);
    // Does the steps of freshTitle() by hand, because that method throws away the very sounds
    // checked here.
    h.takeSounds();
    eng::Director::getInstance()->replaceScene(HelloWorld::scene());
    // No frame has run yet, so these sounds come from building and replacing the scene, not from
    // its timers.
    std::vector<AudioEvent> build = h.takeSounds();
    // The next three lines index the list, so a shorter one stops the test.
    ASSERT_GE(build.size(), 3u);
    // The stop has to come first; after the two effects it would silence them as well.
    EXPECT_EQ(build[0].kind, AudioEvent::EffectStopAll);
    EXPECT_EQ(build[1].file, "title_Mendora.mp3");
    EXPECT_EQ(build[2].file, "title start movements.m4a");
    h.step(1);
    frames_ = 0;
    timeline_.clear();
    // Past the last cue at 2.5 s and before the idle loops begin at 3 s.
    at(2.9f);

    struct Cue {
        const char* file;
        float time;
    };
    // Names are compared letter by letter, including the two spaces in the injection's file.
    const Cue cues[] = {{"can drop.m4a", 0.8f},
                        {"ice cube fall.m4a", 1.6f},
                        {"injection  appearing.m4a", 1.9f},
                        {"enty of cloth.m4a", 2.2f},
                        {"band-it entry.m4a", 2.5f}};
    for (const Cue& cue : cues) {
        SCOPED_TRACE(cue.file);
        EXPECT_EQ(countEffect(timeline_, cue.file), 1);
        for (const TimedSound& s : timeline_) {
            if (s.event.file != cue.file) continue;
            // Two and a half frames of slack, about 0.04 s, for delays that end between frames.
            EXPECT_NEAR(s.time, cue.time, 2.5f * kFrame);
        }
    }
}

TEST_F(TitleTest, IdleLoopsSoundAsTheyGoRound) {
    freshTitle();
    eng::Node* sprayCloud = node("BathView_Sprayparticle.plist");
    ASSERT_NE(sprayCloud, nullptr);
    at(3.1f);
    // Just before the first puff at 3.2 s the cloud must not be giving off particles.
    EXPECT_FALSE(static_cast<eng::ParticleSystem*>(sprayCloud)->isActive());
    at(7.1f);
    // The towel sways 4 s each way round, the spray puffs every 0.5 s from 3.2 s,
    // the ice cube jumps every 1.2 to 1.7 s.
    std::vector<float> towel;
    for (const TimedSound& s : timeline_)
        if (s.event.file == "towel movements.m4a") towel.push_back(s.time);
    // The sways start at 3 s and 7 s; the next would be at 11 s, well after the look at 7.1 s.
    ASSERT_EQ(towel.size(), 2u);
    EXPECT_NEAR(towel[0], 3, 2.5f * kFrame);
    EXPECT_NEAR(towel[1], 7, 2.5f * kFrame);
    // Puffs at 3.2, 3.7 and so on up to 6.7 make 8 by 7.1 s.
    EXPECT_EQ(countEffect(timeline_, "Spray_new.mp3"), 8);
    // The gap between jumps is random, so the count has to lie in a range.
    EXPECT_GE(countEffect(timeline_, "ice cube movements.m4a"), 2);
    EXPECT_LE(countEffect(timeline_, "ice cube movements.m4a"), 4);
    // Between puffs the cloud may have stopped giving off particles while earlier ones still
    // float; either is proof that it worked.
    EXPECT_TRUE(static_cast<eng::ParticleSystem*>(sprayCloud)->isActive() ||
                static_cast<eng::ParticleSystem*>(sprayCloud)->particleCount() > 0);
}

TEST_F(TitleTest, PropsDropInAndSettleAsTheIntroSays) {
    freshTitle();
    eng::Node* logo = node("Main_mendora.png");
    eng::Node* spray = node("Main_spray.png");
    eng::Node* ice = node("Main_snow.png");
    eng::Node* injection = node("MAin_Injection.png");
    eng::Node* towel = node("Main_towel.png");
    eng::Node* bandage = node("Main_bandage.png");
    // Everything below reads through these pointers, so one missing picture ends the test here.
    ASSERT_TRUE(logo && spray && ice && injection && towel && bandage && node("Main_bg.png"));

    // Nothing of the props shows at first.
    at(0.05f);
    EXPECT_FLOAT_EQ(logo->getScaleX(), 0);
    // Each prop hides in its own way: above the top edge, below the bottom, scaled to nothing or
    // invisible.
    EXPECT_GT(spray->getPositionY(), 1024);
    EXPECT_FALSE(ice->isVisible());
    EXPECT_FLOAT_EQ(injection->getScaleX(), 0);
    EXPECT_LT(towel->getPositionY(), 0);
    EXPECT_FLOAT_EQ(bandage->getScaleX(), 0);

    // The logo has spun out and back: full size, upright.
    at(0.85f);
    EXPECT_NEAR(logo->getScaleX(), 1, 1e-4);
    EXPECT_NEAR(logo->getRotation(), 0, 1e-3);
    // The spray has landed and wobbled back upright.
    at(1.55f);
    // Compared exactly, because a finished move is expected to leave the node on its target, not
    // near it.
    EXPECT_EQ(spray->getPosition(), eng::Vec2(93, 633));
    EXPECT_FLOAT_EQ(spray->getRotation(), 0);
    at(1.75f);
    EXPECT_TRUE(ice->isVisible());
    EXPECT_NEAR(ice->getScaleX(), 1, 1e-4);
    at(2.6f);
    EXPECT_EQ(towel->getPosition(), eng::Vec2(682, 777));
    at(2.85f);
    // The logo is looked at again beside the injection, so a later part of the intro that left it
    // tilted or shrunk would be noticed.
    EXPECT_NEAR(injection->getScaleX(), 1, 1e-4);
    EXPECT_NEAR(logo->getScaleX(), 1, 1e-4);
    EXPECT_FLOAT_EQ(logo->getRotation(), 0);
    EXPECT_LT(bandage->getScaleX(), 0.55f);  // still beating
}

TEST_F(TitleTest, BandageIntroIsCutAtThreeSecondsAndItsLoopRepeatsAlike) {
    freshTitle();
    eng::Node* bandage = node("Main_bandage.png");
    eng::Node* injection = node("MAin_Injection.png");
    ASSERT_TRUE(bandage && injection);
    // Left alone, the intro would have the bandage back at full size by 3.15 s;
    // the loop squeezes it instead.
    at(3.5f);
    // Both directions must lie within the squeeze, about 0.3 to 0.6, with a hundredth to spare.
    for (float scale : {bandage->getScaleX(), bandage->getScaleY()}) {
        EXPECT_GE(scale, 0.29f);
        EXPECT_LE(scale, 0.61f);
    }
    // The loop scales it back to full size itself.
    at(4.0f);
    EXPECT_NEAR(bandage->getScaleX(), 1, 0.03);
    EXPECT_NEAR(bandage->getScaleY(), 1, 0.03);
    // Its random values are drawn once: every pass squeezes it the same way.
    at(4.5f);
    // Kept from one pass and compared a second later, at the same point of another pass. New
    // random values for each pass would make the two differ.
    const float squeezedX = bandage->getScaleX(), squeezedY = bandage->getScaleY();
    at(5.5f);
    EXPECT_NEAR(bandage->getScaleX(), squeezedX, 1e-3);
    EXPECT_NEAR(bandage->getScaleY(), squeezedY, 1e-3);

    // The injection swings between -20 and 20 and shrinks only upwards.
    for (float t = 5.5f; t < 9; t += 0.25f) {
        at(t);
        SCOPED_TRACE(t);
        EXPECT_NEAR(injection->getScaleX(), 1, 1e-4);
        // The extra hundredth is for rounding at the ends of the swing.
        EXPECT_LE(std::fabs(injection->getRotation()), 20.01f);
        EXPECT_GE(injection->getScaleY(), 0.29f);
        EXPECT_LE(injection->getScaleY(), 1.0001f);
    }
}

TEST_F(TitleTest, NoButtonAnswersBeforeTheFirstEntranceAtThreeSeconds) {
    moreAppsToShow = 0;
    // A day after the limit, so that all three buttons exist and can be tried.
    freshTitle(20160812);
    // Three taps of one frame each end at about 2.85 s, still before the entrance.
    at(2.8f);
    for (const eng::Vec2 p : {eng::Vec2(kPlayX, kPlayY), eng::Vec2(kMoreX, kMoreY), eng::Vec2(kSoundX, kSoundY)})
        tapAt(p.x, p.y);
    // Leaves more than the 0.45 s by which a press on more apps has opened its page, so a delayed
    // effect of the early taps would be seen.
    at(3.5f);
    EXPECT_EQ(countEffect(timeline_, "Button.m4a"), 0);
    EXPECT_EQ(status_sound, 1);
    EXPECT_TRUE(eng::openedURLs().empty());
    EXPECT_EQ(h.runningSceneClass(), "HelloWorld");
    // The first entrance is heard at 3 s, the later ones are not.
    at(9.5f);
    // By 9.5 s the buttons have swung in at 3, 6 and 9 s, yet the sound may be heard once.
    EXPECT_EQ(countEffect(timeline_, "button entry.m4a"), 1);
    EXPECT_EQ(countEffect(heardSince(3.0f - 2 * kFrame), "button entry.m4a"), 1);
}

TEST_F(TitleTest, ButtonsSwingInEveryThreeSecondsAndComeHome) {
    freshTitle(20160812);
    struct Button {
        eng::Node* item;
        eng::Vec2 home;
    };
    // Looked up while the buttons are still scaled to nothing; the search goes by picture and does
    // not care about size.
    const Button buttons[] = {{node("Main_play.png"), {kPlayX, kPlayY}},
                              {node("Main_more.png"), {kMoreX, kMoreY}},
                              {soundItem(), {kSoundX, kSoundY}}};
    for (const Button& b : buttons) ASSERT_NE(b.item, nullptr);
    // The menu makes the move and the item inside it scales and turns, so places are read from the
    // parent.
    eng::Node* play = buttons[0].item->getParent();
    eng::Node* more = buttons[1].item->getParent();
    eng::Node* sound = buttons[2].item->getParent();

    at(2.95f);
    for (const Button& b : buttons) EXPECT_FLOAT_EQ(b.item->getScaleX(), 0);
    // The play button dips first; the side buttons then move outwards.
    at(3.1f);
    EXPECT_LT(play->getPositionY(), kPlayY);
    at(3.35f);
    EXPECT_GT(more->getPositionX(), kMoreX);
    EXPECT_LT(sound->getPositionX(), kSoundX);
    // Each look is 0.95 s after an entrance began, at 3 s and at 6 s, when everything must be home
    // again.
    for (float settled : {3.95f, 6.95f}) {
        at(settled);
        SCOPED_TRACE(settled);
        for (const Button& b : buttons) {
            EXPECT_EQ(b.item->getParent()->getPosition(), b.home);
            EXPECT_NEAR(b.item->getScaleX(), 1, 1e-4);
            // An entrance may end on whole turns that stay in the value, so 360 or 720 counts as
            // upright.
            EXPECT_NEAR(std::fmod(b.item->getRotation(), 360.0f), 0, 1e-3);
        }
    }
}

TEST_F(TitleTest, PlayLeadsToThePatientChoiceThroughAPageTurn) {
    freshTitle();
    at(kButtonsSettled);
    tapAt(kPlayX, kPlayY);
    // The clock right after the release; the delays below are measured from here.
    const float pressed = now();
    EXPECT_EQ(countEffect(heardSince(pressed), "Button.m4a"), 1);
    // The title stays for a moment after the press: the change comes between 0.35 s and 0.5 s.
    at(pressed + 0.35f);
    EXPECT_EQ(h.runningSceneClass(), "HelloWorld");
    at(pressed + 0.5f);
    eng::Scene* turning = h.runningScene();
    // During the page turn the transition itself is the running scene. This check also guards the
    // cast below.
    ASSERT_TRUE(turning->isTransition());
    EXPECT_EQ(hc::Harness::classNameOf(turning), "TransitionPageTurn");
    EXPECT_FLOAT_EQ(static_cast<eng::TransitionScene*>(turning)->getDuration(), 0.2f);
    // The turn lasts 0.2 s, so by now the chooser runs on its own.
    at(pressed + 0.75f);
    EXPECT_EQ(h.runningSceneClass(), "ChooseCharacterScreen");
}

TEST_F(TitleTest, EachButtonSquashesWhenPressed) {
    freshTitle(20160812);
    at(kButtonsSettled);
    for (const char* file : {"Main_more.png", "Main_sound-on.png"}) {
        SCOPED_TRACE(file);
        // The pointer is kept through the press, because the sound switch changes its picture and
        // could not be found by this name afterwards.
        eng::Node* item = node(file);
        ASSERT_NE(item, nullptr);
        const eng::Vec2 p = item->getParent()->getPosition();
        tapAt(p.x, p.y);
        const float pressed = now();
        // Thinnest within the first 0.2 s, flattest within the next 0.2 s.
        float thinnest = 1, flattest = 1;
        // Goes frame by frame and keeps the smallest width and height, so the exact frame of the
        // peak need not be known.
        while (now() < pressed + 0.4f) {
            at(now() + kFrame);
            if (now() < pressed + 0.2f && item->getScaleX() < thinnest) {
                thinnest = item->getScaleX();
                // While the width shrinks the height has to stay full; in the second half it is
                // the other way round.
                EXPECT_NEAR(item->getScaleY(), 1, 1e-4);
            }
            if (now() > pressed + 0.2f && item->getScaleY() < flattest) {
                flattest = item->getScaleY();
                EXPECT_NEAR(item->getScaleX(), 1, 1e-4);
            }
        }
        // Starting from 1, these would stay at 1 if the button did not move; both must get down to
        // a tenth.
        EXPECT_NEAR(thinnest, 0.1f, 1e-3);
        EXPECT_NEAR(flattest, 0.1f, 1e-3);
        at(pressed + 0.45f);
        EXPECT_NEAR(item->getScaleX(), 1, 1e-4);
        EXPECT_NEAR(item->getScaleY(), 1, 1e-4);
        EXPECT_FLOAT_EQ(item->getRotation(), 0);
    }
}

TEST_F(TitleTest, MoreAppsOpensThePublishersStorePageAfterAMoment) {
    freshTitle(20160812);
    at(kButtonsSettled);
    tapAt(kMoreX, kMoreY);
    const float pressed = now();
    EXPECT_EQ(countEffect(heardSince(pressed), "Button.m4a"), 1);
    at(pressed + 0.35f);
    // The press is answered with a click at once, but the page opens between 0.35 s and 0.45 s
    // later.
    EXPECT_TRUE(eng::openedURLs().empty());
    at(pressed + 0.45f);
    ASSERT_EQ(eng::openedURLs().size(), 1u);
    EXPECT_EQ(eng::openedURLs()[0], "market://search?q=pub:Quavimo");
    at(pressed + 1);
    // Opening the page does not change the scene.
    EXPECT_EQ(h.runningSceneClass(), "HelloWorld");
}

TEST_F(TitleTest, SoundSwitchOffThenOn) {
    freshTitle();
    at(kButtonsSettled);
    eng::MenuItemImage* item = soundItem();
    ASSERT_NE(item, nullptr);

    tapAt(kSoundX, kSoundY);
    std::vector<TimedSound> off = heardSince(now());
    EXPECT_EQ(status_sound, 0);
    // Both pictures have to change, or the old one would come back while the switch is held down.
    EXPECT_EQ(item->getNormalImage()->pictureFile(), "Main_sound-off.png");
    EXPECT_EQ(item->getSelectedImage()->pictureFile(), "Main_sound-off.png");
    EXPECT_TRUE(has(off, AudioEvent::MusicPause));
    EXPECT_TRUE(has(off, AudioEvent::EffectsVolume, 0));
    // Turning the sound off is silent, whereas turning it on below gives one click.
    EXPECT_EQ(countEffect(off, "Button.m4a"), 0);
    EXPECT_FALSE(eng::AudioEngine::instance().isMusicPlaying());
    EXPECT_FLOAT_EQ(eng::AudioEngine::instance().effectsVolume(), 0);

    // Lets the squash of the first press finish before the second.
    at(now() + 0.5f);
    tapAt(kSoundX, kSoundY);
    std::vector<TimedSound> on = heardSince(now());
    EXPECT_EQ(status_sound, 1);
    EXPECT_EQ(item->getNormalImage()->pictureFile(), "Main_sound-on.png");
    EXPECT_EQ(item->getSelectedImage()->pictureFile(), "Main_sound-on.png");
    EXPECT_TRUE(has(on, AudioEvent::MusicResume));
    EXPECT_TRUE(has(on, AudioEvent::EffectsVolume, 1));
    EXPECT_EQ(countEffect(on, "Button.m4a"), 1);
    EXPECT_TRUE(eng::AudioEngine::instance().isMusicPlaying());
    EXPECT_FLOAT_EQ(eng::AudioEngine::instance().effectsVolume(), 1);
}

TEST_F(TitleTest, SoundComesBackAfterATripToTheBackgroundWithTheSoundOff) {
    freshTitle();
    at(kButtonsSettled);
    tapAt(kSoundX, kSoundY);
    ASSERT_EQ(status_sound, 0);
    h.background();
    h.foreground();
    // Coming back to the foreground must not make a muted game audible.
    EXPECT_FLOAT_EQ(eng::AudioEngine::instance().musicVolume(), 0);
    at(now() + 0.5f);
    tapAt(kSoundX, kSoundY);
    EXPECT_EQ(status_sound, 1);
    // The volume must return to 1, and not to the 0 that was in force when the app went to the
    // background.
    EXPECT_FLOAT_EQ(eng::AudioEngine::instance().musicVolume(), 1);
    EXPECT_FLOAT_EQ(eng::AudioEngine::instance().effectsVolume(), 1);
    EXPECT_TRUE(eng::AudioEngine::instance().isMusicPlaying());
}

TEST_F(TitleTest, ATitleBuiltWithTheSoundOffShowsItOff) {
    // Set before the build, which picks the switch's picture from it.
    status_sound = 0;
    freshTitle();
    at(0.1f);
    eng::MenuItemImage* item = soundItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getNormalImage()->pictureFile(), "Main_sound-off.png");
    EXPECT_EQ(item->getSelectedImage()->pictureFile(), "Main_sound-off.png");
    // A setting that is neither on nor off leaves the switch alone.
    status_sound = 7;
    // The setting changes on a finished title, so the tap alone has to cope with the odd value.
    at(kButtonsSettled);
    tapAt(kSoundX, kSoundY);
    EXPECT_EQ(status_sound, 7);
    EXPECT_EQ(item->getNormalImage()->pictureFile(), "Main_sound-off.png");
    EXPECT_EQ(countEffect(heardSince(now()), "Button.m4a"), 0);
}

TEST_F(TitleTest, LogoHopsAndSpeaksOncePerSecondAndOnlyWhenHit) {
    freshTitle();
    eng::Node* logo = node("Main_mendora.png");
    ASSERT_NE(logo, nullptr);
    // The logo's entrance is over by 0.85 s, so the hop starts from its resting place.
    at(1);
    tapAt(kLogoX, kLogoY);
    const float first = now();
    EXPECT_EQ(countEffect(heardSince(first), "title_Mendora.mp3"), 1);
    at(first + 0.05f);
    EXPECT_GT(logo->getPositionY(), kLogoY);
    at(first + 0.25f);
    // The hop is over within a quarter of a second, though the logo stays busy for a whole one.
    EXPECT_EQ(logo->getPosition(), eng::Vec2(kLogoX, kLogoY));

    // Busy for a second: a second tap does nothing.
    at(first + 0.6f);
    tapAt(kLogoX, kLogoY);
    at(now() + 0.05f);
    // Counting from 0.5 s after the first tap leaves out the sound of that first hop.
    EXPECT_EQ(countEffect(heardSince(first + 0.5f), "title_Mendora.mp3"), 0);
    EXPECT_EQ(logo->getPosition(), eng::Vec2(kLogoX, kLogoY));

    // Past the second, a tap outside the logo still does nothing...
    at(first + 1.1f);
    const eng::Rect box = logo->boundingBox();
    // Ten points above the logo, or ten below it if that would leave the 1024 high screen.
    const float outsideY = box.maxY() + 10 < 1024 ? box.maxY() + 10 : box.minY() - 10;
    tapAt(kLogoX, outsideY);
    at(now() + 0.05f);
    EXPECT_EQ(countEffect(heardSince(first + 1), "title_Mendora.mp3"), 0);
    EXPECT_EQ(logo->getPosition(), eng::Vec2(kLogoX, kLogoY));
    // ... and one on it hops again.
    tapAt(kLogoX, kLogoY);
    // Follows the outside tap at once, so it also shows that a miss does not start the busy
    // second.
    EXPECT_EQ(countEffect(heardSince(now()), "title_Mendora.mp3"), 1);
}

// The ice cube sits on the logo's corner; the name stays readable beside it.
TEST_F(TitleTest, TheIceCubeLeavesTheLogosNameFree) {
    freshTitle();
    at(kButtonsSettled);
    eng::Node* ice = node("Main_snow.png");
    ASSERT_NE(ice, nullptr);
    // A hidden cube would cover nothing and make the test pointless.
    ASSERT_TRUE(ice->isVisible());
    const eng::Color3B name(255, 111, 156);
    const eng::Size size = ice->getContentSize();
    // The size as drawn, since the content size leaves out the scale.
    const float w = size.width * ice->getScaleX(), hgt = size.height * ice->getScaleY();
    // From here on this name is a point and hides the stepping method at(), so the clock has to be
    // set before this line.
    const eng::Vec2 at = ice->getPosition();
    // Takes the pixels of the cube's box with the cube left out, which shows what it covers. The
    // position is the middle of the cube, hence the halves taken off.
    const float underIce =
        hc::summarize(h.boxPixelsWithout(ice, at.x - w / 2, at.y - hgt / 2, w, hgt), name, 20).nearShare;
    const eng::Rect logo = node("Main_mendora.png")->boundingBox();
    const float onLogo = h.boxSummary(logo.minX(), logo.minY(), logo.size.width, logo.size.height, name, 20).nearShare;
    // Proves that the colour is found on the logo at all; with a wrong colour the next check would
    // pass for nothing.
    EXPECT_GT(onLogo, 0.05f) << "the name is drawn in its colour";
    EXPECT_LT(underIce, 0.01f) << "part of the name lies under the ice cube";
}

TEST_F(TitleTest, BirdCrossesTheSkyEverySixSeconds) {
    freshTitle();
    eng::Node* bird = node("Main_bird1.png");
    ASSERT_NE(bird, nullptr);
    at(5.9f);
    // Between crossings the bird is parked far outside the screen.
    EXPECT_GT(bird->getPositionX(), 10000);
    EXPECT_EQ(countEffect(timeline_, "bird fly.m4a"), 0);
    for (float start : {6.0f, 12.0f}) {
        SCOPED_TRACE(start);
        at(start + 0.05f);
        EXPECT_EQ(countEffect(heardSince(start - 0.05f), "bird fly.m4a"), 1);
        EXPECT_NEAR(bird->getPositionX(), 850, 10);
        const float y = bird->getPositionY();
        // The height is random, so only its range can be checked.
        EXPECT_GE(y, 49);
        EXPECT_LT(y, 1001);
        at(start + 2.5f);
        // The flight goes from 850 to -200 in 5 s; half of it, 2.5 s, is at (850 - 200) / 2 = 325.
        EXPECT_NEAR(bird->getPositionX(), 325, 10);  // halfway across
        at(start + 5.05f);
        // Exact, since the flight is over and the bird rests at its end until the next one.
        EXPECT_FLOAT_EQ(bird->getPositionX(), -200);
    }
}

TEST_F(TitleTest, ScreenshotAtFourSecondsShowsTheBackgroundTheLogoAndTheProps) {
    if (!assetPackExists()) GTEST_SKIP() << "the asset pack is not built";
    freshTitle();
    at(4);
    ASSERT_TRUE(h.screenshot(std::string(HC_TEST_BINARY_DIR) + "/title-4s.png"));

    // The background comes first, as the comparison at the end takes entry 0 for it.
    const char* pictures[] = {"Main_bg.png", "Main_mendora.png", "Main_spray.png", "Main_towel.png",
                              "Main_snow.png", "MAin_Injection.png"};
    std::vector<eng::Color4B> seen;
    for (const char* file : pictures) {
        SCOPED_TRACE(file);
        eng::Node* picture = node(file);
        ASSERT_NE(picture, nullptr);
        // The middle of the picture, away from the logo for the background.
        eng::Vec2 probe = picture->convertToWorldSpace(
            eng::Vec2(picture->getContentSize().width / 2, picture->getContentSize().height / 2));
        // The middle of the background is hidden by the logo and the props, so a free spot near
        // the bottom is read instead.
        if (std::string(file) == "Main_bg.png") probe = eng::Vec2(384, 40);
        const eng::Color4B c = h.pixelAt(probe.x, probe.y);
        // The sum can reach 765; 30 or less counts as black, as if nothing had been drawn there.
        EXPECT_GT(int(c.r) + int(c.g) + int(c.b), 30) << "black at " << probe.x << "," << probe.y;
        seen.push_back(c);
    }
    // The logo and the props each stand out from the background.
    for (size_t i = 1; i < seen.size(); ++i) {
        // The colour alone is compared, not the alpha value.
        const bool same = seen[i].r == seen[0].r && seen[i].g == seen[0].g && seen[i].b == seen[0].b;
        EXPECT_FALSE(same) << pictures[i] << " looks like the background";
    }
}

// Ends the director, so it stays last in this file and leaves a fresh
// director on a new title for whatever runs after it.
TEST_F(TitleTest, BackKeyOnTheTitleEndsTheApp) {
    freshTitle();
    at(0.5f);
    h.back();
    // Back asks for the end; this frame carries it out.
    h.step(1);
    eng::Director* director = eng::Director::getInstance();
    EXPECT_TRUE(director->isEnded());
    EXPECT_EQ(h.runningScene(), nullptr);
    // With no scene waiting either, nothing could start the app up again by itself.
    EXPECT_EQ(director->getNextScene(), nullptr);

    // Later tests need a running director, so one is started again and the result is read through
    // the harness, not through the pointer taken above.
    h.relaunchTitle();
    EXPECT_EQ(h.runningSceneClass(), "HelloWorld");
}

}  // namespace
