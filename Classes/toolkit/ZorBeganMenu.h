// A touch menu that fires an item the moment the finger touches it. The
// highlight then follows the finger; lifting or a cancel only unselects.
#pragma once

#include <cstdarg>

#include "ZorMenuFactory.h"
#include "ZorTouchMenu.h"

class ZorBeganMenu : public ZorTouchMenu {
public:
    ZorBeganMenu() : ZorBeganMenu("Classes/ZorBeganMenu") {}

    static ZorBeganMenu* createWithArray(const eng::Array* items);
    static ZorBeganMenu* createWithItems(eng::MenuItem* first, va_list list);
    static ZorBeganMenu* create();
    // Items up to the first null.
    template <class... More>
    static ZorBeganMenu* create(eng::MenuItem* first, More... more) {
        return ZorMenuFactory::withFirst<ZorBeganMenu>(first, more...);
    }
    // Every item of the list, at (x, y) in parent.
    template <class... More>
    static ZorBeganMenu* btnAdd(eng::Node* parent, float x, float y, eng::MenuItem* first, More... more) {
        return ZorMenuFactory::placedIn(create(first, more...), parent, x, y);
    }

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;


protected:
    explicit ZorBeganMenu(const char* place) : ZorTouchMenu(place) {}
};
