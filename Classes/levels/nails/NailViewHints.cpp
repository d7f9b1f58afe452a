// The fourteen hint pictures, one per tool, and the markers that pulse on the
// scrapes and thorns still untreated.
#include "NailView.h"
#include "ZorActions.h"

namespace {

constexpr DesignPoint kHintAt = {105, 380};

// The array is sized by kHints, not by its rows: an extra row fails to compile, but a missing one
// leaves a zeroed entry at the end that fun_Set_Hint still passes on.
constexpr HintRow kHintRows[NailView::kHints] = {
    {"Hint_NailView_Shower.png", 4},      {"Hint_NailView_Towel.png", 4},    {"Hint_NailView_Injection.png", 4},
    {"Hint_NailView_WaterShower.png", 4}, {"Hint_NailView_Dryer.png", 4},    {"Hint_NailView_Drilll.png", 4},
    {"Hint_NailView_Spray.png", 4},       {"Hint_NailView_Cutter.png", 4},   {"Hint_NailView_Ice.png", 4},
    {"Hint_NailView_Xray.png", 50},       {"NailView_Hint_ForkRemover.png", 4}, {"NailView_Hint_Cotton.png", 4},
    {"NailView_Hint_Tube.png", 4},        {"NailView_Hint_Plaster.png", 4},
};

// One cycle lasts 0.4 seconds: down to 90 percent of the mean scale, then back to it. It ends at
// the scale the markers were built with, so the loop closes without a jump.
eng::Action* markerPulse() {
    const float s = ZorDesign::meanScale();
    return ZorRepeatForever::applyRepeatForever(ZorSequence::applySequence(
        ZorScaleTo::applyScale(0.2f, 0.9f * s), ZorScaleTo::applyScale(0.2f, s), nullptr));
}

}  // namespace

void NailView::fun_Set_Hint() { addHints(kHintRows, kHints, kHintAt); }

// The markers lie on the level but take the scrape's place in the hand layer.
void NailView::fun_Injury_Indication_Visible() {
    for (int k = 0; k < kScrapes; ++k) {
        // A treated scrape's marker is skipped, not hidden, so one that is already showing stays
        // until fun_Injury_indication_Hide runs.
        if (sprayDone[k]) continue;
        // Stopping first keeps a second call from stacking two pulses on one marker.
        sprayMarkers[k]->stopAllActions();
        sprayMarkers[k]->setPosition(sprayScrapes[k]->getPosition());
        sprayMarkers[k]->runAction(markerPulse());
    }
}

void NailView::fun_Injury_indication_Hide() {
    for (eng::Sprite* marker : sprayMarkers) {
        marker->stopAllActions();
        park(marker);
    }
}

void NailView::fun_Fork_Indication_Visible() {
    for (int i = 0; i < kThorns; ++i) {
        if (thornDone[i]) continue;
        thornMarkers[i]->stopAllActions();
        // Thorn and marker are both children of the hand layer, so the copied position needs no
        // conversion.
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
