// The syringe's plunger in every level: drawn up, the syringe fills from the
// red dot under it; pushed down, it empties into the finger. A move counts
// only onward from where the plunger was touched and from the last move; the
// plunger sound starts with the first counted move, a sound the drag clock
// paused at rest goes on with the next, and each move tells the drag clock
// the plunger moved.
#pragma once

#include "eng/Sprite.h"
#include "eng/Types.h"

class TreatmentLevel;

// A level's plunger numbers.
struct PlungerRow {
    bool drawnUp;     // else pushed down
    bool evenCounts;  // a move level with the last one counts too
    float reach;      // how far the push area may get from the fluid's foot
};

// The syringe parts the plunger moves.
struct PlungerParts {
    eng::Sprite* pushArea;
    eng::Sprite* plunger;
    eng::Sprite* head;   // rides under the plunger
    eng::Sprite* fluid;  // grows or shrinks with the gap to the head
};

// The level's own members the plunger works on.
struct PlungerState {
    eng::Vec2* start;
    eng::Vec2* last;
    int* soundStarted;
    const int* soundSpent;  // once set, a paused sound stays paused; none if null
};

class Plunger {
public:
    // The back of the hand and the palm draw it up; the nails push it down.
    static constexpr PlungerRow kDrawnUp = {true, false, 200};
    static constexpr PlungerRow kPushedDown = {false, true, 165};

    // One move of the finger; true when it fills (or empties) the syringe.
    // The dot drawn from shrinks with the fill; none if null.
    static bool move(TreatmentLevel& level, const PlungerRow& row, const PlungerParts& parts,
                     const PlungerState& state, eng::Sprite* dot = nullptr);

private:
    static bool counts(const PlungerRow& row, const PlungerParts& parts, const PlungerState& state, eng::Vec2 touch);
    static void playSound(TreatmentLevel& level, const PlungerState& state);
    static bool drawUp(const PlungerRow& row, const PlungerParts& parts, eng::Vec2 touch, eng::Sprite* dot);
    static bool pushDown(const PlungerRow& row, const PlungerParts& parts, eng::Vec2 touch);
    static void rideOnPushArea(const PlungerParts& parts);
};
