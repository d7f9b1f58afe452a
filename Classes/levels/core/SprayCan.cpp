/*
 * Keeps both mists at the same design offsets from the can, whether they follow it or fly home
 * with it.
 */
#include "SprayCan.h"

#include "TreatmentLevel.h"

namespace {

constexpr DesignPoint kMist1Offset = {104, 109};
constexpr DesignPoint kMist2Offset = {130, 110};

}  // namespace

void SprayCan::placeMists(const SprayParts& parts, eng::Vec2 can) {
    parts.mist1->setPosition(can + ZorDesign::toPoints(kMist1Offset));
    parts.mist2->setPosition(can + ZorDesign::toPoints(kMist2Offset));
}

void SprayCan::sendHome(const SprayParts& parts, DesignPoint slot, float seconds) {
    TreatmentLevel::sendHome(parts.can, slot, seconds);
    // Added in design units, before conversion to points: slot (100, 200) sends this mist to (230,
    // 310).
    TreatmentLevel::sendHome(parts.mist2, {slot.x + kMist2Offset.x, slot.y + kMist2Offset.y}, seconds);
    TreatmentLevel::sendHome(parts.mist1, {slot.x + kMist1Offset.x, slot.y + kMist1Offset.y}, seconds);
}
