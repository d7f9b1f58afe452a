/*
 * Animates the percentage of a ProgressTimer, either from its value at start or between two given
 * values. Starting looks up the timer once and keeps it in timer_; on another kind of node timer_
 * is null, and the action runs out its duration without effect.
 */
#include "eng/ActionsProgress.h"

#include "eng/Log.h"
#include "eng/ProgressTimer.h"

namespace eng {

namespace {

// Gives null for a node of the wrong type, after logging the name of the calling action.
ProgressTimer* progressTimerOf(Node* target, const char* action) {
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    if (!timer) log("%s: the target is not a progress timer; nothing happens", action);
    return timer;
}

}  // namespace

ProgressTo* ProgressTo::create(float duration, float to) {
    auto* action = new ProgressTo();
    action->initWithDuration(duration);
    action->to_ = to;
    action->autorelease();
    return action;
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    timer_ = progressTimerOf(target, "ProgressTo");
    // Read at start, so a rerun begins at the current value: from 30 to 80, t = 0.5 sets 55.
    if (timer_) from_ = timer_->getPercentage();
}

void ProgressTo::update(float t) {
    if (timer_) timer_->setPercentage(from_ + (to_ - from_) * t);
}

FiniteTimeAction* ProgressTo::clone() const { return create(duration_, to_); }

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    auto* action = new ProgressFromTo();
    action->initWithDuration(duration);
    action->from_ = from;
    action->to_ = to;
    action->autorelease();
    return action;
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    timer_ = progressTimerOf(target, "ProgressFromTo");
}

void ProgressFromTo::update(float t) {
    if (timer_) timer_->setPercentage(from_ + (to_ - from_) * t);
}

FiniteTimeAction* ProgressFromTo::clone() const { return create(duration_, from_, to_); }

FiniteTimeAction* ProgressFromTo::reverse() const { return create(duration_, to_, from_); }

}  // namespace eng
