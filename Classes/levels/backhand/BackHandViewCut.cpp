// The second tool set on the enlarged cut, in its fixed order: the drill on
// the germs, the needle's ten stitches, the second cotton on the blood, the
// bandage with its colour pop-up, and the scissors on the thread.
#include "BandAidGlobalView.h"
#include "BackHandView.h"
#include "GermDrill.h"
#include "ZorActions.h"
#include "ZorDesign.h"
#include "ZorImage.h"
#include "ZorSound.h"
#include "ZorTimer.h"

namespace {


// Five tools work on the enlarged cut, each through a drag method that reads touchPoint, moves its
// tool and tests touch areas with meets(). Progress is kept in counters and done flags, and a
// separate praised flag lets each step be praised once. The needle hands over to the second cotton
// in needleDone. The bandage waits for a colour choice that fun_Selected_bandage picks up, and the
// scissors end the stage by scheduling fun_ZoomOut. Finished tools are put away or disabled before
// the next one is enabled.
const DrillRow kDrillRow = {{-5, 215}, false, "germKiller1.mp3", false, GermDrill::kBurstTints};

// The needle's two end boxes from the needle's point; each stitch turns it round.
struct NeedleEnds {
    // Offsets are in design units and go through pt() before being added to the touch point.
    DesignPoint tip;
    DesignPoint eye;
};

// The two rows are nearly each other's negative because makeStitch turns the needle 180 degrees:
// the tip at (20, -34) on an even count moves to about the opposite side, (-19, 28), on an odd
// one. A new needle picture needs both rows changed together.
const NeedleEnds kEndsEven = {{20, -34}, {-25, 24}};
const NeedleEnds kEndsOdd = {{-19, 28}, {23, -29}};

}  // namespace

// ---- Drill -----------------------------------------------------------------

void BackHandView::dragDrill() {
    const DrillParts parts = {drillTool, drillToolTouchArea, drillBurst, bigGerms, bigGermHits, kGermGroups};
    GermDrill::move(parts, kDrillRow, touchPoint);
    // The id passed here is that of the looping germ sound started in fun_HAndZoom, and
    // germsPraised keeps the praise to a single call.
    if (GermDrill::allGoneFirstTime(parts, germsPraised, germsSoundId)) taskPraise();
}

// ---- Needle ----------------------------------------------------------------

void BackHandView::dragNeedle() {
    needleTool->setPosition(touchPoint);
    // The parity must follow stitchCount, since that is also what counts the half turns made so
    // far.
    const NeedleEnds& ends = stitchCount % 2 == 0 ? kEndsEven : kEndsOdd;
    needleTipArea->setPosition(touchPoint + pt(ends.tip.x, ends.tip.y));
    needleEyeArea->setPosition(touchPoint + pt(ends.eye.x, ends.eye.y));

    // A stitch is four meetings in order: tip at entry, tip at exit, eye at entry, eye at exit.
    // Each flag records one of them and is accepted only if the previous one is set, so brushing
    // the exit first gains nothing.
    if (meets(needleTipArea, stitchEntryArea)) needleTipIn = 1;
    if (meets(needleTipArea, stitchExitArea)) {
        if (needleTipIn) {
            needleTipThrough = 1;
        } else {
            needleTipThrough = 0;
            needleEyeIn = 0;
        }
    }
    // An eye that reaches the entry before the tip has gone through cancels the whole attempt, and
    // the player starts again with the tip.
    if (meets(needleEyeArea, stitchEntryArea)) {
        if (needleTipThrough)
            needleEyeIn = 1;
        else
            needleTipIn = needleTipThrough = needleEyeIn = 0;
    }
    if (meets(needleEyeArea, stitchExitArea)) {
        if (needleEyeIn)
            makeStitch();
        else
            needleTipIn = needleTipThrough = needleEyeIn = 0;
    }
}

// Completes stitch k, then sets up the next one by moving the entry and exit areas to the next
// marker. stitchCount is raised in the middle: code above that line uses k for the finished
// stitch, code below it means the number of stitches done, which is also the index of the next
// marker.
void BackHandView::makeStitch() {
    const int k = stitchCount;
    if (k >= kStitches) return;
    // Cleared at once, so the same pass of the needle cannot count as a second stitch on the next
    // move event.
    needleTipIn = needleTipThrough = needleEyeIn = 0;
    needleTool->runAction(ZorRotateBy::applyRotate(0.2f, 180));
    threadMarkers[k]->setVisible(false);
    threadPieces[k]->setVisible(true);
    burstAt(threadPieces[k]->getPosition());
    stitchCount = k + 1;

    if (stitchCount < kStitches) {
        eng::Sprite* marker = threadMarkers[stitchCount];
        marker->setVisible(true);
        const eng::Vec2 m = marker->getPosition();
        // Entry and exit swap places after each stitch. With one stitch done the entry is the
        // lower area, at (23, -30) from the marker, and the exit is above at (0, 27); with two
        // done the entry is on top again.
        eng::Sprite* lower = stitchCount % 2 == 1 ? stitchEntryArea : stitchExitArea;
        eng::Sprite* upper = stitchCount % 2 == 1 ? stitchExitArea : stitchEntryArea;
        ZorSound::playEffect(stitchCount % 2 == 1 ? "Stitches Needle_down.m4a" : "Stitches Needle_UP.m4a");
        lower->setPosition(m + pt(23, -30));
        upper->setPosition(m + pt(0, 27));
        needleCover->setPosition(m);
    } else {
        ZorSound::playEffect("Stitches Needle_UP.m4a");
    }

    // The cut closes a little with each of the first five stitches. If zoomCut starts at sx by sy,
    // it stands at 0.975 sx by 0.925 sy after the fifth. The cover is computed from the scale just
    // set, so zoomCut has to be changed first.
    if (stitchCount <= 5) {
        zoomCut->setScaleX(zoomCut->getScaleX() - 0.005f * sx);
        zoomCut->setScaleY(zoomCut->getScaleY() - 0.015f * sy);
        zoomCutCover->setScaleX(zoomCut->getScaleX() - 0.005f * sx);
        zoomCutCover->setScaleY(zoomCut->getScaleY() - 0.015f * sy);
    }
    // The sixth stitch swaps the picture, so the scale built up by the earlier stitches is reset
    // to full size and the cover is no longer needed.
    if (stitchCount == 6) {
        ZorImage::imageChange(zoomCut, "Chiro_2.png");
        zoomCut->setScaleX(sx);
        zoomCut->setScaleY(sy);
        park(zoomCutCover);
        startHeartbeat(zoomBlood[0], 1);
    }
    if (stitchCount == 8) startHeartbeat(zoomBlood[2], 1);
    if (stitchCount == kStitches) {
        startHeartbeat(zoomBlood[1], 1);
        needleDone(touchPoint);
    }
}

// Ends the needle step. The areas are parked so that no later touch can meet them, and
// cotton2Enabled is set after fun_DisableTools so that the general disable comes first.
void BackHandView::needleDone(eng::Vec2 at) {
    needleTool->setPosition(at - pt(0, 50));
    for (eng::Sprite* area : {stitchEntryArea, stitchExitArea, needleTipArea, needleEyeArea, needleCover}) {
        area->stopAllActions();
        park(area);
    }
    putToolAway(kTools, Needle);
    fun_DisableTools();
    cotton2Enabled = 1;
    handOver(needleButton, cotton2Button);
    if (!stitchesPraised) {
        stitchesPraised = 1;
        taskPraise();
    }
}

// ---- Second cotton ---------------------------------------------------------

// The second cotton shows the blood from its first rub, and its rub sound loops.
CottonRow BackHandView::secondCottonRow() {
    // The row is built anew on each call, so the sound state is passed by address and lives in the
    // view between moves. The null stands where the first cotton passes its markers, as these
    // spots have none.
    return {.tool = cotton2Tool, .touchArea = cotton2TouchArea,
            .spots = {zoomBlood, nullptr, zoomBloodDone, kBloodSpots},
            .rubs = zoomBloodRubs, .rubsToClean = 70, .rubSound = "cotton.m4a",
            .soundLoops = true, .quietWhenClean = true, .bloodied = "BackHand_Blood-Cotton.png",
            .bloodiedWhileRubbing = true, .soundOn = &cotton2SoundOn, .soundId = &cotton2SoundId};
}

void BackHandView::dragSecondCotton() {
    const int cleaned = CottonTool::rub(secondCottonRow(), touchPoint);
    // rub() gives the index of a spot that has just come clean, or a negative number when none
    // has.
    if (cleaned >= 0) burstAt(zoomBlood[cleaned]->getPosition());
    if (!zoomBloodPraised && secondCottonRow().spots.allDone()) {
        zoomBloodPraised = 1;
        taskPraise();
    }
}

// ---- Bandage ---------------------------------------------------------------

void BackHandView::dragBandage() {
    bigBandage->setPosition(touchPoint);
    // Once placed, the bandage must not open a second pop-up or schedule the colour check again.
    if (bandagePlaced || !meets(bigBandage, zoomCutTouchArea)) return;
    bandageButton->stopAllActions();
    bandageButton->runAction(
        ZorSequence::applySequence(eng::Place::create(ZorDesign::toPoints(kBandageSlot)), ZorShow::create(), nullptr));
    bigBandage->setPosition(pt(427, 438));
    bandagePlaced = 1;
    endToolDrive();
    if (BandAidGlobalView* popUp = BandAidGlobalView::create()) addChild(popUp, 700);
    ZorSound::playEffect("band-aid Pop Up.m4a");
    // Polls for the chosen colour; fun_Selected_bandage unschedules itself once there is one.
    ZorTimer::ZorSchedule(this, schedule_selector(BackHandView::fun_Selected_bandage));
    fun_DisableTools();
}

// ---- Scissors --------------------------------------------------------------

void BackHandView::dragScissors() {
    scissorsTool->setPosition(touchPoint);
    scissorsTouchArea->setPosition(scissorsTool->getPosition() + pt(85, 60));
    for (int k = 0; k < kStitches; ++k) {
        // Threads may be cut in any order, and a cut one is skipped. The break below limits each
        // move event to one thread, so one snip gives one sound and one burst.
        if (stitchCut[k] || !meets(stitchTouchAreas[k], scissorsTouchArea)) continue;
        const eng::Vec2 at = stitchTouchAreas[k]->getPosition();
        burstAt(at);
        threadParticle->setPosition(at);
        threadParticle->stopSystem();
        threadParticle->resetSystem();
        ZorSound::playEffect("Scissor.m4a");
        scissorsTool->runAction(frames({"BackHand_Scissors-2.png", "BackHand_Scissors-1.png"}, 0.1f));
        stitchCut[k] = 1;
        eng::Sprite* piece = threadPieces[k];
        ZorImage::imageChange(piece, "single-dori_Cut.png");
        // The piece's own scale is read before the pulse, which stretches and shrinks it around
        // that value by 0.1 sy.
        const float x = piece->getScaleX(), y = piece->getScaleY();
        piece->runAction(ZorRepeat::applyRepeat(
            ZorSequence::applySequence(ZorScaleTo::applyScale(0.1f, x, y + 0.1f * sy),
                                       ZorScaleTo::applyScale(0.1f, x, y - 0.1f * sy), nullptr),
            2));
        break;
    }
    if (!allSet(stitchCut, kStitches) || threadPraised) return;  // the last cut ends the step once
    zoomCut->stopAllActions();
    // The one second wait lets the last thread's pulse finish, as its two rounds of 0.2 s take 0.4
    // s. The cut and the threads are gone at 1.2 s, before fun_ZoomOut runs at 2 s.
    zoomCut->runAction(
        ZorSequence::applySequence(ZorDelayTime::applyDelayTime(1), ZorScaleTo::applyScale(0.2f, 0), nullptr));
    zoomCutCover->setVisible(false);
    for (eng::Sprite* piece : threadPieces)
        piece->runAction(ZorSequence::applySequence(ZorDelayTime::applyDelayTime(1),
                                                    ZorScaleTo::applyScale(0.2f, 0, sy), nullptr));
    threadPraised = 1;
    taskPraise();
    scissorsButton->setOpacity(130);
    fun_DisableTools();
    ZorTimer::ZorScheduleOnce(this, schedule_selector(BackHandView::fun_ZoomOut), 2);
}
