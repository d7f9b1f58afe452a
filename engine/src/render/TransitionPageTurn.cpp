/*
 * Plays a scene change as a page turning over a 3D grid. On each draw the flat scene goes down
 * first, then the grid carrying a captured picture of the page scene. Going forward, the outgoing
 * scene is the page; backwards, the incoming one is, and the same turn action runs in reverse. The
 * grid has to exist before onEnter, which hands it to the action, so initialisation fails without
 * one.
 */
#include "eng/TransitionPageTurn.h"

#include "eng/Director.h"
#include "eng/PageTurn3D.h"
#include "eng/Sprite.h"

namespace eng {

TransitionPageTurn* TransitionPageTurn::create(float duration, Scene* incoming, bool backwards) {
    auto* transition = new TransitionPageTurn();
    if (!transition->initWithDuration(duration, incoming, backwards)) {
        delete transition;
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

bool TransitionPageTurn::initWithDuration(float duration, Scene* incoming, bool backwards) {
    if (!TransitionScene::initWithDuration(duration, incoming)) return false;
    backwards_ = backwards;
    grid_ = Grid3D::create(kGridCols, kGridRows, Director::getInstance()->getWinSize());
    return bool(grid_);
}

void TransitionPageTurn::onEnter() {
    TransitionScene::onEnter();
    FiniteTimeAction* turn = PageTurn3D::create(duration_, grid_.get());
    if (backwards_) turn = turn->reverse();
    // Pose the page for the frames drawn before the action's first step.
    turn->update(0);
    runAction(turn);
}

Scene* TransitionPageTurn::stillOfOutgoing() {
    if (backwards_) return TransitionScene::stillOfOutgoing();
    grid_->capture(outScene_.get());
    auto* picture = Sprite::createWithTexture(grid_->target()->texture());
    if (!picture) return nullptr;
    // The capture is drawn as premultiplied colour, so its alpha is not applied a second time.
    picture->setBlendFunc(BlendFunc::premultiplied());
    return sceneOfPicture(picture, grid_->size());
}

void TransitionPageTurn::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Scene* page = backwards_ ? inScene_.get() : outScene_.get();
    Scene* below = backwards_ ? outScene_.get() : inScene_.get();
    // A still page is the grid's picture already.
    if (backwards_ || !outgoingIsStill()) grid_->capture(page);
    // The flat scene is drawn first because the turning page has to cover it.
    below->visit(renderer, nodeToWorld);
    grid_->draw(renderer, nodeToWorld, Color4B(255, 255, 255, 255));
}

}  // namespace eng
