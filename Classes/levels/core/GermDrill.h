// The drill of every level and the germs it takes away: the germs' endless
// frames, the drill button's fly-in and hop, the drill with the area at its
// bit following the finger, each drilled move fading a germ until it bursts,
// and whether every germ is gone.
#pragma once

#include <initializer_list>

#include "ZorDesign.h"
#include "eng/Sprite.h"
#include "eng/Types.h"

// A germ's endless frames and the time of each frame.
struct GermFrames {
    std::initializer_list<const char*> frames;
    float delay;
};

// A level's drill numbers.
struct DrillRow {
    DesignPoint bitOffset;       // the bit's area from the drill, or from the finger (bitAtFinger)
    bool bitAtFinger;            // the area sits at the finger in its own parent's space
    const char* burstSound;      // played when a germ bursts; none if null
    bool burstParksAfterFrames;  // the burst waits 0.3 s after its frames; else from its start
    const eng::Color3B* tints;   // the burst's colour by germ
};

// The drill and the germs a level binds to the tool.
struct DrillParts {
    eng::Sprite* drill;
    eng::Sprite* bit;
    eng::Sprite* burst;
    eng::Sprite* const* germs;
    int* gone;  // by germ: 1 once it burst
    int count;
};

// What a drilled move did: the germ worked (-1: none) and whether it burst.
struct DrillHit {
    int germ = -1;
    bool burst = false;
};

class GermDrill {
public:
    // The small germs of the palm's and the nails' fingernail.
    static const GermFrames kNailGerms[3];
    static const eng::Color3B kBurstTints[4];

    static void pulse(eng::Sprite* germ, const GermFrames& frames);
    // Flies in to the slot after the delay and hops there once landed: a hop
    // started earlier would shift the landing spot by its height.
    static void flyIn(eng::Sprite* button, float delay, eng::Vec2 slot, float hopHeight);
    static eng::Action* hop(float height);

    // The drill at the finger; the first germ under its bit that is still
    // there fades by one step, or bursts once faded.
    static DrillHit move(const DrillParts& parts, const DrillRow& row, eng::Vec2 finger);
    static bool allGone(const DrillParts& parts) { return allGone(parts.gone, parts.count); }
    static bool allGone(const int* gone, int count);
    // True on the first call that finds every germ gone: sets praised and
    // stops the germs' loop.
    static bool allGoneFirstTime(const DrillParts& parts, int& praised, unsigned germsLoop);

private:
    static void burst(const DrillParts& parts, const DrillRow& row, int germ);
};
