#include "NailPolishSelection.h"

namespace {

// Rows of 1, 2, 3 and 4 brushes, 90 apart sideways and 150 apart downwards.
const ChoiceBoard kPolishes = {
    "NailPolish_polishBrush%d.png",
    {{392, 758},
     {302, 608}, {482, 608},
     {212, 458}, {392, 458}, {572, 458},
     {122, 308}, {302, 308}, {482, 308}, {662, 308}},
    -30,    // rotation
    true,   // logs each picture
    true,   // answers at the tap
    true,   // Back key to the title
    true,   // touch log
};

}  // namespace

NailPolishSelection::NailPolishSelection() : ChoicePopup(kPolishes) {}

NailPolishSelection* NailPolishSelection::create() { return createPopup<NailPolishSelection>(); }

NailPolishSelection* NailPolishSelection::create(eng::Node* host, eng::SEL_SCHEDULE onHidden) {
    NailPolishSelection* popup = create();
    if (popup) popup->setHostCallback(host, onHidden);
    return popup;
}

eng::Scene* NailPolishSelection::scene() { return sceneWith<NailPolishSelection>(); }
