// What the tools treat on the open hand: scrapes, thorns, the injured nail
// with its germs, blood and swelling, and the water drops.
#include "GermDrill.h"
#include "NailView.h"
#include "ThornPull.h"
#include "ZorActions.h"
#include "ZorFrameAnimation.h"
#include "ZorImage.h"
#include "ZorString.h"
#include "eng/Random.h"

namespace {

// Entries 0 and 6 lie only 9 units apart. As slot 0 is not drawn from a zeroed slot array, two
// scrapes cannot land on that near-common spot.
constexpr DesignPoint kScrapeCandidates[NailView::kCandidates] = {
    {412, 697}, {514, 644}, {349, 494}, {330, 320}, {464, 345}, {500, 524}, {412, 688}, {527, 349}};
constexpr DesignPoint kThornCandidates[NailView::kCandidates] = {
    {338, 567}, {429, 567}, {515, 566}, {527, 427}, {488, 260}, {286, 386}, {341, 434}, {364, 280}};

// The points of one finger, fingers 0 (thumb, lowest left) to 4.
struct FingerRow {
    // The first point does more than place a picture: it is copied to nailPoints and also sets the
    // water target and, through nailPoints, the cream target. Moving it moves them all.
    DesignPoint nailPart[4];
    DesignPoint drillGerm[3];
    DesignPoint blood;
    DesignPoint swelling;
    DesignPoint pullGerms;
    DesignPoint redFinger;
    // Resting rotations of the pull germs in degrees. They share one root point, so these angles
    // alone fan them out.
    float germAngles[3];
};
constexpr FingerRow kFingerRows[NailView::kFingers] = {
    {{{148, 416}, {150, 425}, {148, 428}, {149, 425}},
     {{139, 434}, {150, 424}, {165, 429}},
     {171, 410}, {141, 429}, {149, 427}, {194, 398}, {-130, -80, -30}},
    {{{255, 730}, {264, 734}, {266, 734}, {266, 734}},
     {{258, 744}, {264, 733}, {271, 732}},
     {278, 725}, {260, 740}, {241, 732}, {309, 628}, {-50, 0, 50}},
    {{{388, 772}, {401, 772}, {401, 774}, {401, 774}},
     {{396, 788}, {399, 774}, {404, 773}},
     {411, 760}, {384, 787}, {380, 770}, {410, 662}, {-50, 0, 50}},
    {{{507, 718}, {521, 722}, {526, 720}, {526, 720}},
     {{517, 732}, {525, 717}, {522, 714}},
     {530, 710}, {521, 719}, {516, 714}, {504, 627}, {-50, 0, 50}},
    {{{604, 613}, {615, 612}, {617, 613}, {617, 613}},
     {{614, 626}, {620, 615}, {616, 611}},
     {622, 600}, {610, 629}, {611, 608}, {586, 558}, {-10, 30, 80}},
};

constexpr DesignPoint kHandDropPoints[NailView::kHandDrops] = {
    {286, 686}, {418, 715}, {422, 608}, {514, 635}, {607, 564}, {564, 494}, {482, 504}, {417, 509},
    {311, 527}, {371, 432}, {451, 380}, {550, 381}, {494, 276}, {328, 350}, {391, 278}, {241, 384}};

constexpr DesignPoint kFingerDropPoints[NailView::kFingers][NailView::kFingerDrops] = {
    {{185, 439}, {200, 405}, {220, 418}, {257, 403}, {234, 383}},
    {{288, 696}, {277, 654}, {314, 651}, {302, 612}, {332, 580}},
    {{388, 728}, {426, 715}, {413, 679}, {393, 632}, {438, 612}},
    {{496, 677}, {529, 658}, {498, 633}, {526, 627}, {497, 564}},
    {{590, 581}, {609, 556}, {595, 559}, {573, 521}, {583, 492}},
};

// The divisor is the largest 32-bit value, so the result runs from 0 to 1 with both ends included.
double unitRandom() { return double(eng::arc4random()) / 4294967295.0; }

// Five different candidates among 1 to 7: slots start at 0, so 0 is never drawn.
void drawSlots(int* slots, int count) {
    // Expects a zeroed array with count at most 7. With 8, the last draw would find 0 and the
    // seven other values all taken and would loop for ever.
    for (int k = 0; k < count; ++k) {
        int r = 0;
        bool taken = true;
        while (taken) {
            // The mask gives 0 to 7, which fits the eight candidates; a longer table would need
            // another way to draw.
            r = int(eng::arc4random() & 7);
            taken = false;
            // The whole array is compared, unfilled slots included. With slots {3, 0, 0, 0, 0} a
            // draw of 0 or 3 is repeated, while a 6 is kept.
            for (int j = 0; j < count; ++j)
                if (slots[j] == r) taken = true;
        }
        slots[k] = r;
    }
}

DesignPoint plus(DesignPoint p, DesignPoint d) { return {p.x + d.x, p.y + d.y}; }

// The numbered pictures count from 1 and the arrays from 0, so callers pass the index plus one.
const char* formatted(const char* format, int n) { return ZorString::fetchstring(ZorString::stringWithFormat(format, n)); }

}  // namespace

void NailView::fun_set_Injury() {
    for (int c = 0; c < kCandidates; ++c) scrapeCandidates[c] = kScrapeCandidates[c];
    drawSlots(scrapeSlots, kScrapes);
    for (int k = 0; k < kScrapes; ++k) {
        // The loop index picks the picture and the slot picks the place: if the first slot is 4,
        // FrontHand_Injury1.png lies at (464, 345).
        const DesignPoint at = scrapeCandidates[scrapeSlots[k]];
        sprayScrapes[k] = addPictureAt(handLayer, formatted("FrontHand_Injury%d.png", k + 1), 3, at);
        sprayDone[k] = 0;
        // The white version shares the point and layer of the raw scrape and starts fully
        // transparent, so changing opacity is enough to bring it out.
        sprayHealed[k] = addPictureAt(handLayer, formatted("FrontHand_Injury_White%d.png", k + 1), 3, at);
        sprayHealed[k]->setOpacity(0);
        // The marker gets no position here; fun_Injury_Indication_Visible sets it when the pulse
        // starts.
        sprayMarkers[k] = addPicture(this, "Touch_3.png", 4);
        sprayMarkers[k]->setScale(meanScale());
    }
}

void NailView::fun_setFork() {
    for (int c = 0; c < kCandidates; ++c) thornCandidates[c] = kThornCandidates[c];
    drawSlots(thornSlots, kThorns);
    for (int i = 0; i < kThorns; ++i) {
        const ThornRow& row = ThornPull::kRows[i];
        const DesignPoint at = thornCandidates[thornSlots[i]];
        thorns[i] = addPictureAt(handLayer, formatted("fork%d_shedow.png", i + 1), 15, at);
        // The anchor is also the pivot of the wiggle, so it decides which point of the thorn stays
        // still while it turns.
        thorns[i]->setAnchorPoint({row.shadowAnchor.x, row.shadowAnchor.y});
        const eng::Size shadow = thorns[i]->getContentSize();
        thornPictures[i] = ZorImage::imageAdd(formatted("fork%d.png", i + 1));
        // The thorn picture is a child of its shadow, so it is placed in fractions of the shadow's
        // size, not in design units, and follows when the shadow moves or turns.
        thornPictures[i]->setPosition(shadow.width / row.widthDivisor, shadow.height / row.heightDivisor);
        thorns[i]->addChild(thornPictures[i]);
        // The base is a sibling one layer below, not a child, so it stays put while the thorn
        // wiggles or is moved.
        thornBases[i] = addPictureAt(handLayer, formatted("fork%d_base.png", i + 1), 14, plus(at, row.baseOffset));
        thornAreas[i] = addPictureAt(handLayer, formatted("fork%d_base.png", i + 1), 5, plus(at, row.lowerOffset));
        thornAreas[i]->setVisible(false);
        restartThornWiggle(i);
        thornDone[i] = 0;
        thornMarkers[i] = addPicture(handLayer, "Touch_3.png", 5);
        thornMarkers[i]->setScale(meanScale());
    }
    thornIndicatorHand = addPicture(this, "Backhand_indicator_hand.png", 6);
}

// Adds a wiggle without stopping one that is already running, so a caller restarting it must stop
// the old one first or both will turn the same node.
void NailView::restartThornWiggle(int thorn) {
    // The pause of 1 to 3 seconds is drawn once per call and then repeats unchanged; separate
    // draws keep the thorns out of step.
    const float pause = float(1 + 2 * unitRandom());
    thorns[thorn]->runAction(ZorRepeatForever::applyRepeatForever(
        ZorSequence::applySequence(ZorDelayTime::applyDelayTime(pause), eng::RotateTo::create(0.1f, 5),
                                   eng::RotateTo::create(0.1f, -5), nullptr)));
}

// Must run before fun_SetTools and fun_Fingure_WaterDropsAction, which read the injuredFinger
// chosen here; the cream target also needs nailPoints.
void NailView::fun_Set_NailInjury() {
    for (int k = 0; k < kFingers; ++k) nailPoints[k] = kFingerRows[k].nailPart[0];
    // Nails are loaded for every finger, but only the injured finger's parts are placed below.
    // Part 1 lies a layer above the others.
    for (int n = 1; n <= kFingers; ++n)
        for (int part = 1; part <= kNailParts; ++part) {
            const char* file = ZorString::fetchstring(ZorString::stringWithFormat("Nail%d_Part%d.png", n, part));
            nailParts[n - 1][part - 1] = addPicture(handLayer, file, part == 1 ? 5 : 4);
        }

    const float s = meanScale();
    for (int g = 0; g < kDrillGerms; ++g) {
        const GermFrames& frames = GermDrill::kNailGerms[g];
        // The first frame doubles as the starting picture, so a germ's frame list must not be
        // empty.
        nailDrillGerms[g] = addPicture(handLayer, *frames.frames.begin(), 4);
        nailDrillGerms[g]->setScale(0.7f * s);
        GermDrill::pulse(nailDrillGerms[g], frames);
    }

    bloodSpot = addPicture(handLayer, "Blood 1.png", 3);
    bloodSpot->setScale(0);
    // With the anchor near the top edge, the spot grows mostly downwards, as a running drop would.
    bloodSpot->setAnchorPoint({0.5f, 0.9f});

    // The remainder is taken while the value is still unsigned, so it cannot be negative. The
    // literal 5 has to match the number of rows in kFingerRows.
    injuredFinger = int(eng::arc4random() % 5);
    const FingerRow& finger = kFingerRows[injuredFinger];
    for (int part = 0; part < kNailParts; ++part) place(nailParts[injuredFinger][part], finger.nailPart[part]);
    for (int g = 0; g < kDrillGerms; ++g) place(nailDrillGerms[g], finger.drillGerm[g]);
    place(bloodSpot, finger.blood);

    const float sx = axesX(), sy = axesY();
    // A cycle takes 5.4 seconds. On the first pass the spot waits 2 seconds and grows from nothing
    // in 2 more; later passes begin at full size, so the same 4 seconds look like rest before 1.4
    // seconds of throbbing.
    bloodSpot->runAction(ZorRepeatForever::applyRepeatForever(ZorSequence::applySequence(
        ZorDelayTime::applyDelayTime(2), ZorScaleTo::applyScale(2, s), ZorScaleTo::applyScale(0.2f, s, 1.2f * s),
        ZorScaleTo::applyScale(0.2f, s), ZorScaleTo::applyScale(0.2f, sx, 1.2f * sy),
        ZorScaleTo::applyScale(0.2f, 1.1f * s), ZorDelayTime::applyDelayTime(0.2f),
        ZorScaleTo::applyScale(0.2f, 1.2f * s), ZorScaleTo::applyScale(0.2f, s), nullptr)));

    swelling = addPictureAt(handLayer, formatted("Swelling_%d.png", injuredFinger + 1), 3, finger.swelling);
    setAxesScale(swelling, injuredFinger == 0 ? 0.8f : 1.0f);

    for (int i = 0; i < kPullGerms; ++i) {
        pullGerms[i] = addPictureAt(handLayer, "Nail_Germs_1.png", 3, finger.pullGerms);
        // The bottom centre is the pivot, so the germs swing about their roots instead of their
        // middles.
        pullGerms[i]->setAnchorPoint({0.5f, 0});
        germDone[i] = 0;
        pullGermAngles[i] = finger.germAngles[i];
        pullGerms[i]->setRotation(pullGermAngles[i]);
        // Idle frames and sway are two separate actions on one node. stopAllActions ends both,
        // while restartGermIdle brings back only the frames.
        restartGermIdle(i);
        const float swayOut = float(1.5 + unitRandom());
        const float swayBack = float(1.5 + unitRandom());
        // The sway stays within 5 degrees of the resting angle: a germ at 50 swings between 45 and
        // 55.
        pullGerms[i]->runAction(ZorRepeatForever::applyRepeatForever(
            ZorSequence::applySequence(eng::RotateTo::create(swayOut, pullGermAngles[i] - 5),
                                       eng::RotateTo::create(swayBack, pullGermAngles[i] + 5), nullptr)));
    }

    injectionMark = addPictureAt(handLayer, formatted("Red-Fingure-%d.png", injuredFinger + 1), 2, finger.redFinger);
    injectionMark->setVisible(false);
    fingerWaterTarget = addPictureAt(handLayer, "Touch_1.png", 2, finger.nailPart[0]);
    fingerWaterTarget->setColor({255, 0, 0});
    fingerWaterTarget->setVisible(false);
}

// The idle frames of a pull germ, at a frame time of its own.
void NailView::restartGermIdle(int germ) {
    // A frame lasts 0.1 to 0.3 seconds, drawn once per call, so the germs do not blink together.
    const float delay = float(0.1 + 0.2 * unitRandom());
    pullGerms[germ]->runAction(
        ZorRepeatForever::applyRepeatForever(ZorFrameAnimation::applyFrame(delay, {"Nail_Germs_1.png", "Nail_Germs_2.png"})));
}

void NailView::set_HandWaterDrops() {
    const float s = meanScale();
    // Creates the drops at 0.4 to 0.8 of the mean scale without placing them.
    // HandWaterDrops_Action needs these sprites, so it has to come later.
    for (int i = 0; i < kHandDrops; ++i) {
        handDrops[i] = addPicture(handLayer, "Hand_Water-Drop.png", 3);
        handDrops[i]->setScale(s * float(0.4 + 0.4 * unitRandom()));
        handDropWiped[i] = 0;
    }
}

// Fades in, runs 20 units down from its point while fading out, and again.
void NailView::trickle(eng::Sprite* drop, DesignPoint point) {
    // Clears the earlier loop, so trickle can be called again on a running drop.
    drop->stopAllActions();
    const float pause = float(0.2 + 0.8 * unitRandom());
    // The zero-length fade-in makes the drop opaque at once. The return to the point comes after
    // the fade-out, so that jump is not seen, and the pause of 0.2 to 1 second passes while the
    // drop is invisible.
    drop->runAction(ZorRepeatForever::applyRepeatForever(ZorSequence::applySequence(
        ZorFadeIn::applyFadeIn(0),
        ZorSpawn::applySpawn(eng::MoveTo::create(2, ZorDesign::toPoints({point.x, point.y - 20})),
                             ZorFadeOut::applyFadeOut(2), nullptr),
        eng::Place::create(ZorDesign::toPoints(point)), ZorDelayTime::applyDelayTime(pause), nullptr)));
}

void NailView::HandWaterDrops_Action() {
    for (int i = 0; i < kHandDrops; ++i) trickle(handDrops[i], kHandDropPoints[i]);
}

void NailView::fun_Fingure_WaterDropsAction() {
    for (int j = 0; j < kFingerDrops; ++j) {
        // The state is cleared together with the restart, so every finger drop counts as untouched
        // again.
        fingerDropState[j] = 0;
        trickle(fingerDrops[j], kFingerDropPoints[injuredFinger][j]);
    }
}
