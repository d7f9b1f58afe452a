/*
 * Fires the selected item from touchBegan(), so the later touch events only have the highlight to
 * move or drop.
 */
#include "ZorBeganMenu.h"

ZorBeganMenu* ZorBeganMenu::createWithArray(const eng::Array* items) {
    return ZorMenuFactory::withArray<ZorBeganMenu>(items);
}

ZorBeganMenu* ZorBeganMenu::createWithItems(eng::MenuItem* first, va_list list) {
    return ZorMenuFactory::withList<ZorBeganMenu>(first, list);
}

ZorBeganMenu* ZorBeganMenu::create() { return ZorMenuFactory::withItems<ZorBeganMenu>({}); }

bool ZorBeganMenu::touchBegan(eng::Touch* touch) {
    // The engine's menu decides first whether it takes the touch; when it refuses, nothing fires
    // and false is returned.
    if (!eng::Menu::touchBegan(touch)) return false;
    fireSelected();
    return true;
}

void ZorBeganMenu::touchMoved(eng::Touch* touch) { followFinger(touch); }

void ZorBeganMenu::touchEnded(eng::Touch* touch) {
    (void)touch;
    dropTouch("touch ended");
}

void ZorBeganMenu::touchCancelled(eng::Touch* touch) {
    (void)touch;
    dropTouch("touch cancelled");
}
