// The three treatment levels for tests that play each of them in turn: a
// level started fresh on a fixed layout, and one finger's touch a frame at a
// time.
#pragma once

#include "TreatmentLevel.h"
#include "eng/Types.h"

namespace hc {

enum class Level { BackHand, Palm, Nails };
constexpr Level kTreatmentLevels[] = {Level::BackHand, Level::Palm, Level::Nails};

const char* levelName(Level level);

// A fresh level on random seed 7, its tray landed and its sounds so far taken.
TreatmentLevel* startLevel(Level which);

// A touch of the finger, then one frame.
void fingerDownStep(eng::Vec2 p, int finger = 0);
void fingerMoveStep(eng::Vec2 p, int finger = 0);
void fingerUpStep(eng::Vec2 p, int finger = 0);

}  // namespace hc
