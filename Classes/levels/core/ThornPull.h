// The thorn tool of every level (tweezers, fork remover): where each of the
// five thorns sits in its wound, where the tool closes on it and which way it
// comes out, and how the wound and the thorn stretch with the pull.
#pragma once

#include "ZorDesign.h"
#include "eng/Node.h"
#include "eng/Types.h"

struct ThornRow {
    DesignPoint shadowAnchor;
    float widthDivisor, heightDivisor;  // the thorn picture at (w / a, h / b) of its shadow
    DesignPoint baseOffset;             // the wound, from the thorn's point
    DesignPoint lowerOffset;            // the wound's hidden area the tool's tip finds
    DesignPoint gripOffset;             // where the tool closes, from the thorn's point
    bool pulledUp;                      // else to the right
    DesignPoint pointerOffset;          // the pointing hand that shows the pull, from the thorn
    float pointerRotation;
    DesignPoint pointerSwing;
    DesignPoint carryOffset;  // the thorn once out, from the tool
};

class ThornPull {
public:
    static constexpr int kThorns = 5;
    static const ThornRow kRows[kThorns];

    // A distance in whole points; huge distances stay huge instead of overflowing.
    static int wholeDistance(eng::Vec2 a, eng::Vec2 b);
    // Stretches the wound and the thorn along the pull for a pull of distance
    // whole points; whether the thorn comes out.
    static bool stretch(eng::Node* wound, eng::Node* thorn, bool pulledUp, int distance);
};
