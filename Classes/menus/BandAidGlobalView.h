// The bandage colours: ten plasters the back-of-hand level offers when the
// bandage reaches the wound. The level polls bandaidSelectionCheck every
// frame; it rises when the board has folded away, 1.3 s after a tap or the
// close button, with the chosen tag (1001 when closed without a choice).
#pragma once

#include "ChoicePopup.h"

class BandAidGlobalView : public ChoicePopup {
public:
    static BandAidGlobalView* create();
    static eng::Scene* scene();

private:
    friend class ChoicePopup;
    BandAidGlobalView();
};
