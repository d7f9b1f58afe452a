// The targets a hand tool treats on a level: each with its done flag and,
// where the level shows them, its pulsing marker.
#pragma once

#include "eng/Sprite.h"

// Whether every one of the flags is set.
inline bool allSet(const int* flags, int count) {
    for (int k = 0; k < count; ++k)
        if (!flags[k]) return false;
    return true;
}

struct TargetSet {
    eng::Sprite* const* targets = nullptr;
    eng::Sprite* const* markers = nullptr;  // null: the level shows none
    int* done = nullptr;
    int count = 0;

    bool allDone() const { return allSet(done, count); }
};
