/*
 * Builds the press animation as one sequence: an optional wait, a turn of 0.3 s while flattening,
 * a springing turn of 0.2 s and a snap to upright.
 */
#include "PressSpin.h"

#include <vector>

#include "ZorActions.h"
#include "ZorDesign.h"

eng::FiniteTimeAction* PressSpin::create(float turn, float targetScale, float delay) {
    std::vector<eng::FiniteTimeAction*> steps;
    if (delay > 0) steps.push_back(ZorDelayTime::applyDelayTime(delay));
    steps.push_back(ZorSpawn::applySpawn(ZorRotateBy::applyRotate(0.3f, turn),
                                         ZorScaleTo::applyScale(0.3f, ZorDesign::scaleX(), 0.05f * ZorDesign::scaleY()),
                                         nullptr));
    steps.push_back(ZorSpawn::applySpawn(ZorEaseBackOut::applyAction(ZorScaleTo::applyScale(0.2f, targetScale)),
                                         ZorJumpBy::applyJump(0.2f, 0, 0, 10, 3), ZorRotateBy::applyRotate(0.2f, turn),
                                         nullptr));
    // With turn 180 the two relative turns add up to 360; this zero-length absolute turn removes
    // any angle left over.
    steps.push_back(eng::RotateTo::create(0, 0));
    return eng::Sequence::create(steps);
}
