/*
 * Builds one-item and array menus, and gives static access to the properties of a menu passed in,
 * which must not be null. The btnAdd() overloads share oneItemMenuIn(), and differ in argument
 * order and in whether a position is set. Setters and getters go straight to the engine menu and
 * store nothing here. The row and column layouts measure the children in a first pass and place
 * them in a second, so they have to be called again after children are added or resized.
 */
#include "ZorButton.h"

#include <vector>

#include "ZorByte.h"
#include "eng/Log.h"

namespace {

constexpr float kDefaultPadding = 5;

// The menu is created before the parent is checked, so if the assertion lets execution go on, a
// null parent still yields a menu, attached to nothing.
eng::Menu* oneItemMenuIn(eng::Node* parent, eng::MenuItem* item) {
    eng::Menu* menu = eng::Menu::createWithItem(item);
    ENG_ASSERT(parent != nullptr, "ZorButton::btnAdd: no parent");
    if (parent) parent->addChild(menu, 0);
    return menu;
}

}  // namespace

ZorButton::~ZorButton() = default;

eng::Menu* ZorButton::btnAdd(eng::MenuItem* item, eng::Node* parent, float x, float y, ...) {
    eng::Menu* menu = oneItemMenuIn(parent, item);
    menu->setPosition(x, y);
    return menu;
}

// Both coordinates are needed to reach the overload above: btnAdd(item, parent, 10) lands here and
// the 10 is ignored.
eng::Menu* ZorButton::btnAdd(eng::MenuItem* item, eng::Node* parent, ...) { return oneItemMenuIn(parent, item); }

eng::Menu* ZorButton::btnAdd(eng::Node* parent, eng::MenuItem* item, ...) { return oneItemMenuIn(parent, item); }

// Keeps the array's order. A null array gives a menu without items, and an entry that is null or
// not a menu item is left out if the assertion lets execution go on.
eng::Menu* ZorButton::btnAddWithArray(const eng::Array* items) {
    std::vector<eng::MenuItem*> list;
    const size_t count = items ? items->count() : 0;
    for (size_t i = 0; i < count; ++i) {
        auto* item = dynamic_cast<eng::MenuItem*>(items->objectAtIndex(i));
        ENG_ASSERT(item != nullptr, "ZorButton::btnAddWithArray: not a menu item");
        if (item) list.push_back(item);
    }
    return eng::Menu::createWithItems(list);
}

void ZorButton::applyPosition(eng::Menu* menu, float x, float y) { menu->setPosition(x, y); }
// Copies the numbers as they are, without converting between parents, so the two nodes only
// coincide when their parents share a coordinate space.
void ZorButton::applyPosition(eng::Menu* menu, const eng::Node* other) { menu->setPosition(other->getPosition()); }
void ZorButton::applyPositionX(eng::Menu* menu, float x) { menu->setPositionX(x); }
void ZorButton::applyPositionY(eng::Menu* menu, float y) { menu->setPositionY(y); }
void ZorButton::applyRotation(eng::Menu* menu, float degrees) { menu->setRotation(degrees); }
void ZorButton::applyScale(eng::Menu* menu, float scale) { menu->setScale(scale); }
void ZorButton::applyScaleX(eng::Menu* menu, float scale) { menu->setScaleX(scale); }
void ZorButton::applyScaleY(eng::Menu* menu, float scale) { menu->setScaleY(scale); }
void ZorButton::applyHidden(eng::Menu* menu, bool hidden) { menu->setVisible(!hidden); }
// The value is cut to its low byte, not clamped: 300 becomes 44.
void ZorButton::applyAlpha(eng::Menu* menu, float alpha) { menu->setOpacity(ZorByte::lowByteOfFloat(alpha)); }
void ZorButton::applyTag(eng::Menu* menu, int tag) { menu->setTag(tag); }
void ZorButton::applyAnchorPoint(eng::Menu* menu, float x, float y) { menu->setAnchorPoint(eng::Vec2(x, y)); }
void ZorButton::applyIgnoreAnchorePoint(eng::Menu* menu, bool ignore) { menu->ignoreAnchorPointForPosition(ignore); }
bool ZorButton::fetchIgnoreAnchorePoint(const eng::Menu* menu) { return menu->isIgnoreAnchorPointForPosition(); }
void ZorButton::applyReorder(eng::Menu* menu, eng::Node* child, int z) { menu->reorderChild(child, z); }
eng::Action* ZorButton::applyAction(eng::Menu* menu, eng::Action* action) { return menu->runAction(action); }
unsigned ZorButton::fetchRunAction(const eng::Menu* menu) { return menu->numberOfRunningActions(); }
void ZorButton::applyEnabled(eng::Menu* menu, bool enabled) { menu->setEnabled(enabled); }
bool ZorButton::fetchEnable(const eng::Menu* menu) { return menu->isEnabled(); }
void ZorButton::applyTouchEnabled(eng::Menu* menu, bool enabled) { menu->setTouchEnabled(enabled); }
bool ZorButton::fetchTouchEnable(const eng::Menu* menu) { return menu->isTouchEnabled(); }

void ZorButton::addObject(eng::Menu* menu, eng::MenuItem* item) {
    ENG_ASSERT(item != nullptr, "ZorButton::addObject: not a menu item");
    if (item) menu->addChild(item, 0);
}

float ZorButton::fetchPositionX(const eng::Menu* menu) { return menu->getPositionX(); }
float ZorButton::fetchPositionY(const eng::Menu* menu) { return menu->getPositionY(); }
float ZorButton::fetchScale(const eng::Menu* menu) { return menu->getScale(); }
float ZorButton::fetchScaleX(const eng::Menu* menu) { return menu->getScaleX(); }
float ZorButton::fetchScaleY(const eng::Menu* menu) { return menu->getScaleY(); }
float ZorButton::fetchRotation(const eng::Menu* menu) { return menu->getRotation(); }
float ZorButton::fetchAlpha(const eng::Menu* menu) { return float(menu->getOpacity()); }
int ZorButton::fetchTag(const eng::Menu* menu) { return menu->getTag(); }
float ZorButton::fetchWidth(const eng::Menu* menu) { return menu->getContentSize().width; }
float ZorButton::fetchHeight(const eng::Menu* menu) { return menu->getContentSize().height; }

// Places the children from left to right in child order, at y 0. Widths 40 and 60 with padding 5
// give a total of 105, so the row runs from -52.5 to 52.5 and the centres land at -32.5 and 22.5.
// Hidden children take up room too.
void ZorButton::alignItemsHorizontallyWithPadding(eng::Menu* menu, float padding) {
    // Starting at minus one padding cancels the extra one the loop adds, leaving gaps only between
    // children. An empty menu skips both loops.
    float total = -padding;
    for (const eng::Node* child : menu->getChildren())
        total += child->getContentSize().width * child->getScaleX() + padding;

    float x = -total / 2;
    for (eng::Node* child : menu->getChildren()) {
        const float width = child->getContentSize().width * child->getScaleX();
        // The position given is the child's middle, which centres it in its slot when its anchor
        // is at its centre.
        child->setPosition(x + width / 2, 0);
        x += width + padding;
    }
}

void ZorButton::alignItemsHorizontally(eng::Menu* menu) { alignItemsHorizontallyWithPadding(menu, kDefaultPadding); }

// The column runs downwards in child order, at x 0. Heights 20 and 40 with padding 5 give a total
// of 65, so the centres land at 22.5 and -12.5.
void ZorButton::alignItemsVerticallyWithPadding(eng::Menu* menu, float padding) {
    float total = -padding;
    for (const eng::Node* child : menu->getChildren())
        total += child->getContentSize().height * child->getScaleY() + padding;

    // y grows upwards, so the first child starts from the top edge at plus half the total and y
    // then decreases.
    float y = total / 2;
    for (eng::Node* child : menu->getChildren()) {
        const float height = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - height / 2);
        y -= height + padding;
    }
}

void ZorButton::alignItemsVertically(eng::Menu* menu) { alignItemsVerticallyWithPadding(menu, kDefaultPadding); }
