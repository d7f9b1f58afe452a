// Actions on a progress timer's percentage. On any other target they log once
// when started and do nothing.
#pragma once

#include "eng/Action.h"

namespace eng {

class ProgressTimer;

// From the timer's percentage when started to `to`.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float to);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* clone() const override;

private:
    ProgressTimer* timer_ = nullptr;
    float from_ = 0;
    float to_ = 0;
};

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float from, float to);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;  // from `to` back to `from`

private:
    ProgressTimer* timer_ = nullptr;
    float from_ = 0;
    float to_ = 0;
};

}  // namespace eng
