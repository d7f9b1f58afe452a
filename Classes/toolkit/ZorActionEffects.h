// Canned entry, exit, pop, shake and squash effects. Each reads the window
// size when it is called, builds one action and runs it on the node beside
// the actions already running. Any other effect number does nothing.
#pragma once

#include "eng/Menu.h"
#include "eng/MenuItem.h"
#include "eng/Node.h"

enum ActionEffects : int {
    ActionEffectEnterFromAbove = 0,
    ActionEffectEnterFromBelow = 1,
    ActionEffectEnterFromLeft = 2,
    ActionEffectEnterFromRight = 3,
    ActionEffectLeaveUpwards = 4,
    ActionEffectLeaveDownwards = 5,
    ActionEffectLeaveToTheLeft = 6,
    ActionEffectLeaveToTheRight = 7,
    ActionEffectPop = 8,
    ActionEffectShake = 9,    // 16 steps of 0.03 s; the duration is not used
    ActionEffectSquash = 10,  // the delay is not used
    ActionEffectCount = 11
};

class ZorActionEffects {
public:
    static void ZorEntryAction(eng::Node* node, float duration, float delay, int effect);
    static void ZorEntryAction(eng::Node* node, float duration, int effect);  // no delay
    static void ZorEntryAction(eng::Node* node, int effect);                  // no duration, no delay

    static void ZorEntryAction(eng::MenuItem* item, float duration, float delay, int effect);
    static void ZorEntryAction(eng::MenuItem* item, float duration, int effect);
    static void ZorEntryAction(eng::MenuItem* item, int effect);

    static void ZorEntryAction(eng::Menu* menu, float duration, float delay, int effect);
    static void ZorEntryAction(eng::Menu* menu, float duration, int effect);
    static void ZorEntryAction(eng::Menu* menu, int effect);
};
