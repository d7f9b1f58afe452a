/*
 * Supplies the touch steps that derived menus combine: follow the finger, fire the selection or
 * drop the touch.
 */
#include "ZorTouchMenu.h"

#include <string>

#include "eng/Log.h"

// Only the pointer is kept, so place must outlive the menu, as a string literal does.
ZorTouchMenu::ZorTouchMenu(const char* place) : place_(place) {
    setTouchPriority(kTouchMenuPriority);
    setSwallowsTouches(false);
}

bool ZorTouchMenu::checkTracking(const char* event) const {
    if (getState() == State::TrackingTouch) return true;
    const std::string message = std::string(event) + " while the menu is not tracking a touch";
    eng::assertionFailed(place_, message.c_str());
    return false;
}

void ZorTouchMenu::followFinger(eng::Touch* touch) {
    if (checkTracking("touch moved")) setSelectedItem(itemForTouch(touch));
}

void ZorTouchMenu::fireSelected() {
    eng::Ref<eng::MenuItem> item = getSelectedItem();
    if (item) item->activate();
}

void ZorTouchMenu::dropTouch(const char* event) {
    // The result is ignored so that stopTracking runs in either case.
    checkTracking(event);
    stopTracking();
}
