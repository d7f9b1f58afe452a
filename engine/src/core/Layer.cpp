/*
 * Provides window-sized nodes that can receive touches and keys, and a variant that draws itself
 * as one coloured quad. The enabled flags only record what is wanted; the dispatchers are told in
 * onEnter and onExit, or at once by the setters when the layer is already running.
 */
#include "eng/Layer.h"

#include "eng/Director.h"
#include "eng/Renderer.h"

namespace eng {

Layer* Layer::create() {
    Layer* layer = new Layer();
    layer->init();
    layer->autorelease();
    return layer;
}

Layer::Layer() {
    // With the anchor ignored, the position sets the lower left corner of an unscaled layer, so at
    // (0, 0) it covers the window from its origin.
    ignoreAnchor_ = true;
    contentSize_ = Director::getInstance()->getWinSize();
    markTransformDirty();
}

bool Layer::init() { return true; }

void Layer::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addStandardDelegate(this, 0);
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    // A layer that is not running keeps just the flag, and onEnter registers it later. Registering
    // here as well would add it twice.
    if (!running_) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!running_) return;
    if (enabled)
        Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
    else
        Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
}

void Layer::onEnter() {
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
    // Comes after the registration: it sets running_, and from then on the setters talk to the
    // dispatchers themselves.
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    if (keypadEnabled_) Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
    Node::onExit();
}

LayerColor* LayerColor::create(Color4B color) {
    Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    LayerColor* layer = new LayerColor();
    layer->initWithColor(color, width, height);
    layer->autorelease();
    return layer;
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    color_ = Color3B(color.r, color.g, color.b);
    opacity_ = color.a;
    contentSize_ = Size(width, height);
    // contentSize_ is written directly here, without setContentSize, so the cached transform has
    // to be marked stale by hand.
    markTransformDirty();
    return init();
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& t) {
    const float w = contentSize_.width, h = contentSize_.height;
    // The order is lower left, lower right, upper left, upper right: a layer of 100 by 50 gives
    // (0, 0), (100, 0), (0, 50) and (100, 50) before the transform.
    const Vec2 corners[4] = {t.apply({0, 0}), t.apply({w, 0}), t.apply({0, h}), t.apply({w, h})};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {corners[i].x, corners[i].y, 0, color_.r, color_.g, color_.b, opacity_, 0, 0};
    renderer.drawQuad(nullptr, v, blend_);
}

}  // namespace eng
