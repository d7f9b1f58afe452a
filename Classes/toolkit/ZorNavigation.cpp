#include "ZorNavigation.h"

#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "eng/TransitionPageTurn.h"

namespace {

using BuildTransition = eng::Scene* (*)(float duration, eng::Scene* incoming);

eng::Scene* pageTurnForwards(float duration, eng::Scene* incoming) {
    return eng::TransitionPageTurn::create(duration, incoming, false);
}

struct TransitionKind {
    ZorTransition kind;
    const char* name;
    BuildTransition build;  // null: not built yet
};

constexpr TransitionKind kTransitions[ZorTransitionCount] = {
    {ZorTransitionCrossFade, "cross-fade", nullptr},
    {ZorTransitionFade, "fade through the default colour", nullptr},
    {ZorTransitionFadeTilesBottomLeft, "tiles fade out to bottom-left", nullptr},
    {ZorTransitionFadeRowsDown, "rows fade out downwards", nullptr},
    {ZorTransitionFadeTilesTopRight, "tiles fade out to top-right", nullptr},
    {ZorTransitionFadeRowsUp, "rows fade out upwards", nullptr},
    {ZorTransitionFlipAngular, "flip angular", nullptr},
    {ZorTransitionFlipX, "flip around X", nullptr},
    {ZorTransitionFlipY, "flip around Y", nullptr},
    {ZorTransitionJumpZoom, "jump and zoom", nullptr},
    {ZorTransitionMoveInBottom, "move in from the bottom", nullptr},
    {ZorTransitionMoveInLeft, "move in from the left", nullptr},
    {ZorTransitionMoveInRight, "move in from the right", nullptr},
    {ZorTransitionMoveInTop, "move in from the top", nullptr},
    {ZorTransitionPageTurnForwards, "page turn, forwards", pageTurnForwards},
    {ZorTransitionProgress, "progress", nullptr},
    {ZorTransitionProgressHorizontal, "progress horizontal", nullptr},
    {ZorTransitionProgressInOut, "progress in-out", nullptr},
    {ZorTransitionProgressOutIn, "progress out-in", nullptr},
    {ZorTransitionProgressRadialAnticlockwise, "progress radial anticlockwise", nullptr},
    {ZorTransitionProgressRadialClockwise, "progress radial clockwise", nullptr},
    {ZorTransitionProgressVertical, "progress vertical", nullptr},
    {ZorTransitionRotoZoom, "roto-zoom", nullptr},
    {ZorTransitionShrinkGrow, "shrink and grow", nullptr},
    {ZorTransitionSlideInBottom, "slide in from the bottom", nullptr},
    {ZorTransitionSlideInLeft, "slide in from the left", nullptr},
    {ZorTransitionSlideInRight, "slide in from the right", nullptr},
    {ZorTransitionSlideInTop, "slide in from the top", nullptr},
    {ZorTransitionSplitColumns, "split columns", nullptr},
    {ZorTransitionSplitRows, "split rows", nullptr},
    {ZorTransitionTurnOffTiles, "turn off tiles", nullptr},
    {ZorTransitionZoomFlipAngular, "zoom and flip angular", nullptr},
    {ZorTransitionZoomFlipX, "zoom and flip around X", nullptr},
    {ZorTransitionZoomFlipY, "zoom and flip around Y", nullptr},
};

constexpr bool tableFollowsKindOrder() {
    for (int i = 0; i < ZorTransitionCount; ++i)
        if (kTransitions[i].kind != i) return false;
    return true;
}
static_assert(tableFollowsKindOrder(), "each row of kTransitions sits at its kind's index");

bool isKnownKind(int kind) { return kind >= 0 && kind < ZorTransitionCount; }

eng::Director* director() { return eng::Director::getInstance(); }

}  // namespace

void ZorNavigation::presentView(eng::Scene* scene, int kind, float duration) {
    if (!isKnownKind(kind)) {
        eng::log("Transition kind %d does not exist; the scene is not shown", kind);
        // Its build-time actions and timers would keep it alive.
        if (scene && !scene->isRunning()) scene->cleanup();
        return;
    }
    if (!scene) {
        eng::log("presentView: no scene to show");
        return;
    }
    const TransitionKind& entry = kTransitions[kind];
    eng::Scene* transition = entry.build ? entry.build(duration, scene) : nullptr;
    if (!transition) {
        eng::log("Transition kind %d is not available; showing the scene at once", kind);
        director()->replaceScene(scene);
        return;
    }
    director()->replaceScene(transition);
}

void ZorNavigation::presentView(eng::Scene* scene) { director()->replaceScene(scene); }

void ZorNavigation::pushView(eng::Scene* scene) { director()->pushScene(scene); }

void ZorNavigation::popView() { director()->popScene(); }

void ZorNavigation::popToRootView() { director()->popToRootScene(); }

void ZorNavigation::end() { director()->end(); }

void ZorNavigation::pause() { director()->pause(); }

void ZorNavigation::resume() { director()->resume(); }

const char* ZorNavigation::transitionName(int kind) {
    return isKnownKind(kind) ? kTransitions[kind].name : "unknown";
}

bool ZorNavigation::isTransitionAvailable(int kind) {
    return isKnownKind(kind) && kTransitions[kind].build != nullptr;
}
