/*
 * Builds ZorMoveMenu through the shared ZorMenuFactory templates, from an array, a va_list or no
 * items at all.
 */
#include "ZorMoveMenu.h"

ZorMoveMenu* ZorMoveMenu::createWithArray(const eng::Array* items) {
    return ZorMenuFactory::withArray<ZorMoveMenu>(items);
}

ZorMoveMenu* ZorMoveMenu::createWithItems(eng::MenuItem* first, va_list list) {
    return ZorMenuFactory::withList<ZorMoveMenu>(first, list);
}

ZorMoveMenu* ZorMoveMenu::create() { return ZorMenuFactory::withItems<ZorMoveMenu>({}); }
