// The tool machine when the finger lifts: each tool goes home and its tray
// button comes back, or, for the needle and the plunger, stays in hand.
#include "BackHandView.h"
#include "SprayCan.h"

#include "ZorActions.h"
#include "ZorImage.h"
#include "ZorSound.h"
#include "ZorTimer.h"

// ---- Touch ended -----------------------------------------------------------

void BackHandView::levelTouchEnded() { letGoOfTool(kTools); }

void BackHandView::releaseCotton() {
    fun_part1_CompleteCheck();
    CottonTool::stopRubSound(cottonRow());
    park(cottonToolTouchArea);
}

void BackHandView::releaseSpray() {
    fun_part1_CompleteCheck();
    ZorSound::stopEffect(spraySoundId);
    SprayCan::sendHome({sprayTool, sprayMist1, sprayMist2}, kSpraySlot, 0.2f);
}

void BackHandView::releaseInjection() {
    injectionSoundOn = 0;
    sendSyringeHome(false);
}

void BackHandView::releaseDrill() { ZorSound::stopEffect(drillSoundId); }

void BackHandView::settleDrill() {
    if (!(bigGermHits[0] && bigGermHits[1] && bigGermHits[2] && bigGermHits[3])) return;
    fun_DisableTools();
    needleEnabled = 1;
    handOver(drillButton, needleButton);
}

void BackHandView::releaseSecondCotton() {
    CottonTool::stopRubSound(secondCottonRow());
    park(cotton2TouchArea);
}

void BackHandView::settleSecondCotton() {
    if (!(zoomBloodDone[0] && zoomBloodDone[1] && zoomBloodDone[2])) return;
    fun_DisableTools();
    bandageEnabled = 1;
    handOver(cotton2Button, bandageButton);
}

// The tweezers let go of everything they held: no thorn, no dish waiting.
// Their button comes back with the core's put-away, or with the reset.
void BackHandView::sendTweezersHome() {
    thornHeld = 0;
    thornPullReady = 1;
    heldThorn = -1;
    sendOffRight(dishTouchArea);
    sendHome(forkTool, kForkSlot, 0.2f);
    forkToolTouchArea->stopAllActions();
    const eng::Vec2 home = ZorDesign::toPoints(kForkSlot);
    forkToolTouchArea->runAction(ZorSequence::applySequence(ZorMoveTo::applyMove(0.2f, home.x, home.y),
                                                            eng::Place::create(parkedPoint()), nullptr));
}

void BackHandView::releaseTweezers() {
    sendTweezersHome();
    for (int i = 0; i < kThorns; ++i)
        if (!thornDone[i]) startThornWiggle(thornShadows[i]);
    stopAndPark(thornPullHand);
}

void BackHandView::releaseTweezersWithThorn() {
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
