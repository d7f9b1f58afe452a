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

namespace {


bool allSet(const int* flags, int count) {
    for (int i = 0; i < count; ++i)
        if (!flags[i]) return false;
    return true;
}

}  // namespace

void BackHandView::levelTouchMoved() {
    switch (currentTool) {
        case Tweezers: dragTweezers(); break;
        case TweezersWithThorn: dragThorn(); break;
        case Ice: dragIce(); break;
        case Cotton: dragCotton(); break;
        case Spray: dragSpray(); break;
        case Injection: dragInjection(); break;
        case Plunger: dragPlunger(); break;
        case Drill: dragDrill(); break;
        case Needle: dragNeedle(); break;
        case SecondCotton: dragSecondCotton(); break;
        case Bandage: dragBandage(); break;
        case Scissors: dragScissors(); break;
        default: break;
    }
    eng::log("%f,%f", touchPoint.x, touchPoint.y);
}

// ---- Tweezers --------------------------------------------------------------

void BackHandView::dragTweezers() {
    forkTool->setPosition(touchPoint);
    forkToolTouchArea->setPosition(forkTool->getPosition() + pt(-4, 244));
    for (int i = 0; i < kThorns; ++i) {
        if (thornDone[i] || !meets(forkToolTouchArea, thornLowerBases[i])) continue;
        closeOnThorn(i);
        return;
    }
}

void BackHandView::closeOnThorn(int i) {
    const ThornRow& grip = ThornPull::kRows[i];
    fun_Fork_indication_Hide();
    heldThorn = i;
    thornShadows[i]->stopAllActions();

    dish->stopAllActions();
    const eng::Vec2 dishIn = pt(655, 299), areaIn = pt(639, 311);
    dish->runAction(ZorMoveTo::applyMove(0.3f, dishIn.x, dishIn.y));
    dishTouchArea->stopAllActions();
    dishTouchArea->runAction(ZorMoveTo::applyMove(0.3f, areaIn.x, areaIn.y));

    ZorImage::imageChange(forkTool, "BackHand_fork_ Remover_cut.png");
    const eng::Vec2 grab = thornCandidates[thornSlots[i]] + pt(grip.gripOffset.x, grip.gripOffset.y);
    forkTool->setPosition(grab);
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
    currentTool = NoTool;
    thornHeld = 1;
}

void BackHandView::dragThorn() {
    const int i = heldThorn;
    if (i < 0 || i >= kThorns) return;
    if (thornPullReady == 1) {
        const bool upward = ThornPull::kRows[i].pulledUp;
        if (upward && touchPoint.y > thornPullStart.y) pullThorn(i, true);
        if (!upward && touchPoint.x > thornPullStart.x) pullThorn(i, false);
    }
    if (thornPullReady == 2) carryThorn(i);
    if (!thornsPraised && allSet(thornDone, kThorns)) {
        thornsPraised = 1;
        taskPraise();
    }
}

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
    thornDone[i] = 1;
    forkTool->setPosition(touchPoint);
    forkToolTouchArea->setPosition(forkTool->getPosition() + pt(-4, 234));
    thornShadows[i]->setAnchorPoint({0.5f, 0.5f});
    const DesignPoint offset = ThornPull::kRows[i].carryOffset;
    thornShadows[i]->setPosition(forkToolTouchArea->getPosition() + pt(offset.x, offset.y));
    if (!meets(thornShadows[i], dishTouchArea)) return;

    scheduleRandomExpression();
    fun_part1_CompleteCheck();
    ZorSound::playEffect("putting pin on tray.m4a");
    fun_Show_Settings();
    ZorImage::imageChange(forkTool, "BackHand_fork_ Remover1.png");
    landThorn(i, 0.1f, 0.1f);
    sendTweezersHome();
    fun_HandMovement();
    currentTool = NoTool;
    fun_Hide_hint(1);
}

// ---- Ice -------------------------------------------------------------------

void BackHandView::dragIce() {
    iceTool->setPosition(touchPoint);
    iceToolTouchArea->setPosition(touchPoint);
    for (int k = 0; k < kSwellings; ++k) {
        if (swellingDone[k] || !meets(swellings[k], iceToolTouchArea)) continue;
        patientShows(&PatientCharacter::HappyExpression, 1.5f);
        if (!iceVoiceGate) {
            fun_StopHandmovement();
            fun_HandExpression_Shake();
            ZorSound::playEffect("Ice.m4a");
            ZorSound::playEffect("aah ha ice.m4a");
            iceVoiceGate = 1;
            ZorTimer::ZorScheduleOnce(this, schedule_selector(BackHandView::fun_resetIceSound), 1);
        }
        burstAt(swellings[k]->getPosition());
        iceTool->stopAllActions();
        iceTool->runAction(ZorSequence::applySequence(ZorRotateBy::applyRotate(0.2f, 180),
                                                      ZorRotateBy::applyRotate(0.1f, -250), nullptr));
        swellings[k]->stopAllActions();
        swellings[k]->runAction(ZorScaleTo::applyScale(0.3f, 0));
        swellingDone[k] = 1;
        swellingMarkers[k]->stopAllActions();
        park(swellingMarkers[k]);
        break;
    }
    if (!swellingsPraised && allSet(swellingDone, kSwellings)) {
        swellingsPraised = 1;
        taskPraise();
        fun_part1_CompleteCheck();
    }
}

// ---- Cotton ----------------------------------------------------------------

void BackHandView::dragCotton() {
    cottonTool->setPosition(touchPoint);
    cottonToolTouchArea->setPosition(touchPoint);
    int rubbed = -1;
    for (int k = 0; k < kBloodSpots; ++k)
        if (!bloodDone[k] && meets(bloodSpots[k], cottonTool)) {
            rubbed = k;
            break;
        }
    if (rubbed < 0) {
        cottonSoundOn = 0;
        ZorSound::stopEffect(cottonSoundId);
    } else if (bloodRubs[rubbed] <= 50) {
        if (!cottonSoundOn) {
            cottonSoundOn = 1;
            cottonSoundId = ZorSound::playEffect("cotton.m4a");
        }
        bloodRubs[rubbed] += 1;
    } else {
        eng::Sprite* spot = bloodSpots[rubbed];
        patientShows(&PatientCharacter::HappyExpression, 1.5f);
        burstAt(spot->getPosition());
        bloodDone[rubbed] = 1;
        ZorImage::imageChange(cottonTool, "BackHand_Blood-Cotton.png");
        spot->stopAllActions();
        spot->runAction(ZorSequence::applySequence(ZorScaleTo::applyScale(0.2f, 0),
                                                   eng::Place::create(parkedPoint()), nullptr));
        bloodMarkers[rubbed]->stopAllActions();
        park(bloodMarkers[rubbed]);
    }
    if (!bloodPraised && allSet(bloodDone, kBloodSpots)) {
        bloodPraised = 1;
        taskPraise();
    }
}

// ---- Spray -----------------------------------------------------------------

void BackHandView::dragSpray() {
    sprayTool->setPosition(touchPoint);
    SprayCan::placeMists({sprayTool, sprayMist1, sprayMist2}, touchPoint);
    for (int k = 0; k < kScrapes; ++k) {
        if (scrapeDone[k] || !meets(sprayMist2, scrapes[k])) continue;
        const int a = scrapes[k]->getOpacity();
        if (a > 10) {
            if (a == 255) {
                fun_HandExpression_Shake();
                ZorSound::playEffect("hhhhmmmmmm.m4a");
            }
            scrapes[k]->setOpacity(uint8_t(a - 10));
            continue;
        }
        patientShows(&PatientCharacter::BlinkingEyeExpression, 1);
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
        Syringe::placeAround(syringe(), dot + pt(0, 110));
        eng::log("%f,%f", dot.x, dot.y);
        syringeDot = j;
        currentTool = NoTool;
        syringeInDot = 1;
        return;
    }
}

void BackHandView::dragPlunger() {
    const PlungerParts parts = {plungerTouchArea, syringePlunger, syringeFluid, syringeFluidTop};
    const PlungerState state = {&plungerStart, &plungerLast, &injectionSoundOn, &redDotsPraised};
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
    scheduleRandomExpression();
    fun_Sound_Injection_Ouch();
    injectionSoundOn = 0;
    endInjectionSound();
    fun_Show_Settings();
    burstAt(dot->getPosition());
    fun_Hide_hint(3);
    dot->setScale(0);
    sendSyringeHome(true);
    buttonBack(injectionButton, {378, 126}, 0.3f);
    redDotDone[syringeDot] = 1;
    park(dot);
    syringeInDot = 0;  // the syringe has left the dot: its plunger may not be drawn again
    fun_HandMovement();
    currentTool = NoTool;
}
