/*
 * Forwards the array, va_list and empty forms of creation to ZorMenuFactory, naming ZorMenuPanel
 * as the type to build.
 */
#include "ZorMenuPanel.h"

ZorMenuPanel* ZorMenuPanel::createWithArray(const eng::Array* items) {
    return ZorMenuFactory::withArray<ZorMenuPanel>(items);
}

ZorMenuPanel* ZorMenuPanel::createWithItems(eng::MenuItem* first, va_list list) {
    return ZorMenuFactory::withList<ZorMenuPanel>(first, list);
}

ZorMenuPanel* ZorMenuPanel::create() { return ZorMenuFactory::withItems<ZorMenuPanel>({}); }
