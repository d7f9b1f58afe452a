/*
 * Changes what the director shows, and keeps the table behind the numbered transitions.
 * presentView turns a kind into a table row, lets the row's builder wrap the incoming scene in a
 * transition scene, and hands that to the director; when no transition comes out, the scene itself
 * is handed over. The name and availability queries read the same table through the same range
 * check. No state is kept here: the claim taken by beginNavigation and the settled test in end
 * both belong to the director.
 */
#include "ZorNavigation.h"

#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "eng/TransitionPageTurn.h"
#include "eng/TransitionsFade.h"
#include "eng/TransitionsFlip.h"
#include "eng/TransitionsMove.h"
#include "eng/TransitionsProgress.h"

namespace {

using BuildTransition = eng::Scene* (*)(float duration, eng::Scene* incoming);

using eng::FlipAxis;
using eng::ProgressShape;
using eng::SceneSide;
using Tiles = eng::TransitionTiles::Effect;

eng::Scene* pageTurnForwards(float duration, eng::Scene* incoming) {
    return eng::TransitionPageTurn::create(duration, incoming, false);
}

eng::Scene* crossFade(float d, eng::Scene* s) { return eng::TransitionCrossFade::create(d, s); }
eng::Scene* fade(float d, eng::Scene* s) { return eng::TransitionFade::create(d, s); }
// The effect is a template argument, not a parameter, so each instance is a separate function with
// the two-parameter signature of BuildTransition and its address can stand in the table; the other
// templates below work the same way.
template <Tiles effect>
eng::Scene* tiles(float d, eng::Scene* s) { return eng::TransitionTiles::create(d, s, effect); }
template <FlipAxis axis>
eng::Scene* flip(float d, eng::Scene* s) { return eng::TransitionFlip::create(d, s, axis); }
template <FlipAxis axis>
eng::Scene* zoomFlip(float d, eng::Scene* s) { return eng::TransitionZoomFlip::create(d, s, axis); }
eng::Scene* jumpZoom(float d, eng::Scene* s) { return eng::TransitionJumpZoom::create(d, s); }
template <SceneSide side>
eng::Scene* moveIn(float d, eng::Scene* s) { return eng::TransitionMoveIn::create(d, s, side); }
template <SceneSide side>
eng::Scene* slideIn(float d, eng::Scene* s) { return eng::TransitionSlideIn::create(d, s, side); }
eng::Scene* plainProgress(float d, eng::Scene* s) { return eng::TransitionProgress::create(d, s); }
template <ProgressShape shape>
eng::Scene* progress(float d, eng::Scene* s) { return eng::TransitionProgress::create(d, s, shape); }
eng::Scene* rotoZoom(float d, eng::Scene* s) { return eng::TransitionRotoZoom::create(d, s); }
eng::Scene* shrinkGrow(float d, eng::Scene* s) { return eng::TransitionShrinkGrow::create(d, s); }

struct TransitionKind {
    ZorTransition kind;
    const char* name;
    BuildTransition build;  // null: not built yet
};

// Indexed directly by kind, so the rows must keep the order of ZorTransition: row 0 is the
// cross-fade and row 14 the forward page turn. A new kind needs its row at the same position.
constexpr TransitionKind kTransitions[ZorTransitionCount] = {
    {ZorTransitionCrossFade, "cross-fade", crossFade},
    {ZorTransitionFade, "fade through the default colour", fade},
    {ZorTransitionFadeTilesBottomLeft, "tiles fade out to bottom-left", tiles<Tiles::FadeToBottomLeft>},
    {ZorTransitionFadeRowsDown, "rows fade out downwards", tiles<Tiles::FadeRowsDown>},
    {ZorTransitionFadeTilesTopRight, "tiles fade out to top-right", tiles<Tiles::FadeToTopRight>},
    {ZorTransitionFadeRowsUp, "rows fade out upwards", tiles<Tiles::FadeRowsUp>},
    {ZorTransitionFlipAngular, "flip angular", flip<FlipAxis::Angular>},
    {ZorTransitionFlipX, "flip around X", flip<FlipAxis::X>},
    {ZorTransitionFlipY, "flip around Y", flip<FlipAxis::Y>},
    {ZorTransitionJumpZoom, "jump and zoom", jumpZoom},
    {ZorTransitionMoveInBottom, "move in from the bottom", moveIn<SceneSide::Bottom>},
    {ZorTransitionMoveInLeft, "move in from the left", moveIn<SceneSide::Left>},
    {ZorTransitionMoveInRight, "move in from the right", moveIn<SceneSide::Right>},
    {ZorTransitionMoveInTop, "move in from the top", moveIn<SceneSide::Top>},
    {ZorTransitionPageTurnForwards, "page turn, forwards", pageTurnForwards},
    {ZorTransitionProgress, "progress", plainProgress},
    {ZorTransitionProgressHorizontal, "progress horizontal", progress<ProgressShape::Horizontal>},
    {ZorTransitionProgressInOut, "progress in-out", progress<ProgressShape::InOut>},
    {ZorTransitionProgressOutIn, "progress out-in", progress<ProgressShape::OutIn>},
    {ZorTransitionProgressRadialAnticlockwise, "progress radial anticlockwise",
     progress<ProgressShape::RadialAnticlockwise>},
    {ZorTransitionProgressRadialClockwise, "progress radial clockwise", progress<ProgressShape::RadialClockwise>},
    {ZorTransitionProgressVertical, "progress vertical", progress<ProgressShape::Vertical>},
    {ZorTransitionRotoZoom, "roto-zoom", rotoZoom},
    {ZorTransitionShrinkGrow, "shrink and grow", shrinkGrow},
    {ZorTransitionSlideInBottom, "slide in from the bottom", slideIn<SceneSide::Bottom>},
    {ZorTransitionSlideInLeft, "slide in from the left", slideIn<SceneSide::Left>},
    {ZorTransitionSlideInRight, "slide in from the right", slideIn<SceneSide::Right>},
    {ZorTransitionSlideInTop, "slide in from the top", slideIn<SceneSide::Top>},
    {ZorTransitionSplitColumns, "split columns", tiles<Tiles::SplitColumns>},
    {ZorTransitionSplitRows, "split rows", tiles<Tiles::SplitRows>},
    {ZorTransitionTurnOffTiles, "turn off tiles", tiles<Tiles::TurnOff>},
    {ZorTransitionZoomFlipAngular, "zoom and flip angular", zoomFlip<FlipAxis::Angular>},
    {ZorTransitionZoomFlipX, "zoom and flip around X", zoomFlip<FlipAxis::X>},
    {ZorTransitionZoomFlipY, "zoom and flip around Y", zoomFlip<FlipAxis::Y>},
};

// Compares each row's kind with its index while compiling. A 35th kind added without a row would
// leave the last row zero-filled, with kind 0 at index 34, so the build stops instead of a null
// name turning up at run time.
constexpr bool tableFollowsKindOrder() {
    for (int i = 0; i < ZorTransitionCount; ++i)
        if (kTransitions[i].kind != i) return false;
    return true;
}
static_assert(tableFollowsKindOrder(), "each row of kTransitions sits at its kind's index");

// Has to pass before kTransitions is indexed with a caller's number, as -1 or 34 would read
// outside the table.
bool isKnownKind(int kind) { return kind >= 0 && kind < ZorTransitionCount; }

eng::Director* director() { return eng::Director::getInstance(); }

}  // namespace

void ZorNavigation::presentView(eng::Scene* scene, int kind, float duration) {
    // The kind is judged before the scene, so an unknown kind releases the claim even when scene
    // is null. A scene that is already running is not cleaned up, since that would stop its own
    // actions and timers.
    if (!isKnownKind(kind)) {
        eng::logWarning("Transition kind %d does not exist; the scene is not shown", kind);
        // Its build-time actions and timers would keep it alive.
        if (scene && !scene->isRunning()) scene->cleanup();
        // The press that led here went nowhere: the running scene may navigate again.
        director()->releaseSceneChangeClaim();
        return;
    }
    // Checked before the builder runs, so no transition is built around a null scene.
    if (!scene) {
        eng::logWarning("presentView: no scene to show");
        return;
    }
    const TransitionKind& entry = kTransitions[kind];
    // A row without a builder and a builder that returns null both give a null transition, and so
    // share the fallback below. Every row has a builder at present.
    eng::Scene* transition = entry.build ? entry.build(duration, scene) : nullptr;
    if (!transition) {
        eng::logWarning("Transition kind %d is not available; showing the scene at once", kind);
        director()->replaceScene(scene);
        return;
    }
    director()->replaceScene(transition);
}

void ZorNavigation::presentView(eng::Scene* scene) { director()->replaceScene(scene); }

void ZorNavigation::pushView(eng::Scene* scene) { director()->pushScene(scene); }

void ZorNavigation::popView() { director()->popScene(); }

void ZorNavigation::popToRootView() { director()->popToRootScene(); }

// The director keeps the claim, so a caller that gets true is expected to go on and change the
// scene. presentView gives the claim back when it rejects a kind; without that, the scene would
// ignore every later press.
bool ZorNavigation::beginNavigation() {
    if (director()->claimSceneChange()) return true;
    eng::log("Navigation press ignored: the scene is already changing");
    return false;
}

void ZorNavigation::end() {
    if (!director()->isSettled()) {
        eng::log("The app ends only from a settled scene; ignored during a scene change");
        return;
    }
    director()->end();
}

void ZorNavigation::pause() { director()->pause(); }

void ZorNavigation::resume() { director()->resume(); }

// The result points to a string literal, so it stays valid for the whole run and must not be
// freed.
const char* ZorNavigation::transitionName(int kind) {
    return isKnownKind(kind) ? kTransitions[kind].name : "unknown";
}

bool ZorNavigation::isTransitionAvailable(int kind) {
    return isKnownKind(kind) && kTransitions[kind].build != nullptr;
}
