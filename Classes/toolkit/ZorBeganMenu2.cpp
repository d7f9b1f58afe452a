/*
 * Records the finger's horizontal positions in tap_ through the whole touch, and uses them at
 * release to decide whether the selected item fires.
 */
#include "ZorBeganMenu2.h"

ZorBeganMenu2* ZorBeganMenu2::createWithArray(const eng::Array* items) {
    return ZorMenuFactory::withArray<ZorBeganMenu2>(items);
}

ZorBeganMenu2* ZorBeganMenu2::createWithItems(eng::MenuItem* first, va_list list) {
    return ZorMenuFactory::withList<ZorBeganMenu2>(first, list);
}

ZorBeganMenu2* ZorBeganMenu2::create() { return ZorMenuFactory::withItems<ZorBeganMenu2>({}); }

bool ZorBeganMenu2::touchBegan(eng::Touch* touch) {
    tap_.down(touch->getLocation().x);
    return eng::Menu::touchBegan(touch);
}

void ZorBeganMenu2::touchMoved(eng::Touch* touch) {
    tap_.moved(touch->getLocation().x);
    followFinger(touch);
}

void ZorBeganMenu2::touchEnded(eng::Touch* touch) {
    tap_.released(touch->getLocation().x);
    checkTracking("touch ended");
    // The item is read before stopTracking() ends the touch, and the Ref keeps it alive while its
    // callback runs, even if that callback removes the menu.
    eng::Ref<eng::MenuItem> item = getSelectedItem();
    stopTracking();
    if (item && tap_.isTap()) item->activate();
}

void ZorBeganMenu2::touchCancelled(eng::Touch* touch) {
    (void)touch;
    dropTouch("touch cancelled");
}
