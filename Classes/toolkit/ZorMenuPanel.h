// The engine's menu (an item fires when released over it) that lets the
// touches it claims pass on to the handlers after it.
#pragma once

#include <cstdarg>

#include "ZorMenuFactory.h"
#include "ZorTouchMenu.h"

class ZorMenuPanel : public ZorTouchMenu {
public:
    ZorMenuPanel() : ZorTouchMenu("Classes/ZorMenuPanel") {}

    static ZorMenuPanel* createWithArray(const eng::Array* items);
    static ZorMenuPanel* createWithItems(eng::MenuItem* first, va_list list);
    static ZorMenuPanel* create();
    // Items up to the first null.
    template <class... More>
    static ZorMenuPanel* create(eng::MenuItem* first, More... more) {
        return ZorMenuFactory::withFirst<ZorMenuPanel>(first, more...);
    }
    // Every item of the list, at (x, y) in parent.
    template <class... More>
    static ZorMenuPanel* btnAdd(eng::Node* parent, float x, float y, eng::MenuItem* first, More... more) {
        return ZorMenuFactory::placedIn(create(first, more...), parent, x, y);
    }

};
