// A tappable child of a menu: an enabled switch, a selected (pressed) state
// and a callback fired by activate(). The callback is either a member of a
// target object taking the item or a plain function object; setting one
// drops the other. The target is not retained (it is usually the layer that
// owns the menu).
#pragma once

#include <functional>

#include "eng/Node.h"

namespace eng {

using SEL_MenuHandler = void (Object::*)(Object* sender);
#define menu_selector(f) static_cast<eng::SEL_MenuHandler>(&f)

using MenuCallback = std::function<void(Object* sender)>;

class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(Object* target, SEL_MenuHandler selector);
    static MenuItem* create(MenuCallback callback);

    void setTarget(Object* target, SEL_MenuHandler selector);
    void setCallback(MenuCallback callback);

    // Calls the callback once, only while the item is enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }

    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }


private:
    Object* target_ = nullptr;
    SEL_MenuHandler selector_ = nullptr;
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace eng
