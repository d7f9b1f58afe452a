/*
 * Wraps an action and bends its time: ActionEase takes linear progress, passes it through the
 * curve in ease() and updates the inner action with the result, leaving the duration unchanged.
 * The curves come as an In form that starts slowly, an Out form that ends slowly and an InOut form
 * that joins both at the middle. Reversing an ease reverses the inner action and swaps In for Out,
 * while InOut keeps its kind. Where the inner action has no reverse, the result is null.
 */
#include "eng/ActionsEase.h"

#include <cmath>

#include "eng/Log.h"

namespace eng {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBackOvershoot = 1.70158;

// Shared by the factories. It gives null for a null action, so factories that also set a rate or
// period test the result first.
template <class E>
E* makeEase(FiniteTimeAction* action) {
    if (!action) {
        ENG_ASSERT(false, "ease of a null action");
        return nullptr;
    }
    E* ease = new E();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}

// The counterpart ease around the reversed inner action; null without one.
template <class E>
E* reversedAs(const FiniteTimeAction* inner) {
    FiniteTimeAction* back = inner->reverse();
    return back ? E::create(back) : nullptr;
}

// The elastic curves divide by the period, so 0 or less is replaced by the default.
double validPeriod(float period) { return period > 0 ? period : kDefaultElasticPeriod; }

}  // namespace

// ---- ActionEase

bool ActionEase::initWithAction(FiniteTimeAction* action) {
    inner_ = action;
    // Taking over the inner duration keeps the ease as long as the action it wraps; only the pace
    // within it changes.
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

// The result of ease() is not clamped, so back and elastic curves can give the inner action values
// below 0 or above 1.
void ActionEase::update(float t) {
    // The ends are exact whatever the rounding of a curve; time outside
    // [0, 1] (an ease inside an overshooting one) passes through.
    inner_->update(t > 0 && t < 1 ? ease(t) : t);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// ---- Rate

EaseIn* EaseIn::create(FiniteTimeAction* action, float rate) {
    EaseIn* ease = makeEase<EaseIn>(action);
    if (ease) ease->setRate(rate);
    return ease;
}
// With rate 2, half the time gives 0.25 of the way; rate 1 is linear.
float EaseIn::ease(float t) const { return float(std::pow(double(t), double(rate_))); }
FiniteTimeAction* EaseIn::clone() const { return create(inner_->clone(), rate_); }
FiniteTimeAction* EaseIn::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? EaseOut::create(back, rate_) : nullptr;
}

EaseOut* EaseOut::create(FiniteTimeAction* action, float rate) {
    EaseOut* ease = makeEase<EaseOut>(action);
    if (ease) ease->setRate(rate);
    return ease;
}
// The inverse function of EaseIn::ease() at the same rate: with rate 2, 0.25 gives 0.5.
float EaseOut::ease(float t) const { return float(std::pow(double(t), 1.0 / rate_)); }
FiniteTimeAction* EaseOut::clone() const { return create(inner_->clone(), rate_); }
FiniteTimeAction* EaseOut::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? EaseIn::create(back, rate_) : nullptr;
}

EaseInOut* EaseInOut::create(FiniteTimeAction* action, float rate) {
    EaseInOut* ease = makeEase<EaseInOut>(action);
    if (ease) ease->setRate(rate);
    return ease;
}
float EaseInOut::ease(float t) const {
    // u runs from 0 to 2, and each half covers half the way. With rate 2, t = 0.25 gives 0.125 and
    // t = 0.75 gives 0.875; this symmetry is why reverse() keeps the same ease.
    const double u = 2.0 * t;
    if (u < 1) return float(0.5 * std::pow(u, double(rate_)));
    return float(1.0 - 0.5 * std::pow(2.0 - u, double(rate_)));
}
FiniteTimeAction* EaseInOut::clone() const { return create(inner_->clone(), rate_); }
FiniteTimeAction* EaseInOut::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? EaseInOut::create(back, rate_) : nullptr;
}

// ---- Exponential

EaseExponentialIn* EaseExponentialIn::create(FiniteTimeAction* action) { return makeEase<EaseExponentialIn>(action); }
// Doubles with every tenth of the time: 0.03125 at t = 0.5. The formula would give about 0.001 at
// t = 0, but update() passes the ends through without it.
float EaseExponentialIn::ease(float t) const { return float(std::pow(2.0, 10.0 * (t - 1.0))); }
FiniteTimeAction* EaseExponentialIn::clone() const { return create(inner_->clone()); }
FiniteTimeAction* EaseExponentialIn::reverse() const { return reversedAs<EaseExponentialOut>(inner_.get()); }

EaseExponentialOut* EaseExponentialOut::create(FiniteTimeAction* action) {
    return makeEase<EaseExponentialOut>(action);
}
// Halves the remaining way with every tenth of the time, so t = 0.1 is already at 0.5. At t = 1
// the formula would stop about 0.001 short, which update() avoids.
float EaseExponentialOut::ease(float t) const { return float(1.0 - std::pow(2.0, -10.0 * t)); }
FiniteTimeAction* EaseExponentialOut::clone() const { return create(inner_->clone()); }
FiniteTimeAction* EaseExponentialOut::reverse() const { return reversedAs<EaseExponentialIn>(inner_.get()); }

EaseExponentialInOut* EaseExponentialInOut::create(FiniteTimeAction* action) {
    return makeEase<EaseExponentialInOut>(action);
}
float EaseExponentialInOut::ease(float t) const {
    // u runs from -1 to 1 around the middle, where both branches give 0.5. At t = 0.25, u is -0.5
    // and the result about 0.016.
    const double u = 2.0 * t - 1.0;
    if (u < 0) return float(0.5 * std::pow(2.0, 10.0 * u));
    return float(0.5 * (2.0 - std::pow(2.0, -10.0 * u)));
}
FiniteTimeAction* EaseExponentialInOut::clone() const { return create(inner_->clone()); }
FiniteTimeAction* EaseExponentialInOut::reverse() const { return reversedAs<EaseExponentialInOut>(inner_.get()); }

// ---- Sine

EaseSineIn* EaseSineIn::create(FiniteTimeAction* action) { return makeEase<EaseSineIn>(action); }
// A quarter of a cosine wave, about 0.293 at half time.
float EaseSineIn::ease(float t) const { return float(1.0 - std::cos(t * kPi / 2)); }
FiniteTimeAction* EaseSineIn::clone() const { return create(inner_->clone()); }
FiniteTimeAction* EaseSineIn::reverse() const { return reversedAs<EaseSineOut>(inner_.get()); }

EaseSineOut* EaseSineOut::create(FiniteTimeAction* action) { return makeEase<EaseSineOut>(action); }
// A quarter of a sine wave, about 0.707 at half time and level at the end.
float EaseSineOut::ease(float t) const { return float(std::sin(t * kPi / 2)); }
FiniteTimeAction* EaseSineOut::clone() const { return create(inner_->clone()); }
FiniteTimeAction* EaseSineOut::reverse() const { return reversedAs<EaseSineIn>(inner_.get()); }

EaseSineInOut* EaseSineInOut::create(FiniteTimeAction* action) { return makeEase<EaseSineInOut>(action); }
// Half a cosine wave, level at both ends: about 0.146 at t = 0.25 and 0.5 in the middle.
float EaseSineInOut::ease(float t) const { return float(-0.5 * (std::cos(kPi * t) - 1.0)); }
FiniteTimeAction* EaseSineInOut::clone() const { return create(inner_->clone()); }
FiniteTimeAction* EaseSineInOut::reverse() const { return reversedAs<EaseSineInOut>(inner_.get()); }

// ---- Back

EaseBackIn* EaseBackIn::create(FiniteTimeAction* action) { return makeEase<EaseBackIn>(action); }
float EaseBackIn::ease(float t) const {
    const double o = kBackOvershoot;
    return float(t * t * ((o + 1) * t - o));
}
FiniteTimeAction* EaseBackIn::clone() const { return create(inner_->clone()); }
FiniteTimeAction* EaseBackIn::reverse() const { return reversedAs<EaseBackOut>(inner_.get()); }

EaseBackOut* EaseBackOut::create(FiniteTimeAction* action) { return makeEase<EaseBackOut>(action); }
// EaseBackIn turned round in time and value, with u running from -1 to 0. It passes the end and
// comes back: t = 0.75 gives about 1.064.
float EaseBackOut::ease(float t) const {
    const double o = kBackOvershoot;
    const double u = t - 1.0;
    return float(u * u * ((o + 1) * u + o) + 1);
}
FiniteTimeAction* EaseBackOut::clone() const { return create(inner_->clone()); }
FiniteTimeAction* EaseBackOut::reverse() const { return reversedAs<EaseBackIn>(inner_.get()); }

EaseBackInOut* EaseBackInOut::create(FiniteTimeAction* action) { return makeEase<EaseBackInOut>(action); }
float EaseBackInOut::ease(float t) const {
    // Each half is scaled to half its height, which would also halve the swing; the larger
    // overshoot makes up for that. At t = 0.25 the result is about -0.1.
    const double o = kBackOvershoot * 1.525;
    const double u = 2.0 * t;
    if (u < 1) return float(u * u * ((o + 1) * u - o) / 2);
    // v runs from -1 to 0 over the second half, which mirrors the first and ends at 1.
    const double v = u - 2;
    return float(v * v * ((o + 1) * v + o) / 2 + 1);
}
FiniteTimeAction* EaseBackInOut::clone() const { return create(inner_->clone()); }
FiniteTimeAction* EaseBackInOut::reverse() const { return reversedAs<EaseBackInOut>(inner_.get()); }

// ---- Bounce

float EaseBounce::bounceOut(float t) {
    double u = t;
    if (u < 1 / 2.75) return float(7.5625 * u * u);
    if (u < 2 / 2.75) {
        u -= 1.5 / 2.75;
        return float(7.5625 * u * u + 0.75);
    }
    if (u < 2.5 / 2.75) {
        u -= 2.25 / 2.75;
        return float(7.5625 * u * u + 0.9375);
    }
    u -= 2.625 / 2.75;
    return float(7.5625 * u * u + 0.984375);
}

EaseBounce* EaseBounce::create(FiniteTimeAction* action) { return makeEase<EaseBounce>(action); }
FiniteTimeAction* EaseBounce::clone() const { return create(inner_->clone()); }
FiniteTimeAction* EaseBounce::reverse() const { return reversedAs<EaseBounce>(inner_.get()); }

EaseBounceIn* EaseBounceIn::create(FiniteTimeAction* action) { return makeEase<EaseBounceIn>(action); }
// bounceOut() turned round in time and value, so the bounces come first: t = 0.5 gives about
// 0.234.
float EaseBounceIn::ease(float t) const { return 1.0f - bounceOut(1.0f - t); }
FiniteTimeAction* EaseBounceIn::clone() const { return create(inner_->clone()); }
FiniteTimeAction* EaseBounceIn::reverse() const { return reversedAs<EaseBounceOut>(inner_.get()); }

EaseBounceOut* EaseBounceOut::create(FiniteTimeAction* action) { return makeEase<EaseBounceOut>(action); }
float EaseBounceOut::ease(float t) const { return bounceOut(t); }
FiniteTimeAction* EaseBounceOut::clone() const { return create(inner_->clone()); }
FiniteTimeAction* EaseBounceOut::reverse() const { return reversedAs<EaseBounceIn>(inner_.get()); }

EaseBounceInOut* EaseBounceInOut::create(FiniteTimeAction* action) { return makeEase<EaseBounceInOut>(action); }
// Each half runs a whole bounce curve at double speed and half height, the first turned round. t =
// 0.25 gives about 0.117 and t = 0.75 about 0.883.
float EaseBounceInOut::ease(float t) const {
    if (t < 0.5f) return (1.0f - bounceOut(1.0f - 2.0f * t)) * 0.5f;
    return bounceOut(2.0f * t - 1.0f) * 0.5f + 0.5f;
}
FiniteTimeAction* EaseBounceInOut::clone() const { return create(inner_->clone()); }
FiniteTimeAction* EaseBounceInOut::reverse() const { return reversedAs<EaseBounceInOut>(inner_.get()); }

// ---- Elastic

EaseElastic* EaseElastic::create(FiniteTimeAction* action, float period) {
    EaseElastic* ease = makeEase<EaseElastic>(action);
    if (ease) ease->setPeriod(period);
    return ease;
}
FiniteTimeAction* EaseElastic::clone() const { return create(inner_->clone(), period_); }
FiniteTimeAction* EaseElastic::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? EaseElastic::create(back, period_) : nullptr;
}

EaseElasticIn* EaseElasticIn::create(FiniteTimeAction* action, float period) {
    EaseElasticIn* ease = makeEase<EaseElasticIn>(action);
    if (ease) ease->setPeriod(period);
    return ease;
}
// A sine wave whose height grows as 2^(10u) while u runs from -1 to 0. The shift by a quarter
// period makes the sine -1 at u = 0, so the curve arrives at 1. With period 0.4, t = 0.8 swings
// back to -0.25.
float EaseElasticIn::ease(float t) const {
    const double p = validPeriod(period_);
    const double u = t - 1.0;
    return float(-std::pow(2.0, 10.0 * u) * std::sin((u - p / 4) * 2 * kPi / p));
}
FiniteTimeAction* EaseElasticIn::clone() const { return create(inner_->clone(), period_); }
FiniteTimeAction* EaseElasticIn::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? EaseElasticOut::create(back, period_) : nullptr;
}

EaseElasticOut* EaseElasticOut::create(FiniteTimeAction* action, float period) {
    EaseElasticOut* ease = makeEase<EaseElasticOut>(action);
    if (ease) ease->setPeriod(period);
    return ease;
}
// A wave that dies away around 1. The quarter-period shift makes it start at 0; with period 0.4, t
// = 0.2 overshoots to 1.25.
float EaseElasticOut::ease(float t) const {
    const double p = validPeriod(period_);
    return float(std::pow(2.0, -10.0 * t) * std::sin((t - p / 4) * 2 * kPi / p) + 1);
}
FiniteTimeAction* EaseElasticOut::clone() const { return create(inner_->clone(), period_); }
// The period goes along to the reversed ease, so it swings at the same pace.
FiniteTimeAction* EaseElasticOut::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? EaseElasticIn::create(back, period_) : nullptr;
}

EaseElasticInOut* EaseElasticInOut::create(FiniteTimeAction* action, float period) {
    EaseElasticInOut* ease = makeEase<EaseElasticInOut>(action);
    if (ease) ease->setPeriod(period);
    return ease;
}
float EaseElasticInOut::ease(float t) const {
    const double p = validPeriod(period_);
    // u covers -1 to 1, twice the range of t, so a period of 0.4 lasts 0.2 of the whole time. At u
    // = 0 the wave is -1 and both branches give 0.5, so the halves join without a jump.
    const double u = 2.0 * t - 1.0;
    const double wave = std::sin((u - p / 4) * 2 * kPi / p);
    if (u < 0) return float(-0.5 * std::pow(2.0, 10.0 * u) * wave);
    return float(0.5 * std::pow(2.0, -10.0 * u) * wave + 1);
}
FiniteTimeAction* EaseElasticInOut::clone() const { return create(inner_->clone(), period_); }
FiniteTimeAction* EaseElasticInOut::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? EaseElasticInOut::create(back, period_) : nullptr;
}

}  // namespace eng
