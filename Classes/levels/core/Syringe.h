// The syringe of the back of the hand and the palm: a body and the parts that
// ride on it at fixed offsets (the needle's hit area, the fluid and its top,
// the plunger and its hit area).
#pragma once

#include "ZorDesign.h"
#include "eng/Sprite.h"

struct SyringeParts {
    eng::Sprite* body;
    eng::Sprite* needleArea;
    eng::Sprite* fluidTop;
    eng::Sprite* fluid;
    eng::Sprite* plunger;
    eng::Sprite* plungerArea;
};

class Syringe {
public:
    // Every part stopped and at its offset around the body's point.
    static void placeAround(const SyringeParts& parts, eng::Vec2 body);
    // Every part to its place around the tray slot, then hidden and parked.
    static void sendHome(const SyringeParts& parts, DesignPoint slot, float seconds);
};
