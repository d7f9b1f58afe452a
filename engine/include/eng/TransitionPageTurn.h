// Page turn: forwards, the outgoing scene is the page, curled away from the
// bottom-right corner over the incoming scene, which lies flat below it.
// Backwards, the incoming scene is the page and uncurls over the outgoing one.
// The page is drawn into a window-sized picture every frame and through a
// 3D grid with a perspective projection. The outgoing scene is a still of its
// last frame (see TransitionScene).
#pragma once

#include "eng/Grid3D.h"
#include "eng/TransitionScene.h"

namespace eng {

class TransitionPageTurn : public TransitionScene {
public:
    static constexpr int kGridCols = 12;
    static constexpr int kGridRows = 16;

    // Null (logged) as TransitionScene::create.
    static TransitionPageTurn* create(float duration, Scene* incoming, bool backwards);
    bool initWithDuration(float duration, Scene* incoming, bool backwards);

    bool isBackwards() const { return backwards_; }
    bool showsOutgoingAsStill() const override { return true; }
    // Forwards, the still is the page's own picture, drawn once.
    Scene* stillOfOutgoing() override;
    Grid3D* getGrid() const { return grid_.get(); }

    void onEnter() override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    Ref<Grid3D> grid_;
    bool backwards_ = false;
};

}  // namespace eng
