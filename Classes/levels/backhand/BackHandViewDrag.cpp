// The move event and the first tool set under the finger: the tweezers on
// the thorns, the ice on the swellings, the cotton on the blood, the spray on
// the scrapes, and the syringe with its plunger in the red dots.
#include <cmath>

#include "BackHandView.h"
#include "Plunger.h"
#include "SprayCan.h"
#include "Syringe.h"
#include "ThornPull.h"
#include "ZorActions.h"
#include "ZorDesign.h"
#include "ZorImage.h"
#include "ZorSound.h"
#include "ZorTimer.h"
#include "eng/Log.h"


// Each move event goes through dragTool with the kTools table, and the drag methods below read the
// finger from touchPoint. Tweezers and syringe work in two stages: a first drag finds a target,
// snaps the tool to it and ends that drive, then a second one pulls the thorn or pushes the
// plunger. Ice, cotton and spray work on their targets directly as they pass over them. Done flags
// keep finished targets from being treated again, and fun_part1_CompleteCheck reads the same flags
// to decide whether the zoom may be offered.
void BackHandView::levelTouchMoved() {
    dragTool(kTools);
    eng::log("%f,%f", touchPoint.x, touchPoint.y);
}

// ---- Tweezers --------------------------------------------------------------

void BackHandView::dragTweezers() {
    forkTool->setPosition(touchPoint);
    forkToolTouchArea->setPosition(forkTool->getPosition() + pt(-4, 244));
    for (int i = 0; i < kThorns; ++i) {
        // The first unfinished thorn in index order wins when several are touched, and the return
        // keeps the tweezers on that one.
        if (thornDone[i] || !meets(forkToolTouchArea, thornLowerBases[i])) continue;
        closeOnThorn(i);
        return;
    }
}

// Snaps the tweezers onto thorn i and prepares the pull: the dish slides in, a hand shows the pull
// direction, and heldThorn and thornPullStart are stored for dragThorn.
void BackHandView::closeOnThorn(int i) {
    const ThornRow& grip = ThornPull::kRows[i];
    fun_Fork_indication_Hide();
    heldThorn = i;
    thornShadows[i]->stopAllActions();

    dish->stopAllActions();
    const eng::Vec2 dishIn = pt(655, 299), areaIn = pt(639, 311);
    dish->runAction(ZorMoveTo::applyMove(0.3f, dishIn.x, dishIn.y));
    dishTouchArea->stopAllActions();
    // The touch area is a separate node, so it gets its own move of the same 0.3 s to arrive
    // together with the dish.
    dishTouchArea->runAction(ZorMoveTo::applyMove(0.3f, areaIn.x, areaIn.y));

    ZorImage::imageChange(forkTool, "BackHand_fork_ Remover_cut.png");
    // The position comes from the slot this thorn was given, while the grip offset belongs to the
    // thorn itself, hence the two different indexes.
    const eng::Vec2 grab = thornCandidates[thornSlots[i]] + pt(grip.gripOffset.x, grip.gripOffset.y);
    forkTool->setPosition(grab);
    // Later pull distances are measured from this point, not from where the finger first touched.
    thornPullStart = grab;

    thornPullHand->stopAllActions();
    const eng::Vec2 hand = thornShadows[i]->getPosition() + pt(grip.pointerOffset.x, grip.pointerOffset.y);
    thornPullHand->setPosition(hand);
    thornPullHand->setRotation(grip.pointerRotation);
    const eng::Vec2 swing = pt(grip.pointerSwing.x, grip.pointerSwing.y);
    thornPullHand->runAction(ZorRepeatForever::applyRepeatForever(
        ZorSequence::applySequence(ZorMoveTo::applyMove(0.5f, hand.x + swing.x, hand.y + swing.y),
                                   ZorMoveTo::applyMove(0.5f, hand.x - swing.x, hand.y - swing.y), nullptr)));

    handLayer->reorderChild(thornShadows[i], 8);
    endToolDrive();
    thornHeld = 1;
}

// Runs the held thorn through its states: 1 while it is still stuck, 2 once it is out. If the pull
// frees it, the same event goes on to carryThorn, because the state is tested again below.
void BackHandView::dragThorn() {
    const int i = heldThorn;
    if (i < 0 || i >= kThorns) return;
    if (thornPullReady == 1) {
        const bool upward = ThornPull::kRows[i].pulledUp;
        // Only movement in the thorn's own direction pulls, upwards or to the right; a finger
        // behind the start point does nothing.
        if (upward && touchPoint.y > thornPullStart.y) pullThorn(i, true);
        if (!upward && touchPoint.x > thornPullStart.x) pullThorn(i, false);
    }
    if (thornPullReady == 2) carryThorn(i);
    // carryThorn sets the done flag as soon as a thorn is out, so the last one is praised before
    // it needs to reach the dish.
    if (!thornsPraised && allSet(thornDone, kThorns)) {
        thornsPraised = 1;
        taskPraise();
    }
}

// The tool follows the finger along one axis only, so sideways drift does not tear it off the
// thorn. When stretch() reports that the thorn has given way, thornComesOut takes over.
void BackHandView::pullThorn(int i, bool upward) {
    if (upward) {
        forkTool->setPositionY(touchPoint.y);
        forkToolTouchArea->setPositionY(forkTool->getPositionY() + 234 * sy);
    } else {
        forkTool->setPositionX(touchPoint.x);
        forkToolTouchArea->setPositionX(forkTool->getPositionX());
    }
    const int pulled = ThornPull::wholeDistance(thornPullStart, touchPoint);
    if (ThornPull::stretch(thornBases[i], thornShadows[i], upward, pulled)) thornComesOut(i);
}

// Runs once per thorn, since moving to state 2 closes the pulling branch in dragThorn. The base is
// flattened to zero height while the thorn shakes for two rounds of 0.2 s.
void BackHandView::thornComesOut(int i) {
    patientShows(&PatientCharacter::HitExpression, 1);
    fun_HandExpression();
    ZorSound::playEffect("pin removal tool.m4a");
    fun_Sound_Ouch();
    burstAt(thornShadows[i]->getPosition());
    thornShadows[i]->stopAllActions();
    thornShadows[i]->runAction(ZorRepeat::applyRepeat(
        ZorSequence::applySequence(
            ZorSpawn::applySpawn(ZorScaleTo::applyScale(0.1f, 0.7f * sx, 0.7f * sy), eng::RotateTo::create(0.1f, 10),
                                 nullptr),
            ZorSpawn::applySpawn(ZorScaleTo::applyScale(0.1f, 1.2f * sx, 1.2f * sy), eng::RotateTo::create(0.1f, -10),
                                 nullptr),
            nullptr),
        2));
    thornBases[i]->stopAllActions();
    thornBases[i]->runAction(ZorScaleTo::applyScale(0.2f, sx, 0));
    thornPullReady = 2;
}

void BackHandView::carryThorn(int i) {
    stopAndPark(thornPullHand);
    // Must be set before fun_part1_CompleteCheck below, which would otherwise count this thorn as
    // still in.
    thornDone[i] = 1;
    forkTool->setPosition(touchPoint);
    forkToolTouchArea->setPosition(forkTool->getPosition() + pt(-4, 234));
    // The carry offset is measured to the middle of the thorn, so the anchor is centred before the
    // position is set.
    thornShadows[i]->setAnchorPoint({0.5f, 0.5f});
    const DesignPoint offset = ThornPull::kRows[i].carryOffset;
    thornShadows[i]->setPosition(forkToolTouchArea->getPosition() + pt(offset.x, offset.y));
    if (!meets(thornShadows[i], dishTouchArea)) return;

    fun_part1_CompleteCheck();
    ZorSound::playEffect("putting pin on tray.m4a");
    ZorImage::imageChange(forkTool, "BackHand_fork_ Remover1.png");
    landThorn(i, 0.1f, 0.1f);
    sendTweezersHome();
    putToolAway(kTools, TweezersWithThorn);
}

// ---- Ice -------------------------------------------------------------------

IceRow BackHandView::iceRow() {
    return {.tool = iceTool, .touchArea = iceToolTouchArea,
            .swellings = {swellings, swellingMarkers, swellingDone, kSwellings}};
}

void BackHandView::dragIce() {
    // One move can finish several swellings, and each index returned gets its own burst and
    // reaction.
    for (int k : IceTool::follow(iceRow(), touchPoint)) {
        patientShows(&PatientCharacter::HappyExpression, 1.5f);
        // The hand reacts only when sayIceLine returns true.
        if (sayIceLine("aah ha ice.m4a")) {
            fun_StopHandmovement();
            fun_HandExpression_Shake();
        }
        burstAt(swellings[k]->getPosition());
    }
    if (!swellingsPraised && iceRow().swellings.allDone()) {
        swellingsPraised = 1;
        taskPraise();
        fun_part1_CompleteCheck();
    }
}

// ---- Cotton ----------------------------------------------------------------

CottonRow BackHandView::cottonRow() {
    // The sound flag and id are passed by address because this row is rebuilt for each move, while
    // their values have to last from one move to the next.
    return {.tool = cottonTool, .touchArea = cottonToolTouchArea,
            .spots = {bloodSpots, bloodMarkers, bloodDone, kBloodSpots},
            .rubs = bloodRubs, .rubsToClean = 51,
            .rubSound = "cotton.m4a", .bloodied = "BackHand_Blood-Cotton.png", .soundOn = &cottonSoundOn,
            .soundId = &cottonSoundId};
}

void BackHandView::dragCotton() {
    const int cleaned = CottonTool::rub(cottonRow(), touchPoint);
    if (cleaned >= 0) {
        patientShows(&PatientCharacter::HappyExpression, 1.5f);
        burstAt(bloodSpots[cleaned]->getPosition());
    }
    if (!bloodPraised && cottonRow().spots.allDone()) {
        bloodPraised = 1;
        taskPraise();
    }
}

// ---- Spray -----------------------------------------------------------------

void BackHandView::dragSpray() {
    sprayTool->setPosition(touchPoint);
    SprayCan::placeMists({sprayTool, sprayMist1, sprayMist2}, touchPoint);
    for (int k = 0; k < kScrapes; ++k) {
        // There is no early return here, so overlapping scrapes fade together under the same mist.
        if (scrapeDone[k] || !meets(sprayMist2, scrapes[k])) continue;
        const int a = scrapes[k]->getOpacity();
        if (a > 10) {
            // Full opacity means the first spray on this scrape. The next event already finds 245,
            // so the shake and the sound come once.
            if (a == 255) {
                fun_HandExpression_Shake();
                ZorSound::playEffect("hhhhmmmmmm.m4a");
            }
            // Each event takes 10 off. From 255 it takes 25 events to get down to 5, and the next
            // one clears the scrape. The test for more than 10 above keeps the value from going
            // below zero.
            scrapes[k]->setOpacity(uint8_t(a - 10));
            continue;
        }
        patientShows(&PatientCharacter::BlinkingEyeExpression, 1);
        // The burst needs the scrape's position, so it has to come before the scrape is parked.
        burstAt(scrapes[k]->getPosition());
        scrapes[k]->setVisible(false);
        park(scrapes[k]);
        scrapeDone[k] = 1;
        scrapeMarkers[k]->stopAllActions();
        park(scrapeMarkers[k]);
    }
    if (!scrapesPraised && allSet(scrapeDone, kScrapes)) {
        scrapesPraised = 1;
        taskPraise();
    }
}

// ---- Injection -------------------------------------------------------------

void BackHandView::dragInjection() {
    Syringe::placeAround(syringe(), touchPoint);
    for (int j = 0; j < kRedDots; ++j) {
        if (redDotDone[j] || !meets(redDots[j], syringeTouchArea)) continue;
        fun_Injection_indication_Hide();
        const eng::Vec2 dot = redDots[j]->getPosition();
        // The syringe snaps to 110 units above the dot, whatever part of the touch area met it.
        Syringe::placeAround(syringe(), dot + pt(0, 110));
        eng::log("%f,%f", dot.x, dot.y);
        // dragPlunger and finishRedDot find their dot through this index, so it is stored before
        // syringeInDot is set.
        syringeDot = j;
        endToolDrive();
        syringeInDot = 1;
        return;
    }
}

void BackHandView::dragPlunger() {
    const PlungerParts parts = {plungerTouchArea, syringePlunger, syringeFluid, syringeFluidTop};
    // The plunger's state stays in the view and is lent by pointer, so Plunger::move can carry on
    // from the previous event.
    const PlungerState state = {&plungerStart, &plungerLast, &injectionSoundOn, &redDotsPraised};
    // finishRedDot sets the done flag, so the check below sees the last dot in the same event.
    if (Plunger::move(*this, Plunger::kDrawnUp, parts, state, redDots[syringeDot])) finishRedDot();
    if (!redDotsPraised && allSet(redDotDone, kRedDots)) {
        redDotsPraised = 1;
        taskPraise();
        fun_part1_CompleteCheck();
    }
}

void BackHandView::finishRedDot() {
    eng::Sprite* dot = redDots[syringeDot];
    sadExpression();
    ZorTimer::ZorScheduleOnce(this, schedule_selector(PatientCharacter::NormalExpression), 1.5f);
    fun_Sound_Injection_Ouch();
    injectionSoundOn = 0;
    endInjectionSound();
    // Taken while the dot is still in place, as park() below moves it away.
    burstAt(dot->getPosition());
    dot->setScale(0);
    sendSyringeHome(true);
    redDotDone[syringeDot] = 1;
    park(dot);
    syringeInDot = 0;  // the syringe has left the dot: its plunger may not be drawn again
    putToolAway(kTools, Injection);
}
