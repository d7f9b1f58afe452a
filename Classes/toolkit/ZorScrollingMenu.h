// The menu inside a scroll strip. It highlights an item on touch down and
// fires it on release only when the finger has not travelled 15 points or
// more along x in the direction of its last move, so a drag that starts on an
// item scrolls the strip instead. Just before an item fires, getposX and
// getposY hold the release point (GL coordinates).
//
// It keeps the engine menu's registration: priority -128, swallowing. A
// moved, ended or cancelled touch that arrives while it is not tracking logs
// the invalid-state assertion ("Classes/ZorScrollview") and the step carries
// on without assuming a selected item.
#pragma once

#include <cstdarg>

#include "ZorMenuFactory.h"
#include "ZorTapTracker.h"
#include "eng/Menu.h"

constexpr float kScrollingMenuTapLimit = 15;

class ZorScrollingMenu : public eng::Menu {
public:
    ZorScrollingMenu() = default;

    static ZorScrollingMenu* createWithArray(const eng::Array* items);
    static ZorScrollingMenu* createWithItems(eng::MenuItem* first, va_list list);
    static ZorScrollingMenu* create();
    // Items up to the first null.
    template <class... More>
    static ZorScrollingMenu* create(eng::MenuItem* first, More... more) {
        return ZorMenuFactory::withFirst<ZorScrollingMenu>(first, more...);
    }

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;


private:
    bool checkTracking(const char* event) const;

    ZorTapTracker tap_{kScrollingMenuTapLimit};
};
