// One tool of a level as the core's pick-up, drag and put-away machine sees
// it: its number, its tray button and slot, the nodes that fly home with it,
// its hint, and the level's own steps at each end of a touch.
#pragma once

#include <array>
#include <cstddef>

#include "ZorDesign.h"
#include "eng/Sprite.h"

// What the core does for a tool besides the tray, the frame and the hint.
enum ToolTrait : unsigned {
    kFaceStillWhileHeld = 1u << 0,  // the random expressions stop at the pick-up
    kFaceFreeWhenAway = 1u << 1,    // and start again when it is put away
    kHandStillWhileHeld = 1u << 2,  // the hand stops swaying at the pick-up
    kHandFreeWhenAway = 1u << 3,    // and sways again when it is put away
    kStaysInHand = 1u << 4,         // a lifted finger leaves it in hand
    kFrameStaysAway = 1u << 5,      // put away, the frame stays hidden: a pop-up comes next
    kTakenBefore = 1u << 6,         // a tap before took its button and showed its hint
    kButtonBackByLevel = 1u << 7,   // its own steps bring the button back when it may come
};

constexpr int kNodesHome = 3;

// A tool's places as the core uses them, read from the level's row.
struct ToolPlaces {
    int tool;
    eng::Sprite* button;
    std::array<eng::Sprite*, kNodesHome> nodes;
    DesignPoint slot;
    float seconds;
    int hint;
    const char* pickSound;
    unsigned traits;
};

template <class Level>
struct ToolRow {
    using Step = void (Level::*)();
    using Node = eng::Sprite* Level::*;

    int tool = 0;
    Node button = nullptr;  // its tray button, taken at the pick-up and brought back
    std::array<Node, kNodesHome> nodes = {};  // sent home with it
    DesignPoint slot = {};
    float seconds = 0.2f;  // the flight home
    int hint = 0;
    const char* pickSound = nullptr;
    unsigned traits = 0;
    Step showIndication = nullptr;
    Step hideIndication = nullptr;
    Step pickUp = nullptr;   // the level's own part of the pick-up, after the core's
    Step drag = nullptr;
    Step release = nullptr;  // the level's own part of letting go, before it is put away
    Step settle = nullptr;   // the level's own part once it is put away

    ToolPlaces placesIn(Level& level) const {
        ToolPlaces places{tool, button ? level.*button : nullptr, {}, slot, seconds, hint, pickSound, traits};
        for (size_t i = 0; i < nodes.size(); ++i) places.nodes[i] = nodes[i] ? level.*nodes[i] : nullptr;
        return places;
    }
};

template <class Level, size_t N>
const ToolRow<Level>* findTool(const ToolRow<Level> (&tools)[N], int tool) {
    for (const ToolRow<Level>& row : tools)
        if (row.tool == tool) return &row;
    return nullptr;
}
