// The targets a hand tool treats on a level: each with its done flag and,
// where the level shows them, its pulsing marker.
#pragma once

#include "eng/Sprite.h"

struct TargetSet {
    eng::Sprite* const* targets = nullptr;
    eng::Sprite* const* markers = nullptr;  // null: the level shows none
    int* done = nullptr;
    int count = 0;

    bool allDone() const {
        for (int k = 0; k < count; ++k)
            if (!done[k]) return false;
        return true;
    }
};
