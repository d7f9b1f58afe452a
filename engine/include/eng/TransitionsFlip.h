// Flips: over the first half the outgoing scene turns a quarter turn to
// edge-on under an orbit camera (OrbitCamera.h) and hides; over the second the
// incoming one turns in from edge-on to face the eye. The zooming kinds also
// shrink the scenes to half size while they are turned away. Factories return
// autoreleased transitions, null as TransitionScene::create.
#pragma once

#include "eng/Transitions.h"

namespace eng {

// The line the scenes turn about; the right side (the top side for Y) comes
// over towards the eye.
enum class FlipAxis {
    X,        // about the vertical line through the middle: a card turned over sideways
    Y,        // about the horizontal line
    Angular,  // about the diagonal from the bottom-right to the top-left corner
};

class TransitionFlip : public AnimatedTransition {
public:
    static TransitionFlip* create(float duration, Scene* incoming, FlipAxis axis);
    TransitionFlip(FlipAxis axis, bool zoom) : axis_(axis), zoom_(zoom) {}
    FlipAxis getAxis() const { return axis_; }
    bool zooms() const { return zoom_; }

protected:
    void start() override;

private:
    FlipAxis axis_;
    bool zoom_;
};

// A flip whose scenes dip to half size on the way.
class TransitionZoomFlip : public TransitionFlip {
public:
    static TransitionZoomFlip* create(float duration, Scene* incoming, FlipAxis axis);
    explicit TransitionZoomFlip(FlipAxis axis) : TransitionFlip(axis, true) {}
};

}  // namespace eng
