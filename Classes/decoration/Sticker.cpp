/*
 * Keeps a set of sticker sprites on a host node and lets fingers move and resize them, with a rule
 * table deciding how each kind behaves. The sprites are found by tag, counted up from kFirstTag,
 * rather than held in a list. A gesture runs from select through any number of moveSelected calls
 * to release, which clears the selection and returns to drag mode. Once two fingers are noted,
 * dragging stays off until that release.
 */
#include "Sticker.h"

#include <algorithm>

#include "ZorImage.h"
#include "eng/Director.h"

// Tattoos: 0.6 of the axes scale, z 9, x keeps following below y 305, pinched within [0.6 s, s].
const StickerRules Sticker::kTattoo = {0.6f, 9, true, 305, true, false, 0.6f, 0.6f, 0.6f, 1.0f, false};
// Clip art: full axes scale, z 0, stops below y 310, pinched within [s, 3 s] and re-centred.
const StickerRules Sticker::kClipArt = {1.0f, 0, false, 310, false, true, 0.0f, 1.0f, 1.0f, 3.0f, true};

namespace {

constexpr int kResting = 9, kRaised = 10;

float axesX() { return eng::Director::getInstance()->getWinSize().width / 768; }
float axesY() { return eng::Director::getInstance()->getWinSize().height / 1024; }

}  // namespace

float Sticker::meanScale() const { return (axesX() + axesY()) / 2; }

eng::Sprite* Sticker::add(const std::string& file, eng::Vec2 at) {
    if (!host) return nullptr;
    eng::Sprite* sprite = ZorImage::imageAdd(file);
    ZorImage::applyPosition(sprite, at.x, at.y);
    ZorImage::applyScaleX(sprite, rules.addScale * axesX());
    ZorImage::applyScaleY(sprite, rules.addScale * axesY());
    // The tag is the sticker's index plus kFirstTag, and sticker() relies on this, so the count
    // may rise only after the tag is used.
    host->addChild(sprite, rules.addZ, kFirstTag + stickerCount);
    ++stickerCount;
    return sprite;
}

eng::Sprite* Sticker::sticker(int k) const {
    if (!host || k < 0 || k >= stickerCount) return nullptr;
    return static_cast<eng::Sprite*>(host->getChildByTag(kFirstTag + k));
}

// Zero stands for no selection, so kFirstTag must not be 0.
eng::Sprite* Sticker::selectedSprite() const {
    if (!host || selectedSticker == 0) return nullptr;
    return static_cast<eng::Sprite*>(host->getChildByTag(selectedSticker));
}

void Sticker::select(eng::Vec2 point) {
    // The last match wins: the newest sticker under the finger.
    for (int k = 0; k < stickerCount; ++k) {
        eng::Sprite* sprite = sticker(k);
        if (sprite && sprite->boundingBox().containsPoint(point)) selectedSticker = kFirstTag + k;
    }
}

void Sticker::noteTouchCount(const eng::TouchSet& touches) {
    if (touches.size() == 2) touchMode = 2;
}

void Sticker::release() {
    selectedSticker = 0;
    touchMode = 1;
}

void Sticker::moveSelected(const eng::TouchSet& touches, eng::Vec2 point) {
    eng::Sprite* sprite = selectedSprite();
    if (!sprite || touches.empty()) return;
    if (rules.raisesSelected) raise(sprite);
    const bool twoTouches = touches.size() == 2;
    if (twoTouches && sprite->boundingBox().containsPoint(point)) {
        touchMode = 2;
        pinch(sprite, touches[0], touches[1]);
    }
    if (twoTouches && !rules.dragsWithTwoTouches) return;
    if (touchMode == 1) drag(sprite, touches.front());
}

// Puts all stickers back on one level before lifting the chosen one, so only a single sticker is
// ever raised.
void Sticker::raise(eng::Sprite* chosen) {
    for (int k = 0; k < stickerCount; ++k)
        if (eng::Sprite* sprite = sticker(k)) host->reorderChild(sprite, kResting);
    host->reorderChild(chosen, kRaised);
}

// Fingers that almost touch give a wild or undefined ratio, so at or below the minimum distance a
// fixed factor takes its place.
float Sticker::pinchFactor(float currentDistance, float previousDistance) const {
    if (currentDistance <= rules.pinchMinDistance || previousDistance <= rules.pinchMinDistance)
        return rules.pinchFixedFactor;
    return currentDistance / previousDistance;
}

// However fast the fingers move, the sticker keeps a size a finger can take.
float Sticker::pinchedScale(float current, float f) const {
    // On a 1536 by 2048 window the mean scale is 2, so a tattoo stays within 1.2 and 2. At scale
    // 1.8 a factor of 1.5 would give 2.7 and is cut to 2.
    const double s = meanScale();
    const double d = double(current) * f;
    return float(std::min(std::max(d, rules.pinchLeast * s), rules.pinchMost * s));
}

void Sticker::pinch(eng::Sprite* sprite, const eng::Touch* first, const eng::Touch* second) {
    const eng::Vec2 firstNow = first->getLocation(), firstBefore = first->getPreviousLocation();
    const eng::Vec2 secondNow = second->getLocation(), secondBefore = second->getPreviousLocation();
    const float f = pinchFactor(firstNow.distance(secondNow), firstBefore.distance(secondBefore));
    const float oldScale = sprite->getScaleX();
    const float newScale = pinchedScale(oldScale, f);
    // Both axes get the same value, so a sticker added with unequal axis scales loses that
    // difference at its first pinch.
    sprite->setScaleX(newScale);
    sprite->setScaleY(newScale);
    if (!rules.recentres || oldScale == 0) return;
    // Each finger keeps its grip: the sticker ends where both fingers agree.
    const float r = newScale / oldScale;
    const eng::Vec2 at = sprite->getPosition();
    // Example: the sticker is at x 100, the fingers go from 90 and 110 to 85 and 125, and r is 2.
    // Then p1 is 85 + 20 = 105, p2 is 125 - 20 = 105, and the sticker moves to 105. When the scale
    // was clamped the two differ and the middle is taken.
    const eng::Vec2 p1 = firstNow + (at - firstBefore) * r;
    const eng::Vec2 p2 = secondNow + (at - secondBefore) * r;
    sprite->setPosition((p1 + p2) * 0.5f);
}

void Sticker::drag(eng::Sprite* sprite, const eng::Touch* touch) {
    const eng::Vec2 now = touch->getLocation();
    const eng::Vec2 before = touch->getPreviousLocation();
    // The floor is in design units. At or below it y stays put, and x follows only if the rules
    // say so.
    const bool aboveFloor = now.y > rules.dragFloorY * axesY();
    if (aboveFloor)
        sprite->setPosition(now);
    else if (rules.xFollowsBelowFloor)
        sprite->setPositionX(now.x);
    // Mirrored while moving right; a move to the left or straight up or down turns it back.
    sprite->setFlipX(now.x > before.x);
}
