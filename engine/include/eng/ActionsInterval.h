// Actions that run over a duration: wait, move, jump, scale, rotate, fade,
// tint, blink. Factories return autoreleased actions; clone() and reverse()
// return autoreleased ones too (reverse() is null where there is none).
//
// Position actions (MoveBy, MoveTo, JumpBy, JumpTo) add up: each step first
// takes in whatever moved the node since its own last write (other actions,
// setPosition), then writes its own offset on top. A move and a jump running
// together on one node therefore both show. MoveTo and JumpTo fix their delta
// when they start. Scale, rotation, opacity and colour actions write absolute
// values: the last one stepped wins.
//
// Every action lands exactly on its end value at t = 1, and a duration of 0
// completes on the first step.
#pragma once

#include "eng/Action.h"
#include "eng/Types.h"

namespace eng {

// Does nothing for its duration.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;
};

// Moves by a delta, adding up with whatever else moves the node (see above).
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    // The point on this action's own path at t; exactly end_ at t = 1.
    virtual Vec2 pathAt(float t) const;

    Vec2 delta_;
    Vec2 origin_;  // position when started
    Vec2 end_;     // origin + delta

private:
    Vec2 drift_;      // moved by others since the start
    Vec2 lastWrite_;  // position right after this action's last step
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override { return nullptr; }

private:
    Vec2 to_;
};

// A move with hops: offset(t) = delta * t + (0, height * 4 f (1 - f)),
// f = frac(t * jumps), so it ends exactly on delta. Height is in points.
class JumpBy : public MoveBy {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, unsigned jumps);
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    Vec2 pathAt(float t) const override;

    float height_ = 0;
    unsigned jumps_ = 0;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override { return nullptr; }

private:
    Vec2 to_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* clone() const override;

protected:
    float startX_ = 1, startY_ = 1;
    float endX_ = 1, endY_ = 1;
    float argX_ = 1, argY_ = 1;  // as given: the end scale, or the factor for ScaleBy
};

// End scale = start scale * factor.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;  // null for a factor of 0
};

// Absolute and the shortest way round: the start is taken modulo 360 and the
// turn folded into [-180, 180], so 355 -> 0 turns 5 degrees and ends at 360.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* clone() const override;

private:
    float angle_ = 0;
    float start_ = 0;
    float diff_ = 0;
};

// Relative, clockwise positive: rotation = start + angle * t.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

private:
    float angle_ = 0;
    float start_ = 0;
};

// Opacity 255 * t, whatever the node's opacity was.
class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);
    void update(float t) override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;
};

// Opacity 255 * (1 - t), whatever the node's opacity was.
class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);
    void update(float t) override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;
};

// From the opacity at the start to the given one.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* clone() const override;

private:
    uint8_t to_ = 255;
    uint8_t from_ = 255;
};

// From the colour at the start to the given one.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* clone() const override;

private:
    Color3B to_;
    Color3B from_;
};

// Adds a signed amount to each channel of the start colour, clamped to a byte.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, short dr, short dg, short db);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

private:
    short dr_ = 0, dg_ = 0, db_ = 0;
    Color3B from_;
};

// Hides and shows the node `times` times; stopping gives back the visibility
// it had at the start.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

private:
    unsigned times_ = 0;
    bool wasVisible_ = true;
};

}  // namespace eng
