// One-item menus in one call, the toolkit's setters and getters on menus,
// and the menu row and column layouts. The factories return plain engine
// menus; every other operation takes the menu it acts on. The touch menus
// derive from this class.
#pragma once

#include "eng/Action.h"
#include "eng/Array.h"
#include "eng/Menu.h"

class ZorButton : public eng::Menu {
public:
    ~ZorButton() override;

    // A menu holding item alone, added to parent at z 0 without a tag. The
    // arguments after the position (or after the item) are ignored.
    static eng::Menu* btnAdd(eng::MenuItem* item, eng::Node* parent, float x, float y, ...);
    // At the engine's default menu position, the centre of the screen.
    static eng::Menu* btnAdd(eng::MenuItem* item, eng::Node* parent, ...);
    static eng::Menu* btnAdd(eng::Node* parent, eng::MenuItem* item, ...);
    // Every menu item of the array, added to no parent.
    static eng::Menu* btnAddWithArray(const eng::Array* items);

    static void applyPosition(eng::Menu* menu, float x, float y);
    static void applyPosition(eng::Menu* menu, const eng::Node* other);
    static void applyPositionX(eng::Menu* menu, float x);
    static void applyPositionY(eng::Menu* menu, float y);
    static void applyRotation(eng::Menu* menu, float degrees);
    static void applyScale(eng::Menu* menu, float scale);
    static void applyScaleX(eng::Menu* menu, float scale);
    static void applyScaleY(eng::Menu* menu, float scale);
    static void applyHidden(eng::Menu* menu, bool hidden);
    static void applyAlpha(eng::Menu* menu, float alpha);  // low byte of the unsigned value
    static void applyTag(eng::Menu* menu, int tag);
    static void applyAnchorPoint(eng::Menu* menu, float x, float y);
    static void applyIgnoreAnchorePoint(eng::Menu* menu, bool ignore);
    static bool fetchIgnoreAnchorePoint(const eng::Menu* menu);
    static void applyReorder(eng::Menu* menu, eng::Node* child, int z);
    static eng::Action* applyAction(eng::Menu* menu, eng::Action* action);
    static unsigned fetchRunAction(const eng::Menu* menu);
    // Whether the menu reacts to touches.
    static void applyEnabled(eng::Menu* menu, bool enabled);
    static bool fetchEnable(const eng::Menu* menu);
    // The menu layer's touch switch.
    static void applyTouchEnabled(eng::Menu* menu, bool enabled);
    static bool fetchTouchEnable(const eng::Menu* menu);
    static void addObject(eng::Menu* menu, eng::MenuItem* item);  // z 0, no tag

    static float fetchPositionX(const eng::Menu* menu);
    static float fetchPositionY(const eng::Menu* menu);
    static float fetchScale(const eng::Menu* menu);
    static float fetchScaleX(const eng::Menu* menu);
    static float fetchScaleY(const eng::Menu* menu);
    static float fetchRotation(const eng::Menu* menu);
    static float fetchAlpha(const eng::Menu* menu);  // 0 to 255
    static int fetchTag(const eng::Menu* menu);
    static float fetchWidth(const eng::Menu* menu);  // content size, unscaled
    static float fetchHeight(const eng::Menu* menu);

    // A row or column of the menu's children, from each child's content size
    // times its scale, centred on the menu's origin; the menu does not move.
    static void alignItemsHorizontallyWithPadding(eng::Menu* menu, float padding);
    static void alignItemsHorizontally(eng::Menu* menu);  // padding 5
    static void alignItemsVerticallyWithPadding(eng::Menu* menu, float padding);
    static void alignItemsVertically(eng::Menu* menu);  // padding 5

    // The engine's own layouts stay callable on the touch menus.
    using eng::Menu::alignItemsHorizontally;
    using eng::Menu::alignItemsHorizontallyWithPadding;
    using eng::Menu::alignItemsVertically;
    using eng::Menu::alignItemsVerticallyWithPadding;
};
