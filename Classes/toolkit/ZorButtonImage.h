// Image menu items in one call, and the toolkit's setters and getters on
// them. The factories return plain engine items, added to no parent; every
// other operation takes the item it acts on.
#pragma once

#include <string>

#include "eng/Action.h"
#include "eng/MenuItemImage.h"

class ZorButtonImage {
public:
    // The callback gets the item when it fires.
    static eng::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected, eng::Object* target,
                                        eng::SEL_MenuHandler callback);
    static eng::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected);
    // With a picture shown while the item is disabled.
    static eng::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected,
                                        const std::string& disabled);
    static eng::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, eng::Object* target,
                                        eng::SEL_MenuHandler callback);

    static void changeNormalImage(eng::MenuItemImage* item, const std::string& file);
    static void changeSelectedImage(eng::MenuItemImage* item, const std::string& file);

    static void applyPosition(eng::MenuItemImage* item, float x, float y);
    static void applyPosition(eng::MenuItemImage* item, const eng::Node* other);
    static void applyPositionX(eng::MenuItemImage* item, float x);
    static void applyPositionY(eng::MenuItemImage* item, float y);
    static void applyScale(eng::MenuItemImage* item, float scale);
    static void applyScaleX(eng::MenuItemImage* item, float scale);
    static void applyScaleY(eng::MenuItemImage* item, float scale);
    static void applyHidden(eng::MenuItemImage* item, bool hidden);
    static void applyAlpha(eng::MenuItemImage* item, float alpha);                // low byte of the unsigned value
    static void applyColor(eng::MenuItemImage* item, float r, float g, float b);  // likewise for each
    static void applyTag(eng::MenuItemImage* item, int tag);
    static void applyAnchorPoint(eng::MenuItemImage* item, float x, float y);
    static void applyIgnoreAnchorePoint(eng::MenuItemImage* item, bool ignore);
    static bool fetchIgnoreAnchorePoint(const eng::MenuItemImage* item);
    static void applyReorder(eng::MenuItemImage* item, eng::Node* child, int z);
    static eng::Action* applyAction(eng::MenuItemImage* item, eng::Action* action);
    static unsigned fetchRunAction(const eng::MenuItemImage* item);
    static void applyEnabled(eng::MenuItemImage* item, bool enabled);
    static bool fetchEnable(const eng::MenuItemImage* item);
    static void addObject(eng::MenuItemImage* item, eng::Node* child);  // z 0, no tag

    static eng::Vec2 fetchPosition(const eng::MenuItemImage* item);
    static float fetchPositionX(const eng::MenuItemImage* item);
    static float fetchPositionY(const eng::MenuItemImage* item);
    static float fetchScale(const eng::MenuItemImage* item);
    static float fetchScaleX(const eng::MenuItemImage* item);
    static float fetchScaleY(const eng::MenuItemImage* item);
    static float fetchAlpha(const eng::MenuItemImage* item);  // 0 to 255
    static int fetchTag(const eng::MenuItemImage* item);
    static float fetchWidth(const eng::MenuItemImage* item);  // content size, unscaled
    static float fetchHeight(const eng::MenuItemImage* item);
    static bool fetchHidden(const eng::MenuItemImage* item);  // true while shown
};
