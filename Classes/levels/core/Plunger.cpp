/*
 * Turns the finger's height into the syringe's fill. A counted move places the push area, the
 * plunger and head follow at fixed distances, and the gap between head and fluid sets the fluid's
 * y scale. That scale is also the stored state: the next move reads it to decide whether it counts
 * and whether the syringe is full or empty.
 */
#include "Plunger.h"

#include <algorithm>

#include "TreatmentLevel.h"
#include "ZorDesign.h"
#include "ZorSound.h"
#include "eng/Log.h"

namespace {

constexpr float kPlungerBelowArea = 104;  // the plunger under its push area
constexpr float kHeadBelowPlunger = 15;
// At a design scale of 1, a gap of 50 gives 0.9; drawing up is full from a gap of 64 (1.152),
// pushing down is empty from a gap of 8 (0.144).
constexpr float kFluidPerPoint = 0.018f;  // the fluid's y scale per point of gap to the head

// Drawn up: the syringe is full at this y scale, shown a little fuller.
constexpr float kFullAt = 1.15f, kFullScale = 1.2f;
constexpr int kWidestGap = 95;
constexpr float kFluidWidens = 0.0055f, kHeadWidens = 0.0035f;
constexpr float kDotShrinks = 0.9f;

// Pushed down: the syringe is empty at this y scale.
constexpr float kEmptyAt = 0.15f, kPushesWhileAbove = 0.12f, kFollowsWhileAbove = 0.1f;
constexpr int kNarrowestGap = 4;
constexpr float kNarrows = 0.95f, kNarrowestHead = 0.7f;

void setScale(eng::Node* node, float x, float y) {
    node->setScaleX(x);
    node->setScaleY(y);
}

}  // namespace

bool Plunger::move(TreatmentLevel& level, const PlungerRow& row, const PlungerParts& parts,
                   const PlungerState& state, eng::Sprite* dot) {
    const eng::Vec2 touch = level.touchPoint;
    bool done = false;
    if (counts(row, parts, state, touch)) {
        playSound(level, state);
        done = row.drawnUp ? drawUp(row, parts, touch, dot) : pushDown(row, parts, touch);
    }
    *state.last = touch;
    // Reached by uncounted moves as well, so moving back and then onward again is measured from
    // the turning point.
    level.lastPlungerTick = level.dragTicks;
    return done;
}

bool Plunger::counts(const PlungerRow& row, const PlungerParts& parts, const PlungerState& state, eng::Vec2 touch) {
    // Flips the sign so that onward is positive both ways: from y 100 to 110 is +10 when drawn up
    // and -10 when pushed down.
    const float onward = row.drawnUp ? 1.0f : -1.0f;
    const float fromStart = onward * (touch.y - state.start->y);
    const float fromLast = onward * (touch.y - state.last->y);
    if (fromStart <= 0 || fromLast < 0 || (fromLast == 0 && !row.evenCounts)) return false;
    const float fill = parts.fluid->getScaleY();
    return row.drawnUp ? fill <= kFullScale * ZorDesign::scaleY() : fill > kPushesWhileAbove;
}

void Plunger::playSound(TreatmentLevel& level, const PlungerState& state) {
    if (!*state.soundStarted) {
        level.injectionSoundId = ZorSound::playEffect("backhand_injection.m4a");
        *state.soundStarted = 1;
    }
    if (level.injectionSoundPaused) {
        // A spent sound stays paused, yet the flag below is still cleared.
        if (!state.soundSpent || !*state.soundSpent) ZorSound::resumeEffect(level.injectionSoundId);
        level.injectionSoundPaused = 0;
    }
}

void Plunger::rideOnPushArea(const PlungerParts& parts) {
    const float sy = ZorDesign::scaleY();
    // Runs after the push area is placed, and the plunger goes before the head, since each is
    // measured from the one above it.
    parts.plunger->setPositionY(parts.pushArea->getPositionY() - kPlungerBelowArea * sy);
    parts.head->setPositionY(parts.plunger->getPositionY() - kHeadBelowPlunger * sy);
}

bool Plunger::drawUp(const PlungerRow& row, const PlungerParts& parts, eng::Vec2 touch, eng::Sprite* dot) {
    const float sx = ZorDesign::scaleX(), sy = ZorDesign::scaleY();
    eng::Sprite* fluid = parts.fluid;
    eng::Sprite* head = parts.head;
    parts.pushArea->setPositionY(touch.y);
    const float top = fluid->getPositionY() + row.reach * sy;
    if (parts.pushArea->getPositionY() > top) {
        parts.pushArea->setPositionY(top);
        // At a design scale of 1 this also makes the filling test below fail, so the full size
        // stands and is not recomputed from the gap.
        setScale(fluid, sx, kFullScale * sy);
        setScale(head, sx, sy);
    }
    rideOnPushArea(parts);
    if (fluid->getScaleX() < 1) fluid->setScaleX(fluid->getScaleX() + kFluidWidens);
    if (head->getScaleX() < 1) head->setScaleX(head->getScaleX() + kHeadWidens);

    const bool filling = fluid->getScaleY() < kFullAt;
    // Cut to whole points, so the fill grows in steps.
    const int gap = int(head->getPositionY() - fluid->getPositionY());
    if (filling && gap <= kWidestGap) {
        fluid->setScaleY(sy * float(gap) * kFluidPerPoint);
        if (dot && dot->getScaleX() > 0) dot->setScale(dot->getScaleX() * kDotShrinks);
    } else {
        setScale(fluid, sx, kFullScale * sy);
        setScale(head, sx, sy);
    }
    if (filling) eng::log("orange = %f", fluid->getScaleY());
    return fluid->getScaleY() >= kFullAt;
}

bool Plunger::pushDown(const PlungerRow& row, const PlungerParts& parts, eng::Vec2 touch) {
    const float sx = ZorDesign::scaleX(), sy = ZorDesign::scaleY();
    eng::Sprite* fluid = parts.fluid;
    eng::Sprite* head = parts.head;
    // The lower limit keeps a fast swipe from taking the push area more than the row's reach below
    // the fluid.
    parts.pushArea->setPositionY(std::max(touch.y, fluid->getPositionY() - row.reach * sy));
    rideOnPushArea(parts);
    if (fluid->getScaleY() > kFollowsWhileAbove) {
        const int gap = int(head->getPositionY() - fluid->getPositionY());
        if (gap > kNarrowestGap) {
            fluid->setScaleY(sy * float(gap) * kFluidPerPoint);
            // At a design scale of 1, the head goes from 1 to about 0.698 in seven moves, and both
            // widths then stay.
            if (head->getScaleX() > kNarrowestHead * sx) {
                head->setScaleX(head->getScaleX() * kNarrows);
                fluid->setScaleX(fluid->getScaleX() * kNarrows);
            }
        } else {
            // Scale 0 fails the test above on later moves, so an emptied fluid is not stretched
            // again.
            fluid->setScale(0);
        }
    }
    return fluid->getScaleY() <= kEmptyAt;
}
