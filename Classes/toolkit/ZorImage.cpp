/*
 * Creates sprites and passes property reads and writes on to them. The factories that take a
 * parent share one helper, which attaches the finished sprite; the others leave attaching to the
 * caller. Frame names are looked up in the shared sprite-frame cache, so the frames must be loaded
 * there before a sprite is made by name. The setters and getters keep nothing of their own and use
 * the sprite pointer without a check, so it must not be null.
 */
#include "ZorImage.h"

#include "ZorByte.h"
#include "eng/Log.h"

namespace {

// Hands the sprite back so that a factory can attach and return in one expression.
eng::Sprite* addedTo(eng::Node* parent, eng::Sprite* image) {
    ENG_ASSERT(parent != nullptr, "ZorImage::imageAdd: no parent");
    // If execution goes on past the assertion, a null parent leaves the sprite unattached but
    // still returned, and the caller has to place it.
    if (parent) parent->addChild(image, 0);
    return image;
}

}  // namespace

eng::Sprite* ZorImage::imageAdd(eng::Node* parent, const std::string& file, float x, float y) {
    eng::Sprite* image = eng::Sprite::create(file);
    // The position is set before the sprite joins the parent, so it is never in the tree at the
    // default place.
    image->setPosition(x, y);
    return addedTo(parent, image);
}

// Leaves the position as the engine created it.
eng::Sprite* ZorImage::imageAdd(eng::Node* parent, const std::string& file) {
    return addedTo(parent, eng::Sprite::create(file));
}

eng::Sprite* ZorImage::imageAdd(const std::string& file) { return eng::Sprite::create(file); }

eng::Sprite* ZorImage::imageAddWithSpriteFrame(eng::SpriteFrame* frame) {
    // Stops a null frame here, so callers can pass on the result of a lookup and test only the
    // returned sprite.
    if (!frame) return nullptr;
    return eng::Sprite::createWithSpriteFrame(frame);
}

eng::Sprite* ZorImage::imageAddWithSpriteFrameName(const std::string& name) {
    eng::SpriteFrame* frame = eng::SpriteFrameCache::instance().spriteFrameByName(name);
    if (!frame) {
        // The missing name goes into the text, since the assertion alone would not tell which
        // frame was asked for. The string is a named local so that c_str() stays valid during the
        // call.
        const std::string message = "Invalid spriteFrameName: " + name;
        ENG_ASSERT(false, message.c_str());
        return nullptr;
    }
    return imageAddWithSpriteFrame(frame);
}

void ZorImage::imageChange(eng::Sprite* image, const std::string& file) {
    // A picture that cannot be loaded leaves the sprite on the empty texture.
    image->setPicture(file);
}

void ZorImage::applyPosition(eng::Sprite* image, float x, float y) { image->setPosition(x, y); }
// Copies the numbers as they are, with no conversion between coordinate spaces, so the two nodes
// line up only if their parents' spaces agree.
void ZorImage::applyPosition(eng::Sprite* image, const eng::Node* other) { image->setPosition(other->getPosition()); }
void ZorImage::applyPositionX(eng::Sprite* image, float x) { image->setPositionX(x); }
void ZorImage::applyPositionY(eng::Sprite* image, float y) { image->setPositionY(y); }
void ZorImage::applyRotation(eng::Sprite* image, float degrees) { image->setRotation(degrees); }
void ZorImage::applyScale(eng::Sprite* image, float scale) { image->setScale(scale); }
void ZorImage::applyScaleX(eng::Sprite* image, float scale) { image->setScaleX(scale); }
void ZorImage::applyScaleY(eng::Sprite* image, float scale) { image->setScaleY(scale); }
void ZorImage::applyHidden(eng::Sprite* image, bool hidden) { image->setVisible(!hidden); }
// A negative alpha stops at 0, while a negative colour channel wraps: -20 gives 0 here but 236 in
// applyColor.
void ZorImage::applyAlpha(eng::Sprite* image, float alpha) { image->setOpacity(ZorByte::lowByteOfFloat(alpha)); }

// Channels wrap instead of saturating, so a sum that runs over turns dark: 260 gives 4, not 255.
void ZorImage::applyColor(eng::Sprite* image, int r, int g, int b) {
    image->setColor(eng::Color3B(ZorByte::lowByteOfInt(r), ZorByte::lowByteOfInt(g), ZorByte::lowByteOfInt(b)));
}

void ZorImage::applyTag(eng::Sprite* image, int tag) { image->setTag(tag); }
void ZorImage::applyFlipX(eng::Sprite* image, bool flip) { image->setFlipX(flip); }
void ZorImage::applyFlipY(eng::Sprite* image, bool flip) { image->setFlipY(flip); }
void ZorImage::applyAnchorPoint(eng::Sprite* image, float x, float y) { image->setAnchorPoint(eng::Vec2(x, y)); }
void ZorImage::applyIgnoreAnchorePoint(eng::Sprite* image, bool ignore) { image->ignoreAnchorPointForPosition(ignore); }
bool ZorImage::fetchIgnoreAnchorePoint(const eng::Sprite* image) { return image->isIgnoreAnchorPointForPosition(); }
// The sprite is the parent here: child must be one of its children, and it is the child that gets
// the new z.
void ZorImage::applyReorder(eng::Sprite* image, eng::Node* child, int z) { image->reorderChild(child, z); }
eng::Action* ZorImage::applyAction(eng::Sprite* image, eng::Action* action) { return image->runAction(action); }
unsigned ZorImage::fetchRunAction(const eng::Sprite* image) { return image->numberOfRunningActions(); }
void ZorImage::addObject(eng::Sprite* image, eng::Node* child) { image->addChild(child, 0); }

eng::Vec2 ZorImage::fetchPosition(const eng::Sprite* image) { return image->getPosition(); }
float ZorImage::fetchPositionX(const eng::Sprite* image) { return image->getPositionX(); }
float ZorImage::fetchPositionY(const eng::Sprite* image) { return image->getPositionY(); }
float ZorImage::fetchScale(const eng::Sprite* image) { return image->getScale(); }
float ZorImage::fetchScaleX(const eng::Sprite* image) { return image->getScaleX(); }
float ZorImage::fetchScaleY(const eng::Sprite* image) { return image->getScaleY(); }
float ZorImage::fetchRotation(const eng::Sprite* image) { return image->getRotation(); }
// The opacity is a whole number, so fractions do not survive: 127.6 given to applyAlpha was stored
// as 127.
float ZorImage::fetchAlpha(const eng::Sprite* image) { return float(image->getOpacity()); }
int ZorImage::fetchTag(const eng::Sprite* image) { return image->getTag(); }
// A picture 100 wide at scale 2 still gives 100; multiply by fetchScaleX for the scaled width.
float ZorImage::fetchWidth(const eng::Sprite* image) { return image->getContentSize().width; }
float ZorImage::fetchHeight(const eng::Sprite* image) { return image->getContentSize().height; }
bool ZorImage::fetchHidden(const eng::Sprite* image) { return image->isVisible(); }
