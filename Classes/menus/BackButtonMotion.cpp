/*
 * Composes the back button's motions from short turns and scalings, handing the caller an action
 * to run.
 */
#include "BackButtonMotion.h"

#include "ZorActions.h"
#include "ZorDesign.h"

eng::FiniteTimeAction* BackButtonMotion::pulse() {
    const float s = ZorDesign::meanScale();
    // The two turns of -180 add up to a full circle, so every repeat begins at the same angle.
    return ZorSequence::applySequence(
        ZorSpawn::applyWithTwoActions(ZorRotateBy::applyRotate(0.2f, -180), ZorScaleTo::applyScale(0.2f, s)),
        ZorDelayTime::applyDelayTime(2),
        ZorSpawn::applyWithTwoActions(ZorScaleTo::applyScale(0.2f, 0), ZorRotateBy::applyRotate(0.2f, -180)), nullptr);
}

eng::FiniteTimeAction* BackButtonMotion::leave() {
    return ZorSpawn::applyWithTwoActions(ZorScaleTo::applyScale(0.2f, 0), ZorRotateBy::applyRotate(0.2f, -180));
}
