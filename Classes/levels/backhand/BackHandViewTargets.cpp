// The injuries of the first tool set, laid out at random on the hand from
// fixed candidate points, and the cut with its germs and blood.
#include "BackHandView.h"
#include "GermDrill.h"
#include "ThornPull.h"

#include "ZorActions.h"
#include "ZorDesign.h"
#include "ZorImage.h"
#include "ZorTimer.h"
#include "eng/Log.h"
#include "eng/Random.h"

namespace {

// Eight points, matched by Mask7, which yields 0 to 7. A table's length and the reduction passed
// to drawSlots must change together, or a draw could index past the end or leave points unused.
const DesignPoint kThornPoints[BackHandView::kThornCandidates] = {
    {342, 452}, {497, 540}, {306, 602}, {273, 351}, {267, 410}, {515, 392}, {226, 513}, {409, 739},
};
const DesignPoint kSwellingPoints[BackHandView::kSwellingCandidates] = {
    {191, 615}, {288, 730}, {416, 786}, {552, 745}, {655, 430},
};
const DesignPoint kRedDotPoints[BackHandView::kRedDotCandidates] = {
    {248, 465}, {398, 518}, {457, 507}, {325, 283}, {338, 462}, {291, 624},
};
const DesignPoint kScrapePoints[BackHandView::kScrapeCandidates] = {
    {454, 330}, {385, 613}, {454, 345}, {386, 263},
};

// One germ group: where it sits, in design units, and the frames GermDrill::pulse plays on it.
struct GermRow {
    DesignPoint position;
    GermFrames frames;  // a frame each half second
};

const GermRow kSmallGerms[BackHandView::kGermGroups] = {
    {{375, 390}, {{"Small_Germs11.png", "Small_Germs12.png"}, 0.5f}},
    {{405, 399}, {{"Small_Germs21.png", "Small_Germs22.png", "Small_Germs23.png", "Small_Germs24.png"}, 0.5f}},
    {{355, 372}, {{"Small_Germs31.png", "Small_Germs32.png"}, 0.5f}},
    {{426, 416}, {{"Small_Germs41.png", "Small_Germs42.png"}, 0.5f}},
};

// One blood spot. anchorY picks the point of the picture that stays put while the spot scales;
// firstPause is the wait in seconds that startHeartbeat puts before the spot grows.
struct BloodRow {
    const char* picture;
    DesignPoint position;
    float anchorY;
    float firstPause;
};

const BloodRow kBlood[BackHandView::kBloodSpots] = {
    {"Blood 3.png", {333, 345}, 0.9f, 5},
    {"Blood 2.png", {372, 373}, 0.7f, 5.2f},
    {"Blood 1.png", {413, 405}, 1.0f, 7},
};

// One way per candidate table of turning a random number into an index: eight thorn points, five
// swellings, six red dots, four scrapes.
enum class Reduce { Mask7, Mod5, Mod6, Mask3 };

// The same random value gives a different index for each kind: 13 becomes 5 under Mask7, 3 under
// Mod5, and 1 under both Mod6 and Mask3.
int reduced(uint32_t r, Reduce how) {
    switch (how) {
        case Reduce::Mask7: return int(r & 7);
        case Reduce::Mod5: return int(r % 5);
        case Reduce::Mod6: return int(r % 6);
        case Reduce::Mask3: return int(r & 3);
    }
    // Reached only if how holds none of the four values; the switch returns for each of them.
    return 0;
}

// Draws slots [0, drawn) again while the number equals any slot of the kind,
// filled or not; unfilled slots hold 0, so candidate 0 is never drawn.
void drawSlots(int* slots, int count, int drawn, Reduce how, bool logEach) {
    // With slots {0, 0, 0}, a first draw of 3 gives {3, 0, 0}. Next, 3 is refused as taken and 0
    // because slots 1 and 2 still hold it, while 5 is kept. The loop ends only when a free
    // non-zero candidate is left, so the slots to draw must be fewer than the candidates.
    for (int k = 0; k < drawn; ++k) {
        int r = 0;
        bool taken = true;
        while (taken) {
            r = reduced(eng::arc4random(), how);
            taken = false;
            // Compares with all count slots, including slot k itself, which still holds 0. That is
            // why 0 is refused even for the last slot.
            for (int j = 0; j < count; ++j)
                if (slots[j] == r) taken = true;
        }
        slots[k] = r;
        if (logEach) eng::log("random = %d", r);
    }
}

// Converts the design table to points once; out and table must both hold at least count entries.
void fillCandidates(eng::Vec2* out, const DesignPoint* table, int count) {
    for (int i = 0; i < count; ++i) out[i] = ZorDesign::toPoints(table[i]);
}

}  // namespace

// Candidates and slots have to be ready before addThorn, which looks up
// thornCandidates[thornSlots[i]] for its place. The pulling hand is built last and stays parked.
void BackHandView::fun_setFork() {
    fillCandidates(thornCandidates, kThornPoints, kThornCandidates);
    drawSlots(thornSlots, kThorns, kThorns, Reduce::Mask7, true);
    for (int i = 0; i < kThorns; ++i) addThorn(i);
    thornPullHand = parkedPicture(this, "Backhand_indicator_hand.png", 6);
}

// Builds one thorn from four pictures: a shadow that carries the thorn as its child, a base below
// it and a hidden lower base above it. The marker is made parked.
void BackHandView::addThorn(int i) {
    const ThornRow& row = ThornPull::kRows[i];
    // File names count from 1 while the arrays count from 0, so thorn 0 loads fork1_shedow.png,
    // fork1.png and fork1_base.png.
    const int n = i + 1;
    const eng::Vec2 at = thornCandidates[thornSlots[i]];
    // The candidates are already in points, but picture() is given design units here, so the
    // scaling is divided out before the row's offsets are added in the same units.
    const float x = at.x / sx, y = at.y / sy;  // design units

    char file[64];
    snprintf(file, sizeof file, "fork%d_shedow.png", n);
    thornShadows[i] = picture(handLayer, file, x, y, 4);
    thornShadows[i]->setAnchorPoint({row.shadowAnchor.x, row.shadowAnchor.y});

    snprintf(file, sizeof file, "fork%d.png", n);
    thornPictures[i] = ZorImage::imageAdd(file);
    const eng::Size shadow = thornShadows[i]->getContentSize();
    // The position is in the shadow's own space, as the thorn becomes its child. Stopping,
    // turning, scaling or moving the shadow therefore takes the thorn along, and the rest of the
    // code handles only thornShadows.
    thornPictures[i]->setPosition(shadow.width / row.widthDivisor, shadow.height / row.heightDivisor);
    thornShadows[i]->addChild(thornPictures[i]);

    snprintf(file, sizeof file, "fork%d_base.png", n);
    thornBases[i] = picture(handLayer, file, x + row.baseOffset.x, y + row.baseOffset.y, 3);
    thornLowerBases[i] = picture(handLayer, file, x + row.lowerOffset.x, y + row.lowerOffset.y, 5);
    // Depths on the hand are base 3, shadow with thorn 4, lower base 5; this one would cover the
    // shadow, so it starts hidden.
    thornLowerBases[i]->setVisible(false);

    startThornWiggle(thornShadows[i]);
    thornDone[i] = 0;
    // This marker is a child of handLayer, like the thorn itself, while the swelling, dot and
    // scrape markers are children of the view. Their positions are therefore in different parents'
    // coordinates.
    thornMarkers[i] = parkedPicture(handLayer, "Touch_3.png", 5);
    thornMarkers[i]->setScale(s);
}

// Follows the same steps as the thorns: convert, draw slots, then build at the drawn places. The
// pictures sit on handLayer; the markers start parked on the view.
void BackHandView::fun_setRed_Injury() {
    fillCandidates(swellingCandidates, kSwellingPoints, kSwellingCandidates);
    drawSlots(swellingSlots, kSwellings, kSwellings, Reduce::Mod5, false);
    for (int k = 0; k < kSwellings; ++k) {
        const eng::Vec2 at = swellingCandidates[swellingSlots[k]];
        swellings[k] = picture(handLayer, "Red_Injury.png", at.x / sx, at.y / sy, 3);
        swellings[k]->setScale(s);
        swellingDone[k] = 0;
        swellingMarkers[k] = parkedPicture(this, "Touch_3.png", 4);
        swellingMarkers[k]->setScale(s);
    }
}

void BackHandView::fun_set_RedDots() {
    fillCandidates(redDotCandidates, kRedDotPoints, kRedDotCandidates);
    // One slot fewer than there are dots is drawn, so the last dot keeps slot 0 and sits at the
    // first candidate, {248, 465}. No other dot can land there, because drawSlots never gives out
    // 0.
    drawSlots(redDotSlots, kRedDots, kRedDots - 1, Reduce::Mod6, false);
    for (int i = 0; i < kRedDots; ++i) {
        char file[32];
        snprintf(file, sizeof file, "Fola (%d).png", i + 1);
        const eng::Vec2 at = redDotCandidates[redDotSlots[i]];
        redDots[i] = picture(handLayer, file, at.x / sx, at.y / sy, 3);
        redDots[i]->setScale(s);
        redDotDone[i] = 0;
        redDotMarkers[i] = parkedPicture(this, "Touch_3.png", 4);
        redDotMarkers[i]->setScale(s);
    }
}

void BackHandView::fun_set_Injury() {
    fillCandidates(scrapeCandidates, kScrapePoints, kScrapeCandidates);
    drawSlots(scrapeSlots, kScrapes, kScrapes, Reduce::Mask3, false);
    for (int i = 0; i < kScrapes; ++i) {
        char file[32];
        snprintf(file, sizeof file, "Injury %d.png", i + 1);
        const eng::Vec2 at = scrapeCandidates[scrapeSlots[i]];
        scrapes[i] = picture(handLayer, file, at.x / sx, at.y / sy, 3);
        scrapeDone[i] = 0;
        scrapeMarkers[i] = parkedPicture(this, "Touch_3.png", 4);
        scrapeMarkers[i]->setScale(s);
    }
}

// Builds the small cut at fixed places, with nothing drawn at random. The cover lies at depth 4,
// above the cut, germs and blood at 3.
void BackHandView::fun_set_CutWithGerms() {
    smallCut = picture(handLayer, "Cut_Small.png", 386, 390, 3);
    smallCutCover = picture(handLayer, "Cut_Cover_Small.png", 386, 390, 4);
    for (int g = 0; g < kGermGroups; ++g) {
        const GermRow& row = kSmallGerms[g];
        // The first frame is the starting picture, so every row needs at least one frame.
        smallGerms[g] = picture(handLayer, *row.frames.frames.begin(), row.position.x, row.position.y, 3);
        GermDrill::pulse(smallGerms[g], row.frames);
    }
    for (int k = 0; k < kBloodSpots; ++k) {
        const BloodRow& row = kBlood[k];
        bloodSpots[k] = picture(handLayer, row.picture, row.position.x, row.position.y, 3);
        // Scale 0 keeps the spot unseen until its first pause has passed and startHeartbeat's
        // two-second growth begins.
        bloodSpots[k]->setScale(0);
        bloodSpots[k]->setAnchorPoint({0.5f, row.anchorY});
        startHeartbeat(bloodSpots[k], row.firstPause);
    }
    // Both timers are matched to the blood: at 5 s the first spot starts to grow, and at 7 s it
    // reaches full size just as the third one starts. Changing kBlood's pauses means changing
    // these too.
    ZorTimer::ZorScheduleOnce(this, schedule_selector(BackHandView::fun_BloodSound), 5);
    ZorTimer::ZorScheduleOnce(this, schedule_selector(BackHandView::fun_BloodSound_vocal), 7);
    for (int k = 0; k < kBloodSpots; ++k) {
        bloodDone[k] = 0;
        bloodMarkers[k] = parkedPicture(this, "Touch_3.png", 4);
        bloodMarkers[k]->setScale(s / 2);
    }
}

// The blood's beat, repeated forever, each pass opening with the pause.
void BackHandView::startHeartbeat(eng::Sprite* spot, float pause) {
    // After the pause a pass takes 3.4 s: 2 s of growth and seven steps of 0.2 s. With pauses of
    // 5, 5.2 and 7 the spots repeat every 8.4, 8.6 and 10.4 s and so drift apart. Only the first
    // pass grows from 0; later ones start at scale s, where the last step left the spot.
    spot->runAction(ZorRepeatForever::applyRepeatForever(ZorSequence::applySequence(
        ZorDelayTime::applyDelayTime(pause), ZorScaleTo::applyScale(2, s), ZorScaleTo::applyScale(0.2f, s, 1.2f * s),
        ZorScaleTo::applyScale(0.2f, s), ZorScaleTo::applyScale(0.2f, sx, 1.2f * sy),
        ZorScaleTo::applyScale(0.2f, 1.1f * s), ZorDelayTime::applyDelayTime(0.2f),
        ZorScaleTo::applyScale(0.2f, 1.2f * s), ZorScaleTo::applyScale(0.2f, s), nullptr)));
}
