// The round back button of the patient choice and the share screen.
#pragma once

#include "eng/Action.h"

class BackButtonMotion {
public:
    // Pops in, stays 2 s, pops out (run forever by the screens).
    static eng::FiniteTimeAction* pulse();
    // Shrinks away with a half turn.
    static eng::FiniteTimeAction* leave();
};
