// Every numbered transition, 0 to 33, run headless: it hands over to the new
// scene on time, frees the old one, leaves no GL error, and shows something of
// its own in the middle.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/ActionsComposite.h"
#include "eng/ActionsInterval.h"
#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/KeypadDispatcher.h"
#include "eng/Layer.h"
#include "eng/Renderer.h"
#include "eng/TransitionPageTurn.h"
#include "eng/TransitionsFade.h"
#include "eng/TransitionsFlip.h"
#include "eng/TransitionsMove.h"
#include "eng/TransitionsProgress.h"
#include "render_fixture.h"

using namespace eng;

namespace {

// In the hand-over tests the old scene is red, the incoming one blue and a replacement green, so
// the pixels alone tell which scene is on the screen.
const Color4B kRed(255, 0, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kGreen(0, 255, 0, 255);

using Build = Scene* (*)(float duration, Scene* incoming);

// One row of the table. The number and name only label a failure through SCOPED_TRACE; build makes
// the transition around the incoming scene.
struct Kind {
    int number;
    const char* name;
    Build build;
};

using Tiles = TransitionTiles::Effect;

Scene* crossFade(float d, Scene* s) { return TransitionCrossFade::create(d, s); }
Scene* fade(float d, Scene* s) { return TransitionFade::create(d, s); }
// The effect is a template argument because Build is a plain function pointer that takes a
// duration and a scene. A lambda that captured the effect would not convert to it.
template <Tiles effect>
Scene* tiles(float d, Scene* s) { return TransitionTiles::create(d, s, effect); }
template <FlipAxis axis>
Scene* flip(float d, Scene* s) { return TransitionFlip::create(d, s, axis); }
template <FlipAxis axis>
Scene* zoomFlip(float d, Scene* s) { return TransitionZoomFlip::create(d, s, axis); }
Scene* jumpZoom(float d, Scene* s) { return TransitionJumpZoom::create(d, s); }
template <SceneSide side>
Scene* moveIn(float d, Scene* s) { return TransitionMoveIn::create(d, s, side); }
template <SceneSide side>
Scene* slideIn(float d, Scene* s) { return TransitionSlideIn::create(d, s, side); }
Scene* pageTurn(float d, Scene* s) { return TransitionPageTurn::create(d, s, false); }
// Leaves the shape to the default of create(); the last test here pins which shape that is and
// that one log line mentions it.
Scene* plainProgress(float d, Scene* s) { return TransitionProgress::create(d, s); }
template <ProgressShape shape>
Scene* progress(float d, Scene* s) { return TransitionProgress::create(d, s, shape); }
Scene* rotoZoom(float d, Scene* s) { return TransitionRotoZoom::create(d, s); }
Scene* shrinkGrow(float d, Scene* s) { return TransitionShrinkGrow::create(d, s); }

// The numbering the game's navigation uses.
const Kind kKinds[] = {
    {0, "cross-fade", crossFade},
    {1, "fade", fade},
    {2, "tiles to bottom-left", tiles<Tiles::FadeToBottomLeft>},
    {3, "rows down", tiles<Tiles::FadeRowsDown>},
    {4, "tiles to top-right", tiles<Tiles::FadeToTopRight>},
    {5, "rows up", tiles<Tiles::FadeRowsUp>},
    {6, "flip angular", flip<FlipAxis::Angular>},
    {7, "flip X", flip<FlipAxis::X>},
    {8, "flip Y", flip<FlipAxis::Y>},
    {9, "jump and zoom", jumpZoom},
    {10, "move in from the bottom", moveIn<SceneSide::Bottom>},
    {11, "move in from the left", moveIn<SceneSide::Left>},
    {12, "move in from the right", moveIn<SceneSide::Right>},
    {13, "move in from the top", moveIn<SceneSide::Top>},
    {14, "page turn", pageTurn},
    {15, "progress", plainProgress},
    {16, "progress horizontal", progress<ProgressShape::Horizontal>},
    {17, "progress in-out", progress<ProgressShape::InOut>},
    {18, "progress out-in", progress<ProgressShape::OutIn>},
    {19, "radial anticlockwise", progress<ProgressShape::RadialAnticlockwise>},
    {20, "radial clockwise", progress<ProgressShape::RadialClockwise>},
    {21, "progress vertical", progress<ProgressShape::Vertical>},
    {22, "roto-zoom", rotoZoom},
    {23, "shrink and grow", shrinkGrow},
    {24, "slide in from the bottom", slideIn<SceneSide::Bottom>},
    {25, "slide in from the left", slideIn<SceneSide::Left>},
    {26, "slide in from the right", slideIn<SceneSide::Right>},
    {27, "slide in from the top", slideIn<SceneSide::Top>},
    {28, "split columns", tiles<Tiles::SplitColumns>},
    {29, "split rows", tiles<Tiles::SplitRows>},
    {30, "turn off tiles", tiles<Tiles::TurnOff>},
    {31, "zoom flip angular", zoomFlip<FlipAxis::Angular>},
    {32, "zoom flip X", zoomFlip<FlipAxis::X>},
    {33, "zoom flip Y", zoomFlip<FlipAxis::Y>},
};

// A scene in one colour with a white square off its middle (so that turns,
// mirrors and moves show), which flags when it is freed.
class ColourScene : public Scene {
public:
    // The scene comes back autoreleased, so the caller must have it held, by the director or by a
    // Ref, before the pool next drains. The flag is written from the destructor and must outlive
    // the scene; null means nobody wants to know.
    static ColourScene* create(Color4B colour, bool* freed) {
        auto* scene = new ColourScene();
        scene->init();
        scene->autorelease();
        scene->freed_ = freed;
        scene->addChild(LayerColor::create(colour, 768, 1024));
        LayerColor* mark = LayerColor::create(Color4B(255, 255, 255, 255), 160, 160);
        mark->setPosition(100, 700);
        scene->addChild(mark);
        return scene;
    }
    ~ColourScene() override {
        if (freed_) *freed_ = true;
    }

private:
    bool* freed_ = nullptr;
};

// A scene busy from its build on: a spinning child and a timer, which hold it
// alive until it is cleaned up. It counts the frames it is stepped.
class BusyScene : public Scene {
public:
    // The spin repeats for ever and the timer has no end, so neither stops by itself. Whatever
    // drops such a scene has to clean it up, or its destructor does not run and the flag stays
    // false.
    static BusyScene* create(bool* freed) {
        auto* scene = new BusyScene();
        scene->init();
        scene->autorelease();
        scene->freed_ = freed;
        LayerColor* spinner = LayerColor::create(kBlue, 100, 100);
        spinner->runAction(RepeatForever::create(RotateBy::create(1, 360)));
        scene->addChild(spinner);
        scene->schedule(schedule_selector(BusyScene::tick), 0.1f);
        scene->scheduleUpdate();
        return scene;
    }
    ~BusyScene() override {
        if (freed_) *freed_ = true;
    }
    // Empty on purpose of the test: the timer only has to be registered, its work does not matter.
    void tick(float) {}
    void update(float) override { ++frames; }
    int frames = 0;

private:
    bool* freed_ = nullptr;
};

using Picture = rendertest::WindowPicture;

class AllTransitionsTest : public rendertest::WindowFrameFixture {
protected:
    void SetUp() override {
        WindowFrameFixture::SetUp();
        // glGetError hands back one recorded flag per call, so the loop runs until none is left.
        // Otherwise an error from earlier work would be blamed on the test that checks next.
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    // Starts `next` through the transition of `kind` from a running `old`.
    static void startTransition(const Kind& kind, float duration, Scene* old, Scene* next) {
        Ref<Scene> hold(next);  // through the frames before the transition takes it
        director()->runWithScene(old);
        // These frames make `old` the running scene before the transition is built, so there is
        // something to change from.
        frames(2);
        Scene* transition = kind.build(duration, next);
        // ASSERT macros return from the enclosing function without a value, which is why this
        // helper returns void and hands its results over through the director.
        ASSERT_NE(transition, nullptr);
        director()->replaceScene(transition);
        frames(1);  // the switch; the next frame steps by 0
        ASSERT_TRUE(director()->getRunningScene()->isTransition());
    }
};

}  // namespace

TEST_F(AllTransitionsTest, EachKindHandsOverOnTimeFreesTheOldSceneAndShowsItsOwnMiddle) {
    constexpr float kDuration = 0.5f;
    constexpr int kFramesToEnd = 30;  // 0.5 s after the zero step
    // Catches a row added to or lost from the table: the numbers 0 to 33 make 34 rows.
    ASSERT_EQ(std::size(kKinds), 34u);
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE("kind " + std::to_string(kind.number) + " (" + kind.name + ")");
        // The baseline for this kind, taken before its scenes exist and compared once the director
        // is destroyed and the pool drained.
        const long before = Object::liveCount();
        // Declared outside the inner block because the new scene sets its flag only when the
        // director goes, after that block has ended.
        bool oldFreed = false, nextFreed = false;
        {
            auto* next = ColourScene::create(kBlue, &nextFreed);
            startTransition(kind, kDuration, ColourScene::create(kRed, &oldFreed), next);
            const Picture start = draw();
            frames(1 + kFramesToEnd / 2);
            ASSERT_TRUE(director()->getRunningScene()->isTransition()) << "still running at half time";
            const Picture middle = draw();
            frames(kFramesToEnd / 2 - 2);
            EXPECT_TRUE(director()->getRunningScene()->isTransition()) << "still running just before the end";
            frames(3);
            EXPECT_EQ(director()->getRunningScene(), next) << "the new scene runs after the duration";
            // Transitions may move, scale, turn, hide or put a grid on the incoming scene while
            // they run. These checks hold it to the pose of a freshly made scene, or the change
            // would stay visible in play.
            EXPECT_EQ(next->getPosition(), Vec2(0, 0));
            EXPECT_EQ(next->getAnchorPoint(), Vec2(0.5f, 0.5f));
            EXPECT_EQ(next->getScaleX(), 1);
            EXPECT_EQ(next->getScaleY(), 1);
            EXPECT_EQ(next->getRotation(), 0);
            EXPECT_TRUE(next->isVisible());
            EXPECT_EQ(next->getGrid(), nullptr);
            // The old scene is given one frame after the hand-over to be released before its flag
            // is read.
            frames(1);
            EXPECT_TRUE(oldFreed) << "the old scene is freed";
            EXPECT_FALSE(nextFreed);
            const Picture end = draw();
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

            // The new scene as it draws on its own: where the transition left it.
            const Picture plain = [] {
                // A second blue scene is visited directly with the identity transform and never
                // becomes the running scene, so no transition has touched it. The pixels are read
                // before endFrame closes the frame.
                Renderer& renderer = Renderer::instance();
                renderer.beginFrame();
                ColourScene::create(kBlue, nullptr)->visit(renderer, AffineTransform::identity());
                Picture picture{renderer.readPixels(0, 0, 768, 1024)};
                renderer.endFrame();
                return picture;
            }();
            EXPECT_EQ(end.differingPixels(plain, 2), 0) << "the new scene draws in its own pose afterwards";
            // 768 * 1024 / 20 is 39321 pixels, about five in a hundred. The white square covers
            // 160 * 160 = 25600, so a change within its area alone is not enough to pass. The
            // start against the end must differ by more than half the picture, 393216 pixels.
            EXPECT_GT(middle.differingPixels(start, 2), 768 * 1024 / 20) << "the middle differs from the start";
            EXPECT_GT(middle.differingPixels(end, 2), 768 * 1024 / 20) << "the middle differs from the end";
            EXPECT_GT(start.differingPixels(end, 2), 768 * 1024 / 2) << "the start still shows the old scene";
        }
        // The order matters: destroying the director lets go of the running scene, draining the
        // pool drops the last autoreleased references, and only then can the flag and the live
        // count be judged. SetUp then prepares the next round.
        Director::destroyInstance();
        AutoreleasePool::instance().drain();
        EXPECT_TRUE(nextFreed);
        EXPECT_EQ(Object::liveCount(), before) << "nothing of the transition outlives it";
        SetUp();
    }
}

// The Back key may replace the scene at any moment of a transition: the
// replacement shows, both scenes of the transition go, nothing else hands over.
TEST_F(AllTransitionsTest, AReplaceInTheMiddleEndsEachKindAndFreesBothScenes) {
    // Breaks in at 12 frames after the switch: one zero step and 11 timed ones, 11/60 = 0.18 s
    // into a transition of 0.5 s, so both of its scenes are still in use.
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE("kind " + std::to_string(kind.number) + " (" + kind.name + ")");
        const long before = Object::liveCount();
        bool oldFreed = false, nextFreed = false, thirdFreed = false;
        {
            startTransition(kind, 0.5f, ColourScene::create(kRed, &oldFreed), ColourScene::create(kBlue, &nextFreed));
            frames(12);
            auto* third = ColourScene::create(kGreen, &thirdFreed);
            director()->replaceScene(third);
            frames(2);
            EXPECT_EQ(director()->getRunningScene(), third);
            EXPECT_TRUE(oldFreed);
            EXPECT_TRUE(nextFreed);
            // 40 frames are 0.67 s, longer than the whole transition, so a hand-over still pending
            // would have happened by now and replaced the green scene.
            frames(40);
            EXPECT_EQ(director()->getRunningScene(), third) << "the dropped transition never hands over";
            const Picture shown = draw();
            // The point x 600, y 100 lies well away from the white square near x 100, y 700, so it
            // shows the scene's own colour.
            EXPECT_EQ(rendertest::str(rendertest::pixelAt(shown.pixels, 768, 600, 100)), rendertest::str(kGreen));
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        }
        Director::destroyInstance();
        AutoreleasePool::instance().drain();
        EXPECT_TRUE(thirdFreed);
        EXPECT_EQ(Object::liveCount(), before);
        SetUp();
    }
}

// A second replace in the frame a transition (or a plain scene) was asked for
// drops it: its incoming scene goes with everything it held, and the running
// scene runs its frame as usual before it is replaced. The objects left
// alive are those of a plain replace.
TEST_F(AllTransitionsTest, ADroppedPendingSceneLeavesNothingBehind) {
    // Returns the live object count after one replace, with a pending scene dropped first if
    // incomingFreed is given. Both arguments null is the plain replace used as the measure; a null
    // kind with a flag drops a plain scene; a kind with a flag drops that transition.
    auto objectsAfter = [this](const Kind* dropped, bool* incomingFreed) {
        director()->runWithScene(BusyScene::create(nullptr));
        frames(2);
        // The Ref keeps the running scene readable after it has been replaced. The cast holds
        // because the scene handed to runWithScene was a BusyScene and no transition has run yet.
        Ref<BusyScene> running(static_cast<BusyScene*>(director()->getRunningScene()));
        const int runningFrames = running->frames;
        if (incomingFreed) {
            Scene* incoming = BusyScene::create(incomingFreed);
            director()->replaceScene(dropped ? dropped->build(0.5f, incoming) : incoming);
        }
        director()->replaceScene(BusyScene::create(nullptr));
        // The one action is the spinner's endless turn, on the first child; the scene has none of
        // its own. A replace that cleaned up too early would make the sum 0.
        EXPECT_EQ(running->numberOfRunningActions() + running->getChildren().front()->numberOfRunningActions(), 1u)
            << "the running scene keeps its actions until it leaves";
        frames(1);
        EXPECT_EQ(running->frames, runningFrames + 1) << "and runs its last frame";
        // Let go before counting, or the scene held here would itself be counted as a leftover.
        running.reset();
        frames(2);
        AutoreleasePool::instance().drain();
        // Counted while the director and the last scene are still alive. The number therefore
        // means nothing alone and is only compared with that of the plain replace.
        const long alive = Object::liveCount();
        Director::destroyInstance();
        SetUp();
        return alive;
    };
    const long plainReplace = objectsAfter(nullptr, nullptr);
    // The leading null row is the plain scene, so the loop covers it along with the numbered
    // kinds.
    std::vector<const Kind*> rows = {nullptr};
    for (const Kind& kind : kKinds) rows.push_back(&kind);
    for (const Kind* kind : rows) {
        SCOPED_TRACE(kind ? "kind " + std::to_string(kind->number) + " (" + kind->name + ")" : "plain scene");
        bool incomingFreed = false;
        EXPECT_EQ(objectsAfter(kind, &incomingFreed), plainReplace);
        EXPECT_TRUE(incomingFreed);
    }
}

// Creating the transition is enough here; it is not handed to the director. The shape it reports
// must match kind 19 of the table, although kind 15 asks for no shape.
TEST_F(AllTransitionsTest, ThePlainProgressKindSaysItIsTheRadialOne) {
    director()->runWithScene(Scene::create());
    auto* transition = TransitionProgress::create(0.2f, Scene::create());
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->getShape(), ProgressShape::RadialAnticlockwise);
    EXPECT_EQ(logLinesMentioning("TransitionProgress"), 1);
}
