// The tool machine when a finger comes down: the tray and the on-hand areas
// tested in order, what each pick-up shows, plays and resets; and the
// machine's helpers.
#include "BackHandView.h"

#include "Syringe.h"
#include "SprayCan.h"

#include "ZorActions.h"
#include "ZorImage.h"
#include "ZorSound.h"
#include "ZorTimer.h"
#include "eng/Log.h"

namespace {


// Touch-down tests these boxes in order; the first hit acts.
enum class TapAction { HoldThorn, PickUp, Plunger, Zoom };

// One box to test on touch-down. Box and gate are pointers to members, so a single constant table
// serves whichever view runs it and reads the sprite and flag at the moment of the touch.
struct TapRow {
    eng::Sprite* BackHandView::*box;
    unsigned char BackHandView::*gate;  // null: always
    TapAction action;
    int tool;
};

// Order decides when boxes overlap. The held thorn comes before the tray, so a touch on the
// tweezers carries on with the thorn instead of picking a tool. The plunger comes before the small
// cut, so drawing the syringe doesn't open the zoom. The second set's rows are gated by the flags
// fun_DisableTools clears.
const TapRow kTapOrder[] = {
    {&BackHandView::forkTool, &BackHandView::thornHeld, TapAction::HoldThorn, BackHandView::TweezersWithThorn},
    {&BackHandView::forkButton, nullptr, TapAction::PickUp, BackHandView::Tweezers},
    {&BackHandView::iceButton, nullptr, TapAction::PickUp, BackHandView::Ice},
    {&BackHandView::cottonButton, nullptr, TapAction::PickUp, BackHandView::Cotton},
    {&BackHandView::sprayButton, nullptr, TapAction::PickUp, BackHandView::Spray},
    {&BackHandView::injectionButton, nullptr, TapAction::PickUp, BackHandView::Injection},
    {&BackHandView::plungerTouchArea, &BackHandView::syringeInDot, TapAction::Plunger, BackHandView::Plunger},
    {&BackHandView::smallCut, nullptr, TapAction::Zoom, 0},
    {&BackHandView::drillButton, &BackHandView::drillEnabled, TapAction::PickUp, BackHandView::Drill},
    {&BackHandView::needleButton, &BackHandView::needleEnabled, TapAction::PickUp, BackHandView::Needle},
    {&BackHandView::cotton2Button, &BackHandView::cotton2Enabled, TapAction::PickUp, BackHandView::SecondCotton},
    {&BackHandView::bandageButton, &BackHandView::bandageEnabled, TapAction::PickUp, BackHandView::Bandage},
    {&BackHandView::scissorsButton, &BackHandView::scissorsEnabled, TapAction::PickUp, BackHandView::Scissors},
};

}  // namespace

// What the core does with each tool, and this level's own steps for it. The
// needle stays in hand until the tenth stitch; the plunger until its dot is done.
namespace {
using Row = ToolRow<BackHandView>;
using B = BackHandView;
constexpr const char* kPick = "Selecting any tool.m4a";
// Traits shared by the first set. Spray and Injection take kFaceStillWhileHeld out again with & ~
// and keep the other three.
constexpr unsigned kFirstSet = kFaceStillWhileHeld | kFaceFreeWhenAway | kHandStillWhileHeld | kHandFreeWhenAway;
}  // namespace

// Designated initializers must follow the order in which ToolRow declares its fields, and a field
// left out gets its default. Tweezers, Spray and Injection list no nodes; their release steps send
// their sprites home themselves. The hint numbers count from 1 but the hints array from 0: hint 3
// of Injection is the hints[2] that fun_resetInjection folds away.
const Row BackHandView::kTools[12] = {
    {.tool = Tweezers, .button = &B::forkButton, .slot = kForkSlot, .hint = 1, .pickSound = kPick,
     .traits = kFirstSet, .showIndication = &B::fun_Fork_Indication_Visible,
     .hideIndication = &B::fun_Fork_indication_Hide, .pickUp = &B::pickUpTweezers, .drag = &B::dragTweezers,
     .release = &B::releaseTweezers},
    {.tool = TweezersWithThorn, .button = &B::forkButton, .slot = kForkSlot, .hint = 1,
     .traits = kFaceFreeWhenAway | kHandFreeWhenAway, .hideIndication = &B::fun_Fork_indication_Hide,
     .drag = &B::dragThorn, .release = &B::releaseTweezersWithThorn},
    {.tool = Ice, .button = &B::iceButton, .nodes = {&B::iceTool, &B::iceToolTouchArea}, .slot = kIceSlot,
     .hint = 2, .pickSound = kPick, .traits = kFirstSet, .showIndication = &B::fun_Ice_Indication_Visible,
     .hideIndication = &B::fun_Ice_indication_Hide, .pickUp = &B::pickUpIce, .drag = &B::dragIce,
     .release = &B::fun_part1_CompleteCheck},
    {.tool = Cotton, .button = &B::cottonButton, .nodes = {&B::cottonTool}, .slot = kCottonSlot, .hint = 4,
     .pickSound = kPick, .traits = kFirstSet, .showIndication = &B::fun_Blood_Indication_Visible,
     .hideIndication = &B::fun_Blood_indication_Hide, .pickUp = &B::pickUpCotton, .drag = &B::dragCotton,
     .release = &B::releaseCotton},
    {.tool = Spray, .button = &B::sprayButton, .slot = kSpraySlot, .hint = 5, .pickSound = kPick,
     .traits = kFirstSet & ~kFaceStillWhileHeld, .showIndication = &B::fun_Injury_Indication_Visible,
     .hideIndication = &B::fun_Injury_indication_Hide, .pickUp = &B::pickUpSpray, .drag = &B::dragSpray,
     .release = &B::releaseSpray},
    {.tool = Injection, .button = &B::injectionButton, .slot = kSyringeSlot, .seconds = 0.3f, .hint = 3,
     .pickSound = kPick, .traits = kFirstSet & ~kFaceStillWhileHeld,
     .showIndication = &B::fun_Injection_Indication_Visible, .hideIndication = &B::fun_Injection_indication_Hide,
     .pickUp = &B::pickUpInjection, .drag = &B::dragInjection, .release = &B::releaseInjection},
    {.tool = Plunger, .traits = kStaysInHand, .drag = &B::dragPlunger, .release = &B::restPlunger},
    {.tool = Drill, .button = &B::drillButton, .nodes = {&B::drillTool, &B::drillToolTouchArea},
     .slot = kDrillSlot, .hint = 6, .pickSound = kPick, .pickUp = &B::pickUpDrill, .drag = &B::dragDrill,
     .release = &B::releaseDrill, .settle = &B::settleDrill},
    {.tool = Needle, .button = &B::needleButton, .nodes = {&B::needleTool}, .slot = kNeedleSlot, .hint = 7,
     .pickSound = kPick, .traits = kStaysInHand, .pickUp = &B::pickUpNeedle, .drag = &B::dragNeedle},
    {.tool = SecondCotton, .button = &B::cotton2Button, .nodes = {&B::cotton2Tool}, .slot = kCotton2Slot, .hint = 8,
     .pickSound = kPick, .pickUp = &B::pickUpSecondCotton, .drag = &B::dragSecondCotton,
     .release = &B::releaseSecondCotton, .settle = &B::settleSecondCotton},
    // The settings stay hidden: the bandage pop-up comes next.
    {.tool = Bandage, .button = &B::bandageButton, .nodes = {&B::bigBandage}, .slot = kBandageSlot, .hint = 9,
     .pickSound = kPick, .traits = kFrameStaysAway, .pickUp = &B::pickUpBandage, .drag = &B::dragBandage},
    {.tool = Scissors, .button = &B::scissorsButton, .nodes = {&B::scissorsTool, &B::scissorsTouchArea},
     .slot = kScissorsSlot, .hint = 10, .pickSound = kPick, .pickUp = &B::pickUpScissors, .drag = &B::dragScissors},
};

// ---- Touch began -----------------------------------------------------------

void BackHandView::levelTouchBegan() {
    pickUpFromTray();
    eng::log("%f,%f", touchPoint.x, touchPoint.y);
}

// Acts on the first open row whose box is touched and returns true; false means the touch hit
// nothing in the table.
bool BackHandView::pickUpFromTray() {
    for (const TapRow& row : kTapOrder) {
        // A closed gate skips only this row, so rows further down can still answer the same touch.
        // With thornHeld at 0, a finger on the tweezers falls through to the tray buttons.
        if (row.gate && !(this->*row.gate)) continue;
        if (!hits(this->*row.box)) continue;
        switch (row.action) {
            // The tweezers are already out, so the tool is driven directly; its row has neither a
            // pickUp step nor a pick sound.
            case TapAction::HoldThorn: driveTool(TweezersWithThorn); break;
            case TapAction::PickUp: pickUpTool(kTools, row.tool); break;
            case TapAction::Plunger:
                driveTool(Plunger);
                // Both marks start at the touch, so the pull is measured from zero and nothing is
                // left over from an earlier one.
                plungerStart = plungerLast = touchPoint;
                break;
            // The tool number in this row is a filler that isn't read here.
            case TapAction::Zoom: fun_HAndZoom(); break;
        }
        return true;
    }
    return false;
}

// Holds the remaining thorns still and upright while the tweezers are out; releaseTweezers starts
// their wiggle again.
void BackHandView::pickUpTweezers() {
    for (int i = 0; i < kThorns; ++i) {
        // A pulled thorn may still be flying to the dish under landThorn's actions, and stopping
        // them would leave it hanging on the way.
        if (thornDone[i]) continue;
        thornShadows[i]->stopAllActions();
        thornShadows[i]->setRotation(0);
    }
    // Only the syringe is put back. fun_reset_ForkRemover, which the other first-set tools call,
    // would send home the very tweezers being picked up.
    fun_resetInjection();
    raiseTool(forkTool);
    toolPop(forkTool);
    forkTool->setPosition(touchPoint);
    // The touch area rides 4 units left of and 234 above the finger, unlike the ice and cotton
    // areas, which start on their tool's slot.
    forkToolTouchArea->setPosition(touchPoint + pt(-4, 234));
}

void BackHandView::pickUpIce() {
    patientShows(&PatientCharacter::HappyExpression, 1.5f);
    // Both resets come before the ice is raised: the tweezers or the syringe may still be out, and
    // they go home with their buttons, hints and flags put right.
    fun_reset_ForkRemover();
    fun_resetInjection();
    raiseTool(iceTool);
    iceTool->setPosition(ZorDesign::toPoints(kIceSlot));
    toolPop(iceTool);
    iceToolTouchArea->setPosition(ZorDesign::toPoints(kIceSlot));
}

void BackHandView::pickUpCotton() {
    patientShows(&PatientCharacter::HappyExpression, 1.5f);
    fun_reset_ForkRemover();
    fun_resetInjection();
    raiseTool(cottonTool);
    // Puts the starting picture back on, whatever picture the cotton wore when it was last used.
    ZorImage::imageChange(cottonTool, "BackHand_Cotton.png");
    cottonTool->setPosition(ZorDesign::toPoints(kCottonSlot));
    toolPop(cottonTool);
    cottonToolTouchArea->setPosition(ZorDesign::toPoints(kCottonSlot));
}

void BackHandView::pickUpSpray() {
    // The id is kept because releaseSpray needs it to stop this sound.
    spraySoundId = ZorSound::playEffect("spray.m4a", true);
    fun_reset_ForkRemover();
    fun_resetInjection();
    raiseTool(sprayTool);
    sprayTool->setPosition(ZorDesign::toPoints(kSpraySlot));
    toolPop(sprayTool);
    // raiseTool stops only the can's actions, so each mist is stopped here; otherwise a second
    // pick-up would stack another endless animation on the first.
    sprayMist2->stopAllActions();
    sprayMist2->setVisible(true);
    sprayMist2->runAction(
        ZorRepeatForever::applyRepeatForever(frames({"BackHand_Spary_anim2.png", "BackHand_Spary_anim3.png"}, 0.1f)));
    sprayMist1->stopAllActions();
    SprayCan::placeMists({sprayTool, sprayMist1, sprayMist2}, ZorDesign::toPoints(kSpraySlot));
    toolPop(sprayMist1);
}

// Resets the tweezers but not the syringe, as fun_resetInjection would send home the tool now
// being taken out.
void BackHandView::pickUpInjection() {
    if (!injectionVoiceSaid) {
        ZorSound::playEffect("injection_Vocal.m4a");
        injectionVoiceSaid = 1;
    }
    fun_reset_ForkRemover();
    Syringe::placeAround(syringe(), ZorDesign::toPoints(kSyringeSlot));
    // The two touch areas among the syringe's six parts are left out, so this loop never shows
    // them.
    for (eng::Sprite* part : {syringeBody, syringeFluidTop, syringeFluid, syringePlunger}) part->setVisible(true);
    // The plunger's touch area sits 60 design units above the syringe slot.
    plungerTouchArea->setPosition(ZorDesign::toPoints({kSyringeSlot.x, kSyringeSlot.y + 60}));
}

void BackHandView::pickUpDrill() {
    drillSoundId = ZorSound::playEffect("phase5_Dril.mp3");
    if (!drillVoiceSaid) {
        drillVoiceId = ZorSound::playEffect("the drill can kill the germs.m4a");
        drillVoiceSaid = 1;
    }
    // Every second-set flag is cleared and the drill's own set again, so the drill can be picked
    // up once more after a release while the four others stay shut. settleDrill passes the turn to
    // the needle when all four big germs are hit.
    fun_DisableTools();
    drillEnabled = 1;
    drillTool->stopAllActions();
    drillTool->setVisible(true);
    drillTool->setPosition(ZorDesign::toPoints(kDrillSlot));
    drillTool->runAction(
        ZorRepeatForever::applyRepeatForever(frames({"BackHand_Drill-1.png", "BackHand_Drill-2.png"}, 0.1f)));
    // Read after the drill has been placed, because the area is set relative to its new position.
    drillToolTouchArea->setPosition(drillTool->getPosition() + pt(-5, 215));
}

void BackHandView::pickUpNeedle() {
    ZorSound::playEffect("take the stitches to close the wound.m4a");
    fun_DisableTools();
    needleEnabled = 1;
    needleTool->stopAllActions();
    needleTool->setVisible(true);
    reorderChild(needleTool, 10);
    needleTool->setPosition(ZorDesign::toPoints(kNeedleSlot));
    // The cover and the first marker are both children of zoomLayer, so the position can be copied
    // without conversion.
    needleCover->setPosition(threadMarkers[0]->getPosition());
    // Entry and exit lie on either side of the first stitch: (533, 583) and (578, 526) have their
    // middle at (555.5, 554.5), next to that stitch's point (555, 556).
    stitchEntryArea->setPosition(pt(533, 583));
    stitchExitArea->setPosition(pt(578, 526));
    threadMarkers[0]->setVisible(true);
}

void BackHandView::pickUpSecondCotton() {
    fun_DisableTools();
    // Set again after the general switch-off, so this button still answers until
    // settleSecondCotton finds all three zoomed blood spots done and opens the bandage.
    cotton2Enabled = 1;
    raiseTool(cotton2Tool);
    ZorImage::imageChange(cotton2Tool, "BackHand_Cotton.png");
    cotton2Tool->setPosition(ZorDesign::toPoints(kCotton2Slot));
    toolPop(cotton2Tool);
    cotton2TouchArea->setPosition(ZorDesign::toPoints(kCotton2Slot));
}

void BackHandView::pickUpBandage() {
    // The voice line plays on the first pick-up only; the flag keeps later ones quiet.
    if (!bandageVoiceSaid) {
        bandageVoiceId = ZorSound::playEffect("band-aid time.m4a");
        bandageVoiceSaid = 1;
    }
    fun_DisableTools();
    bandageEnabled = 1;
    raiseTool(bigBandage);
    bigBandage->setPosition(ZorDesign::toPoints(kBandageSlot));
    toolPop(bigBandage);
}

void BackHandView::pickUpScissors() {
    if (!scissorsVoiceSaid) {
        scissorsVoiceId = ZorSound::playEffect("time to cut the stitches now.m4a");
        scissorsVoiceSaid = 1;
    }
    fun_DisableTools();
    scissorsEnabled = 1;
    raiseTool(scissorsTool);
    // Has to follow raiseTool, which turns every tool back to 0; 55 is the angle addSecondSetTools
    // built the scissors with. The touch area's -20 below is restored for the same reason.
    scissorsTool->setRotation(55);
    ZorImage::imageChange(scissorsTool, "BackHand_Scissors-1.png");
    scissorsTool->setPosition(ZorDesign::toPoints(kScissorsSlot));
    toolPop(scissorsTool);
    raiseTool(scissorsTouchArea);
    scissorsTouchArea->setRotation(-20);
    scissorsTouchArea->setPosition(scissorsTool->getPosition() + pt(85, 60));
}

// Stopped, straightened and brought above the tray.
void BackHandView::raiseTool(eng::Sprite* tool) {
    tool->stopAllActions();
    // Depth 10 lifts the tool above the second-set tools, which are built at 6. reorderChild is
    // called on the view, so the sprite must be its direct child; one living on zoomLayer or
    // handLayer doesn't qualify.
    reorderChild(tool, 10);
    tool->setRotation(0);
}

// Bundles the six sprite pointers for the Syringe helpers. The values are matched by position, so
// their order must be the one in which SyringeParts declares them.
SyringeParts BackHandView::syringe() const {
    return {syringeBody, syringeTouchArea, syringeFluidTop, syringeFluid, syringePlunger, plungerTouchArea};
}

// Home over 0.3 s; the fluid's top, and an emptied fluid, full again once there.
void BackHandView::sendSyringeHome(bool emptied) {
    // The waits below repeat this 0.3 s, as do the Injection row and buttonBack in
    // fun_resetInjection. Change them together, or the refill shows in mid-flight.
    Syringe::sendHome(syringe(), kSyringeSlot, 0.3f);
    auto refillAfterFlight = [](eng::Sprite* part, float scaleX, float scaleY) {
        part->runAction(ZorSequence::applySequence(ZorDelayTime::applyDelayTime(0.3f),
                                                   ZorScaleTo::applyScale(0, scaleX, scaleY), nullptr));
    };
    refillAfterFlight(syringeFluidTop, 0.8f * sx, 0.1f * sy);
    // With emptied false the fluid keeps its present scale; only its top is reset.
    if (emptied) refillAfterFlight(syringeFluid, 0.8f * sx, sy);
}

// ---- Helpers of the machine ------------------------------------------------

void BackHandView::fun_resetInjection() {
    // Runs whenever another first-set tool is picked up, even if the syringe never left its slot,
    // so each step must be harmless on a syringe already at home.
    injectionSoundOn = 0;
    endInjectionSound();
    hints[2]->stopAllActions();
    hints[2]->setScaleX(sx);
    hints[2]->setScaleY(0);
    // Undoes any change of scale on the dot being treated. syringeDot is used as an index
    // unchecked, so it must name a valid dot even before the first injection.
    redDots[syringeDot]->setScale(s);
    sendSyringeHome(false);
    buttonBack(injectionButton, kSyringeSlot, 0.3f);
    syringeInDot = 0;  // the syringe has gone home: nothing is left to draw
}

void BackHandView::fun_reset_ForkRemover() {
    stopAndPark(thornPullHand);
    dish->stopAllActions();
    // Only x changes: the dish jumps past the right edge at its present height.
    dish->setPosition(pt(1500, 0).x, dish->getPositionY());
    hints[0]->stopAllActions();
    hints[0]->setScaleX(sx);
    hints[0]->setScaleY(0);
    // A thorn already out is on its way to the dish: leave its flight alone.
    if (heldThorn >= 0 && heldThorn < kThorns && !thornDone[heldThorn]) {
        thornShadows[heldThorn]->stopAllActions();
        thornShadows[heldThorn]->setScaleX(sx);
        thornShadows[heldThorn]->setScaleY(sy);
        startThornWiggle(thornShadows[heldThorn]);
    }
    // Comes after the thorn has been seen to, because sendTweezersHome sets heldThorn to -1 and
    // the check above would then find no thorn to restore.
    sendTweezersHome();
    buttonBack(forkButton, kForkSlot, 0.2f);
}

// Shuts the five gated tray rows of kTapOrder. The first set's buttons have no gate and aren't
// affected. Pick-up steps call this and then set their own flag again, so the order of those two
// matters.
void BackHandView::fun_DisableTools() {
    drillEnabled = needleEnabled = cotton2Enabled = bandageEnabled = scissorsEnabled = 0;
}
