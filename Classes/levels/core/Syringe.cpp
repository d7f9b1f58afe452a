/*
 * Walks one table of parts and offsets both to place the syringe and to send it home, so its shape
 * is the same in both.
 */
#include "Syringe.h"

#include "TreatmentLevel.h"

namespace {

struct PartRow {
    eng::Sprite* SyringeParts::*part;
    DesignPoint offset;  // from the body
};

const PartRow kParts[] = {
    {&SyringeParts::body, {0, 0}},      {&SyringeParts::needleArea, {0, -90}}, {&SyringeParts::fluidTop, {0, -52}},
    {&SyringeParts::fluid, {0, -49}},   {&SyringeParts::plunger, {0, -34}},    {&SyringeParts::plungerArea, {0, 70}},
};

}  // namespace

void Syringe::placeAround(const SyringeParts& parts, eng::Vec2 body) {
    for (const PartRow& row : kParts) {
        eng::Sprite* part = parts.*row.part;
        // Ends a flight home still under way, which would hide and park the part.
        part->stopAllActions();
        part->setPosition(body + ZorDesign::toPoints(row.offset));
    }
}

void Syringe::sendHome(const SyringeParts& parts, DesignPoint slot, float seconds) {
    // For slot (100, 200) the needle area flies to (100, 110).
    for (const PartRow& row : kParts)
        TreatmentLevel::sendHome(parts.*row.part, {slot.x + row.offset.x, slot.y + row.offset.y}, seconds);
}
