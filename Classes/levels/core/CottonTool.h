// A cotton (or tissue) on a level's blood spots: it follows the finger, rubs
// the spot under it with the rub sound on, and after enough rubs the spot is
// clean: the cotton shows the blood, the spot shrinks away and its marker goes.
// The level answers a clean spot with its own face, voice and praise.
#pragma once

#include "TargetSet.h"
#include "eng/Sprite.h"

struct CottonRow {
    eng::Sprite* tool = nullptr;
    eng::Sprite* touchArea = nullptr;
    TargetSet spots;
    int* rubs = nullptr;  // a count a spot; null with no rubs to clean
    int rubsToClean = 0;  // rubs on a spot before it is clean; 0: the first touch cleans it
    bool areaTouches = false;  // the touch area meets the spot, or the cotton itself
    const char* rubSound = nullptr;  // null: silent
    bool soundLoops = false;
    bool quietWhenClean = false;  // the rub sound stops when a spot is clean
    const char* bloodied = nullptr;  // the cotton's picture with blood on it
    bool bloodiedWhileRubbing = false;
    int* soundOn = nullptr;
    unsigned* soundId = nullptr;
};

class CottonTool {
public:
    // The cotton at the finger; the spot it cleaned on this move, or -1.
    static int rub(const CottonRow& row, eng::Vec2 at);
    static void stopRubSound(const CottonRow& row);

private:
    static void clean(const CottonRow& row, int k);
};
