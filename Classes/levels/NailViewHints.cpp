// The fourteen hint pictures, one per tool, and the markers that pulse on the
// scrapes and thorns still untreated.
#include "NailView.h"
#include "ZorActions.h"

namespace {

// In design units and shared by every hint, so two hints unrolled together would cover each other.
constexpr DesignPoint kHintAt = {105, 380};

struct HintRow {
    const char* picture;
    int z;
};
// A hint number is its row index plus one: fun_hint(10) unrolls the Xray picture, the one row at z
// 50 instead of 4. Fewer rows than kHints would leave null picture names.
constexpr HintRow kHintRows[NailView::kHints] = {
    {"Hint_NailView_Shower.png", 4},      {"Hint_NailView_Towel.png", 4},    {"Hint_NailView_Injection.png", 4},
    {"Hint_NailView_WaterShower.png", 4}, {"Hint_NailView_Dryer.png", 4},    {"Hint_NailView_Drilll.png", 4},
    {"Hint_NailView_Spray.png", 4},       {"Hint_NailView_Cutter.png", 4},   {"Hint_NailView_Ice.png", 4},
    {"Hint_NailView_Xray.png", 50},       {"NailView_Hint_ForkRemover.png", 4}, {"NailView_Hint_Cotton.png", 4},
    {"NailView_Hint_Tube.png", 4},        {"NailView_Hint_Plaster.png", 4},
};

// Unrolls (or rolls up) with a little swing and three hops.
eng::FiniteTimeAction* hintRoll(float endScaleX, float endScaleY) {
    const float sx = ZorDesign::scaleX(), sy = ZorDesign::scaleY();
    // Half a second in all: 0.3 s to a full-width strip of 5 percent height, then 0.2 s to the end
    // scale. The rotation of zero duration sets the picture upright at the end. An end scale of
    // (0, 0) folds it away.
    return ZorSequence::applySequence(
        ZorSpawn::applySpawn(eng::RotateTo::create(0.3f, -10), ZorScaleTo::applyScale(0.3f, sx, 0.05f * sy), nullptr),
        ZorSpawn::applySpawn(ZorEaseBackOut::applyAction(ZorScaleTo::applyScale(0.2f, endScaleX, endScaleY)),
                             eng::JumpBy::create(0.2f, {0, 0}, 10, 3), eng::RotateTo::create(0.2f, 10), nullptr),
        eng::RotateTo::create(0, 0), nullptr);
}

// Each call builds a new action, so every marker runs its own. One beat takes 0.4 s, between 90
// and 100 percent of the mean scale.
eng::Action* markerPulse() {
    const float s = ZorDesign::meanScale();
    return ZorRepeatForever::applyRepeatForever(ZorSequence::applySequence(
        ZorScaleTo::applyScale(0.2f, 0.9f * s), ZorScaleTo::applyScale(0.2f, s), nullptr));
}

}  // namespace

void NailView::fun_Set_Hint() {
    for (int n = 0; n < kHints; ++n) {
        hints[n] = addPictureAt(this, kHintRows[n].picture, kHintRows[n].z, kHintAt);
        hints[n]->setScaleX(axesX());
        // Zero height keeps the hint unseen while its visible flag stays on; hintRoll opens it
        // later.
        hints[n]->setScaleY(0);
        // The top edge stays fixed, so the picture unrolls downwards.
        hints[n]->setAnchorPoint({0.5f, 1});
    }
}

void NailView::fun_hint(int n) {
    // Hints count from 1; 0 or 15 is ignored here and in fun_Hide_hint.
    if (n < 1 || n > kHints) return;
    hints[n - 1]->stopAllActions();
    hints[n - 1]->runAction(hintRoll(axesX(), axesY()));
}

void NailView::fun_Hide_hint(int n) {
    if (n < 1 || n > kHints) return;
    // Ends an unroll still in progress, which would otherwise go on writing the scale against the
    // roll-up.
    hints[n - 1]->stopAllActions();
    hints[n - 1]->runAction(hintRoll(0, 0));
}

// The markers lie on the level but take the scrape's place in the hand layer.
void NailView::fun_Injury_Indication_Visible() {
    for (int k = 0; k < kScrapes; ++k) {
        // A treated scrape gets no new pulse, but a marker already on it is not taken away here.
        if (sprayDone[k]) continue;
        sprayMarkers[k]->stopAllActions();
        // The numbers are copied between two parents, so the marker sits on its scrape only while
        // the hand layer is neither moved nor scaled against the level.
        sprayMarkers[k]->setPosition(sprayScrapes[k]->getPosition());
        sprayMarkers[k]->runAction(markerPulse());
    }
}

void NailView::fun_Injury_indication_Hide() {
    // Parks every marker, whether its scrape is treated or not, so it needs no look at sprayDone.
    for (eng::Sprite* marker : sprayMarkers) {
        marker->stopAllActions();
        park(marker);
    }
}

void NailView::fun_Fork_Indication_Visible() {
    for (int i = 0; i < kThorns; ++i) {
        if (thornDone[i]) continue;
        // Showing twice without a hide would otherwise stack two endless pulses on one marker.
        thornMarkers[i]->stopAllActions();
        thornMarkers[i]->setPosition(thorns[i]->getPosition());
        thornMarkers[i]->runAction(markerPulse());
    }
}

void NailView::fun_Fork_indication_Hide() {
    for (eng::Sprite* marker : thornMarkers) {
        marker->stopAllActions();
        park(marker);
    }
}
