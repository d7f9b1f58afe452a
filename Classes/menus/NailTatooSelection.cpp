#include "NailTatooSelection.h"

namespace {

const ChoiceBoard kTattoos = {
    "NailTatoo_thumb%d.png",
    {{150, 700}, {300, 700}, {450, 700}, {600, 700},
     {150, 500}, {300, 500}, {450, 500}, {600, 500},
     {150, 300}, {300, 300}, {450, 300}, {600, 300}},
    0,      // rotation
    false,  // logs each picture
    true,   // answers at the tap
    true,   // Back key to the title
    true,   // touch log
};

}  // namespace

NailTatooSelection::NailTatooSelection() : ChoicePopup(kTattoos) {}

NailTatooSelection* NailTatooSelection::create() { return createPopup<NailTatooSelection>(); }

NailTatooSelection* NailTatooSelection::create(eng::Node* host, eng::SEL_SCHEDULE onHidden) {
    NailTatooSelection* popup = create();
    if (popup) popup->setHostCallback(host, onHidden);
    return popup;
}

eng::Scene* NailTatooSelection::scene() { return sceneWith<NailTatooSelection>(); }
