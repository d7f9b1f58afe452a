// The same menu as ZorBeganMenu (an item fires when the finger touches it),
// under its own name, with the parent given after the first item.
#pragma once

#include <cstdarg>

#include "ZorBeganMenu.h"

class ZorMoveMenu : public ZorBeganMenu {
public:
    ZorMoveMenu() : ZorBeganMenu("Classes/ZorMoveMenu") {}

    static ZorMoveMenu* createWithArray(const eng::Array* items);
    static ZorMoveMenu* createWithItems(eng::MenuItem* first, va_list list);
    static ZorMoveMenu* create();
    // Items up to the first null.
    template <class... More>
    static ZorMoveMenu* create(eng::MenuItem* first, More... more) {
        return ZorMenuFactory::withFirst<ZorMoveMenu>(first, more...);
    }
    // first and every item after the position, at (x, y) in parent.
    template <class... More>
    static ZorMoveMenu* btnAdd(eng::MenuItem* first, eng::Node* parent, float x, float y, More... more) {
        return ZorMenuFactory::placedIn(create(first, more...), parent, x, y);
    }

};
