// Concrete actions on the director's clock, without a window: stacking moves,
// rotations, composites landing on their end values, repeats, eases, frame
// animations and call-backs that tear things down from inside.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "eng/ActionsComposite.h"
#include "eng/ActionsEase.h"
#include "eng/ActionsInstant.h"
#include "eng/ActionsInterval.h"
#include "eng/Animate.h"
#include "eng/Director.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ActionsTest : public ::testing::Test {
protected:
    // The scene has to be running before actions can step, and the frame spent here takes up the
    // switch. One test also calls this by hand, after destroying the director, to begin again with
    // a new scene and node.
    void SetUp() override {
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
        node_ = Node::create();
        scene_->addChild(node_);
        frames(1);  // the first frame after a scene switch has dt 0
    }

    // Dropping the director drops its scene and running actions with it, so nothing carries over
    // into the next test.
    void TearDown() override { Director::destroyInstance(); }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) Director::getInstance()->mainLoop(kFrame);
    }
    // Time is turned into whole frames by rounding: 0.5 s is 30 frames, while 0.12 s is 7.2 and
    // runs 7.
    static void seconds(float s) { frames(int(std::lround(s * 60))); }

    // Runs the action and lets the frame it was run in go by: like an action
    // run from a touch, it takes its first step on the frame after.
    void start(Action* action, Node* on = nullptr) {
        (on ? on : node_)->runAction(action);
        frames(1);
    }
    // Looks at node_ only; tests that animate another node ask that node for its own count.
    bool running() const { return node_->numberOfRunningActions() > 0; }

    // Plain pointers that own nothing: the director keeps the scene and the scene keeps the node.
    // A test that removes either and still wants to look at it must hold a Ref of its own.
    Scene* scene_ = nullptr;
    Node* node_ = nullptr;
};

void expectNear(Vec2 actual, Vec2 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// ---- Position actions add up

struct StackCase {
    const char* name;
    Vec2 from;
    std::function<std::vector<Action*>()> make;  // run one after another, same frame
    // Positions after 30 and after 60 frames of stepping.
    Vec2 atHalf;
    Vec2 atEnd;
};

// Each action adds its own share of travel instead of writing an absolute position, so several can
// drive one node. In the last case the jump brings x from 10 to 60 by half time and is between its
// two hops, adding no height, while the move takes 20 off y: (60, -10).
TEST_F(ActionsTest, PositionActionsAddUp) {
    const StackCase cases[] = {
        {"move to alone", {-1200, 0}, [] { return std::vector<Action*>{MoveTo::create(1, {2000, 0})}; },
         {400, 0}, {2000, 0}},
        {"move to and jump in place", {-1200, 0},
         [] { return std::vector<Action*>{MoveTo::create(1, {2000, 0}), JumpBy::create(1, {0, 0}, 20, 10)}; },
         {400, 0}, {2000, 0}},
        {"the same inside one spawn", {-1200, 0},
         [] {
             return std::vector<Action*>{
                 Spawn::create(MoveTo::create(1, {2000, 0}), JumpBy::create(1, {0, 0}, 20, 10), nullptr)};
         },
         {400, 0}, {2000, 0}},
        {"two moves by", {0, 0},
         [] { return std::vector<Action*>{MoveBy::create(1, {100, 0}), MoveBy::create(1, {0, 50})}; },
         {50, 25}, {100, 50}},
        {"one hop, top at half time", {0, 0}, [] { return std::vector<Action*>{JumpBy::create(1, {100, 0}, 20, 1)}; },
         {50, 20}, {100, 0}},
        {"jump to and move by", {10, 10},
         [] { return std::vector<Action*>{JumpTo::create(1, {110, 10}, 30, 2), MoveBy::create(1, {0, -40})}; },
         {60, -10}, {110, -30}},
    };
    for (const StackCase& c : cases) {
        node_->stopAllActions();
        node_->setPosition(c.from);
        // All actions of a case are run in the same frame, so they share one start and one end.
        for (Action* action : c.make()) node_->runAction(action);
        // This frame only lets the run frame pass; the half seconds below count from the first
        // real step.
        frames(1);
        seconds(0.5f);
        expectNear(node_->getPosition(), c.atHalf, 0.01f, c.name);
        seconds(0.5f);
        expectNear(node_->getPosition(), c.atEnd, 0.01f, c.name);
        EXPECT_FALSE(running()) << c.name;
    }
}

// The push of 300 in y arrives between two steps. The move adds to the position it finds, so the
// push survives to the end instead of being overwritten by the next step.
TEST_F(ActionsTest, MoveKeepsWhatSetPositionAddedMidway) {
    node_->setPosition(0, 0);
    start(MoveTo::create(1, {100, 0}));
    seconds(0.5f);
    node_->setPosition(node_->getPosition() + Vec2(0, 300));
    seconds(0.5f);
    EXPECT_EQ(node_->getPosition(), Vec2(100, 300));
}

TEST_F(ActionsTest, MoveToFixesItsDeltaWhenItStarts) {
    // Started at 0 towards 100, then pushed by 50 from outside: it keeps its
    // own 100 of travel on top of the push instead of re-aiming at 100.
    node_->setPosition(0, 0);
    start(MoveTo::create(1, {100, 0}));
    seconds(0.25f);
    node_->setPosition(node_->getPosition() + Vec2(50, 0));
    // The move has covered 25 when the push makes it 75; the remaining 75 of its travel then ends
    // at 150.
    seconds(0.75f);
    EXPECT_NEAR(node_->getPositionX(), 150, 0.01f);
}

// ---- Rotation

struct RotateCase {
    const char* name;
    float from;
    std::function<FiniteTimeAction*()> make;  // 1 s long
    float atHalf;
    float atEnd;
};

// The turn to an angle is cut down to at most half a circle, and the result is not wrapped back:
// from 355 to 0 is 5 degrees forward, ending at 360. A start beyond a full circle is first
// reduced, so -370 counts as -10 and is at -5 half way. Relative turns keep their full amount, so
// -360 really spins once.
TEST_F(ActionsTest, RotateToTakesTheShortWayAndRotateByIsRelative) {
    const RotateCase cases[] = {
        {"to 120 from 0", 0, [] { return RotateTo::create(1, 120); }, 60, 120},
        {"to -10 from 10", 10, [] { return RotateTo::create(1, -10); }, 0, -10},
        {"to 0 from 355 goes on to 360", 355, [] { return RotateTo::create(1, 0); }, 357.5f, 360},
        {"to 0 from -370", -370, [] { return RotateTo::create(1, 0); }, -5, 0},
        {"to 720 from 0 does not spin", 0, [] { return RotateTo::create(1, 720); }, 0, 0},
        {"by -360 from 0", 0, [] { return RotateBy::create(1, -360); }, -180, -360},
        {"by 360 from -360", -360, [] { return RotateBy::create(1, 360); }, -180, 0},
    };
    for (const RotateCase& c : cases) {
        node_->setRotation(c.from);
        start(c.make());
        seconds(0.5f);
        EXPECT_NEAR(node_->getRotation(), c.atHalf, 0.01f) << c.name;
        seconds(0.5f);
        // The end is compared exactly, unlike the half way point: the last step must land on the
        // value, with no rounding left over.
        EXPECT_EQ(node_->getRotation(), c.atEnd) << c.name;
    }
}

// ---- Timing and exact ends

TEST_F(ActionsTest, HalfSecondMoveEndsExactlyThirtyFramesOnAndOnItsValue) {
    node_->setPosition(3, 4);
    start(MoveBy::create(0.5f, {0.1f, 0.7f}));
    frames(29);
    EXPECT_TRUE(running());
    EXPECT_LT(node_->getPositionX(), 3.1f);
    frames(1);
    EXPECT_FALSE(running());
    // The expected value is a float sum of start and delta, since a literal 3.1f need not equal 3
    // + 0.1f.
    EXPECT_EQ(node_->getPosition(), Vec2(3, 4) + Vec2(0.1f, 0.7f));
}

TEST_F(ActionsTest, ActionsEndOnTheSameFrameAsATimerOfTheSameLength) {
    // One second of 1/60 frames, summed, must reach one second.
    start(MoveBy::create(1, {60, 0}));
    // Sixty float additions of 1/60 may come out slightly off 1, yet the action may end neither on
    // frame 59 nor on frame 61.
    frames(59);
    EXPECT_TRUE(running());
    frames(1);
    EXPECT_FALSE(running());
}

struct InstantCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    // Tells whether the node has the action's end value; the empty sequence has none, so its case
    // only checks that it finishes.
    std::function<bool(Node*)> landed;
};

// With a duration of zero there is no fraction of time to work out, so the first step has to go
// straight to the end value. Even so it waits for the frame after the one it was run in, like
// longer actions.
TEST_F(ActionsTest, ZeroDurationActionsCompleteOnTheirFirstStep) {
    const InstantCase cases[] = {
        {"rotate to 0 at once", [] { return RotateTo::create(0, 0); }, [](Node* n) { return n->getRotation() == 0; }},
        {"scale to 3 at once", [] { return ScaleTo::create(0, 3); }, [](Node* n) { return n->getScaleX() == 3; }},
        {"fade in over 0 s", [] { return FadeIn::create(0); }, [](Node* n) { return n->getOpacity() == 255; }},
        {"move to at once", [] { return MoveTo::create(0, {7, 8}); },
         [](Node* n) { return n->getPosition() == Vec2(7, 8); }},
        {"jump by at once", [] { return JumpBy::create(0, {5, 5}, 10, 2); },
         [](Node* n) { return n->getPosition() == Vec2(5, 5); }},
        {"place", [] { return Place::create({-3, 9}); }, [](Node* n) { return n->getPosition() == Vec2(-3, 9); }},
        {"empty sequence", [] { return Sequence::create(std::vector<FiniteTimeAction*>{}); },
         [](Node*) { return true; }},
    };
    for (const InstantCase& c : cases) {
        // These starting values differ from the end value each case looks for, so a case cannot
        // pass without its action having done its work.
        node_->setPosition(0, 0);
        node_->setRotation(45);
        node_->setScale(1);
        node_->setOpacity(0);
        start(c.make());
        EXPECT_TRUE(running()) << c.name << ": stepped on the frame it was run in";
        frames(1);
        EXPECT_FALSE(running()) << c.name;
        EXPECT_TRUE(c.landed(node_)) << c.name;
    }
}

TEST_F(ActionsTest, SequenceAndSpawnLandExactlyOnTheirEndValues) {
    node_->setPosition(0.3f, 0.6f);
    node_->setOpacity(255);
    start(Sequence::create(MoveBy::create(0.1f, {0.1f, 0.2f}), ScaleTo::create(0.2f, 0.7f), RotateBy::create(0.3f, 33.3f),
                           FadeTo::create(0.15f, 100), TintTo::create(0.05f, 10, 20, 30), nullptr));
    // The five parts last 0.1, 0.2, 0.3, 0.15 and 0.05 s, together 0.8 s, so the sequence is due
    // to finish on this very frame.
    seconds(0.8f);
    EXPECT_FALSE(running());
    EXPECT_EQ(node_->getPosition(), Vec2(0.3f, 0.6f) + Vec2(0.1f, 0.2f));
    EXPECT_EQ(node_->getScaleX(), 0.7f);
    EXPECT_EQ(node_->getRotation(), 33.3f);
    EXPECT_EQ(node_->getOpacity(), 100);
    EXPECT_EQ(node_->getColor(), Color3B(10, 20, 30));

    // The spawn starts from what the sequence left: scale 0.7 and opacity 100. Its parts have
    // different lengths, and the longest, 0.3 s, sets the length of the whole.
    start(Spawn::create(MoveTo::create(0.3f, {0.7f, 0.9f}), ScaleBy::create(0.1f, 3), RotateTo::create(0.2f, 10),
                        FadeOut::create(0.25f), nullptr));
    seconds(0.1f);
    EXPECT_EQ(node_->getScaleX(), 0.7f * 3) << "the shortest part ends on time";
    seconds(0.1f);
    EXPECT_EQ(node_->getScaleX(), 0.7f * 3) << "and stays at its end";
    EXPECT_EQ(node_->getRotation(), 10);
    seconds(0.1f);
    EXPECT_FALSE(running());
    EXPECT_EQ(node_->getPosition(), Vec2(0.7f, 0.9f));
    EXPECT_EQ(node_->getOpacity(), 0);
}

// A part must read its starting value when its turn comes, not when the sequence starts. Scaling
// by 3 then begins at 2 and ends at 6; read too early, it would begin at 1 and end at 3.
TEST_F(ActionsTest, EachSequencePartStartsFromWhereThePreviousLeftOff) {
    start(Sequence::create(ScaleTo::create(0.1f, 2), ScaleBy::create(0.1f, 3), FadeTo::create(0, 50),
                           FadeTo::create(0.1f, 150), nullptr));
    seconds(0.15f);
    EXPECT_NEAR(node_->getScaleX(), 4, 0.01f) << "half way from 2 to 6";
    seconds(0.15f);
    EXPECT_EQ(node_->getScaleX(), 6);
    EXPECT_EQ(node_->getOpacity(), 150);
}

// The turn has no length of its own, so it must happen on the step that ends the first move: not
// on frame 5, and not as late as frame 7, when the second move is under way.
TEST_F(ActionsTest, ZeroLengthPartCompletesExactlyAtItsBoundary) {
    start(Sequence::create(MoveBy::create(0.1f, {10, 0}), RotateTo::create(0, 90), MoveBy::create(0.1f, {10, 0}),
                           nullptr));
    frames(5);
    EXPECT_EQ(node_->getRotation(), 0);
    frames(1);  // 0.1 s
    EXPECT_EQ(node_->getRotation(), 90);
    EXPECT_NEAR(node_->getPositionX(), 10, 0.001f);
}

TEST_F(ActionsTest, InstantsFireOncePerPassEvenWhenOneStepCrossesThemAll) {
    for (float dt : {kFrame, 5.0f}) {
        std::string calls;
        // The letter is captured by value because the inner call-back outlives this lambda's
        // parameter; the string is captured by reference and lives until the loop pass ends.
        auto mark = [&calls](char c) { return CallFunc::create([&calls, c] { calls += c; }); };
        node_->runAction(Sequence::create(mark('a'), DelayTime::create(0.1f), mark('b'), mark('c'),
                                          DelayTime::create(0.1f), mark('d'), nullptr));
        frames(1);
        for (int i = 0; i < 20; ++i) Director::getInstance()->mainLoop(dt);
        EXPECT_EQ(calls, "abcd") << "dt " << dt;
    }
}

// One pass lasts 0.2 s with the call-back in its middle, so the calls fall on frames 6, 18 and 30,
// and the three passes end on frame 36.
TEST_F(ActionsTest, RepeatRunsItsPassesAndFiresItsInstantEachTime) {
    int calls = 0;
    start(Repeat::create(
        Sequence::create(MoveBy::create(0.1f, {10, 0}), CallFunc::create([&calls] { ++calls; }), DelayTime::create(0.1f),
                         nullptr),
        3));
    seconds(0.12f);
    EXPECT_EQ(calls, 1);
    // The 0.12 s above ran 7 frames, so this goes on to frame 35, one short of the end.
    frames(35 - 7);
    EXPECT_TRUE(running());
    EXPECT_EQ(calls, 3);
    frames(1);  // 0.6 s
    EXPECT_FALSE(running());
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node_->getPositionX(), 30);
}

// A single step of 0.25 s covers two passes of 0.1 s and half of the third: 10 + 10 + 5. If the
// time left over were dropped at each pass, the node would stop at 10.
TEST_F(ActionsTest, RepeatCarriesTheOvershootIntoTheNextPass) {
    start(Repeat::create(MoveBy::create(0.1f, {10, 0}), 3));
    Director::getInstance()->mainLoop(0.25f);
    EXPECT_NEAR(node_->getPositionX(), 25, 0.01f);
}

// A pass of zero length uses up no time, so a counted repeat finishes all its passes on its first
// step.
TEST_F(ActionsTest, RepeatOfInstantsFiresThemAllOnOneStep) {
    int calls = 0;
    start(Repeat::create(CallFunc::create([&calls] { ++calls; }), 4));
    frames(1);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(running());
}

// A pass lasts 0.7 s: waiting 0.5, turning to 10 in 0.1 and back in 0.1. At 1.25 s the second pass
// is 0.55 s old, past its delay and half way up, hence 5 degrees.
TEST_F(ActionsTest, RepeatForeverKeepsTheDelayOfEachPass) {
    start(RepeatForever::create(
        Sequence::create(DelayTime::create(0.5f), RotateTo::create(0.1f, 10), RotateTo::create(0.1f, 0), nullptr)));
    seconds(0.6f);
    EXPECT_NEAR(node_->getRotation(), 10, 0.01f);
    seconds(0.3f);  // 0.9 s: waiting again
    EXPECT_NEAR(node_->getRotation(), 0, 0.01f);
    seconds(0.35f);  // 1.25 s: half way up in the second pass
    EXPECT_NEAR(node_->getRotation(), 5, 0.2f);
    // Many more passes must not bring it to an end.
    seconds(10);
    EXPECT_TRUE(running());
}

// An endless repeat cannot go on until the step's time is used up when a pass uses none, as that
// loop would never finish. It runs one pass per step instead: ten frames give ten calls and ten
// turns of one degree.
TEST_F(ActionsTest, RepeatForeverOfSomethingThatLastsZeroRunsOncePerStep) {
    int calls = 0;
    start(RepeatForever::create(
        Sequence::create(CallFunc::create([&calls] { ++calls; }), RotateBy::create(0, 1), nullptr)));
    frames(10);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(node_->getRotation(), 10);
    EXPECT_TRUE(running());
}

// The reverse is made from the same relative parts before anything has run. Forward and back take
// 0.4 s each, so after 0.8 s position, scale and rotation are where they began. The clone then
// runs from there and shares no progress with the action it was copied from.
TEST_F(ActionsTest, ReversesUndoAndClonesRunAfresh) {
    node_->setPosition(0, 0);
    auto* go = Sequence::create(MoveBy::create(0.1f, {10, 5}), JumpBy::create(0.1f, {20, 0}, 5, 2), ScaleBy::create(0.1f, 2),
                                RotateBy::create(0.1f, 30), nullptr);
    auto* back = go->reverse();
    ASSERT_NE(back, nullptr);
    Ref<FiniteTimeAction> again(go->clone());  // kept past the frames that drain the pool
    start(Sequence::create(go, back, nullptr));
    seconds(0.8f);
    expectNear(node_->getPosition(), {0, 0}, 0.001f, "back where it began");
    EXPECT_NEAR(node_->getScaleX(), 1, 0.0001f);
    EXPECT_NEAR(node_->getRotation(), 0, 0.0001f);
    start(again.get());
    seconds(0.4f);
    expectNear(node_->getPosition(), {30, 5}, 0.001f, "the clone runs its own pass");

    // A move to a fixed point has no reverse, and one such part leaves the whole sequence without
    // one. Callers have to check for null.
    EXPECT_EQ(MoveTo::create(1, {0, 0})->reverse(), nullptr);
    EXPECT_EQ(Sequence::create(MoveBy::create(1, {1, 1}), MoveTo::create(1, {0, 0}), nullptr)->reverse(), nullptr);
}

// The 0.1 s scale is filled up with a wait to match the 0.2 s move. Reversed, that wait comes
// first, so the scale is untouched at 0.1 s and both parts end together at 0.2 s.
TEST_F(ActionsTest, SpawnReverseEndsItsShorterPartsTogether) {
    node_->setPosition(0, 0);
    start(Spawn::create(MoveBy::create(0.2f, {10, 0}), ScaleBy::create(0.1f, 2), nullptr)->reverse());
    seconds(0.1f);
    EXPECT_NEAR(node_->getScaleX(), 1, 0.0001f) << "the short part waits first";
    seconds(0.1f);
    EXPECT_NEAR(node_->getScaleX(), 0.5f, 0.0001f);
    EXPECT_NEAR(node_->getPositionX(), -10, 0.001f);
}

// The three actions treat the present value differently. Fading in runs from 0 whatever it finds,
// giving about 128 at half time; from 100 it would be about 178. Fading to 200 starts at the 100
// it finds and passes 150.
TEST_F(ActionsTest, FadesAndTints) {
    node_->setOpacity(100);
    start(FadeIn::create(1));
    seconds(0.5f);
    EXPECT_NEAR(node_->getOpacity(), 128, 1) << "fade in ignores the start opacity";
    // The fade is only half done and would go on writing the opacity during the next check.
    node_->stopAllActions();
    node_->setOpacity(100);
    start(FadeTo::create(1, 200));
    seconds(0.5f);
    EXPECT_NEAR(node_->getOpacity(), 150, 1) << "fade to starts from the opacity it finds";
    node_->stopAllActions();
    node_->setColor(Color3B(250, 10, 100));
    start(TintBy::create(1, 100, -100, 20));
    seconds(1);
    // Red would reach 350 and green -90; both stop at the ends of the 0 to 255 range, while blue
    // simply becomes 120.
    EXPECT_EQ(node_->getColor(), Color3B(255, 0, 120)) << "tint by clamps each channel";
}

// The back ease first swings below zero: at 0.3 it hands down about -0.08, which would be an
// opacity near -20. That has to be held at 0, since wrapping round in a byte would flash the node
// almost opaque.
TEST_F(ActionsTest, FadeUnderAnOvershootingEaseStaysInRange) {
    node_->setOpacity(0);
    start(EaseBackIn::create(FadeIn::create(1)));
    seconds(0.3f);
    EXPECT_EQ(node_->getOpacity(), 0);
    seconds(0.7f);
    EXPECT_EQ(node_->getOpacity(), 255);
}

// Blinking four times in a second gives eight stretches of hidden and shown. An even count that
// ends visible also means the first stretch was hidden.
TEST_F(ActionsTest, BlinkGivesBackTheVisibilityItFound) {
    start(Blink::create(1, 4));
    std::vector<bool> seen;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        // Only changes are noted, so the list holds one entry per stretch however many frames it
        // lasts.
        if (seen.empty() || seen.back() != node_->isVisible()) seen.push_back(node_->isVisible());
    }
    EXPECT_EQ(seen.size(), 8u) << "four times off and on";
    EXPECT_TRUE(node_->isVisible());
}

// At speed 2 the one second move gets two seconds' worth of time per second and is over, exactly
// on its end, after half of one.
TEST_F(ActionsTest, SpeedRunsTheInnerActionFaster) {
    start(Speed::create(MoveBy::create(1, {100, 0}), 2));
    seconds(0.5f);
    EXPECT_FALSE(running());
    EXPECT_EQ(node_->getPositionX(), 100);
}

// ---- Eases

// Records the time an ease hands down.
class TimeProbe : public ActionInterval {
public:
    static TimeProbe* create() {
        auto* probe = new TimeProbe();
        probe->initWithDuration(1);
        probe->autorelease();
        return probe;
    }
    void update(float t) override { last = t; }
    // Copies and reverses are plain new probes, so an ease can build its own copy and reverse
    // around them.
    FiniteTimeAction* clone() const override { return create(); }
    FiniteTimeAction* reverse() const override { return create(); }
    // Starts at a value that no curve in the table reaches, so an ease that never calls its inner
    // action shows up at once.
    float last = -99;
};

struct EaseCase {
    const char* name;
    std::function<ActionEase*(FiniteTimeAction*)> make;
    // The time handed to the ease, and what its inner action should then receive.
    float t;
    float expected;
};

TEST_F(ActionsTest, EasesStartAtZeroEndAtOneAndFollowTheirCurves) {
    const EaseCase cases[] = {
        {"in, rate 2", [](FiniteTimeAction* a) { return EaseIn::create(a, 2); }, 0.5f, 0.25f},
        {"out, rate 2", [](FiniteTimeAction* a) { return EaseOut::create(a, 2); }, 0.25f, 0.5f},
        {"in-out, rate 2", [](FiniteTimeAction* a) { return EaseInOut::create(a, 2); }, 0.25f, 0.125f},
        {"exponential in", [](FiniteTimeAction* a) { return EaseExponentialIn::create(a); }, 0.5f, 0.03125f},
        {"exponential out", [](FiniteTimeAction* a) { return EaseExponentialOut::create(a); }, 0.5f, 0.96875f},
        {"exponential in-out", [](FiniteTimeAction* a) { return EaseExponentialInOut::create(a); }, 0.25f, 0.015625f},
        {"sine in", [](FiniteTimeAction* a) { return EaseSineIn::create(a); }, 0.5f, 0.29289322f},
        {"sine out", [](FiniteTimeAction* a) { return EaseSineOut::create(a); }, 0.5f, 0.70710678f},
        {"sine in-out", [](FiniteTimeAction* a) { return EaseSineInOut::create(a); }, 0.25f, 0.14644661f},
        {"back in", [](FiniteTimeAction* a) { return EaseBackIn::create(a); }, 0.5f, -0.0876975f},
        {"back out", [](FiniteTimeAction* a) { return EaseBackOut::create(a); }, 0.5f, 1.0876975f},
        {"back in-out", [](FiniteTimeAction* a) { return EaseBackInOut::create(a); }, 0.25f, -0.0996818f},
        {"bounce (plain)", [](FiniteTimeAction* a) { return EaseBounce::create(a); }, 0.3f, 0.3f},
        {"bounce out", [](FiniteTimeAction* a) { return EaseBounceOut::create(a); }, 0.5f, 0.765625f},
        {"bounce out, first arc", [](FiniteTimeAction* a) { return EaseBounceOut::create(a); }, 0.2f, 0.3025f},
        {"bounce in", [](FiniteTimeAction* a) { return EaseBounceIn::create(a); }, 0.5f, 0.234375f},
        {"bounce in-out", [](FiniteTimeAction* a) { return EaseBounceInOut::create(a); }, 0.25f, 0.1171875f},
        {"elastic (plain)", [](FiniteTimeAction* a) { return EaseElastic::create(a); }, 0.3f, 0.3f},
        {"elastic out", [](FiniteTimeAction* a) { return EaseElasticOut::create(a); }, 0.5f, 1.015625f},
        {"elastic in", [](FiniteTimeAction* a) { return EaseElasticIn::create(a); }, 0.5f, -0.015625f},
        {"elastic in-out", [](FiniteTimeAction* a) { return EaseElasticInOut::create(a); }, 0.25f, -0.0078125f},
        {"elastic out, period 0.6", [](FiniteTimeAction* a) { return EaseElasticOut::create(a, 0.6f); }, 0.5f,
         0.984375f},
    };
    for (const EaseCase& c : cases) {
        TimeProbe* probe = TimeProbe::create();
        ActionEase* ease = c.make(probe);
        ASSERT_NE(ease, nullptr) << c.name;
        EXPECT_EQ(ease->getDuration(), 1) << c.name;
        // The ease is driven by hand instead of through the node, so the exact time goes in
        // without any rounding to frames.
        ease->startWithTarget(node_);
        ease->update(0);
        // Both ends are compared exactly. The bare exponential curve, 2 to the power 10(t - 1),
        // would give 1/1024 at 0, so the end needs handling of its own, or a move would not start
        // and land on its values.
        EXPECT_EQ(probe->last, 0.0f) << c.name;
        ease->update(1);
        EXPECT_EQ(probe->last, 1.0f) << c.name;
        // Going back from 1 to a middle time must work: the result depends on the time given, not
        // on earlier updates.
        ease->update(c.t);
        EXPECT_NEAR(probe->last, c.expected, 1e-5f) << c.name;
        ease->stop();
        EXPECT_NE(ease->clone(), nullptr) << c.name;
        EXPECT_NE(ease->reverse(), nullptr) << c.name;
    }
}

// Half way through, the back ease is at about 1.09 of the distance, well past the half a plain
// move would have made. The end must still be exact, although the curve returns to it from beyond.
TEST_F(ActionsTest, EasedMoveLandsOnItsTarget) {
    node_->setPosition(0, 0);
    start(EaseBackOut::create(MoveTo::create(0.5f, {0.3f, 0.7f})));
    seconds(0.25f);
    EXPECT_GT(node_->getPositionX(), 0.3f * 0.5f);
    seconds(0.25f);
    EXPECT_EQ(node_->getPosition(), Vec2(0.3f, 0.7f));
}

// ---- Frame animation

struct FrameCase {
    // Counted from the first step, not from the previous row.
    float after;  // seconds of stepping since the start
    const char* file;
};

// Adds helpers for sprites that swap pictures. The frames differ in name and in width, 10, 11 and
// 12, so a test can tell from the sprite both which picture is shown and whether its rect was
// taken over.
class AnimateTest : public ActionsTest {
protected:
    // Frames on the empty texture, told apart by their file name and rect.
    static Animation* threeFrames(float delay) {
        Animation* animation = Animation::create(delay);
        for (int i = 0; i < 3; ++i)
            animation->addSpriteFrame(SpriteFrame::create(Texture::emptyTexture(), Rect(0, 0, 10.0f + i, 20),
                                                          "frame" + std::to_string(i) + ".png"));
        return animation;
    }
    // The scene keeps the sprite. Its own name and 4 by 4 size differ from those of the frames, so
    // giving back the original can be seen.
    Sprite* sprite() {
        Sprite* s = Sprite::createWithTexture(nullptr, Rect(0, 0, 4, 4));
        s->setPictureFile("original.png");
        scene_->addChild(s);
        return s;
    }
};

// Three frames of 0.1 s each last 0.3 s. On a boundary the next frame is already showing: at 0.1 s
// it is the second. After the end the last one stays, still there at 1 s.
TEST_F(AnimateTest, ShowsEachFrameForItsSliceAndKeepsTheLast) {
    Sprite* s = sprite();
    Animate* animate = Animate::create(threeFrames(0.1f));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    s->runAction(animate);
    // The first frame is set by running the action, before any step, so the old picture is not
    // drawn for one frame more.
    EXPECT_EQ(s->pictureFile(), "frame0.png") << "first frame at the start";
    frames(1);
    const FrameCase cases[] = {{0.05f, "frame0.png"}, {0.1f, "frame1.png"}, {0.15f, "frame1.png"},
                               {0.2f, "frame2.png"},  {0.3f, "frame2.png"}, {1.0f, "frame2.png"}};
    float done = 0;
    for (const FrameCase& c : cases) {
        // Steps only the difference to the row before, so the rows must be in rising order of
        // time.
        seconds(c.after - done);
        done = c.after;
        EXPECT_EQ(s->pictureFile(), c.file) << "after " << c.after << " s";
    }
    EXPECT_EQ(s->getContentSize(), Size(12, 20)) << "the frame's rect sets the content size";
    EXPECT_EQ(s->numberOfRunningActions(), 0u);
}

// Giving back the original covers the size as well as the picture, and happens on the step that
// ends the animation at 0.3 s.
TEST_F(AnimateTest, RestoresTheOriginalFrameWhenAsked) {
    Sprite* s = sprite();
    Animation* animation = threeFrames(0.1f);
    animation->setRestoreOriginalFrame(true);
    start(Animate::create(animation), s);
    seconds(0.15f);
    EXPECT_EQ(s->pictureFile(), "frame1.png");
    seconds(0.15f);
    EXPECT_EQ(s->pictureFile(), "original.png");
    EXPECT_EQ(s->getContentSize(), Size(4, 4));
}

TEST_F(AnimateTest, RepeatedForeverAndReversed) {
    Sprite* s = sprite();
    start(RepeatForever::create(Animate::create(threeFrames(0.1f))->reverse()), s);
    EXPECT_EQ(s->pictureFile(), "frame2.png");
    seconds(0.3f);
    // At 0.3 s the first pass is over and the second is back on its opening picture, the last
    // frame of the forward order. At 0.55 s it is in its third slice, showing the first.
    EXPECT_EQ(s->pictureFile(), "frame2.png") << "second pass begins again";
    seconds(0.25f);
    EXPECT_EQ(s->pictureFile(), "frame0.png");
}

// ---- Call-backs

class Receiver : public Node {
public:
    static Receiver* create() {
        auto* r = new Receiver();
        r->autorelease();
        return r;
    }
    void plain() { log += "plain;"; }
    void withNode(Node* node) { log += node->getTag() == 7 ? "node;" : "wrong node;"; }
    // The tag shows that the right node came through, and the number that the pointer arrived
    // unchanged.
    void withData(Node* node, void* data) {
        log += (node->getTag() == 7 && *static_cast<int*>(data) == 42) ? "data;" : "wrong data;";
    }
    std::string log;
};

// The three kinds of call-back differ in what they pass on: nothing, the node the action runs on,
// or that node and a pointer. All are instants, so one step fires them in order.
TEST_F(ActionsTest, MemberCallBacksGetTheNodeAndTheData) {
    Receiver* receiver = Receiver::create();
    scene_->addChild(receiver);
    node_->setTag(7);
    // The call-back carries only the address, so this must live until the sequence has run.
    int data = 42;
    start(Sequence::create(CallFunc::create(receiver, callfunc_selector(Receiver::plain)),
                           CallFuncN::create(receiver, callfuncN_selector(Receiver::withNode)),
                           CallFuncND::create(receiver, callfuncND_selector(Receiver::withData), &data), nullptr));
    frames(1);
    EXPECT_EQ(receiver->log, "plain;node;data;");
}

TEST_F(ActionsTest, CallBackKeepsItsTargetAlive) {
    Receiver* receiver = Receiver::create();
    scene_->addChild(receiver);
    start(Sequence::create(DelayTime::create(0.1f), CallFunc::create(receiver, callfunc_selector(Receiver::plain)),
                           nullptr));
    // This hold keeps the receiver alive through its removal and is given up right after.
    receiver->retain();
    receiver->removeFromParent();
    receiver->release();  // only the call-back holds it now
    seconds(0.1f);        // ASan reports a call on a freed receiver
    // The receiver's log is not read here, since the receiver may be gone together with the
    // finished sequence.
    EXPECT_FALSE(running());
}

struct TearDownCase {
    const char* name;
    std::function<void(Node* node, Scene* scene)> inCallBack;
    bool stopsAtOnce;  // a replace waits for the frame's scene switch
};

// Runs five ways of tearing things down inside five kinds of composite, 25 pairs. The composite is
// in the middle of its own step when its call-back stops or removes it, so it must stay alive
// until that step returns, and must not go on to its later parts.
TEST_F(ActionsTest, CallBacksMayTearDownWhatRunsThem) {
    const TearDownCase cases[] = {
        {"stop the node's actions", [](Node* node, Scene*) { node->stopAllActions(); }, true},
        {"remove the node", [](Node* node, Scene*) { node->removeFromParent(); }, true},
        {"replace the scene", [](Node*, Scene*) { Director::getInstance()->replaceScene(Scene::create()); }, false},
        {"remove the whole scene's children", [](Node*, Scene* scene) { scene->removeAllChildren(); }, true},
        {"stop and run a fresh action",
         [](Node* node, Scene*) {
             // The new action is added while the old one is still being stepped, so stopping the
             // old must not take the new one along.
             node->stopAllActions();
             node->runAction(MoveBy::create(0.1f, {1, 0}));
         },
         true},
    };
    using Call = std::function<void()>;
    // Each make gets the call-back that tears down and a later one, which must not fire if the
    // stop took effect at once.
    struct Wrapper {
        const char* name;
        std::function<FiniteTimeAction*(Call tearDown, Call later)> make;
    };
    // The same call-back inside every kind of composite.
    const Wrapper wrappers[] = {
        {"sequence",
         [](Call tearDown, Call later) {
             return Sequence::create(CallFunc::create(tearDown), MoveBy::create(0.1f, {5, 0}), CallFunc::create(later),
                                     nullptr);
         }},
        {"spawn",
         [](Call tearDown, Call later) {
             // Both delays end on the same step, so the second branch must notice within that step
             // that the first has stopped everything.
             return Spawn::create(Sequence::create(DelayTime::create(0.05f), CallFunc::create(tearDown), nullptr),
                                  Sequence::create(DelayTime::create(0.05f), CallFunc::create(later), nullptr), nullptr);
         }},
        {"repeat",
         [](Call tearDown, Call later) {
             // The passes have no length, so without the stop all three would run in one step:
             // neither the rest of this pass nor the next two may fire.
             return Repeat::create(Sequence::create(CallFunc::create(tearDown), CallFunc::create(later), nullptr), 3);
         }},
        {"repeat forever",
         [](Call tearDown, Call) {
             // The later call-back has no place here, so this kind checks only that the tear-down
             // itself goes well.
             return RepeatForever::create(
                 Sequence::create(CallFunc::create(tearDown), DelayTime::create(0.05f), nullptr));
         }},
        {"ease",
         [](Call tearDown, Call later) {
             // The bounce curve runs ahead: on the second of six steps the inner time is about
             // 0.84, already past the tear-down at 0.5, while the later call-back is due at 1.
             return EaseBounceOut::create(Sequence::create(DelayTime::create(0.05f), CallFunc::create(tearDown),
                                                           DelayTime::create(0.05f), CallFunc::create(later), nullptr));
         }},
    };
    for (const TearDownCase& c : cases) {
        for (const Wrapper& w : wrappers) {
            SCOPED_TRACE(std::string(c.name) + " inside a " + w.name);
            // Each pair needs a new director, scene and node, as the one before may have removed
            // or replaced them. TearDown clears up after the last pair.
            Director::destroyInstance();
            SetUp();
            Node* node = node_;
            Scene* scene = scene_;
            // Without these holds, removing the node or replacing the scene could free what the
            // call-back's own captures point to.
            Ref<Node> keepNode(node);  // so the test itself may look at them afterwards
            Ref<Scene> keepScene(scene);
            int after = 0;
            node->runAction(w.make([&c, node, scene] { c.inCallBack(node, scene); }, [&after] { ++after; }));
            // Twenty frames are a third of a second, longer than the 0.1 s that the longest finite
            // composite takes, so a later call-back would have had its chance to fire.
            frames(20);
            // After a replace the old scene may finish its frame, so the count is left open there
            // and the run only has to come through.
            if (c.stopsAtOnce) {
                EXPECT_EQ(after, 0);
            }
        }
    }
}

}  // namespace
