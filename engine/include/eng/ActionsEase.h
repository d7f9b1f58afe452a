// Eases: run an inner action with eased time; the duration is the inner's.
// Every curve starts at exactly 0 and ends at exactly 1; in between, the back
// and elastic curves go below 0 or above 1.
//
// The plain EaseBounce and EaseElastic have no curve of their own (they are
// the families' bases) and pass the time through unchanged.
#pragma once

#include "eng/Action.h"

namespace eng {

// Keeps the clock itself through ActionInterval and passes the inner action a changed fraction of
// the time. It doesn't implement clone(), so it can't be created on its own; the concrete eases
// below add that and create().
class ActionEase : public ActionInterval {
public:
    // This, update() and stop() are overridden because the inner action is driven through the
    // ease: its target, its time and its end reach it from here.
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    bool initWithAction(FiniteTimeAction* action);

protected:
    // The eased time; only called for 0 < t < 1.
    virtual float ease(float t) const { return t; }

    // Held by a counted reference, so the inner action lives at least as long as the ease does.
    Ref<FiniteTimeAction> inner_;
};

// ---- Rate: t^rate, t^(1/rate), and both halves.

class EaseRateAction : public ActionEase {
public:
    float getRate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }

protected:
    // At 1 the powers t^rate and t^(1/rate) both leave the time as it is. The second divides by
    // the rate, so 0 is no usable value.
    float rate_ = 1;
};

// With rate 2, half the time gives 0.5^2 = 0.25: a slow start that catches up at the end.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(FiniteTimeAction* action, float rate);
    FiniteTimeAction* clone() const override;
    // Here as in the other eases the result may be null by the base class's contract, so check it
    // before use.
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

// With rate 2, half the time gives 0.5^(1/2) = 0.71: a quick start that slows towards the end.
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(FiniteTimeAction* action, float rate);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(FiniteTimeAction* action, float rate);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

// ---- Exponential and sine.

class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(FiniteTimeAction* action);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(FiniteTimeAction* action);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut* create(FiniteTimeAction* action);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(FiniteTimeAction* action);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(FiniteTimeAction* action);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(FiniteTimeAction* action);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

// ---- Back: overshoot o = 1.70158 (1.525 o for in-out).

class EaseBackIn : public ActionEase {
public:
    // The back curves leave the range 0 to 1, so the inner action's update() must cope with such
    // values: a move, for instance, goes past its end points.
    static EaseBackIn* create(FiniteTimeAction* action);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(FiniteTimeAction* action);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

// The overshoot here is 1.525 * 1.70158, about 2.59.
class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(FiniteTimeAction* action);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

// ---- Bounce.

class EaseBounce : public ActionEase {
public:
    // Creates an ease that runs at the inner action's plain pace; for a visible bounce use one of
    // the three classes derived from it.
    static EaseBounce* create(FiniteTimeAction* action);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    // The bounce-out curve the family is built from.
    static float bounceOut(float t);
};

// The three bounces differ only in ease(); they share bounceOut() through the base, so a change to
// that curve reaches the whole family.
class EaseBounceIn : public EaseBounce {
public:
    static EaseBounceIn* create(FiniteTimeAction* action);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseBounceOut : public EaseBounce {
public:
    static EaseBounceOut* create(FiniteTimeAction* action);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseBounceInOut : public EaseBounce {
public:
    static EaseBounceInOut* create(FiniteTimeAction* action);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

// ---- Elastic, period p (0.3 by default).

constexpr float kDefaultElasticPeriod = 0.3f;

// The period is a fraction of the whole duration: at 0.3 the sine makes 1 / 0.3, or about 3.3,
// swings. The curves below divide by it, so it must not be 0.
class EaseElastic : public ActionEase {
public:
    static EaseElastic* create(FiniteTimeAction* action, float period = kDefaultElasticPeriod);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;
    float getPeriod() const { return period_; }
    void setPeriod(float period) { period_ = period; }

protected:
    float period_ = kDefaultElasticPeriod;
};

// -2^(10 (t - 1)) sin((t - 1 - p/4) 2 pi / p)
class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(FiniteTimeAction* action, float period = kDefaultElasticPeriod);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    // With p = 0.3 and t = 0.5 this is -2^-5 * sin(-690 degrees) = -0.0156, a little behind the
    // start. At t = 0 the formula would give about -0.0005, not 0, which is why the ends are kept
    // out of ease().
    float ease(float t) const override;
};

// 2^(-10 t) sin((t - p/4) 2 pi / p) + 1
class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(FiniteTimeAction* action, float period = kDefaultElasticPeriod);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    // With p = 0.3 and t = 0.5 this is 2^-5 * 0.5 + 1 = 1.0156, already past the end and swinging
    // back. At t = 1 the formula alone would give about 1.0005.
    float ease(float t) const override;
};

class EaseElasticInOut : public EaseElastic {
public:
    // The period is optional here too and defaults to the same 0.3 as in the rest of the family.
    static EaseElasticInOut* create(FiniteTimeAction* action, float period = kDefaultElasticPeriod);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
