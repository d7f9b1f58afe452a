/*
 * Turns one touch at a time into the highlighting and firing of menu items. touchBegan claims a
 * touch that lands on a usable item and moves state_ from Waiting to TrackingTouch, touchMoved
 * lets the highlight follow the finger, and touchEnded fires the item under it. state_ and
 * selectedItem_ have to be reset together, which is why the ways out of tracking go through
 * stopTracking.
 */
#include "eng/Menu.h"

#include "eng/Director.h"
#include "eng/Log.h"

namespace eng {

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::createWithItem(MenuItem* item) { return createWithItems({item}); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    Menu* menu = new Menu();
    menu->initWithItems(items);
    menu->autorelease();
    return menu;
}

bool Menu::init() { return initWithItems({}); }

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    const Size win = Director::getInstance()->getWinSize();
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(win);
    // As the anchor is ignored, this puts the menu's origin in the middle of the window: at 768 by
    // 1024 that is (384, 512), and an item at (0, 0) sits there.
    setPosition(win.width / 2, win.height / 2);
    setTouchEnabled(true);
    for (MenuItem* item : items) {
        // A null ends the list, so items after it are not added.
        if (!item) break;
        addChild(item);
    }
    return true;
}

void Menu::setTouchPriority(int priority) {
    if (priority == touchPriority_) return;
    touchPriority_ = priority;
    reregister();
}

void Menu::setSwallowsTouches(bool swallows) {
    if (swallows == swallowsTouches_) return;
    swallowsTouches_ = swallows;
    reregister();
}

void Menu::reregister() {
    // The dispatcher gets priority and swallowing at registration, so a change means removing the
    // menu and adding it again. A menu that is not registered now passes the new values when it
    // next registers.
    if (!running_ || !touchEnabled_) return;
    stopTracking();
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    registerWithTouchDispatcher();
}

void Menu::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority_, swallowsTouches_);
}

void Menu::setTouchEnabled(bool enabled) {
    // The touch being tracked will not come back.
    if (!enabled) stopTracking();
    Layer::setTouchEnabled(enabled);
}

void Menu::onExit() {
    // Without this a menu that left in the middle of a touch would come back still tracking, and
    // canClaimTouch would refuse new touches.
    stopTracking();
    Layer::onExit();
}

void Menu::stopTracking() {
    setSelectedItem(nullptr);
    state_ = State::Waiting;
}

bool Menu::canClaimTouch() const { return state_ == State::Waiting && enabled_ && isAncestorChainVisible(); }

MenuItem* Menu::itemForTouch(Touch* touch) {
    const Vec2 location = touch->getLocation();
    sortAllChildren();
    for (Node* child : children_) {
        MenuItem* item = dynamic_cast<MenuItem*>(child);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const Size size = item->getContentSize();
        if (size.width <= 0 || size.height <= 0) continue;
        Vec2 local;
        if (!item->convertToNodeSpace(location, &local)) continue;
        // Where items overlap, the first in sorted order wins: the lowest z, and among equals the
        // one added or reordered earliest.
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

void Menu::setSelectedItem(MenuItem* item) {
    if (item == selectedItem_.get()) return;
    // Holds the old item, as the assignment below may drop the last reference before unselected is
    // called on it.
    Ref<MenuItem> old = selectedItem_;
    selectedItem_ = item;
    if (old) old->unselected();
    if (item) item->selected();
}

bool Menu::touchBegan(Touch* touch) {
    if (!canClaimTouch()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    state_ = State::TrackingTouch;
    setSelectedItem(item);
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (state_ != State::TrackingTouch) {
        ENG_ASSERT(false, "Menu: touch moved while not tracking a touch");
        return;
    }
    // This is null once the finger is off the items, which clears the highlight; sliding back onto
    // one sets it again.
    setSelectedItem(itemForTouch(touch));
}

void Menu::touchEnded(Touch* touch) {
    if (state_ != State::TrackingTouch) {
        ENG_ASSERT(false, "Menu: touch ended while not tracking a touch");
        return;
    }
    // Looked up afresh at the point of release, so this may be another item than the one first
    // touched, or none.
    Ref<MenuItem> fired = itemForTouch(touch);
    // Goes before activate, so the callback finds the menu waiting again, whatever it does with
    // it.
    stopTracking();
    if (fired) fired->activate();
}

void Menu::touchCancelled(Touch* touch) {
    (void)touch;
    if (state_ != State::TrackingTouch) {
        ENG_ASSERT(false, "Menu: touch cancelled while not tracking a touch");
        return;
    }
    stopTracking();
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    sortAllChildren();
    // Starts one padding short because n items have n - 1 gaps. Widths 100 and 60 with padding 10
    // give 170, so x starts at -85 and the centres fall at -35 and 55.
    float total = -padding;
    for (Node* child : children_) total += child->getContentSize().width * child->getScaleX() + padding;
    float x = -total / 2;
    for (Node* child : children_) {
        const float width = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + width / 2, 0);
        x += width + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    sortAllChildren();
    float total = -padding;
    for (Node* child : children_) total += child->getContentSize().height * child->getScaleY() + padding;
    // Goes from the top down, with the first child in sorted order uppermost. Heights 40 and 20
    // with padding 10 give 70, so the centres fall at 15 and -25.
    float y = total / 2;
    for (Node* child : children_) {
        const float height = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - height / 2);
        y -= height + padding;
    }
}

}  // namespace eng
