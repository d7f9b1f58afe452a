// Transitions where the outgoing scene goes away over the incoming one: a
// cross-fade, a fade through a colour, and the tiled kinds, where the outgoing
// scene is drawn through a tile effect (TileEffects.h) over the incoming scene.
// Factories return autoreleased transitions, null as TransitionScene::create.
#pragma once

#include "eng/TileEffects.h"
#include "eng/Transitions.h"

namespace eng {

// The outgoing scene, drawn into a picture each frame, fades out from opaque
// to clear over the incoming scene.
class TransitionCrossFade : public AnimatedTransition {
public:
    static TransitionCrossFade* create(float duration, Scene* incoming);
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    void start() override;
    void progress(float t) override { done_ = t; }

private:
    Ref<RenderTarget> picture_;
    float done_ = 0;
};

// The outgoing scene fades to the colour over the first half, the incoming
// one fades in from it over the second.
class TransitionFade : public AnimatedTransition {
public:
    static TransitionFade* create(float duration, Scene* incoming, Color3B colour = Color3B(0, 0, 0));
    explicit TransitionFade(Color3B colour) : colour_(colour) {}
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    void progress(float t) override { done_ = t; }

private:
    Color3B colour_;
    float done_ = 0;
};

// The outgoing scene through a tile effect, the incoming scene flat below it.
class TransitionTiles : public AnimatedTransition {
public:
    enum class Effect {
        FadeToTopRight,    // FadeOutTRTiles on 12 x 16 tiles
        FadeToBottomLeft,  // FadeOutBLTiles on 12 x 16 tiles
        FadeRowsUp,        // FadeOutUpTiles on 16 rows
        FadeRowsDown,      // FadeOutDownTiles on 16 rows
        TurnOff,           // TurnOffTiles on 12 x 16 tiles, seed 0
        SplitColumns,      // SplitCols, 3 columns
        SplitRows,         // SplitRows, 3 rows
    };

    static TransitionTiles* create(float duration, Scene* incoming, Effect effect);
    explicit TransitionTiles(Effect effect) : effect_(effect) {}
    Effect getEffect() const { return effect_; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    void start() override;

private:
    Effect effect_;
};

}  // namespace eng
