/*
 * Gives a menu entry its action, either a method on a target object or a callback. Each of the two
 * setters clears what the other one set, so the latest call decides what activate runs.
 */
#include "eng/MenuItem.h"

namespace eng {

MenuItem* MenuItem::create() {
    MenuItem* item = new MenuItem();
    item->init();
    item->autorelease();
    return item;
}

MenuItem* MenuItem::create(Object* target, SEL_MenuHandler selector) {
    MenuItem* item = create();
    item->setTarget(target, selector);
    return item;
}

MenuItem* MenuItem::create(MenuCallback callback) {
    MenuItem* item = create();
    item->setCallback(std::move(callback));
    return item;
}

void MenuItem::setTarget(Object* target, SEL_MenuHandler selector) {
    target_ = target;
    selector_ = selector;
    callback_ = nullptr;
}

void MenuItem::setCallback(MenuCallback callback) {
    callback_ = std::move(callback);
    target_ = nullptr;
    selector_ = nullptr;
}

void MenuItem::activate() {
    // A disabled item stays silent even when code calls this directly. An enabled one with neither
    // action set does nothing either.
    if (!enabled_) return;
    // The callback may remove this item from its menu.
    Ref<MenuItem> keep(this);
    if (target_ && selector_) {
        (target_->*selector_)(this);
    } else if (callback_) {
        MenuCallback callback = callback_;  // survives a setCallback inside the call
        callback(this);
    }
}

}  // namespace eng
