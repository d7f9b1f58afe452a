// The spray of every level: the can and its two mists, which ride at fixed
// offsets from the can; the front mist is the one that treats.
#pragma once

#include "ZorDesign.h"
#include "eng/Sprite.h"

struct SprayParts {
    eng::Sprite* can;
    eng::Sprite* mist1;
    eng::Sprite* mist2;
};

class SprayCan {
public:
    // The mists at their offsets from the can's point.
    static void placeMists(const SprayParts& parts, eng::Vec2 can);
    // The can and its mists home to the tray slot, then hidden and parked.
    static void sendHome(const SprayParts& parts, DesignPoint slot, float seconds);
};
