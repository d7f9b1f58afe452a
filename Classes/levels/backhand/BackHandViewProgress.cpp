// From one stage of the level to the next: the first set done, the zoom onto
// the cut, the bandage colour and its clock, the finish; and the frame's
// navigation buttons.
#include "AppGlobals.h"
#include "BackHandView.h"
#include "ChooseCharacterScreen.h"
#include "FrontHandView.h"
#include "GermDrill.h"
#include "ZorActions.h"
#include "ZorDesign.h"
#include "ZorImage.h"
#include "ZorSound.h"
#include "ZorTimer.h"

namespace {

// Carries the level from the first tool set to its end. fun_part1_CompleteCheck waits for all the
// first set's done flags and offers the zoom, then fun_HAndZoom changes layers and trays. Later
// the chosen bandage colour starts a short clock, whose end enables the scissors, and fun_ZoomOut
// returns to the hand and marks the level finished. zoomState, clockTicks and levelFinished keep
// these steps from running twice.
constexpr float kDrillHop = 30;

// The tray swap at the zoom: the first set drops away, the second flies in.
struct ShiftRow {
    // A pointer to member lets one constant table name the buttons without a view; fun_Shift_tool
    // applies it to its own instance.
    eng::Sprite* BackHandView::*button;
    float delay;
    DesignPoint to;  // y without the tall-phone offset
    bool secondSet;
};

// The delays stagger the buttons, with a longer gap between the sets. Each plain move takes 0.5 s,
// so the scissors start at 1.0 s and land at 1.5 s, before touch comes back at 2 s.
const ShiftRow kShift[] = {
    {&BackHandView::sprayButton, 0, {649, -500}, false},
    {&BackHandView::cottonButton, 0.1f, {457, -500}, false},
    {&BackHandView::injectionButton, 0.2f, {378, -500}, false},
    {&BackHandView::iceButton, 0.3f, {252, -500}, false},
    {&BackHandView::forkButton, 0.4f, {84, -500}, false},
    {&BackHandView::drillButton, 0.6f, BackHandView::kDrillSlot, true},
    {&BackHandView::needleButton, 0.7f, BackHandView::kNeedleSlot, true},
    {&BackHandView::cotton2Button, 0.8f, BackHandView::kCotton2Slot, true},
    {&BackHandView::bandageButton, 0.9f, BackHandView::kBandageSlot, true},
    {&BackHandView::scissorsButton, 1.0f, BackHandView::kScissorsSlot, true},
};

}  // namespace

// Reads the per-target flags rather than the praised flags, so it does not depend on which praise
// has already been given.
bool BackHandView::firstSetDone() const {
    for (int i = 0; i < kThorns; ++i)
        if (!thornDone[i]) return false;
    for (int i = 0; i < kSwellings; ++i)
        if (!swellingDone[i]) return false;
    for (int i = 0; i < kScrapes; ++i)
        if (!scrapeDone[i]) return false;
    for (int i = 0; i < kRedDots; ++i)
        if (!redDotDone[i]) return false;
    for (int i = 0; i < kBloodSpots; ++i)
        if (!bloodDone[i]) return false;
    return true;
}

void BackHandView::fun_part1_CompleteCheck() {
    // Called from several tools, in any order. zoomState goes from 0 to 1 here and to 10 in
    // fun_HAndZoom, so the voice line and the pointing hand start once.
    if (!firstSetDone() || zoomState != 0) return;
    zoomState = 1;
    ZorSound::playEffect("the wound is deep there're lost of germs.m4a");
    indicatorHand->stopAllActions();
    indicatorHand->setPosition(pt(375, 520));
    indicatorHand->setRotation(120);
    const eng::Vec2 at = indicatorHand->getPosition();
    indicatorHand->runAction(ZorRepeatForever::applyRepeatForever(
        ZorSequence::applySequence(ZorMoveTo::applyMove(0.2f, at.x, at.y + 10 * sy),
                                   ZorMoveTo::applyMove(0.2f, at.x, at.y - 10 * sy), nullptr)));
}

void BackHandView::fun_HAndZoom() {
    // Needs state 1, so the zoom cannot happen before it has been offered or a second time
    // afterwards.
    if (!firstSetDone() || zoomState != 1) return;
    zoomState = 10;
    // Touch stays off for 2 s while the trays change places.
    setTouchEnabled(false);
    ZorTimer::ZorScheduleOnce(this, schedule_selector(BackHandView::fun_TouchEnable), 2);
    zoomLayer->setPosition(0, 0);
    zoomLayer->setVisible(true);
    handLayer->setVisible(false);
    fun_Shift_tool();
    fun_DisableTools();
    drillEnabled = 1;  // the drill hops once its fly-in has landed (fun_Shift_tool)
    indicatorHand->stopAllActions();
    park(indicatorHand);
    // The sound loops, so its id is kept; dragDrill passes it on when it checks for the last germ.
    germsSoundId = ZorSound::playEffect("Germs.mp3", true);
    fun_StopHandmovement();
}

void BackHandView::fun_Shift_tool() {
    for (const ShiftRow& row : kShift) {
        eng::Sprite* button = this->*row.button;
        button->stopAllActions();
        // The later tools wait at reduced opacity. The drill is left out because its turn comes
        // first.
        if (row.secondSet && row.button != &BackHandView::drillButton) button->setOpacity(150);
        // Only the second set is shifted by I5_Height; the first set just has to drop off the
        // bottom.
        const eng::Vec2 to = pt(row.to.x, row.to.y - (row.secondSet ? I5_Height : 0));
        if (row.button == &BackHandView::drillButton) {
            // flyIn runs the drill's whole move, and the continue keeps the plain move from being
            // added to it.
            GermDrill::flyIn(button, row.delay, to, kDrillHop * sy);
            continue;
        }
        button->runAction(ZorSequence::applySequence(
            ZorDelayTime::applyDelayTime(row.delay),
            ZorEaseBounceOut::applyEaseBounceOut(ZorMoveTo::applyMove(0.5f, to.x, to.y)), nullptr));
    }
}

// ---- The bandage and its clock ---------------------------------------------

void BackHandView::fun_Selected_bandage(float) {
    // Scheduled by dragBandage and does nothing until a colour has been chosen. The flag is then
    // cleared and the schedule removed, so the clock starts once.
    if (!bandaidSelectionCheck) return;
    bandaidSelectionCheck = 0;
    ZorTimer::ZorUnschedule(this, schedule_selector(BackHandView::fun_Selected_bandage));
    // Tags count from 1000: tag 1003 gives colour 3 and bandage_Big3.png, while tag 1000 gives 0
    // and falls back to 1. The longest name, with colour 10, fits easily in the 32 bytes.
    int colour = Bandaid_Color_Tag - 1000;
    if (colour < 1 || colour > 10) colour = 1;  // only the pop-up's ten colours have a picture
    char file[32];
    snprintf(file, sizeof file, "bandage_Big%d.png", colour);
    ZorImage::imageChange(bigBandage, file);
    bigBandage->setPosition(pt(427, 438));
    fun_ClockOn();
}

void BackHandView::fun_ClockOn() {
    ZorSound::playEffect("clock tick tok.m4a");
    const eng::Vec2 centre = pt(384, 512);
    for (eng::Sprite* part : {clockBack, clockFace, clockMiddle}) {
        part->stopAllActions();
        part->setPosition(centre);
        part->runAction(ZorScaleTo::applyScale(0.2f, s));
    }
    clockTop->stopAllActions();
    clockTop->setPosition(centre);
    clockTop->setScaleX(sx);
    clockTop->setScaleY(sy);
    // One full turn in one second, the same length as the interval of fun_ClockCount.
    clockTop->runAction(ZorRotateBy::applyRotate(1, 360));
    clockSide->stopAllActions();
    clockSide->setPosition(centre);
    clockSide->runAction(ZorScaleTo::applyScale(0.2f, sx, sy));
    // Starts at 1, so the first callback already brings it to 2 and the clock runs for one second.
    clockTicks = 1;
    ZorTimer::ZorSchedule(this, schedule_selector(BackHandView::fun_ClockCount), 1);
}

void BackHandView::fun_ClockCount(float) {
    clockTicks += 1;
    if (clockTicks != 2) return;
    ZorTimer::ZorScheduleOnce(this, schedule_selector(BackHandView::fun_Appreciation), 0.5f);
    ZorSound::playEffect("time up.m4a");
    fun_Show_Settings();
    ZorTimer::ZorUnschedule(this, schedule_selector(BackHandView::fun_ClockCount));

    for (eng::Sprite* part : {clockBack, clockFace, clockMiddle, clockSide, clockTop}) {
        // clockTop is not stopped, so its turn can still complete; the other parts have only their
        // growing to end.
        if (part != clockTop) part->stopAllActions();
        // Parking comes last in the sequence, so each part shrinks where it stands instead of
        // vanishing at once.
        part->runAction(ZorSequence::applySequence(ZorDelayTime::applyDelayTime(1), ZorScaleTo::applyScale(0.2f, 0),
                                                   eng::Place::create(parkedPoint()), nullptr));
    }
    bigBandage->stopAllActions();
    // The bandage stays up for 2 s, longer than the clock, and the healed picture is already in
    // place beneath when it shrinks away.
    bigBandage->runAction(ZorSequence::applySequence(ZorDelayTime::applyDelayTime(2),
                                                     ZorScaleTo::applyScale(0.2f, 0, 0), ZorHide::create(),
                                                     eng::Place::create(parkedPoint()), nullptr));
    ZorImage::imageChange(zoomCut, "Chiro_3.png");
    zoomCutCover->setVisible(false);
    if (!bandagePraised) {
        bandagePraised = 1;
        taskFinishParticle->stopSystem();
        taskFinishParticle->resetSystem();
    }
    fun_Hide_hint(9);
    fun_DisableTools();
    // Set after fun_DisableTools, the same order as in needleDone and fun_HAndZoom.
    scissorsEnabled = 1;
    bandageButton->setOpacity(130);
    scissorsButton->stopAllActions();
    scissorsButton->setOpacity(255);
    startJumping(scissorsButton, 0.5f);
}

void BackHandView::fun_ZoomOut(float) {
    // The zoomed layer is moved out of the way rather than hidden.
    park(zoomLayer);
    zoomLayer->setVisible(true);
    handLayer->setVisible(true);
    park(smallCut);
    park(smallCutCover);
    for (eng::Sprite* germs : smallGerms) park(germs);
    // A repeated call still tidies the layers but adds no second pulse to the next button and no
    // second finish effect.
    if (levelFinished) return;
    nextButton->runAction(ZorRepeatForever::applyRepeatForever(ZorSequence::applySequence(
        ZorScaleTo::applyScale(0.2f, 1.2f * s), ZorScaleTo::applyScale(0.2f, s), nullptr)));
    levelFinished = 1;
    levelFinishParticle->stopSystem();
    levelFinishParticle->resetSystem();
}

// ---- Navigation ------------------------------------------------------------

eng::Scene* BackHandView::nextScene() { return FrontHandView::scene(); }

eng::Scene* BackHandView::previousScene() { return ChooseCharacterScreen::scene(); }
