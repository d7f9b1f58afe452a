/*
 * Transitions that move, scale or spin the scenes themselves. Each start() puts the incoming scene
 * in its opening pose, then hands actions to runOn(), timed so that they end together with the
 * transition. Nothing is put back here, although the outgoing scene is left shifted, shrunk or
 * turned: the base class restores both poses on exit. Poses changed here must therefore be among
 * those it records.
 */
#include "eng/TransitionsMove.h"

#include "eng/ActionsComposite.h"
#include "eng/ActionsEase.h"
#include "eng/ActionsInterval.h"
#include "eng/Director.h"

namespace eng {

namespace {

constexpr float kEaseRate = 2;
constexpr float kTiny = 0.001f;  // scale of a scene shrunk to nothing

// Where a scene waiting on that side sits: one window away.
Vec2 offsetOf(SceneSide side) {
    const Size win = Director::getInstance()->getWinSize();
    switch (side) {
        case SceneSide::Left: return {-win.width, 0};
        case SceneSide::Right: return {win.width, 0};
        case SceneSide::Top: return {0, win.height};
        case SceneSide::Bottom: return {0, -win.height};
    }
    return {};
}

FiniteTimeAction* easedOut(FiniteTimeAction* action) { return EaseOut::create(action, kEaseRate); }

}  // namespace

// ---- TransitionMoveIn

TransitionMoveIn* TransitionMoveIn::create(float duration, Scene* incoming, SceneSide from) {
    return makeTransition<TransitionMoveIn>(duration, incoming, from);
}

void TransitionMoveIn::start() {
    // The resting place is read before the scene is moved aside, as it is where the move has to
    // end.
    const Vec2 home = inScene_->getPosition();
    inScene_->setPosition(home + offsetOf(from_));
    runOn(inScene_.get(), easedOut(MoveTo::create(duration_, home)));
}

// ---- TransitionSlideIn

TransitionSlideIn* TransitionSlideIn::create(float duration, Scene* incoming, SceneSide from) {
    return makeTransition<TransitionSlideIn>(duration, incoming, from);
}

void TransitionSlideIn::start() {
    const Vec2 offset = offsetOf(from_);
    inScene_->setPosition(inScene_->getPosition() + offset);
    // Both scenes travel by the same amount, so they stay edge to edge. From the left in a window
    // 480 wide, the incoming scene starts at -480 and both move by +480, which leaves the outgoing
    // one just past the right edge.
    const Vec2 shift = Vec2() - offset;
    runOn(inScene_.get(), easedOut(MoveBy::create(duration_, shift)));
    runOn(outScene_.get(), easedOut(MoveBy::create(duration_, shift)));
}

// ---- TransitionJumpZoom

TransitionJumpZoom* TransitionJumpZoom::create(float duration, Scene* incoming) {
    return makeTransition<TransitionJumpZoom>(duration, incoming);
}

void TransitionJumpZoom::start() {
    // The scenes take turns. With a duration of 4, the outgoing one shrinks during the first
    // second and hops out during the next; the incoming one waits until 2, hops in until 3 and
    // grows to full size until 4.
    const float quarter = duration_ / 4;
    const float width = Director::getInstance()->getWinSize().width;
    const Vec2 away(-width, 0);
    const float hop = width / 4;
    inScene_->setScale(0.5f);
    // Starts one window to the right, so that the jump by -width lands it exactly at its usual
    // position.
    inScene_->setPosition(inScene_->getPosition() + Vec2(width, 0));
    runOn(outScene_.get(), Sequence::create(ScaleTo::create(quarter, 0.5f), JumpBy::create(quarter, away, hop, 2),
                                            nullptr));
    runOn(inScene_.get(), Sequence::create(DelayTime::create(quarter * 2), JumpBy::create(quarter, away, hop, 2),
                                           ScaleTo::create(quarter, 1), nullptr));
}

// ---- TransitionRotoZoom

TransitionRotoZoom* TransitionRotoZoom::create(float duration, Scene* incoming) {
    return makeTransition<TransitionRotoZoom>(duration, incoming);
}

void TransitionRotoZoom::start() {
    const float half = duration_ / 2;
    inScene_->setScale(kTiny);
    // 720 degrees is two full turns, so the incoming scene ends upright. The outgoing one is gone
    // at the halfway point, just when the other starts to grow.
    runOn(outScene_.get(), Spawn::create(ScaleTo::create(half, kTiny), RotateBy::create(half, 720), nullptr));
    runOn(inScene_.get(),
          Sequence::create(DelayTime::create(half),
                           Spawn::create(ScaleTo::create(half, 1), RotateBy::create(half, 720), nullptr), nullptr));
}

// ---- TransitionShrinkGrow

TransitionShrinkGrow* TransitionShrinkGrow::create(float duration, Scene* incoming) {
    return makeTransition<TransitionShrinkGrow>(duration, incoming);
}

void TransitionShrinkGrow::start() {
    // Scaling works around the anchor, so the outgoing scene shrinks towards a point right of
    // centre while the incoming one grows from a point left of centre.
    outScene_->setAnchorPoint(Vec2(2.0f / 3, 0.5f));
    inScene_->setAnchorPoint(Vec2(1.0f / 3, 0.5f));
    inScene_->setScale(kTiny);
    runOn(outScene_.get(), easedOut(ScaleTo::create(duration_, kTiny)));
    runOn(inScene_.get(), easedOut(ScaleTo::create(duration_, 1)));
}

}  // namespace eng
