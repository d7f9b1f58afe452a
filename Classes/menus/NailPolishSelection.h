// The nail polishes: ten brushes in a triangle, opened by the nail
// decoration. The flag rises at the tap; the host's call-back runs once on the
// frame after the board has folded away, and the host clears the flag after
// reading Bandaid_Color_Tag. The Back key leads to the title.
#pragma once

#include "ChoicePopup.h"

class NailPolishSelection : public ChoicePopup {
public:
    static NailPolishSelection* create();
    // onHidden is a member of host, scheduled on it once the layer hides.
    static NailPolishSelection* create(eng::Node* host, eng::SEL_SCHEDULE onHidden);
    static eng::Scene* scene();

private:
    friend class ChoicePopup;
    NailPolishSelection();
};
