// The spin a pressed overlay or navigation button shows: it turns while
// flattening to a line, then springs back to size with three small hops and
// ends upright.
#pragma once

#include "eng/Action.h"

class PressSpin {
public:
    static eng::FiniteTimeAction* create(float turn, float targetScale, float delay = 0);
};
