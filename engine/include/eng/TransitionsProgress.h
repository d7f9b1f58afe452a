// Progress reveals: one scene is drawn into a picture each frame and shown
// through a progress timer (ProgressTimer.h) over the other, drawn as it is;
// the timer's percentage runs over the duration, uncovering the incoming
// scene or covering the outgoing one. Factories return autoreleased
// transitions, null as TransitionScene::create.
#pragma once

#include "eng/ProgressTimer.h"
#include "eng/Transitions.h"

namespace eng {

enum class ProgressShape {
    RadialAnticlockwise,  // the outgoing scene as a sector about the middle, shrinking anticlockwise to 12 o'clock
    RadialClockwise,      // the same sector shrinking clockwise
    Horizontal,           // the outgoing scene shrinking towards its left edge
    Vertical,             // the outgoing scene shrinking towards its bottom edge
    InOut,                // the incoming scene growing out of the middle
    OutIn,                // the outgoing scene shrinking into the middle
};

class TransitionProgress : public AnimatedTransition {
public:
    // The plain progress transition has no shape of its own: it logs so and
    // behaves as the radial anticlockwise one.
    static TransitionProgress* create(float duration, Scene* incoming);
    static TransitionProgress* create(float duration, Scene* incoming, ProgressShape shape);
    explicit TransitionProgress(ProgressShape shape) : shape_(shape) {}
    ProgressShape getShape() const { return shape_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    void start() override;
    void progress(float t) override;

private:
    bool showsIncoming() const { return shape_ == ProgressShape::InOut; }

    ProgressShape shape_;
    Ref<RenderTarget> picture_;
    Ref<ProgressTimer> timer_;
};

}  // namespace eng
