/*
 * Transitions that blend or break up the outgoing scene in place. The cross fade draws the
 * incoming scene and lays a picture of the outgoing one over it with falling opacity. The colour
 * fade shows one scene at a time under a cover that thickens and then thins. The tile effects run
 * a grid action on the outgoing scene, drawn on top, so the incoming one appears where tiles
 * vanish. The two fades work from done_ at draw time, while the tile effects leave the timing to
 * the action.
 */
#include "eng/TransitionsFade.h"

#include <algorithm>

#include "eng/Director.h"
#include "eng/Renderer.h"
#include "eng/TileEffects.h"

namespace eng {

namespace {

constexpr int kTileCols = 12;
constexpr int kTileRows = 16;
constexpr int kSplits = 3;

// A window-sized quad in one premultiplied colour, textured or plain.
void drawWindowQuad(Renderer& renderer, Texture* texture, Color4B colour) {
    const Size win = Director::getInstance()->getWinSize();
    const Vertex v[4] = {
        {0, 0, 0, colour.r, colour.g, colour.b, colour.a, 0, 0},
        {win.width, 0, 0, colour.r, colour.g, colour.b, colour.a, 1, 0},
        {0, win.height, 0, colour.r, colour.g, colour.b, colour.a, 0, 1},
        {win.width, win.height, 0, colour.r, colour.g, colour.b, colour.a, 1, 1},
    };
    renderer.drawQuad(texture, v, BlendFunc::premultiplied());
}

// Clamps first, since converting an out-of-range float to uint8_t is undefined; adding 0.5 rounds
// to nearest, so 0.5 gives 128 and 1 gives 255.
uint8_t byteOf(float share) { return uint8_t(std::clamp(share, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

// ---- TransitionCrossFade

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* incoming) {
    return makeTransition<TransitionCrossFade>(duration, incoming);
}

void TransitionCrossFade::start() { picture_ = windowPicture(); }

void TransitionCrossFade::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    inScene_->visit(renderer, nodeToWorld);
    // Without a picture to draw into, the incoming scene is simply shown at once.
    if (!picture_) return;
    drawInto(picture_.get(), outScene_.get(), nodeToWorld);
    // Colour and alpha are scaled alike because the blend is premultiplied: with done_ at 0.25 all
    // four are 191, about three quarters of the outgoing scene.
    const uint8_t left = byteOf(1 - done_);
    drawWindowQuad(renderer, picture_->texture(), Color4B(left, left, left, left));
}

// ---- TransitionFade

TransitionFade* TransitionFade::create(float duration, Scene* incoming, Color3B colour) {
    return makeTransition<TransitionFade>(duration, incoming, colour);
}

void TransitionFade::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // The scenes change places at the midpoint, where the cover is fully opaque and hides the
    // switch. With done_ at 0.25 or at 0.75 the cover is 128.
    const bool firstHalf = done_ < 0.5f;
    (firstHalf ? outScene_ : inScene_)->visit(renderer, nodeToWorld);
    const uint8_t cover = byteOf(firstHalf ? done_ * 2 : (1 - done_) * 2);
    // The colour must carry its alpha already: a red of 200 under a cover of 128 becomes 200 * 128
    // / 255 = 100.
    const Color4B premultiplied(uint8_t(colour_.r * cover / 255), uint8_t(colour_.g * cover / 255),
                                uint8_t(colour_.b * cover / 255), cover);
    drawWindowQuad(renderer, nullptr, premultiplied);
}

// ---- TransitionTiles

TransitionTiles* TransitionTiles::create(float duration, Scene* incoming, Effect effect) {
    return makeTransition<TransitionTiles>(duration, incoming, effect);
}

void TransitionTiles::start() {
    const float d = duration_;
    GridAction* action = nullptr;
    switch (effect_) {
        case Effect::FadeToTopRight: action = FadeOutTRTiles::create(d, kTileCols, kTileRows); break;
        case Effect::FadeToBottomLeft: action = FadeOutBLTiles::create(d, kTileCols, kTileRows); break;
        // One column makes each tile a full-width row, so whole rows fade instead of small
        // squares.
        case Effect::FadeRowsUp: action = FadeOutUpTiles::create(d, 1, kTileRows); break;
        case Effect::FadeRowsDown: action = FadeOutDownTiles::create(d, 1, kTileRows); break;
        case Effect::TurnOff: action = TurnOffTiles::create(d, kTileCols, kTileRows, 0); break;
        case Effect::SplitColumns: action = SplitCols::create(d, kSplits); break;
        case Effect::SplitRows: action = SplitRows::create(d, kSplits); break;
    }
    runOn(outScene_.get(), action);
}

void TransitionTiles::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    inScene_->visit(renderer, nodeToWorld);
    outScene_->visit(renderer, nodeToWorld);
}

}  // namespace eng
