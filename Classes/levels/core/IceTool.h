// The ice on a level's swellings: it follows the finger, and each swelling it
// touches is cooled: the ice spins, the swelling goes, and so does its marker.
// The level answers each cooled swelling with its own face and voice.
#pragma once

#include <vector>

#include "TargetSet.h"
#include "eng/Sprite.h"

struct IceRow {
    eng::Sprite* tool = nullptr;
    eng::Sprite* touchArea = nullptr;
    TargetSet swellings;
    bool everyTouched = false;  // every swelling it touches on one move, or only the first
    bool fades = false;  // the swelling fades out, or it shrinks away
};

class IceTool {
public:
    // The ice at the finger; the swellings it cooled on this move.
    static std::vector<int> follow(const IceRow& row, eng::Vec2 at);

private:
    static void cool(const IceRow& row, int k);
};
