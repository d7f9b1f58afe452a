// A full-window layer of menu items. It ignores its anchor, is as big as the
// window and sits at the screen centre by default; its items are children
// placed from the menu's origin.
//
// The menu takes single touches (a targeted handler, priority -128 and
// swallowing unless a subclass says otherwise). It claims a touch on began
// only while waiting, enabled, visible with every ancestor, and with an item
// under the touch; that item is selected. Moves re-select the item under the
// finger; the end unselects and fires the item under the finger at release;
// a cancel unselects and fires nothing. Then it waits again.
//
// Item under a touch: the first child in child order that is a visible,
// enabled item whose content rectangle (0, 0, w, h) holds the touch in the
// item's own space. An item of scale 0 or of no area is never hit; opacity
// does not matter.
#pragma once

#include <vector>

#include "eng/Layer.h"
#include "eng/MenuItem.h"

namespace eng {

constexpr int kMenuHandlerPriority = -128;
constexpr float kDefaultMenuPadding = 5;

class Menu : public Layer {
public:
    enum class State { Waiting, TrackingTouch };

    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    // Items up to the first null.
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    template <class... Items>
    static Menu* create(MenuItem* first, Items... rest) {
        return createWithItems({first, static_cast<MenuItem*>(rest)...});
    }
    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);

    // The menu's own switch: while off it claims no touch.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Changing either while registered registers the menu again.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }

    // Rows and columns centred on the menu's origin, from each child's
    // content size times its scale; the menu itself does not move.
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultMenuPadding); }
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultMenuPadding); }
    void alignItemsVerticallyWithPadding(float padding);

    // Switching off, leaving the scene or registering again drops the
    // touch being tracked: its item is unselected and nothing fires.
    void setTouchEnabled(bool enabled) override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    void onExit() override;

    // The item under the touch, or null.
    MenuItem* itemForTouch(Touch* touch);
    // Waiting, enabled, and visible with every ancestor: a touch may be claimed.
    bool canClaimTouch() const;

    State getState() const { return state_; }
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }


protected:
    void setState(State state) { state_ = state; }
    // Unselects the old item and selects the new one (either may be null).
    void setSelectedItem(MenuItem* item);
    // Unselects the selected item and waits again.
    void stopTracking();

private:
    void reregister();

    State state_ = State::Waiting;
    Ref<MenuItem> selectedItem_;
    bool enabled_ = true;
    int touchPriority_ = kMenuHandlerPriority;
    bool swallowsTouches_ = true;
};

}  // namespace eng
