// A touch menu that fires on release, unless the finger ended 10 points or
// more from where it went down, in the direction of its last horizontal move.
#pragma once

#include <cstdarg>

#include "ZorMenuFactory.h"
#include "ZorTapTracker.h"
#include "ZorTouchMenu.h"

constexpr float kBeganMenu2TapLimit = 10;

class ZorBeganMenu2 : public ZorTouchMenu {
public:
    ZorBeganMenu2() : ZorTouchMenu("Classes/ZorBeganMenu2") {}

    static ZorBeganMenu2* createWithArray(const eng::Array* items);
    static ZorBeganMenu2* createWithItems(eng::MenuItem* first, va_list list);
    static ZorBeganMenu2* create();
    // Items up to the first null.
    template <class... More>
    static ZorBeganMenu2* create(eng::MenuItem* first, More... more) {
        return ZorMenuFactory::withFirst<ZorBeganMenu2>(first, more...);
    }
    // Every item of the list, at (x, y) in parent.
    template <class... More>
    static ZorBeganMenu2* btnAdd(eng::Node* parent, float x, float y, eng::MenuItem* first, More... more) {
        return ZorMenuFactory::placedIn(create(first, more...), parent, x, y);
    }

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;


private:
    ZorTapTracker tap_{kBeganMenu2TapLimit};
};
