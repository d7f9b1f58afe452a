// The factories every toolkit menu class offers, written once: a menu of
// class M from a list, an array or a va_list of items, and a menu placed in
// a parent. M needs a public default constructor and the engine menu's
// initWithItems.
#pragma once

#include <cstdarg>
#include <new>
#include <vector>

#include "eng/Array.h"
#include "eng/Log.h"
#include "eng/Menu.h"

class ZorMenuFactory {
public:
    // Autoreleased; items up to the first null. Null if it cannot be built.
    template <class M>
    static M* withItems(const std::vector<eng::MenuItem*>& items) {
        M* menu = new (std::nothrow) M();
        if (!menu) return nullptr;
        if (!menu->initWithItems(items)) {
            delete menu;
            return nullptr;
        }
        menu->autorelease();
        return menu;
    }

    // The menu items of the array; anything else in it is left out.
    template <class M>
    static M* withArray(const eng::Array* items) {
        return withItems<M>(menuItemsOf(items));
    }

    // first, then the items of list up to the first null; a null first gives an empty menu.
    template <class M>
    static M* withList(eng::MenuItem* first, va_list list) {
        std::vector<eng::MenuItem*> items;
        for (eng::MenuItem* item = first; item; item = va_arg(list, eng::MenuItem*)) items.push_back(item);
        return withItems<M>(items);
    }

    // first and the rest up to the first null.
    template <class M, class... More>
    static M* withFirst(eng::MenuItem* first, More... more) {
        return withItems<M>({first, static_cast<eng::MenuItem*>(more)...});
    }

    // The menu placed at (x, y) and added to parent (z 0, no tag).
    template <class M>
    static M* placedIn(M* menu, eng::Node* parent, float x, float y) {
        if (!menu) return nullptr;
        menu->setPosition(x, y);
        ENG_ASSERT(parent != nullptr, "btnAdd: no parent");
        if (parent) parent->addChild(menu, 0);
        return menu;
    }

private:
    static std::vector<eng::MenuItem*> menuItemsOf(const eng::Array* items) {
        std::vector<eng::MenuItem*> list;
        const size_t count = items ? items->count() : 0;
        for (size_t i = 0; i < count; ++i) {
            auto* item = dynamic_cast<eng::MenuItem*>(items->objectAtIndex(i));
            ENG_ASSERT(item != nullptr, "createWithArray: not a menu item");
            if (item) list.push_back(item);
        }
        return list;
    }
};
