/*
 * Creates image menu items from file names and gives static access to the properties of an item
 * passed in, which must not be null. The imageAdd() overloads cover the four combinations of with
 * or without a disabled image and with or without a callback. Later calls act directly on the
 * engine item, so a value set here and one set through the engine are the same, and nothing is
 * cached. Alpha and colour come in as floats and are reduced to bytes through ZorByte.
 */
#include "ZorButtonImage.h"

#include "ZorByte.h"
#include "eng/Sprite.h"

eng::MenuItemImage* ZorButtonImage::imageAdd(const std::string& normal, const std::string& selected,
                                             eng::Object* target, eng::SEL_MenuHandler callback) {
    return eng::MenuItemImage::create(normal, selected, target, callback);
}

// Without a target and callback the item is created with images only, so any reaction to a tap has
// to be attached to it separately.
eng::MenuItemImage* ZorButtonImage::imageAdd(const std::string& normal, const std::string& selected) {
    return eng::MenuItemImage::create(normal, selected);
}

// The third string makes this the disabled image; the overload with a target in third place takes
// four arguments, so the two cannot be confused.
eng::MenuItemImage* ZorButtonImage::imageAdd(const std::string& normal, const std::string& selected,
                                             const std::string& disabled) {
    return eng::MenuItemImage::create(normal, selected, disabled);
}

eng::MenuItemImage* ZorButtonImage::imageAdd(const std::string& normal, const std::string& selected,
                                             const std::string& disabled, eng::Object* target,
                                             eng::SEL_MenuHandler callback) {
    return eng::MenuItemImage::create(normal, selected, disabled, target, callback);
}

// Builds a new sprite from the file at each call and gives it to the item as its normal image. The
// selected and disabled images are not touched, so a full change of look also needs
// changeSelectedImage().
void ZorButtonImage::changeNormalImage(eng::MenuItemImage* item, const std::string& file) {
    item->setNormalImage(eng::Sprite::create(file));
}

void ZorButtonImage::changeSelectedImage(eng::MenuItemImage* item, const std::string& file) {
    item->setSelectedImage(eng::Sprite::create(file));
}

void ZorButtonImage::applyPosition(eng::MenuItemImage* item, float x, float y) { item->setPosition(x, y); }
// Takes over the other node's numbers relative to its own parent; under a different parent the
// same numbers mean another place on screen.
void ZorButtonImage::applyPosition(eng::MenuItemImage* item, const eng::Node* other) {
    item->setPosition(other->getPosition());
}
void ZorButtonImage::applyPositionX(eng::MenuItemImage* item, float x) { item->setPositionX(x); }
void ZorButtonImage::applyPositionY(eng::MenuItemImage* item, float y) { item->setPositionY(y); }
void ZorButtonImage::applyScale(eng::MenuItemImage* item, float scale) { item->setScale(scale); }
void ZorButtonImage::applyScaleX(eng::MenuItemImage* item, float scale) { item->setScaleX(scale); }
void ZorButtonImage::applyScaleY(eng::MenuItemImage* item, float scale) { item->setScaleY(scale); }
void ZorButtonImage::applyHidden(eng::MenuItemImage* item, bool hidden) { item->setVisible(!hidden); }
// Opacity runs from 0 to 255, not from 0 to 1: passing 1 leaves the item almost invisible.
void ZorButtonImage::applyAlpha(eng::MenuItemImage* item, float alpha) {
    item->setOpacity(ZorByte::lowByteOfFloat(alpha));
}

// Each channel is reduced to a byte on its own, on the scale 0 to 255, so (1, 1, 1) is nearly
// black and white is (255, 255, 255).
void ZorButtonImage::applyColor(eng::MenuItemImage* item, float r, float g, float b) {
    item->setColor(eng::Color3B(ZorByte::lowByteOfFloat(r), ZorByte::lowByteOfFloat(g), ZorByte::lowByteOfFloat(b)));
}

void ZorButtonImage::applyTag(eng::MenuItemImage* item, int tag) { item->setTag(tag); }
void ZorButtonImage::applyAnchorPoint(eng::MenuItemImage* item, float x, float y) {
    item->setAnchorPoint(eng::Vec2(x, y));
}
void ZorButtonImage::applyIgnoreAnchorePoint(eng::MenuItemImage* item, bool ignore) {
    item->ignoreAnchorPointForPosition(ignore);
}
bool ZorButtonImage::fetchIgnoreAnchorePoint(const eng::MenuItemImage* item) {
    return item->isIgnoreAnchorPointForPosition();
}
void ZorButtonImage::applyReorder(eng::MenuItemImage* item, eng::Node* child, int z) { item->reorderChild(child, z); }
eng::Action* ZorButtonImage::applyAction(eng::MenuItemImage* item, eng::Action* action) {
    return item->runAction(action);
}
unsigned ZorButtonImage::fetchRunAction(const eng::MenuItemImage* item) { return item->numberOfRunningActions(); }
void ZorButtonImage::applyEnabled(eng::MenuItemImage* item, bool enabled) { item->setEnabled(enabled); }
bool ZorButtonImage::fetchEnable(const eng::MenuItemImage* item) { return item->isEnabled(); }
// Accepts any node, not only menu items, and adds it at z 0; use applyReorder() afterwards for
// another depth.
void ZorButtonImage::addObject(eng::MenuItemImage* item, eng::Node* child) { item->addChild(child, 0); }

// Returned by value, so changing the result does not move the item; pass it back through
// applyPosition().
eng::Vec2 ZorButtonImage::fetchPosition(const eng::MenuItemImage* item) { return item->getPosition(); }
float ZorButtonImage::fetchPositionX(const eng::MenuItemImage* item) { return item->getPositionX(); }
float ZorButtonImage::fetchPositionY(const eng::MenuItemImage* item) { return item->getPositionY(); }
// One number stands for both axes, so read fetchScaleX() and fetchScaleY() where the two have been
// set apart.
float ZorButtonImage::fetchScale(const eng::MenuItemImage* item) { return item->getScale(); }
float ZorButtonImage::fetchScaleX(const eng::MenuItemImage* item) { return item->getScaleX(); }
float ZorButtonImage::fetchScaleY(const eng::MenuItemImage* item) { return item->getScaleY(); }
// Gives the stored byte, so a value that applyAlpha() cut down does not come back as it was passed
// in.
float ZorButtonImage::fetchAlpha(const eng::MenuItemImage* item) { return float(item->getOpacity()); }
int ZorButtonImage::fetchTag(const eng::MenuItemImage* item) { return item->getTag(); }
// The content size leaves the scale out: an item 100 wide at scale 0.5 still gives 100. Multiply
// by fetchScaleX() for the width it takes up in its parent.
float ZorButtonImage::fetchWidth(const eng::MenuItemImage* item) { return item->getContentSize().width; }
float ZorButtonImage::fetchHeight(const eng::MenuItemImage* item) { return item->getContentSize().height; }
bool ZorButtonImage::fetchHidden(const eng::MenuItemImage* item) { return item->isVisible(); }
