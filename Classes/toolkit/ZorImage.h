// Sprites in one call, and the toolkit's setters (apply) and getters (fetch)
// on them. The factories return plain engine sprites; every other operation
// takes the sprite it acts on.
#pragma once

#include <string>

#include "eng/Action.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrame.h"

class ZorImage {
public:
    // Added to parent at z 0 without a tag.
    static eng::Sprite* imageAdd(eng::Node* parent, const std::string& file, float x, float y);
    static eng::Sprite* imageAdd(eng::Node* parent, const std::string& file);
    // Not added anywhere.
    static eng::Sprite* imageAdd(const std::string& file);
    // Null for a null frame.
    static eng::Sprite* imageAddWithSpriteFrame(eng::SpriteFrame* frame);
    // Null, with an assertion, for a name the sprite-frame cache does not hold.
    static eng::Sprite* imageAddWithSpriteFrameName(const std::string& name);
    // Only the texture changes: the texture rectangle, position, scale and
    // the rest stay as they were.
    static void imageChange(eng::Sprite* image, const std::string& file);

    static void applyPosition(eng::Sprite* image, float x, float y);
    static void applyPosition(eng::Sprite* image, const eng::Node* other);
    static void applyPositionX(eng::Sprite* image, float x);
    static void applyPositionY(eng::Sprite* image, float y);
    static void applyRotation(eng::Sprite* image, float degrees);
    static void applyScale(eng::Sprite* image, float scale);
    static void applyScaleX(eng::Sprite* image, float scale);
    static void applyScaleY(eng::Sprite* image, float scale);
    static void applyHidden(eng::Sprite* image, bool hidden);
    static void applyAlpha(eng::Sprite* image, float alpha);          // low byte of the unsigned value
    static void applyColor(eng::Sprite* image, int r, int g, int b);  // low byte of each
    static void applyTag(eng::Sprite* image, int tag);
    static void applyFlipX(eng::Sprite* image, bool flip);
    static void applyFlipY(eng::Sprite* image, bool flip);
    static void applyAnchorPoint(eng::Sprite* image, float x, float y);
    static void applyIgnoreAnchorePoint(eng::Sprite* image, bool ignore);
    static bool fetchIgnoreAnchorePoint(const eng::Sprite* image);
    static void applyReorder(eng::Sprite* image, eng::Node* child, int z);
    static eng::Action* applyAction(eng::Sprite* image, eng::Action* action);
    static unsigned fetchRunAction(const eng::Sprite* image);
    static void addObject(eng::Sprite* image, eng::Node* child);  // z 0, no tag

    static eng::Vec2 fetchPosition(const eng::Sprite* image);
    static float fetchPositionX(const eng::Sprite* image);
    static float fetchPositionY(const eng::Sprite* image);
    static float fetchScale(const eng::Sprite* image);
    static float fetchScaleX(const eng::Sprite* image);
    static float fetchScaleY(const eng::Sprite* image);
    static float fetchRotation(const eng::Sprite* image);
    static float fetchAlpha(const eng::Sprite* image);  // 0 to 255
    static int fetchTag(const eng::Sprite* image);
    static float fetchWidth(const eng::Sprite* image);  // content size, unscaled
    static float fetchHeight(const eng::Sprite* image);
    static bool fetchHidden(const eng::Sprite* image);  // true while shown
};
