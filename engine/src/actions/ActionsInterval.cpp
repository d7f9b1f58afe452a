/*
 * Implements actions that change a node's property over a duration. startWithTarget records the
 * node's starting state where one is needed, and update(t) then computes the value for progress t
 * from that record instead of adding small steps, so rounding does not pile up. The "To" actions
 * work out their path from the state found at start, while the "By" actions apply a stored change
 * to it. Creation arguments stay apart from the values derived at start, so clone can pass them on
 * even after a run. Subclass starts call the base start first, since their own lines read what it
 * has set.
 */
#include "eng/ActionsInterval.h"

#include <algorithm>
#include <cmath>

#include "eng/Node.h"

namespace eng {

namespace {

template <class T>
T* autoreleased(T* action, float duration) {
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

// a + (b - a) * t, and exactly b at t = 1.
float lerp(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }

// Rounds to the nearest byte, so 127.5 becomes 128. The range is checked before the conversion
// because converting an out-of-range float does not wrap in a dependable way.
uint8_t toByte(float v) {
    if (!(v > 0)) return 0;  // negatives and NaN
    if (v >= 255) return 255;
    return uint8_t(std::lround(v));
}

// Progress beyond 1 is tolerated: from 0 to 255 at t = 1.2 the sum is 306, which toByte holds at
// 255.
uint8_t lerpByte(uint8_t a, uint8_t b, float t) { return t == 1.0f ? b : toByte(lerp(a, b, t)); }

// Adds as int so that nothing wraps: 250 + 20 gives 270, then 255.
uint8_t addClamped(uint8_t value, short delta) {
    return uint8_t(std::clamp(int(value) + int(delta), 0, 255));
}

}  // namespace

// ---- DelayTime

DelayTime* DelayTime::create(float duration) { return autoreleased(new DelayTime(), duration); }
FiniteTimeAction* DelayTime::clone() const { return create(duration_); }
FiniteTimeAction* DelayTime::reverse() const { return create(duration_); }

// ---- MoveBy, MoveTo

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    MoveBy* action = autoreleased(new MoveBy(), duration);
    action->delta_ = delta;
    return action;
}

// drift_ and lastWrite_ are reset along with the origin; otherwise a second run would count the
// node's movement between the runs as drift.
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    origin_ = target->getPosition();
    end_ = origin_ + delta_;
    drift_ = Vec2();
    lastWrite_ = origin_;
}

// Returning end_ at t = 1 avoids the rounding in origin_ + delta_, so a MoveTo on an undisturbed
// node lands exactly on its destination.
Vec2 MoveBy::pathAt(float t) const { return t == 1.0f ? end_ : origin_ + delta_ * t; }

void MoveBy::update(float t) {
    if (!target_) return;
    // Whatever moved the node since the last write is kept as an offset, so several movers can
    // share a node. Example in x: origin 0, delta 100, and t = 0.1 writes 10. Something else adds
    // 5, giving 15. At t = 0.2 the drift is 15 - 10 = 5 and the node goes to 20 + 5 = 25.
    drift_ += target_->getPosition() - lastWrite_;
    target_->setPosition(pathAt(t) + drift_);
    // Read back instead of reusing the computed sum: if the node stores a slightly different
    // value, the difference is not mistaken for outside movement next time.
    lastWrite_ = target_->getPosition();
}

FiniteTimeAction* MoveBy::clone() const { return create(duration_, delta_); }
FiniteTimeAction* MoveBy::reverse() const { return create(duration_, delta_ * -1.0f); }

MoveTo* MoveTo::create(float duration, Vec2 position) {
    MoveTo* action = autoreleased(new MoveTo(), duration);
    action->to_ = position;
    return action;
}

// The base start must come first because it sets origin_. The end_ it computes comes from an old
// delta_ and is replaced here, so a restart from another position gets a fresh path.
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = to_ - origin_;
    end_ = to_;
}

FiniteTimeAction* MoveTo::clone() const { return create(duration_, to_); }

// ---- JumpBy, JumpTo

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, unsigned jumps) {
    JumpBy* action = autoreleased(new JumpBy(), duration);
    action->delta_ = delta;
    action->height_ = height;
    action->jumps_ = jumps;
    return action;
}

// Adds a parabola to the straight path: f is the progress within the current hop, and 4f(1 - f) is
// 0 at both ends and 1 in the middle. With 2 jumps of height 50, t = 0.25 gives f = 0.5 and a lift
// of 50; at t = 0.5 and t = 1, f is 0 and the node is on the line. With 0 jumps the path stays
// straight.
Vec2 JumpBy::pathAt(float t) const {
    Vec2 p = MoveBy::pathAt(t);
    const double f = std::fmod(double(t) * jumps_, 1.0);
    p.y += float(height_ * 4.0 * f * (1.0 - f));
    return p;
}

FiniteTimeAction* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }
FiniteTimeAction* JumpBy::reverse() const { return create(duration_, delta_ * -1.0f, height_, jumps_); }

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    JumpTo* action = autoreleased(new JumpTo(), duration);
    action->to_ = position;
    action->height_ = height;
    // A negative count becomes 0 jumps; converted directly to unsigned it would turn into a huge
    // number of hops.
    action->jumps_ = unsigned(std::max(jumps, 0));
    return action;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = to_ - origin_;
    end_ = to_;
}

FiniteTimeAction* JumpTo::clone() const { return create(duration_, to_, height_, int(jumps_)); }

// ---- ScaleTo, ScaleBy

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* action = autoreleased(new ScaleTo(), duration);
    action->argX_ = scaleX;
    action->argY_ = scaleY;
    return action;
}

// The arguments are copied to endX_ and endY_ and not used directly in update, which lets ScaleBy
// replace the end values while argX_ and argY_ keep what clone needs.
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    endX_ = argX_;
    endY_ = argY_;
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(lerp(startX_, endX_, t));
    target_->setScaleY(lerp(startY_, endY_, t));
}

FiniteTimeAction* ScaleTo::clone() const { return create(duration_, argX_, argY_); }

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    ScaleBy* action = autoreleased(new ScaleBy(), duration);
    action->argX_ = factorX;
    action->argY_ = factorY;
    return action;
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Here the arguments are factors: a start scale of 2 with a factor of 1.5 ends at 3.
    endX_ = startX_ * argX_;
    endY_ = startY_ * argY_;
}

FiniteTimeAction* ScaleBy::clone() const { return create(duration_, argX_, argY_); }

FiniteTimeAction* ScaleBy::reverse() const {
    // A factor of 0 has no inverse, so there is no reverse action and callers must be ready for
    // null.
    if (argX_ == 0 || argY_ == 0) return nullptr;
    return create(duration_, 1.0f / argX_, 1.0f / argY_);
}

// ---- RotateTo, RotateBy

RotateTo* RotateTo::create(float duration, float angle) {
    RotateTo* action = autoreleased(new RotateTo(), duration);
    action->angle_ = angle;
    return action;
}

// Takes the shorter way round. From 350 to 10 the difference is -340, which remainder turns into
// +20, so the rotation ends at 370, the same direction as 10. Whole turns in the starting rotation
// are dropped first: 730 starts as 10.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = float(std::fmod(double(target->getRotation()), 360.0));
    diff_ = float(std::remainder(double(angle_) - start_, 360.0));  // in [-180, 180]
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(t == 1.0f ? start_ + diff_ : start_ + diff_ * t);
}

FiniteTimeAction* RotateTo::clone() const { return create(duration_, angle_); }

RotateBy* RotateBy::create(float duration, float angle) {
    RotateBy* action = autoreleased(new RotateBy(), duration);
    action->angle_ = angle;
    return action;
}

// Unlike RotateTo, nothing is reduced to one turn, so an angle of 720 really spins the node twice.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(t == 1.0f ? start_ + angle_ : start_ + angle_ * t);
}

FiniteTimeAction* RotateBy::clone() const { return create(duration_, angle_); }
FiniteTimeAction* RotateBy::reverse() const { return create(duration_, -angle_); }

// ---- FadeIn, FadeOut, FadeTo

FadeIn* FadeIn::create(float duration) { return autoreleased(new FadeIn(), duration); }

// The node's current opacity is not consulted: the fade runs from 0 to 255, so a half-transparent
// node jumps to 0 at the start. FadeTo is the one that begins at the present value.
void FadeIn::update(float t) {
    if (target_) target_->setOpacity(toByte(255.0f * t));
}

FiniteTimeAction* FadeIn::clone() const { return create(duration_); }
FiniteTimeAction* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) { return autoreleased(new FadeOut(), duration); }

void FadeOut::update(float t) {
    if (target_) target_->setOpacity(toByte(255.0f * (1.0f - t)));
}

FiniteTimeAction* FadeOut::clone() const { return create(duration_); }
FiniteTimeAction* FadeOut::reverse() const { return FadeIn::create(duration_); }

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    FadeTo* action = autoreleased(new FadeTo(), duration);
    action->to_ = opacity;
    return action;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}

FiniteTimeAction* FadeTo::clone() const { return create(duration_, to_); }

// ---- TintTo, TintBy

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    TintTo* action = autoreleased(new TintTo(), duration);
    action->to_ = Color3B(r, g, b);
    return action;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor(Color3B(lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)));
}

FiniteTimeAction* TintTo::clone() const { return create(duration_, to_.r, to_.g, to_.b); }

TintBy* TintBy::create(float duration, short dr, short dg, short db) {
    TintBy* action = autoreleased(new TintBy(), duration);
    action->dr_ = dr;
    action->dg_ = dg;
    action->db_ = db;
    return action;
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintBy::update(float t) {
    if (!target_) return;
    // The end colour is clamped before blending, so a channel keeps changing until the end instead
    // of saturating early. From 200 with a change of +100 the end is 255, and t = 0.5 gives 227.5,
    // rounded to 228, not 250.
    const Color3B to(addClamped(from_.r, dr_), addClamped(from_.g, dg_), addClamped(from_.b, db_));
    target_->setColor(Color3B(lerpByte(from_.r, to.r, t), lerpByte(from_.g, to.g, t), lerpByte(from_.b, to.b, t)));
}

FiniteTimeAction* TintBy::clone() const { return create(duration_, dr_, dg_, db_); }

// Negates the requested changes; clamping is done anew from the colour found when the reverse
// starts.
FiniteTimeAction* TintBy::reverse() const {
    return create(duration_, short(-dr_), short(-dg_), short(-db_));
}

// ---- Blink

Blink* Blink::create(float duration, unsigned times) {
    Blink* action = autoreleased(new Blink(), duration);
    action->times_ = times;
    return action;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

// Splits the run into times_ equal slices, hidden in the first half of a slice and visible in the
// second. With 2 times a slice is 0.5: t = 0.1 hides the node, t = 0.3 shows it, and t = 1 wraps
// to 0 and hides it again, which is why stop has to restore the visibility.
void Blink::update(float t) {
    if (!target_ || times_ == 0) return;
    const double slice = 1.0 / times_;
    target_->setVisible(std::fmod(double(t), slice) > slice / 2);
}

void Blink::stop() {
    // Must precede the base stop, which clears target_. It also covers a run cut short in a hidden
    // phase.
    if (target_) target_->setVisible(wasVisible_);
    ActionInterval::stop();
}

FiniteTimeAction* Blink::clone() const { return create(duration_, times_); }
FiniteTimeAction* Blink::reverse() const { return create(duration_, times_); }

}  // namespace eng
