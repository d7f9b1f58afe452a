/*
 * Runs four kinds of touch menu through the same touches and compares when each fires its item. A
 * table of factories returns each kind as the engine's menu type, and the tests loop over it, so
 * expectations are stored per kind in the table's order. A layer in the same scene counts the
 * touches that still reach it, which shows that these menus do not swallow them. The last part
 * checks the factories: how item lists end, which class comes out and where a menu is placed.
 */
#include <gtest/gtest.h>

#include <cstdarg>
#include <functional>
#include <string>
#include <vector>

#include "ZorArray.h"
#include "ZorBeganMenu.h"
#include "ZorBeganMenu2.h"
#include "ZorMenuPanel.h"
#include "ZorMoveMenu.h"
#include "eng/Director.h"
#include "eng/Layer.h"
#include "eng/Log.h"
#include "eng/MenuItem.h"
#include "eng/Scene.h"
#include "eng/TouchInput.h"

namespace {

using eng::Vec2;

constexpr float kFrame = 1.0f / 60.0f;
const Vec2 kItemAt(384, 512);  // a menu's default position; its items sit at its origin

// A layer that counts the touches its all-touches handlers receive.
class CountingLayer : public eng::Layer {
public:
    bool init() override {
        setTouchEnabled(true);
        return true;
    }
    void touchesBegan(const eng::TouchSet&) override { ++began; }
    void touchesEnded(const eng::TouchSet&) override { ++ended; }
    int began = 0;
    int ended = 0;
};

struct MenuKind {
    const char* name;
    std::function<eng::Menu*(eng::MenuItem*)> make;
    const char* place;  // of the invalid-state assertion; null: the engine menu's own
};

// The order is tied to KindIndex and to the arrays of four expected counts. A new kind must be
// added in the same position in each of them.
const MenuKind kKinds[] = {
    {"ZorBeganMenu", [](eng::MenuItem* item) { return ZorBeganMenu::create(item); }, "Classes/ZorBeganMenu"},
    {"ZorMoveMenu", [](eng::MenuItem* item) { return ZorMoveMenu::create(item); }, "Classes/ZorMoveMenu"},
    {"ZorBeganMenu2", [](eng::MenuItem* item) { return ZorBeganMenu2::create(item); }, "Classes/ZorBeganMenu2"},
    {"ZorMenuPanel", [](eng::MenuItem* item) { return ZorMenuPanel::create(item); }, nullptr},
};
enum KindIndex { kBegan, kMove, kBegan2, kPanel };

class TouchMenus : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::destroyInstance();
        eng::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        // Added before any menu and kept for the whole test; its counters show whether a touch got
        // past the menu under test.
        layer = eng::createNode<CountingLayer>();
        scene->addChild(layer);
        frames(1);
    }
    void TearDown() override {
        // A finger left down by a test that stopped early must not carry over into the next one.
        eng::TouchInput::instance().cancelAll();
        eng::setLogSink(nullptr);
        eng::Director::destroyInstance();
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance()->mainLoop(kFrame);
    }
    static Vec2 view(Vec2 gl) { return {gl.x, 1024 - gl.y}; }
    static void down(Vec2 p) { eng::TouchInput::instance().down(0, view(p)); }
    static void move(Vec2 p) { eng::TouchInput::instance().move(0, view(p)); }
    static void up(Vec2 p) { eng::TouchInput::instance().up(0, view(p)); }

    // A 100 x 100 item that counts its firings.
    eng::MenuItem* countingItem() {
        eng::MenuItem* item = eng::MenuItem::create([this](eng::Object*) { ++fired; });
        // The item reaches 50 points to each side of kItemAt, so a finger 30 away is still on it
        // and one 80 away is off.
        item->setContentSize(eng::Size(100, 100));
        return item;
    }
    eng::Menu* addMenu(const MenuKind& kind, eng::MenuItem* item) {
        eng::Menu* menu = kind.make(item);
        scene->addChild(menu);
        return menu;
    }
    int linesWith(const std::string& text) const {
        int n = 0;
        for (const std::string& line : logLines) n += line.find(text) != std::string::npos;
        return n;
    }

    eng::Scene* scene = nullptr;
    CountingLayer* layer = nullptr;
    int fired = 0;
    std::vector<std::string> logLines;
};

// Two kinds fire on touch-down and then ignore the rest of the path: sliding off does not take the
// firing back and returning does not repeat it. The other two fire on release and need the finger
// on the item. Of these, ZorBeganMenu2 also wants it less than 10 points to the left or right of
// where it went down, while ZorMenuPanel has no such limit.
TEST_F(TouchMenus, EachKindFiresWhenItSaysAndPassesTheTouchOn) {
    struct Path {
        const char* name;
        std::vector<Vec2> moves;  // offsets from the touch-down point
        Vec2 release;
        int fires[4];  // by KindIndex, once the finger is up
    };
    // The sideways limit looks at the release, not at the farthest point: 30 and back to 9 fires
    // on ZorBeganMenu2, a plain 10 does not, and 30 straight up does not count at all.
    const Path paths[] = {
        {"tap", {}, Vec2(), {1, 1, 1, 1}},
        {"right 9", {Vec2(9, 0)}, Vec2(9, 0), {1, 1, 1, 1}},
        {"right 10", {Vec2(10, 0)}, Vec2(10, 0), {1, 1, 0, 1}},
        {"left 10", {Vec2(-10, 0)}, Vec2(-10, 0), {1, 1, 0, 1}},
        {"right 30 and back to 9", {Vec2(30, 0), Vec2(9, 0)}, Vec2(9, 0), {1, 1, 1, 1}},
        {"only up", {Vec2(0, 30)}, Vec2(0, 30), {1, 1, 1, 1}},
        {"off the item", {Vec2(80, 0)}, Vec2(80, 0), {1, 1, 0, 0}},
        {"off and back", {Vec2(80, 0), Vec2(0, 0)}, Vec2(), {1, 1, 1, 1}},
    };
    // Subtracting this from a path's fires gives what the release adds, for instance 1 - 0 = 1 for
    // a tap on ZorMenuPanel.
    const int firesOnDown[4] = {1, 1, 0, 0};
    for (const Path& path : paths) {
        for (int k = kBegan; k <= kPanel; ++k) {
            SCOPED_TRACE(std::string(path.name) + " on " + kKinds[k].name);
            fired = 0;
            // Counters start again for every pair of path and kind, since the expected numbers are
            // for one touch.
            layer->began = layer->ended = 0;
            eng::MenuItem* item = countingItem();
            eng::Menu* menu = addMenu(kKinds[k], item);

            down(kItemAt);
            EXPECT_EQ(fired, firesOnDown[k]);
            // The item is highlighted while the finger is down, also in the kinds that have
            // already fired.
            EXPECT_TRUE(item->isSelected());
            for (Vec2 m : path.moves) move(kItemAt + m);
            up(kItemAt + path.release);

            EXPECT_EQ(fired, path.fires[k]);
            EXPECT_FALSE(item->isSelected());
            EXPECT_EQ(menu->getState(), eng::Menu::State::Waiting);
            EXPECT_EQ(layer->began, 1);  // not swallowed
            EXPECT_EQ(layer->ended, 1);
            // A menu left in the scene would answer the next pair's touches too and add to the
            // shared fired count.
            menu->removeFromParent();
        }
    }
}

// For the kinds that act on touch-down the firing has already happened and a cancel cannot undo
// it; for the others it means the item never fires. Both must end up waiting with the item
// unselected.
TEST_F(TouchMenus, ACancelUnselectsAndFiresNothingMore) {
    const int firesOnDown[4] = {1, 1, 0, 0};
    for (int k = kBegan; k <= kPanel; ++k) {
        SCOPED_TRACE(kKinds[k].name);
        fired = 0;
        eng::MenuItem* item = countingItem();
        eng::Menu* menu = addMenu(kKinds[k], item);
        down(kItemAt);
        eng::TouchInput::instance().cancelAll();
        EXPECT_EQ(fired, firesOnDown[k]);
        EXPECT_FALSE(item->isSelected());
        EXPECT_EQ(menu->getState(), eng::Menu::State::Waiting);

        down(kItemAt);  // it takes the next touch
        up(kItemAt);
        // One whole tap adds exactly one firing in every kind, whether it comes on the down or on
        // the up.
        EXPECT_EQ(fired, firesOnDown[k] + 1);
        menu->removeFromParent();
    }
}

TEST_F(TouchMenus, EventsWhileWaitingLogTheirPlaceAndCarryOn) {
    for (int k = kBegan; k <= kPanel; ++k) {
        SCOPED_TRACE(kKinds[k].name);
        // The expected three lines are per kind, so lines from the kind before must go.
        logLines.clear();
        fired = 0;
        eng::MenuItem* item = countingItem();
        eng::Menu* menu = addMenu(kKinds[k], item);
        // The touch never went down on the menu. Each handler must notice that nothing is being
        // tracked, log it, and leave the item and the state alone.
        eng::Touch* touch = eng::Touch::create(9, view(kItemAt));
        menu->touchMoved(touch);
        menu->touchEnded(touch);
        menu->touchCancelled(touch);
        EXPECT_EQ(linesWith("Assert failed"), 3);
        // ZorMenuPanel has no place of its own in the table, so for it only the number of
        // assertion lines is checked.
        if (kKinds[k].place) {
            EXPECT_EQ(linesWith(std::string("(") + kKinds[k].place + ")"), 3);
        }
        EXPECT_FALSE(item->isSelected());
        EXPECT_EQ(menu->getSelectedItem(), nullptr);
        EXPECT_EQ(menu->getState(), eng::Menu::State::Waiting);
        EXPECT_EQ(fired, 0);
        menu->removeFromParent();
    }
}

// ---- Factories, the same for every class.

template <class M>
M* viaList(eng::MenuItem* first, ...) {
    // Turns a plain argument list into the va_list that createWithItems takes. The first item is
    // passed separately because va_start needs a named parameter. The arguments must contain a
    // null, as that is what stops the reading.
    va_list list;
    va_start(list, first);
    M* menu = M::createWithItems(first, list);
    va_end(list);
    return menu;
}

// Checks every way of building a menu of class M: from an array, from a va_list, from a direct
// list and from nothing. Children must appear in the order given.
template <class M>
void expectFactoriesOf(const char* name) {
    SCOPED_TRACE(name);
    eng::MenuItem* a = eng::MenuItem::create();
    eng::MenuItem* b = eng::MenuItem::create();
    eng::MenuItem* c = eng::MenuItem::create();
    auto childrenOf = [](eng::Menu* menu) { return menu->getChildren(); };
    using Nodes = std::vector<eng::Node*>;

    ZorArray* array = ZorArray::setObjects(a, b, c, nullptr);
    M* fromArray = M::createWithArray(array);
    EXPECT_EQ(childrenOf(fromArray), (Nodes{a, b, c}));
    EXPECT_EQ(fromArray->getTouchPriority(), 0);
    EXPECT_FALSE(fromArray->isSwallowsTouches());

    // Each item can have one parent: build the next menus from fresh ones.
    eng::MenuItem* d = eng::MenuItem::create();
    eng::MenuItem* e = eng::MenuItem::create();
    eng::MenuItem* f = eng::MenuItem::create();
    // The item f stands after the null and is not taken, so it has no parent and can be used again
    // in the lists below.
    EXPECT_EQ(childrenOf(viaList<M>(d, e, nullptr, f)), (Nodes{d, e}));
    // A null in first place ends the list at once, even though an item follows it.
    EXPECT_EQ(viaList<M>(nullptr, f, nullptr)->getChildrenCount(), 0u);
    EXPECT_EQ(M::create()->getChildrenCount(), 0u);

    eng::MenuItem* g = eng::MenuItem::create();
    eng::MenuItem* h = eng::MenuItem::create();
    M* fromList = M::create(g, h, nullptr, f);
    // The pointer's declared type proves nothing about the object. Going through the base type
    // asks what was really built, and a plain engine menu would give null here.
    EXPECT_NE(dynamic_cast<M*>(static_cast<eng::Menu*>(fromList)), nullptr);
    EXPECT_EQ(childrenOf(fromList), (Nodes{g, h}));
}

TEST_F(TouchMenus, FactoriesGatherItemsUpToTheFirstNull) {
    expectFactoriesOf<ZorBeganMenu>("ZorBeganMenu");
    expectFactoriesOf<ZorBeganMenu2>("ZorBeganMenu2");
    expectFactoriesOf<ZorMoveMenu>("ZorMoveMenu");
    expectFactoriesOf<ZorMenuPanel>("ZorMenuPanel");
}

// The position is given to the menu and not to its items, and order and tag keep their defaults
// because none is passed. ZorMoveMenu takes its first item before the parent, so it needs its own
// argument order in the table.
TEST_F(TouchMenus, BtnAddPlacesEveryItemOfTheListInTheParent) {
    using Nodes = std::vector<eng::Node*>;
    struct Case {
        const char* name;
        std::function<eng::Menu*(eng::MenuItem*, eng::MenuItem*, eng::MenuItem*)> add;
    };
    eng::Node* parent = scene;
    const Case cases[] = {
        {"ZorBeganMenu",
         [&](auto a, auto b, auto c) { return ZorBeganMenu::btnAdd(parent, 100, 200, a, b, nullptr, c); }},
        {"ZorBeganMenu2",
         [&](auto a, auto b, auto c) { return ZorBeganMenu2::btnAdd(parent, 100, 200, a, b, nullptr, c); }},
        {"ZorMenuPanel",
         [&](auto a, auto b, auto c) { return ZorMenuPanel::btnAdd(parent, 100, 200, a, b, nullptr, c); }},
        {"ZorMoveMenu",
         [&](auto a, auto b, auto c) { return ZorMoveMenu::btnAdd(a, parent, 100, 200, b, nullptr, c); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::MenuItem* a = eng::MenuItem::create();
        eng::MenuItem* b = eng::MenuItem::create();
        // The third item follows the null in every call and must not show up among the children.
        eng::Menu* menu = c.add(a, b, eng::MenuItem::create());
        EXPECT_EQ(menu->getParent(), scene);
        EXPECT_EQ(menu->getZOrder(), 0);
        EXPECT_EQ(menu->getTag(), eng::kInvalidTag);
        EXPECT_EQ(menu->getPosition(), Vec2(100, 200));
        EXPECT_EQ(menu->getChildren(), (Nodes{a, b}));
    }
}

}  // namespace
