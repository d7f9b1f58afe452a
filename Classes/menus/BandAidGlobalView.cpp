#include "BandAidGlobalView.h"

namespace {

const ChoiceBoard kBandages = {
    "bandage_thumb%d.png",
    {{525, 300}, {525, 400}, {525, 500}, {525, 600}, {525, 700},
     {250, 400}, {250, 500}, {250, 300}, {250, 700}, {250, 600}},
    0,      // rotation
    false,  // logs each picture
    false,  // answers when the layer hides
    false,  // Back key not handled
    false,  // touch log
};

}  // namespace

BandAidGlobalView::BandAidGlobalView() : ChoicePopup(kBandages) {}

BandAidGlobalView* BandAidGlobalView::create() { return createPopup<BandAidGlobalView>(); }

eng::Scene* BandAidGlobalView::scene() { return sceneWith<BandAidGlobalView>(); }
