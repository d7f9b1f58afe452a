// Layers and colour layers in one call, and the toolkit's setters and
// getters on them. The factories return plain engine layers; every other
// operation takes the layer it acts on.
#pragma once

#include "eng/Action.h"
#include "eng/Layer.h"

class ZorLayer {
public:
    // Added to parent at z 0 without a tag.
    static eng::Layer* layerAdd(eng::Node* parent);
    // Colour channels keep their low byte; the size is the window's.
    static eng::LayerColor* layerAdd(eng::Node* parent, int r, int g, int b, int a);
    static eng::LayerColor* layerAdd(eng::Node* parent, int r, int g, int b, int a, float width, float height);

    // A point in world coordinates, in the layer's own space.
    static eng::Vec2 ZorconvertToNodeSpace(const eng::Layer* layer, eng::Vec2 point);

    static void applyPosition(eng::Layer* layer, float x, float y);
    static void applyPositionX(eng::Layer* layer, float x);
    static void applyPositionY(eng::Layer* layer, float y);
    static void applyRotation(eng::Layer* layer, float degrees);
    static void applyScale(eng::Layer* layer, float scale);
    static void applyScaleX(eng::Layer* layer, float scale);
    static void applyScaleY(eng::Layer* layer, float scale);
    static void applyHidden(eng::Layer* layer, bool hidden);
    static void applyTag(eng::Layer* layer, int tag);
    static void applyAnchorPoint(eng::Layer* layer, float x, float y);
    static void applyReorder(eng::Layer* layer, eng::Node* child, int z);
    static eng::Action* applyAction(eng::Layer* layer, eng::Action* action);
    static unsigned fetchRunAction(const eng::Layer* layer);
    static void applyContentSize(eng::Layer* layer, float width, float height);

    static eng::Vec2 fetchPosition(const eng::Layer* layer);
    static float fetchPositionX(const eng::Layer* layer);
    static float fetchPositionY(const eng::Layer* layer);
    static float fetchScale(const eng::Layer* layer);
    static float fetchScaleX(const eng::Layer* layer);
    static float fetchScaleY(const eng::Layer* layer);
    static float fetchRotation(const eng::Layer* layer);
    static int fetchTag(const eng::Layer* layer);
    static bool checkHidden(const eng::Layer* layer);  // true while shown
    static bool checkTouchEnabled(const eng::Layer* layer);
};
