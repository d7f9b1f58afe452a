// Showing scenes: with one of the numbered transitions, at once, or on the
// director's stack.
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

    static void end();
    static void pause();
    static void resume();

    // Name of a kind ("page turn, forwards"); "unknown" outside 0..33.
    static const char* transitionName(int kind);
    // Whether the kind has its own transition yet; the others show the scene at once.
    static bool isTransitionAvailable(int kind);
};
