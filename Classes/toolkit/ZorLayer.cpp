/*
 * Creates plain and coloured layers, attaches them to a parent, and passes property reads and
 * writes on to the engine. The three factories all end in one helper that does the attaching, and
 * the sized colour layer is built on top of the unsized one. Nothing is stored here, and the layer
 * pointer is used without a check, so it must not be null.
 */
#include "ZorLayer.h"

#include "ZorByte.h"
#include "eng/Log.h"

namespace {

// A template so that the caller gets back the type it passed in: a LayerColor stays a LayerColor
// without a cast.
template <class L>
L* addedTo(eng::Node* parent, L* layer) {
    ENG_ASSERT(parent != nullptr, "ZorLayer::layerAdd: no parent");
    // If execution goes on past the assertion, a null parent leaves the layer unattached but still
    // returned.
    if (parent) parent->addChild(layer, 0);
    return layer;
}

}  // namespace

eng::Layer* ZorLayer::layerAdd(eng::Node* parent) { return addedTo(parent, eng::Layer::create()); }

eng::LayerColor* ZorLayer::layerAdd(eng::Node* parent, int r, int g, int b, int a) {
    // Each channel is reduced to a byte before the colour is built, alpha included: an alpha of
    // 256 becomes 0 and -1 becomes 255.
    const eng::Color4B color(ZorByte::lowByteOfInt(r), ZorByte::lowByteOfInt(g), ZorByte::lowByteOfInt(b),
                             ZorByte::lowByteOfInt(a));
    return addedTo(parent, eng::LayerColor::create(color));
}

eng::LayerColor* ZorLayer::layerAdd(eng::Node* parent, int r, int g, int b, int a, float width, float height) {
    // Five arguments select the overload without a size, so this does not call itself.
    eng::LayerColor* layer = layerAdd(parent, r, g, b, a);
    // The layer is already in the parent at this point; the new size replaces the one it was
    // created with.
    layer->setContentSize(eng::Size(width, height));
    return layer;
}

// Only computes a point; the layer is const here and does not move.
eng::Vec2 ZorLayer::ZorconvertToNodeSpace(const eng::Layer* layer, eng::Vec2 point) {
    return layer->convertToNodeSpace(point);
}

void ZorLayer::applyPosition(eng::Layer* layer, float x, float y) { layer->setPosition(x, y); }
void ZorLayer::applyPositionX(eng::Layer* layer, float x) { layer->setPositionX(x); }
void ZorLayer::applyPositionY(eng::Layer* layer, float y) { layer->setPositionY(y); }
void ZorLayer::applyRotation(eng::Layer* layer, float degrees) { layer->setRotation(degrees); }
void ZorLayer::applyScale(eng::Layer* layer, float scale) { layer->setScale(scale); }
void ZorLayer::applyScaleX(eng::Layer* layer, float scale) { layer->setScaleX(scale); }
void ZorLayer::applyScaleY(eng::Layer* layer, float scale) { layer->setScaleY(scale); }
void ZorLayer::applyHidden(eng::Layer* layer, bool hidden) { layer->setVisible(!hidden); }
void ZorLayer::applyTag(eng::Layer* layer, int tag) { layer->setTag(tag); }
void ZorLayer::applyAnchorPoint(eng::Layer* layer, float x, float y) { layer->setAnchorPoint(eng::Vec2(x, y)); }
// The layer is the parent: child must be one of its children, and the layer's own z does not
// change.
void ZorLayer::applyReorder(eng::Layer* layer, eng::Node* child, int z) { layer->reorderChild(child, z); }
eng::Action* ZorLayer::applyAction(eng::Layer* layer, eng::Action* action) { return layer->runAction(action); }
unsigned ZorLayer::fetchRunAction(const eng::Layer* layer) { return layer->numberOfRunningActions(); }
// Sets the size itself and leaves the scale alone, so a layer at scale 2 given a width of 100
// covers 200 in its parent.
void ZorLayer::applyContentSize(eng::Layer* layer, float width, float height) {
    layer->setContentSize(eng::Size(width, height));
}

eng::Vec2 ZorLayer::fetchPosition(const eng::Layer* layer) { return layer->getPosition(); }
float ZorLayer::fetchPositionX(const eng::Layer* layer) { return layer->getPositionX(); }
float ZorLayer::fetchPositionY(const eng::Layer* layer) { return layer->getPositionY(); }
float ZorLayer::fetchScale(const eng::Layer* layer) { return layer->getScale(); }
float ZorLayer::fetchScaleX(const eng::Layer* layer) { return layer->getScaleX(); }
float ZorLayer::fetchScaleY(const eng::Layer* layer) { return layer->getScaleY(); }
float ZorLayer::fetchRotation(const eng::Layer* layer) { return layer->getRotation(); }
int ZorLayer::fetchTag(const eng::Layer* layer) { return layer->getTag(); }
bool ZorLayer::checkHidden(const eng::Layer* layer) { return layer->isVisible(); }
bool ZorLayer::checkTouchEnabled(const eng::Layer* layer) { return layer->isTouchEnabled(); }
