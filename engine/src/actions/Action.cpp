/*
 * Turns frame time into progress: an interval action passes update() the elapsed share of its
 * duration, an instant one passes 1 on its step.
 */
#include "eng/Action.h"

#include <algorithm>

namespace eng {

bool ActionInterval::initWithDuration(float d) {
    duration_ = std::max(d, 0.0f);
    elapsed_ = 0;
    firstTick_ = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = dt;
    } else {
        elapsed_ += dt;
    }
    // A duration of 0 goes straight to 1 without dividing; 0.5 s into 2 s gives 0.25.
    double t = duration_ > 0 ? std::min(1.0, elapsed_ / duration_) : 1.0;
    update(float(std::max(t, 0.0)));
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    (void)dt;
    done_ = true;
    update(1);
}

}  // namespace eng
