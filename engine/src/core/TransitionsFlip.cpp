#include "eng/TransitionsFlip.h"

#include "eng/ActionsComposite.h"
#include "eng/ActionsInstant.h"
#include "eng/ActionsInterval.h"
#include "eng/OrbitCamera.h"

namespace eng {

namespace {

constexpr float kZoomedScale = 0.5f;

// The orbit camera's azimuth for each axis: the eye swings at right angles to it.
float azimuthOf(FlipAxis axis) {
    switch (axis) {
        case FlipAxis::X: return 0;
        case FlipAxis::Y: return 90;
        case FlipAxis::Angular: return 45;
    }
    return 0;
}

}  // namespace

TransitionFlip* TransitionFlip::create(float duration, Scene* incoming, FlipAxis axis) {
    return makeTransition<TransitionFlip>(duration, incoming, axis, false);
}

TransitionZoomFlip* TransitionZoomFlip::create(float duration, Scene* incoming, FlipAxis axis) {
    return makeTransition<TransitionZoomFlip>(duration, incoming, axis);
}

void TransitionFlip::start() {
    const float half = duration_ / 2;
    const float azimuth = azimuthOf(axis_);
    // Out: from facing the eye to edge-on. In: from edge-on to facing the eye.
    FiniteTimeAction* turnAway = OrbitCamera::create(half, 1, 0, 0, 90, azimuth, 0);
    FiniteTimeAction* turnIn = OrbitCamera::create(half, 1, 0, 270, 90, azimuth, 0);
    if (zoom_) {
        turnAway = Spawn::create(turnAway, ScaleTo::create(half, kZoomedScale), nullptr);
        turnIn = Spawn::create(turnIn, ScaleTo::create(half, 1), nullptr);
        inScene_->setScale(kZoomedScale);
    }
    inScene_->setVisible(false);
    runOn(outScene_.get(), Sequence::create(turnAway, Hide::create(), nullptr));
    runOn(inScene_.get(), Sequence::create(DelayTime::create(half), Show::create(), turnIn, nullptr));
}

}  // namespace eng
