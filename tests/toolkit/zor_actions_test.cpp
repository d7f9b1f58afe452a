/*
 * Drives the Zor action wrappers on nodes in a running scene and compares rotation, position and
 * scale with worked values after a counted number of frames. The fixture builds a new director and
 * scene for each test, and time passes only through its frames helper, so results do not depend on
 * the real clock. An action is given to a node, one frame is spent starting it, and the checks
 * then read frame counts as seconds. A derived fixture repeats some effects in a window of another
 * shape to show how they scale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ZorActionEffects.h"
#include "ZorActions.h"
#include "ZorArray.h"
#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/Menu.h"
#include "eng/MenuItem.h"
#include "eng/Scene.h"

namespace {

// At this step 6 frames make 0.1 s and 30 frames make 0.5 s; the tests add a frame or more to
// carry an action past its end.
constexpr float kFrame = 1.0f / 60.0f;
const eng::Vec2 kHome(200, 300);

// A fresh director, with no view (a 768 x 1024 window), running one scene
// that holds a node at kHome.
class ZorActions : public ::testing::Test {
protected:
    void SetUp() override {
        // A director left over from an earlier test would bring its own scene along, so it goes
        // before the new scene is made.
        eng::Director::destroyInstance();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        node = addNode();
    }
    void TearDown() override { eng::Director::destroyInstance(); }

    eng::Node* addNode() {
        eng::Node* n = eng::Node::create();
        n->setPosition(kHome);
        scene->addChild(n);
        return n;
    }
    // A larger dt, such as the 0.03 used for the shake, lets one frame cover a whole step of an
    // effect.
    static void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance()->mainLoop(dt);
    }
    // The frame an action is run in; it steps from the next one on.
    static void startingFrame() { frames(1); }

    eng::Scene* scene = nullptr;
    eng::Node* node = nullptr;
};

// The letter is appended when the action runs, so the string records run order. It is captured by
// address and must outlive the action.
eng::CallFunc* note(std::string* calls, char name) {
    return eng::CallFunc::create([calls, name] { calls->push_back(name); });
}

TEST_F(ZorActions, RotateToTurnsByTheAngle) {
    // Each angle is added to the rotation at which its turn starts: -360 runs from 0 to -360 over
    // 0.4 s, then 360 brings the node back to 0 at 0.7 s.
    node->runAction(
        ZorSequence::applySequence(ZorRotateTo::applyRotate(0.4f, -360), ZorRotateTo::applyRotate(0.3f, 360), nullptr));
    startingFrame();
    frames(12);  // 0.2 s: half of the first turn
    EXPECT_NEAR(node->getRotation(), -180, 0.01);
    frames(12);  // 0.4 s
    EXPECT_NEAR(node->getRotation(), -360, 0.01);
    frames(9);  // 0.55 s: half of the way back
    EXPECT_NEAR(node->getRotation(), -180, 0.01);
    frames(10);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_NEAR(node->getRotation(), 0, 1e-4);

    // Starting from 90 tells a relative turn from an absolute one: 90 - 360 = -270.
    node->setRotation(90);
    node->runAction(ZorRotateTo::applyRotate(0.1f, -360));
    startingFrame();
    frames(7);
    EXPECT_NEAR(node->getRotation(), -270, 1e-4);
}

TEST_F(ZorActions, VariadicSequenceAndSpawnEndAtTheFirstNull) {
    struct Case {
        const char* name;
        std::function<eng::FiniteTimeAction*(eng::FiniteTimeAction*, eng::FiniteTimeAction*, eng::FiniteTimeAction*)>
            build;
    };
    const Case cases[] = {
        {"sequence", [](auto* a, auto* b, auto* c) { return ZorSequence::applySequence(a, b, nullptr, c); }},
        {"spawn", [](auto* a, auto* b, auto* c) { return ZorSpawn::applySpawn(a, b, nullptr, c); }},
    };
    for (const Case& c : cases) {
        std::string calls;
        // The third action sits after the null, so it never joins the chain and its letter must
        // not appear.
        node->runAction(c.build(note(&calls, 'a'), note(&calls, 'b'), note(&calls, 'c')));
        startingFrame();
        frames(3);
        EXPECT_EQ(calls, "ab") << c.name;
    }
}

TEST_F(ZorActions, ArrayFormsTakeEveryAction) {
    std::string calls;
    // With 0.1 s between the two notes, one frame reaches only the first; seven frames, 0.117 s,
    // reach the second as well.
    node->runAction(ZorSequence::applyWithArray(
        ZorArray::setObjects(note(&calls, 'a'), ZorDelayTime::applyDelayTime(0.1f), note(&calls, 'b'), nullptr)));
    startingFrame();
    frames(1);
    EXPECT_EQ(calls, "a");
    frames(6);
    EXPECT_EQ(calls, "ab");
}

// The shake's offsets from the start, in design units.
const eng::Vec2 kShake[16] = {{3, 3},  {0, -4}, {-5, 0}, {3, 1}, {3, 3},  {0, -5}, {-5, 0}, {3, 3},
                              {0, -4}, {-5, 0}, {3, 3},  {3, 3}, {0, -4}, {-5, 0}, {3, 3},  {0, 0}};

TEST_F(ZorActions, ShakeVisitsItsSixteenOffsets) {
    ZorActionEffects::ZorEntryAction(node, 9);
    startingFrame();
    for (int step = 0; step < 16; ++step) {
        // A frame as long as one shake step lands on the end of that step, not between two
        // offsets. Offsets count from kHome and do not add up: step 1 is at y = 300 - 4 = 296,
        // although step 0 was at 303.
        frames(1, 0.03f);
        EXPECT_NEAR(node->getPositionX(), kHome.x + kShake[step].x, 0.01) << "step " << step;
        EXPECT_NEAR(node->getPositionY(), kHome.y + kShake[step].y, 0.01) << "step " << step;
    }
}

TEST_F(ZorActions, ShakeLastsSixteenStepsWhateverTheDurationAndEndsAtTheStart) {
    struct Case {
        const char* name;
        std::function<void(eng::Node*)> start;
    };
    const Case cases[] = {
        {"no duration", [](eng::Node* n) { ZorActionEffects::ZorEntryAction(n, 9); }},
        {"duration 5", [](eng::Node* n) { ZorActionEffects::ZorEntryAction(n, 5.0f, 9); }},
        {"duration 5, delay 0", [](eng::Node* n) { ZorActionEffects::ZorEntryAction(n, 5.0f, 0.0f, 9); }},
    };
    for (const Case& c : cases) {
        // A node of its own for each case keeps the count of running actions free of the earlier
        // cases.
        eng::Node* shaken = addNode();
        c.start(shaken);
        startingFrame();
        // Sixteen steps of 0.03 s make 0.48 s, which falls between frames 28 and 29, so the two
        // counts pin the length to one frame.
        frames(28);  // 0.467 s
        EXPECT_EQ(shaken->numberOfRunningActions(), 1u) << c.name;
        frames(1);  // 0.483 s
        EXPECT_EQ(shaken->numberOfRunningActions(), 0u) << c.name;
        EXPECT_EQ(shaken->getPosition(), kHome) << c.name;
    }
}

TEST_F(ZorActions, EnterFromAboveWaitsOneScreenUpForTheDelay) {
    // The arguments are duration, delay, effect. The call itself moves the node, before any frame
    // runs, so it is not seen at home first: y = 300 + 1024 = 1324.
    ZorActionEffects::ZorEntryAction(node, 0.5f, 2.0f, 0);
    EXPECT_EQ(node->getPosition(), eng::Vec2(kHome.x, kHome.y + 1024));
    startingFrame();
    for (int i = 0; i < 119; ++i) {  // to 1.983 s
        frames(1);
        ASSERT_EQ(node->getPosition(), eng::Vec2(kHome.x, kHome.y + 1024)) << "frame " << i + 1;
    }
    // 122 frames are 2.033 s, just past the delay; the next 30 reach 2.533 s, past the whole 2.0 +
    // 0.5 s.
    frames(3);
    EXPECT_LT(node->getPositionY(), kHome.y + 1024);
    frames(30);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), kHome);
}

TEST_F(ZorActions, EntriesAndExitsTravelOneScreenWithTheirEase) {
    // The direction points from home to the far position, where an entry starts and an exit ends:
    // {0, -1} gives y = 300 - 1024 = -724.
    struct Case {
        int effect;
        eng::Vec2 direction;
        bool enters;
        bool goesBehindHome;  // back eases pass the start or end, bounce-out does not
    };
    const Case cases[] = {
        {0, {0, 1}, true, true},  {1, {0, -1}, true, true},  {2, {-1, 0}, true, true},  {3, {1, 0}, true, false},
        {4, {0, 1}, false, true}, {5, {0, -1}, false, true}, {6, {-1, 0}, false, true}, {7, {1, 0}, false, true},
    };
    for (const Case& c : cases) {
        eng::Node* moved = addNode();
        const float screen = c.direction.x != 0 ? 768 : 1024;
        const eng::Vec2 away = kHome + c.direction * screen;
        // Signed distance from home towards the far side, so a negative value means the node is
        // beyond home. The across lambda reads the other axis, which must not move at all.
        auto along = [&](eng::Vec2 p) { return (p.x - kHome.x) * c.direction.x + (p.y - kHome.y) * c.direction.y; };
        auto across = [&](eng::Vec2 p) { return (p.x - kHome.x) * c.direction.y + (p.y - kHome.y) * c.direction.x; };

        ZorActionEffects::ZorEntryAction(moved, 0.5f, c.effect);
        EXPECT_EQ(moved->getPosition(), c.enters ? away : kHome) << "effect " << c.effect;
        startingFrame();
        float behind = 0;
        for (int i = 0; i < 31; ++i) {
            frames(1);
            // The swing past home is brief and over by the last frame, so the lowest value of the
            // whole run is kept.
            behind = std::min(behind, along(moved->getPosition()));
            EXPECT_EQ(across(moved->getPosition()), 0) << "effect " << c.effect;
        }
        EXPECT_EQ(moved->numberOfRunningActions(), 0u) << "effect " << c.effect;
        EXPECT_NEAR(moved->getPositionX(), (c.enters ? kHome : away).x, 1e-3) << "effect " << c.effect;
        EXPECT_NEAR(moved->getPositionY(), (c.enters ? kHome : away).y, 1e-3) << "effect " << c.effect;
        // With a back ease an entry overshoots home near its end and an exit first draws back from
        // it; both give a negative distance. The bounce of effect 3 does not cross home, so only
        // rounding is allowed.
        if (c.goesBehindHome)
            EXPECT_LT(behind, -1) << "effect " << c.effect;
        else
            EXPECT_GE(behind, -1e-3) << "effect " << c.effect;
    }
}

TEST_F(ZorActions, PopWaitsThenShrinksAndGrowsBack) {
    // Shrink and growth take 0.2 s each after the delay, so the run lasts 0.1 + 0.2 + 0.2 = 0.5 s.
    ZorActionEffects::ZorEntryAction(node, 0.2f, 0.1f, 8);
    startingFrame();
    frames(5);  // inside the delay
    EXPECT_EQ(node->getScaleX(), 1);
    frames(13);  // 0.3 s: the end of the shrink
    EXPECT_NEAR(node->getScaleX(), 0.8, 1e-3);
    EXPECT_NEAR(node->getScaleY(), 0.8, 1e-3);
    frames(13);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->getScaleX(), 1);
    EXPECT_EQ(node->getScaleY(), 1);
}

TEST_F(ZorActions, SquashIgnoresTheDelay) {
    // Three legs of 0.5 s follow one another: width to 0.9, then height to 0.9 while the width
    // returns, then both at 1. If the 3 s delay counted, the scale would still be 1 at these
    // checks.
    ZorActionEffects::ZorEntryAction(node, 0.5f, 3.0f, 10);
    startingFrame();
    frames(30);  // 0.5 s
    EXPECT_NEAR(node->getScaleX(), 0.9, 1e-3);
    EXPECT_NEAR(node->getScaleY(), 1.0, 1e-3);
    frames(30);
    EXPECT_NEAR(node->getScaleX(), 1.0, 1e-3);
    EXPECT_NEAR(node->getScaleY(), 0.9, 1e-3);
    frames(31);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->getScaleX(), 1);
    EXPECT_EQ(node->getScaleY(), 1);
}

TEST_F(ZorActions, OtherEffectNumbersDoNothing) {
    // 11 is the first number after the last effect, 10. One node serves the three rounds because
    // none of them may change it.
    for (int effect : {11, -1, 100}) {
        ZorActionEffects::ZorEntryAction(node, 0.5f, 0.5f, effect);
        EXPECT_EQ(node->numberOfRunningActions(), 0u) << "effect " << effect;
        frames(40);
        EXPECT_EQ(node->getPosition(), kHome) << "effect " << effect;
        EXPECT_EQ(node->getScaleX(), 1) << "effect " << effect;
        EXPECT_EQ(node->getScaleY(), 1) << "effect " << effect;
    }
}

TEST_F(ZorActions, MenuItemAndMenuFormsRunOnWhatTheyAreGiven) {
    eng::MenuItem* item = eng::MenuItem::create();
    eng::Menu* menu = eng::Menu::create(item, nullptr);
    scene->addChild(menu);
    ZorActionEffects::ZorEntryAction(item, 9);
    // Effect 1 starts one screen below. The menu rests at the window centre, (384, 512), so the
    // call puts it at y = 512 - 1024 = -512.
    ZorActionEffects::ZorEntryAction(menu, 0.5f, 1);
    EXPECT_EQ(item->numberOfRunningActions(), 1u);
    EXPECT_EQ(menu->numberOfRunningActions(), 1u);
    EXPECT_EQ(menu->getPosition(), eng::Vec2(384, 512 - 1024));
}

// The same effects in a window twice as wide and half as high as the design.
class ZorActionsInAnotherWindow : public ZorActions {
protected:
    void SetUp() override {
        view = eng::GLView::instance();
        if (!view) GTEST_SKIP() << "needs the platform view";
        // The view outlives this test, so its size is saved before it is changed and put back in
        // TearDown.
        designSize = view->designSize();
        ZorActions::SetUp();
        view->setDesignResolution(1536, 512);
        eng::Director::getInstance()->setDrawingEnabled(false);
        // The view must go to the director that ZorActions::SetUp made; attached before that call,
        // it would be lost with the old director.
        eng::Director::getInstance()->setOpenGLView(view);
    }
    void TearDown() override {
        ZorActions::TearDown();
        // TearDown also runs after a skipped SetUp, when there is no view to restore.
        if (view) view->setDesignResolution(designSize.width, designSize.height);
    }
    eng::GLView* view = nullptr;
    eng::Size designSize;
};

TEST_F(ZorActionsInAnotherWindow, EffectsScaleWithTheWindow) {
    ASSERT_EQ(eng::Director::getInstance()->getWinSize(), eng::Size(1536, 512));
    eng::Node* fromAbove = addNode();
    eng::Node* fromLeft = addNode();
    eng::Node* popped = addNode();
    eng::Node* squashed = addNode();
    ZorActionEffects::ZorEntryAction(node, 9);
    ZorActionEffects::ZorEntryAction(fromAbove, 0.03f, 0);
    ZorActionEffects::ZorEntryAction(fromLeft, 0.03f, 2);
    // A duration of 0.03 s lets the single 0.03 s frame below finish the first leg of the pop and
    // the squash.
    ZorActionEffects::ZorEntryAction(popped, 0.03f, 8);
    ZorActionEffects::ZorEntryAction(squashed, 0.03f, 10);
    EXPECT_EQ(fromAbove->getPosition(), eng::Vec2(kHome.x, kHome.y + 512));
    EXPECT_EQ(fromLeft->getPosition(), eng::Vec2(kHome.x - 1536, kHome.y));

    startingFrame();
    frames(1, 0.03f);
    // Offsets scale by 2 across and 0.5 up; the mean scale is 1.25.
    EXPECT_NEAR(node->getPositionX(), kHome.x + 6, 0.01);
    EXPECT_NEAR(node->getPositionY(), kHome.y + 1.5, 0.01);
    // Scales multiply by the mean: the pop's low point is 0.8 x 1.25 = 1.0, and the squash is 0.9
    // x 1.25 = 1.125 wide while its height stays at 1.25.
    EXPECT_NEAR(popped->getScaleX(), 1.0, 1e-3);
    EXPECT_NEAR(squashed->getScaleX(), 1.125, 1e-3);
    EXPECT_NEAR(squashed->getScaleY(), 1.25, 1e-3);

    // Another 0.6 s covers the longest run, the shake's 0.48 s. The popped and squashed nodes
    // settle at 1 x 1.25, not at 1.
    frames(20, 0.03f);
    EXPECT_EQ(node->getPosition(), kHome);
    EXPECT_EQ(fromAbove->getPosition(), kHome);
    EXPECT_EQ(fromLeft->getPosition(), kHome);
    EXPECT_FLOAT_EQ(popped->getScaleX(), 1.25f);
    EXPECT_FLOAT_EQ(squashed->getScaleX(), 1.25f);
    EXPECT_FLOAT_EQ(squashed->getScaleY(), 1.25f);
}

}  // namespace
