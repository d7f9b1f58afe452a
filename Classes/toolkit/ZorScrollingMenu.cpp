/*
 * Passes the start, moves and release of a touch to tap_ as well as to the menu's own tracking,
 * and fires the selected item on release only if tap_ still reports a tap. Moves just change the
 * selection, so a touch that no longer counts as a tap ends without firing.
 */
#include "ZorScrollingMenu.h"

#include <string>

#include "AppGlobals.h"
#include "eng/Log.h"

namespace {
constexpr const char* kPlace = "Classes/ZorScrollview";
}

ZorScrollingMenu* ZorScrollingMenu::createWithArray(const eng::Array* items) {
    return ZorMenuFactory::withArray<ZorScrollingMenu>(items);
}

ZorScrollingMenu* ZorScrollingMenu::createWithItems(eng::MenuItem* first, va_list list) {
    return ZorMenuFactory::withList<ZorScrollingMenu>(first, list);
}

ZorScrollingMenu* ZorScrollingMenu::create() { return ZorMenuFactory::withItems<ZorScrollingMenu>({}); }

bool ZorScrollingMenu::checkTracking(const char* event) const {
    if (getState() == State::TrackingTouch) return true;
    const std::string message = std::string(event) + " while the menu is not tracking a touch";
    eng::assertionFailed(kPlace, message.c_str());
    return false;
}

bool ZorScrollingMenu::touchBegan(eng::Touch* touch) {
    tap_.down(touch->getLocation().x);
    return eng::Menu::touchBegan(touch);
}

void ZorScrollingMenu::touchMoved(eng::Touch* touch) {
    tap_.moved(touch->getLocation().x);
    if (checkTracking("touch moved")) setSelectedItem(itemForTouch(touch));
}

void ZorScrollingMenu::touchEnded(eng::Touch* touch) {
    const eng::Vec2 release = touch->getLocation();
    tap_.released(release.x);
    // Only reports: tracking is stopped below whatever the state was.
    checkTracking("touch ended");
    // The selection is read before tracking stops, and the Ref holds the item through activate,
    // even if its callback removes the menu.
    eng::Ref<eng::MenuItem> item = getSelectedItem();
    stopTracking();
    if (!item || !tap_.isTap()) return;
    // Stored before activate, so the item's callback can already read where the finger was lifted.
    getposX = release.x;
    getposY = release.y;
    item->activate();
}

void ZorScrollingMenu::touchCancelled(eng::Touch* touch) {
    (void)touch;
    checkTracking("touch cancelled");
    stopTracking();
}
