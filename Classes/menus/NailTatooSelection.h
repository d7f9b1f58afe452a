// The tattoos: twelve pictures in three rows, opened by the nail decoration.
// The same protocol as the polishes: the flag rises at the tap, the host's
// call-back runs once after the board has folded away, the Back key leads to
// the title.
#pragma once

#include "ChoicePopup.h"

class NailTatooSelection : public ChoicePopup {
public:
    static NailTatooSelection* create();
    // onHidden is a member of host, scheduled on it once the layer hides.
    static NailTatooSelection* create(eng::Node* host, eng::SEL_SCHEDULE onHidden);
    static eng::Scene* scene();

private:
    friend class ChoicePopup;
    NailTatooSelection();
};
