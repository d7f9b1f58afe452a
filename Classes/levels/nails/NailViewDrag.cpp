// Dragging: the move common to every tool, the tools of panels 1 and 2 and
// the germ pull with its geometry.
#include <cmath>

#include "GermDrill.h"
#include "NailView.h"
#include "Plunger.h"
#include "ThornPull.h"
#include "ZorActions.h"
#include "ZorArray.h"
#include "ZorFrameAnimation.h"
#include "ZorImage.h"
#include "ZorSound.h"
#include "ZorTimer.h"
#include "eng/Log.h"
#include "eng/Touch.h"

namespace {


// The stretch of a pull by distance (in mean-scale units), first row below the bound.
struct StretchRow {
    // Upper bound of the row, exclusive; fun_getScale multiplies it by the mean scale before
    // comparing. Rows must stay in ascending order, because the first bound above the distance
    // wins.
    float below;
    float type1, type2;
};
// The type 1 column also decides when a germ tears: dragGerm tears it above 1.15. At a mean scale
// of 1, a distance of 164 still gives 1.14, while 165 falls into the next row and gives 1.18.
constexpr StretchRow kStretch[] = {
    {30, 1.02f, 0.72f},  {105, 1.06f, 0.74f}, {120, 1.08f, 0.76f}, {135, 1.10f, 0.78f}, {145, 1.12f, 0.80f},
    {165, 1.14f, 0.82f}, {170, 1.18f, 0.84f}, {195, 1.20f, 0.86f}, {210, 1.22f, 0.88f}, {225, 1.24f, 0.90f},
    {275, 1.26f, 0.92f}, {300, 1.28f, 0.94f}, {325, 1.30f, 0.96f}, {350, 1.32f, 0.98f},
};

const DrillRow kDrillRow = {{0, 215}, false, nullptr, false, GermDrill::kBurstTints};

// Adds dx and dy in points exactly as given; no axis scaling happens here.
eng::Vec2 offsetFrom(const eng::Node* node, float dx, float dy) {
    return {node->getPositionX() + dx, node->getPositionY() + dy};
}

}  // namespace

// Turns an atan2 result of -180 to 180 degrees into 0 to 360. Both branches add 360, so -30
// becomes 330 and -120 becomes 240, while angles from 0 upwards pass unchanged. The two points
// play no part in the result.
float NailView::changingAngleAccordingToCoordinateSystem1(eng::Vec2, eng::Vec2, float angle) {
    if (angle >= -90 && angle < 0) return angle + 90 + 270;
    if (angle >= -180 && angle < -90) return angle + 180 + 180;
    return angle;
}

// Looks up the stretch for a pull of the given length in points. Type 1 reads the growing factors
// above 1, type 2 the ones below 1; another type, or a distance that no bound exceeds, gives 1.
float NailView::fun_getScale(int distance, int type) {
    const float s = ZorDesign::meanScale();
    for (const StretchRow& row : kStretch) {
        if (float(distance) < row.below * s) {
            if (type == 1) return row.type1;
            if (type == 2) return row.type2;
            return 1.0f;
        }
    }
    return 1.0f;
}

// Hands the level's tool table to the shared dragTool; the drag methods below then work from
// touchPoint.
void NailView::levelTouchMoved() {
    dragTool(kTools);
    eng::log("%f,%f", touchPoint.x, touchPoint.y);
}

// ---- Panel 1 ---------------------------------------------------------------

void NailView::dragShowerHead() {
    showerHeadWaiting = 0;
    placeAt(showerHead, touchPoint);
    placeAt(waterParticles, offsetFrom(showerHead, -8, -115));
    placeAt(showerSprayArea, offsetFrom(showerHead, -8, -78));
    if (!meets(showerSprayArea, handDust)) return;
    // The dust loses 10 of opacity with each move that meets it, so washing takes continued
    // rubbing. Starting from 255 it goes down to 25, then 15, and the next contact finishes the
    // job.
    const int a = int(handDust->getOpacity());
    if (a > 20) {
        handDust->setOpacity(uint8_t(a - 10));
    } else if (a < 20) {
        taskPraise();
        patientShows(&PatientCharacter::HappyExpression, 1);
        scheduleRandomExpression();
        handDust->stopAllActions();
        handDust->setVisible(false);
        // Parked as well as hidden, so the spray area no longer meets it and the praise is not
        // repeated by later moves.
        park(handDust);
        HandWaterDrops_Action();
    }
}

void NailView::dragTowel() {
    placeAt(towel, touchPoint);
    placeAt(towelArea, touchPoint);
    for (int i = 0; i < kHandDrops; ++i) {
        if (handDropWiped[i] || !meets(handDrops[i], towelArea)) continue;
        if (i == 8) ZorSound::playEffect("nailView_eeeeh !.m4a");
        // Marked before the fade starts: the drop stays in place for another 0.2 seconds and would
        // otherwise be met and faded again.
        handDropWiped[i] = 1;
        handDrops[i]->stopAllActions();
        handDrops[i]->runAction(ZorSequence::applySequence(
            ZorFadeOut::applyFadeOut(0.2f), eng::Place::create(parkedPoint()), nullptr));
        // One drop per move at most, so the 16 drops need at least 16 moves of the towel.
        break;
    }
    for (int wiped : handDropWiped)
        if (!wiped) return;
    // The towel can go on moving after the last drop, so this flag keeps the praise to a single
    // time.
    if (handDropsWiped) return;
    patientShows(&PatientCharacter::HappyExpression, 1);
    scheduleRandomExpression();
    taskPraise();
    handDropsWiped = 1;
}

// ---- Panel 2 ---------------------------------------------------------------

void NailView::dragWaterShower() {
    placeAt(waterShower, touchPoint);
    placeAt(waterShowerArea, offsetFrom(waterShower, 100, 114));
    placeAt(showerWater, offsetFrom(waterShower, 88, 96));
    if (!meets(waterShowerArea, fingerWaterTarget)) return;
    eng::log("Done");
    fun_Fingure_WaterDropsAction();
    waterShowerDone = 1;
    // Only the praise is limited to one time; the drops action and the blink run again on every
    // move that meets the target.
    if (waterShowerPraised == 0) {
        waterShowerPraised = 1;
        taskPraise();
    }
    patientShows(&PatientCharacter::BlinkingEyeExpression, 1);
    scheduleRandomExpression();
}

void NailView::dragDryer() {
    dryer->setPositionX(touchPoint.x);
    // Sideways the dryer follows the finger freely, but its height stops following at 950 design
    // units. The air and the area are therefore placed from the dryer and not from the touch.
    if (touchPoint.y < 950 * axesY()) dryer->setPositionY(touchPoint.y);
    placeAt(dryerAir, offsetFrom(dryer, 132, 183));
    placeAt(dryerArea, offsetFrom(dryer, 132, 183));
    // Unlike the towel's loop this one does not stop at the first hit, so a single move can dry
    // several drops.
    for (int j = 0; j < kFingerDrops; ++j) {
        if (fingerDropState[j] || !meets(fingerDrops[j], dryerArea)) continue;
        fingerDropState[j] = 1;
        fingerDrops[j]->stopAllActions();
        fingerDrops[j]->runAction(ZorSequence::applySequence(
            ZorFadeOut::applyFadeOut(0.1f), eng::Place::create(parkedPoint()), nullptr));
    }
    for (int state : fingerDropState)
        if (!state) return;
    if (dryerDone) return;
    dryerDone = 1;
    taskPraise();
    patientShows(&PatientCharacter::HappyExpression, 1);
    scheduleRandomExpression();
}

void NailView::dragInjection() {
    // An action still running on one part would keep moving it against the finger and pull the
    // syringe apart.
    for (eng::Sprite* part : {injectionBarrel, injectionArea, injectionNeedleArea, injectionLiquid,
                              injectionPlungerHead, injectionPlunger, injectionPushArea})
        part->stopAllActions();
    placeInjectionAround(touchPoint, true);
    placeAt(injectionArea, touchPoint);
    if (!meets(injectionArea, injectionTargetArea)) return;
    // On target the syringe snaps to a fixed offset from the indicator and the drag ends. From
    // here plungerEnabled opens the second stage, in which the finger pushes the plunger.
    injectionIndicator->setVisible(false);
    placeInjectionAround(offsetFrom(injectionIndicator, -10, -30), true);
    endToolDrive();
    plungerEnabled = 1;
}

void NailView::dragPlunger() {
    const PlungerParts parts = {injectionPushArea, injectionPlunger, injectionPlungerHead, injectionLiquid};
    // The state points at this level's own members, so the start, the last position and the sound
    // flag carry over from one move to the next.
    const PlungerState state = {&plungerStart, &plungerLast, &injectionSoundStarted, nullptr};
    if (Plunger::move(*this, Plunger::kPushedDown, parts, state)) giveInjection();
}

void NailView::giveInjection() {
    fun_Sound_Injection_Ouch();
    patientShows(&PatientCharacter::HitExpression, 1);
    scheduleRandomExpression();
    fun_HandExpression_Shake();
    injectionSoundStarted = 0;
    endInjectionSound();
    injectionHeld = 0;
    plungerEnabled = 0;
    // A repeated injection runs through all the other steps but earns no second praise.
    if (injectionDone == 0) {
        injectionDone = 1;
        taskPraise();
    }
    fun_Shift2_panel();
    fun_Hide_hint(3);
    fun_Show_Settings();

    injectionMark->stopAllActions();
    injectionMark->setVisible(true);
    // The mark shows at once, stays for 2 seconds, fades over 5 and is then hidden.
    injectionMark->runAction(ZorSequence::applySequence(ZorFadeIn::applyFadeIn(0), ZorDelayTime::applyDelayTime(2),
                                                        ZorFadeOut::applyFadeOut(5), ZorHide::create(), nullptr));
    park(injectionNeedleArea);
    sendInjectionHome();
    // The liquid and the plunger head get their resting scale back, ready for another pick-up.
    setAxesScale(injectionLiquid);
    injectionPlungerHead->setScaleX(0.95f * axesX());
    injectionPlungerHead->setScaleY(axesY());
    // Checked after fun_Shift2_panel above: once panel 3 is up, the syringe's button must not
    // slide back into a tray that now belongs to other tools.
    if (thirdPanelUp == 0) buttonBack(injectionButton, {118, 116}, 0.3f);
    endToolDrive();
}

void NailView::dragDrill() {
    const DrillParts parts = {drill, drillArea, drillEffect, nailDrillGerms, drillGermDone, kDrillGerms};
    const DrillHit hit = GermDrill::move(parts, kDrillRow, touchPoint);
    // The nail cleaner sounds while the bit works on a germ, until it is gone.
    if (hit.germ >= 0 && nailCleanerOn == 0) {
        nailCleanerSound = ZorSound::playEffect("Fronthand_nail cleaner.m4a", true);
        nailCleanerOn = 1;
    }
    // A burst stops the sound in the same move, although the bit is still reported on that germ.
    if ((hit.germ < 0 || hit.burst) && nailCleanerOn) {
        stopSound(nailCleanerSound);
        nailCleanerOn = 0;
    }
    if (!GermDrill::allGoneFirstTime(parts, drillPraised, germsSound)) return;
    taskPraise();
    patientShows(&PatientCharacter::ConfusedExpression, 1);
    drillDone = 1;
}

void NailView::dragGerm() {
    if (heldGerm < 0) return;
    eng::Sprite* germ = pullGerms[heldGerm];
    // Until it tears, the germ stays rooted and only turns and stretches towards the finger.
    if (germTorn == 0) {
        const eng::Vec2 at = germ->getPosition();
        const float a = std::atan2(touchPoint.y - at.y, touchPoint.x - at.x) * 57.2958f;
        eng::log("  angle = %f", a);
        // A finger straight above the germ (90 degrees) gives a rotation of -10, one directly to
        // its right (0 degrees) gives 80.
        germ->setRotation(80 - changingAngleAccordingToCoordinateSystem1(at, touchPoint, a));
        const float k = fun_getScale(ThornPull::wholeDistance(germPullOrigin, touchPoint), 1);
        germ->setScale(meanScale() * k);
        if (germ->getScaleY() > 1.15f * meanScale()) tearGerm(germ);
        return;
    }
    placeAt(germ, touchPoint);
    if (!meets(germ, dish)) return;
    endToolDrive();
    // Both flags are cleared on reaching the dish, so the next germ starts rooted again.
    germHeld = 0;
    germTorn = 0;
    dropGermInDish(germ);
    fun_Shift2_panel();
}

void NailView::dropGermInDish(eng::Sprite* germ) {
    const eng::Vec2 dishAt = dish->getPosition();
    germ->stopAllActions();
    // The germ takes 0.1 seconds to the dish and 0.1 to the right. The dish waits out the first
    // step in slideDishAway, so the two leave together.
    germ->runAction(ZorSequence::applySequence(eng::MoveTo::create(0.1f, dishAt),
                                               eng::MoveTo::create(0.1f, {1000 * axesX(), dishAt.y}),
                                               eng::Place::create(parkedPoint()), nullptr));
    slideDishAway();
}

void NailView::slideDishAway() {
    const eng::Vec2 dishAt = dish->getPosition();
    dish->stopAllActions();
    dish->runAction(ZorSequence::applySequence(ZorDelayTime::applyDelayTime(0.1f),
                                               eng::MoveTo::create(0.1f, {1000 * axesX(), dishAt.y}), nullptr));
}

void NailView::tearGerm(eng::Sprite* germ) {
    patientShows(&PatientCharacter::sadExpression, 1);
    scheduleRandomExpression();
    fun_Sound_Ouch();
    ZorSound::playEffect("nailView2_pin removal tool.m4a");
    burstAt(germ->getPosition());
    germTorn = 1;
    // A germ counts as done when it tears off, not when it lands in the dish. After the last tear
    // germsRemoved is already set by the time the drop calls fun_Shift2_panel. heldGerm must be a
    // valid index here, which dragGerm checks.
    germDone[heldGerm] = 1;
    // Centred so that the loose germ hangs by its middle under the finger.
    germ->setAnchorPoint({0.5f, 0.5f});
    placeAt(germ, touchPoint);
    germ->getParent()->reorderChild(germ, 50);
    const float s = meanScale();
    // A wobble of 0.6 seconds that ends at the mean scale and so undoes the stretch of the pull.
    germ->runAction(ZorSequence::applySequence(ZorScaleTo::applyScale(0.2f, 0.4f * s),
                                               ZorScaleTo::applyScale(0.2f, 0.7f * s),
                                               ZorScaleTo::applyScale(0.1f, 0.6f * s),
                                               ZorScaleTo::applyScale(0.1f, s), nullptr));
    for (int done : germDone)
        if (!done) return;
    germsRemoved = 1;
    ZorSound::playEffect("nailView_hey germs go away.m4a");
    taskPraise();
}
