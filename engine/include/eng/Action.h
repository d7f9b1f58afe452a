// Base classes of every action. An action is run on one node by the action
// manager: startWithTarget when run, then step(dt) once per frame from the
// frame after it was run, with elapsed = dt on the first step.
#pragma once

#include "eng/Object.h"

namespace eng {

class Node;

class Action : public Object {
public:
    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Called when the action ends or is stopped; the target is left as it is.
    virtual void stop() { target_ = nullptr; }
    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Node* target_ = nullptr;
    int tag_ = -1;
};

// An action with a duration; instants have duration 0.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    // The same action backwards, where it has one; null otherwise.
    virtual FiniteTimeAction* reverse() const { return nullptr; }
    // A fresh, unstarted copy (sequences and repeats of shared parts use it).
    virtual FiniteTimeAction* clone() const = 0;
    // t in [0, 1]; written by wrappers (sequences, eases) as well as by step.
    virtual void update(float t) { (void)t; }

protected:
    float duration_ = 0;
};

// Runs over its duration; update(t) gets the fraction done.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float d);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return elapsed_ >= duration_; }
    float getElapsed() const { return float(elapsed_); }

protected:
    // Summed in double, like the scheduler's timers, so that n frames of dt
    // reach n * dt and actions end on the same frame as timers of that length.
    double elapsed_ = 0;
    bool firstTick_ = true;
};

// Completes on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

protected:
    bool done_ = false;
};

}  // namespace eng
