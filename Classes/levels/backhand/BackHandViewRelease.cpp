// The tool machine when the finger lifts: each tool goes home and its tray
// button comes back, or, for the needle and the plunger, stays in hand.
#include "BackHandView.h"
#include "SprayCan.h"

#include "ZorActions.h"
#include "ZorImage.h"
#include "ZorSound.h"
#include "ZorTimer.h"

// ---- Touch ended -----------------------------------------------------------

void BackHandView::levelTouchEnded() { release(); }

void BackHandView::release() {
    for (const ToolHandlers& row : kHandlers)
        if (row.tool == currentTool && row.release) (this->*row.release)();
}

void BackHandView::releaseIce() {
    scheduleRandomExpression();
    fun_part1_CompleteCheck();
    fun_Ice_indication_Hide();
    fun_Show_Settings();
    fun_Hide_hint(2);
    sendHome(iceTool, {235, 63}, 0.2f);
    sendHome(iceToolTouchArea, {235, 63}, 0.2f);
    buttonBack(iceButton, {235, 63}, 0.2f);
    fun_HandMovement();
    currentTool = NoTool;
}

void BackHandView::releaseCotton() {
    scheduleRandomExpression();
    fun_part1_CompleteCheck();
    cottonSoundOn = 0;
    ZorSound::stopEffect(cottonSoundId);
    fun_Blood_indication_Hide();
    fun_Show_Settings();
    fun_Hide_hint(4);
    sendHome(cottonTool, {525, 68}, 0.2f);
    buttonBack(cottonButton, {525, 68}, 0.2f);
    park(cottonToolTouchArea);
    fun_HandMovement();
    currentTool = NoTool;
}

void BackHandView::releaseSpray() {
    scheduleRandomExpression();
    fun_part1_CompleteCheck();
    ZorSound::stopEffect(spraySoundId);
    fun_Injury_indication_Hide();
    fun_Show_Settings();
    fun_Hide_hint(5);
    SprayCan::sendHome({sprayTool, sprayMist1, sprayMist2}, {660, 106}, 0.2f);
    buttonBack(sprayButton, {660, 106}, 0.2f);
    fun_HandMovement();
    currentTool = NoTool;
}

void BackHandView::releaseInjection() {
    scheduleRandomExpression();
    injectionSoundOn = 0;
    fun_Injection_indication_Hide();
    fun_Show_Settings();
    fun_Hide_hint(3);
    sendSyringeHome(false);
    buttonBack(injectionButton, {378, 126}, 0.3f);
    fun_HandMovement();
    currentTool = NoTool;
}

// The plunger stays in hand, its sound paused, until the dot is done.
void BackHandView::releasePlunger() {
    ZorSound::pauseEffect(injectionSoundId);
    injectionSoundPaused = 1;
}

void BackHandView::releaseDrill() {
    ZorSound::stopEffect(drillSoundId);
    fun_Show_Settings();
    fun_Hide_hint(6);
    sendHome(drillTool, {104, 110}, 0.2f);
    sendHome(drillToolTouchArea, {104, 110}, 0.2f);
    buttonBack(drillButton, {104, 110}, 0.2f);
    if (bigGermHits[0] && bigGermHits[1] && bigGermHits[2] && bigGermHits[3]) {
        fun_DisableTools();
        needleEnabled = 1;
        handOver(drillButton, needleButton);
    }
    currentTool = NoTool;
}

void BackHandView::releaseSecondCotton() {
    cotton2SoundOn = 0;
    ZorSound::stopEffect(cotton2SoundId);
    fun_Show_Settings();
    fun_Hide_hint(8);
    sendHome(cotton2Tool, {378, 70}, 0.2f);
    buttonBack(cotton2Button, {378, 70}, 0.2f);
    park(cotton2TouchArea);
    if (zoomBloodDone[0] && zoomBloodDone[1] && zoomBloodDone[2]) {
        fun_DisableTools();
        bandageEnabled = 1;
        handOver(cotton2Button, bandageButton);
    }
    currentTool = NoTool;
}

// The settings overlay stays hidden: the bandage pop-up comes next.
void BackHandView::releaseBandage() {
    fun_Hide_hint(9);
    sendHome(bigBandage, {525, 80}, 0.2f);
    buttonBack(bandageButton, {525, 80}, 0.2f);
    currentTool = NoTool;
}

void BackHandView::releaseScissors() {
    fun_Show_Settings();
    fun_Hide_hint(10);
    sendHome(scissorsTool, {660, 106}, 0.2f);
    sendHome(scissorsTouchArea, {660, 106}, 0.2f);
    buttonBack(scissorsButton, {660, 106}, 0.2f);
    currentTool = NoTool;
}

// The tweezers let go of everything they held: no thorn, no dish waiting.
void BackHandView::sendTweezersHome() {
    thornHeld = 0;
    thornPullReady = 1;
    heldThorn = -1;
    sendOffRight(dishTouchArea);
    sendHome(forkTool, {104, 45}, 0.2f);
    forkToolTouchArea->stopAllActions();
    const eng::Vec2 home = pt(104, 45);
    forkToolTouchArea->runAction(ZorSequence::applySequence(ZorMoveTo::applyMove(0.2f, home.x, home.y),
                                                            eng::Place::create(parkedPoint()), nullptr));
    buttonBack(forkButton, {104, 45}, 0.2f);
}

void BackHandView::releaseTweezers() {
    scheduleRandomExpression();
    fun_Fork_indication_Hide();
    fun_Show_Settings();
    fun_Hide_hint(1);
    sendTweezersHome();
    for (int i = 0; i < kThorns; ++i)
        if (!thornDone[i]) startThornWiggle(thornShadows[i]);
    stopAndPark(thornPullHand);
    fun_HandMovement();
    currentTool = NoTool;
}

void BackHandView::releaseTweezersWithThorn() {
    scheduleRandomExpression();
    fun_Fork_indication_Hide();
    fun_Show_Settings();
    fun_Hide_hint(1);
    ZorImage::imageChange(forkTool, "BackHand_fork_ Remover1.png");
    if (heldThorn >= 0 && heldThorn < kThorns) {
        const int i = heldThorn;
        if (thornDone[i]) {
            if (!thornsPraised && thornDone[0] && thornDone[1] && thornDone[2] && thornDone[3] && thornDone[4]) {
                thornsPraised = 1;
                taskPraise();
            }
            fun_part1_CompleteCheck();
            ZorSound::playEffect("putting pin on tray.m4a");
            landThorn(i, 0.3f, 0.3f);
        } else {
            thornShadows[i]->stopAllActions();
            thornShadows[i]->setScaleX(sx);
            thornShadows[i]->setScaleY(sy);
            startThornWiggle(thornShadows[i]);
            dish->stopAllActions();
            const eng::Vec2 away = pt(1500, 299);
            dish->runAction(ZorSequence::applySequence(ZorDelayTime::applyDelayTime(0.3f),
                                                       ZorMoveTo::applyMove(0.1f, away.x, away.y), nullptr));
        }
    }
    sendTweezersHome();
    stopAndPark(thornPullHand);
    fun_HandMovement();
    currentTool = NoTool;
}

// The thorn flies onto the dish and off the right edge; the dish slides out after it.
void BackHandView::landThorn(int i, float flyTime, float dishDelay) {
    eng::Sprite* thorn = thornShadows[i];
    thorn->stopAllActions();
    const eng::Vec2 onDish = dishTouchArea->getPosition();
    thorn->runAction(ZorSequence::applySequence(
        ZorSpawn::applySpawn(ZorRotateBy::applyRotate(0.1f, 180), ZorMoveTo::applyMove(flyTime, onDish.x, onDish.y),
                             nullptr),
        ZorMoveTo::applyMove(0.1f, 1000000 * sx, onDish.y), nullptr));
    dish->stopAllActions();
    const eng::Vec2 away = pt(1500, 299);
    dish->runAction(ZorSequence::applySequence(ZorDelayTime::applyDelayTime(dishDelay),
                                               ZorMoveTo::applyMove(0.1f, away.x, away.y), nullptr));
    park(thornBases[i]);
    park(thornLowerBases[i]);
}

// Every syringe part home relative to the tray slot over 0.3 s, then hidden and parked.
