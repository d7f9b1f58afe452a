// Actions made of actions: one after another, together, repeated, sped up,
// run backwards.
//
// A composite keeps the actions it is given (a second use of the same object
// in one list is cloned). Each part starts when it is reached: start values
// are captured at that moment. A part of duration 0 completes exactly at its
// boundary and each instant fires exactly once per pass. If a part's
// call-back stops or restarts the composite, the composite goes no further.
#pragma once

#include <cstdarg>
#include <vector>

#include "eng/Action.h"

namespace eng {

// Runs its parts one after another; duration = sum of the parts.
class Sequence : public ActionInterval {
public:
    // Parts up to the first null: Sequence::create(a, b, c, nullptr).
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        return createUntilNull({first, static_cast<FiniteTimeAction*>(more)...});
    }
    // Nulls are skipped (and logged).
    static Sequence* create(const std::vector<FiniteTimeAction*>& parts);
    static Sequence* createWithTwoActions(FiniteTimeAction* a, FiniteTimeAction* b);
    // For variadic wrappers: parts from `first` on, up to the first null.
    static Sequence* createWithVariableList(FiniteTimeAction* first, va_list rest);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;  // null if a part has no reverse

private:
    static Sequence* createUntilNull(const std::vector<FiniteTimeAction*>& parts);
    float partStart(size_t i) const { return i == 0 ? 0.0f : ends_[i - 1]; }
    bool interrupted(unsigned run) const { return !target_ || run != run_; }

    std::vector<Ref<FiniteTimeAction>> parts_;
    std::vector<float> ends_;  // time at which each part ends
    size_t current_ = 0;
    bool currentStarted_ = false;
    unsigned run_ = 0;  // counts starts
};

// Runs its parts together; duration = the longest; shorter parts are held at
// their end once done.
class Spawn : public ActionInterval {
public:
    template <class... More>
    static Spawn* create(FiniteTimeAction* first, More... more) {
        return createUntilNull({first, static_cast<FiniteTimeAction*>(more)...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& parts);
    static Spawn* createWithTwoActions(FiniteTimeAction* a, FiniteTimeAction* b);
    static Spawn* createWithVariableList(FiniteTimeAction* first, va_list rest);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

private:
    static Spawn* createUntilNull(const std::vector<FiniteTimeAction*>& parts);
    bool interrupted(unsigned run) const { return !target_ || run != run_; }

    std::vector<Ref<FiniteTimeAction>> parts_;
    std::vector<bool> finished_;
    unsigned run_ = 0;
};

// Runs the inner action `times` times; the time past the end of one pass
// goes into the next.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    void finishPass(unsigned run);
    bool interrupted(unsigned run) const { return !target_ || run != run_; }

    Ref<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    unsigned passesDone_ = 0;
    unsigned run_ = 0;
};

// Never done: restarts the inner action each time it ends, carrying the
// time past its end. An inner action that lasts 0 runs once a step.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    Ref<FiniteTimeAction> inner_;
    unsigned run_ = 0;
};

// Steps the inner action at `speed` times the clock.
class Speed : public Action {
public:
    static Speed* create(FiniteTimeAction* action, float speed);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    Speed* clone() const;
    Speed* reverse() const;  // null if the inner action has no reverse

private:
    Ref<FiniteTimeAction> inner_;
    float speed_ = 1;
};

// Runs the inner action from its end to its start.
class ReverseTime : public ActionInterval {
public:
    static ReverseTime* create(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

private:
    Ref<FiniteTimeAction> inner_;
};

}  // namespace eng
