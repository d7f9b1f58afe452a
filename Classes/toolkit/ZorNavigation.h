// Showing scenes: with one of the numbered transitions, at once, or on the
// director's stack.
//
// One navigation per scene: a press that leads to another scene (next,
// previous, delete, home, menu, play, back buttons) first calls
// beginNavigation(); the first press of the scene on screen goes ahead, and
// every later one, until another scene is on screen, is ignored. The Back key
// follows the same rule in the engine's key dispatch.
#pragma once

#include "ZorTransition.h"

namespace eng {
class Scene;
}

class ZorNavigation {
public:
    // kind outside 0..33: nothing happens and the scene is dropped.
    static void presentView(eng::Scene* scene, int kind, float duration);
    static void presentView(eng::Scene* scene);  // at once

    static void pushView(eng::Scene* scene);
    static void popView();
    static void popToRootView();

    // True for the first navigation press of the scene on screen; false, with
    // a log line, for every later one: the caller then does nothing at all.
    static bool beginNavigation();

    // Ends the app, but only from a settled scene: during a transition, or
    // with a scene change pending, it logs and does nothing.
    static void end();
    static void pause();
    static void resume();

    // Name of a kind ("page turn, forwards"); "unknown" outside 0..33.
    static const char* transitionName(int kind);
    // Whether the kind has its own transition yet; the others show the scene at once.
    static bool isTransitionAvailable(int kind);
};
