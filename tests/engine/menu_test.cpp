// Menus: which item a touch hits, when it fires, what callbacks may do, the
// image item's pictures, and the row and column layouts.
#include <functional>

#include "eng/MenuItemImage.h"
#include "eng/Sprite.h"
#include "touch_fixture.h"

using namespace eng;
using touchtest::Events;
using touchtest::RecordingLayer;

namespace {

// The fixture supplies scene_, layer_ and the touch calls used below. layer_ records the touches
// that reach it, which tells whether a menu took a touch or let it pass.
class MenuTest : public touchtest::TouchFixture {};

Node* sizedNode(float w, float h) {
    Node* node = Node::create();
    node->setContentSize(Size(w, h));
    return node;
}

// ---- Gestures: the item under the finger at release fires.

enum class Step { Down, Move, Up };
struct Gesture {
    Step step;
    Vec2 at;
};

struct GestureCase {
    const char* name;
    std::vector<Gesture> gesture;
    int aFires, bFires;
};

TEST_F(MenuTest, ItemUnderTheFingerAtReleaseFires) {
    // Items are 100 x 100 around their position, so a covers x 150 to 250 and b 450 to 550, both
    // with y 150 to 250. The point outside is in neither.
    const Vec2 a(200, 200), b(500, 200), outside(400, 600);
    // Two rules give the counts: a touch has to begin on an item to be tracked at all, and then
    // only the item under the release fires. So pressing a and releasing on b fires b, while a
    // press outside that slides onto a fires nothing.
    const GestureCase cases[] = {
        {"tap", {{Step::Down, a}, {Step::Up, a}}, 1, 0},
        {"release outside", {{Step::Down, a}, {Step::Up, outside}}, 0, 0},
        {"slide off, release outside", {{Step::Down, a}, {Step::Move, outside}, {Step::Up, outside}}, 0, 0},
        {"slide off and back on", {{Step::Down, a}, {Step::Move, outside}, {Step::Move, a}, {Step::Up, a}}, 1, 0},
        {"move within the item", {{Step::Down, a}, {Step::Move, a + Vec2(40, -40)}, {Step::Up, a + Vec2(40, -40)}}, 1, 0},
        {"press one, release on the other", {{Step::Down, a}, {Step::Move, b}, {Step::Up, b}}, 0, 1},
        {"press outside, slide onto an item", {{Step::Down, outside}, {Step::Move, a}, {Step::Up, a}}, 0, 0},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetScene();
        int aFired = 0, bFired = 0;
        Menu* menu = addMenu(scene_);
        MenuItem* itemA = addItem(menu, Size(100, 100), a, &aFired);
        MenuItem* itemB = addItem(menu, Size(100, 100), b, &bFired);
        for (const Gesture& g : c.gesture) {
            if (g.step == Step::Down) down(g.at);
            if (g.step == Step::Move) move(g.at);
            if (g.step == Step::Up) up(g.at);
        }
        frame();
        EXPECT_EQ(aFired, c.aFires);
        EXPECT_EQ(bFired, c.bFires);
        EXPECT_FALSE(itemA->isSelected());
        EXPECT_FALSE(itemB->isSelected());
        EXPECT_EQ(menu->getState(), Menu::State::Waiting);
    }
}

TEST_F(MenuTest, SelectionFollowsTheFinger) {
    int fired = 0;
    Menu* menu = addMenu(scene_);
    MenuItem* a = addItem(menu, Size(100, 100), Vec2(200, 200), &fired);
    MenuItem* b = addItem(menu, Size(100, 100), Vec2(500, 200), &fired);

    down(Vec2(200, 200));
    EXPECT_EQ(menu->getState(), Menu::State::TrackingTouch);
    EXPECT_EQ(menu->getSelectedItem(), a);
    EXPECT_TRUE(a->isSelected());
    move(Vec2(500, 200));
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    move(Vec2(350, 600));
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    EXPECT_FALSE(b->isSelected());

    // A cancel unselects and fires nothing.
    move(Vec2(200, 200));
    // The move above has selected a again, so the cancel has something to unselect and an item it
    // might wrongly fire.
    TouchInput::instance().cancelAll();
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->getState(), Menu::State::Waiting);
    EXPECT_EQ(fired, 0);
}

TEST_F(MenuTest, TracksOneTouchAtATime) {
    int aFired = 0, bFired = 0;
    Menu* menu = addMenu(scene_);
    addItem(menu, Size(100, 100), Vec2(200, 200), &aFired);
    addItem(menu, Size(100, 100), Vec2(500, 200), &bFired);

    down(Vec2(200, 200), 0);
    down(Vec2(500, 200), 1);  // not claimed: the layer gets it
    up(Vec2(500, 200), 1);
    up(Vec2(200, 200), 0);
    frame();
    EXPECT_EQ(aFired, 1);
    EXPECT_EQ(bFired, 0);
    // Touch 0 was claimed and does not show here. Touch 1 went past the busy menu, though it
    // pressed and released on the second item, and reached the layer whole.
    EXPECT_EQ(layer_->events, (Events{"began 1", "ended 1"}));
}

TEST_F(MenuTest, EventsWhileWaitingAreAssertedAndIgnored) {
    int fired = 0;
    Menu* menu = addMenu(scene_);
    MenuItem* item = addItem(menu, Size(100, 100), Vec2(200, 200), &fired);
    Touch* touch = Touch::create(0, view(Vec2(200, 200)));

    // The handlers are called directly, with no touchBegan before them. Each call counts one
    // assertion and then returns, so the test goes on and can check that nothing was selected or
    // fired.
    menu->touchMoved(touch);
    menu->touchEnded(touch);
    menu->touchCancelled(touch);
    EXPECT_EQ(assertionCount(), 3);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(menu->getState(), Menu::State::Waiting);
}

// ---- Hit tests: in the item's own space, through every ancestor.

struct HitCase {
    const char* name;
    std::function<void(Node* holder, Menu* menu, MenuItem* item)> setup;
    Vec2 tapAt;
    int fires;
};

TEST_F(MenuTest, WhichItemIsUnderTheTouch) {
    const Vec2 centre(200, 200);
    auto none = [](Node*, Menu*, MenuItem*) {};
    // The item is 100 x 100 around (200, 200) and setup changes it or an ancestor before the tap.
    // With an ancestor at scale 2 it covers 300 to 500 on both axes, so 480 hits and 200 misses.
    // At scale 0 it shrinks into (0, 0), and a tap right there must still miss. Opacity, unlike
    // visibility, does not count.
    const HitCase cases[] = {
        {"centre", none, centre, 1},
        {"corner: the edge counts", none, Vec2(250, 250), 1},
        {"just outside", none, Vec2(251, 200), 0},
        {"opacity 0 is still hit", [](Node*, Menu*, MenuItem* i) { i->setOpacity(0); }, centre, 1},
        {"scale 0 on x", [](Node*, Menu*, MenuItem* i) { i->setScaleX(0); }, centre, 0},
        {"scale 0 on y", [](Node*, Menu*, MenuItem* i) { i->setScaleY(0); }, centre, 0},
        {"no content size", [](Node*, Menu*, MenuItem* i) { i->setContentSize(Size(0, 0)); }, centre, 0},
        {"hidden item", [](Node*, Menu*, MenuItem* i) { i->setVisible(false); }, centre, 0},
        {"disabled item", [](Node*, Menu*, MenuItem* i) { i->setEnabled(false); }, centre, 0},
        {"hidden menu", [](Node*, Menu* m, MenuItem*) { m->setVisible(false); }, centre, 0},
        {"hidden ancestor", [](Node* h, Menu*, MenuItem*) { h->setVisible(false); }, centre, 0},
        {"menu switched off", [](Node*, Menu* m, MenuItem*) { m->setEnabled(false); }, centre, 0},
        {"menu touch off", [](Node*, Menu* m, MenuItem*) { m->setTouchEnabled(false); }, centre, 0},
        {"rotated: hit along its turned length",
         [](Node*, Menu*, MenuItem* i) {
             // Turned by 90 degrees, the 200 x 20 item covers x 190 to 210 and y 100 to 300, so a
             // tap at (200, 290) hits it.
             i->setContentSize(Size(200, 20));
             i->setRotation(90);
         },
         Vec2(200, 290), 1},
        {"rotated: missed where it lay before",
         [](Node*, Menu*, MenuItem* i) {
             i->setContentSize(Size(200, 20));
             i->setRotation(90);
         },
         Vec2(290, 200), 0},
        {"ancestor scaled 2: hit where it is drawn", [](Node* h, Menu*, MenuItem*) { h->setScale(2); },
         Vec2(480, 480), 1},
        {"ancestor scaled 2: missed where it was", [](Node* h, Menu*, MenuItem*) { h->setScale(2); },
         Vec2(200, 200), 0},
        {"ancestor scaled 0", [](Node* h, Menu*, MenuItem*) { h->setScale(0); }, Vec2(0, 0), 0},
        {"menu moved", [](Node*, Menu* m, MenuItem*) { m->setPosition(100, 0); }, Vec2(300, 200), 1},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetScene();
        int fired = 0;
        Node* holder = Node::create();
        scene_->addChild(holder);
        Menu* menu = addMenu(holder);
        MenuItem* item = addItem(menu, Size(100, 100), centre, &fired);
        c.setup(holder, menu, item);
        tap(c.tapAt);
        EXPECT_EQ(fired, c.fires);
        // A swallowed touch never reaches the layer; one nobody claimed does.
        EXPECT_EQ(layer_->events.empty(), c.fires == 1);
    }
}

TEST_F(MenuTest, FirstItemInChildOrderWins) {
    int under = 0, over = 0;
    Menu* menu = addMenu(scene_);
    addItem(menu, Size(100, 100), Vec2(200, 200), &under);
    addItem(menu, Size(100, 100), Vec2(220, 200), &over);
    // The items cover x 150 to 250 and 170 to 270, so 230 is in both and the one added first takes
    // the tap.
    tap(Vec2(230, 200));
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 0);
}

TEST_F(MenuTest, DefaultMenuSitsAtTheScreenCentre) {
    int fired = 0;
    Menu* menu = Menu::create();
    scene_->addChild(menu);
    addItem(menu, Size(10, 10), Vec2(0, 0), &fired);
    // The menu's origin is the middle of the 768 x 1024 screen, and item positions count from
    // there: the item at (0, 0) is hit at (384, 512), not in the screen's corner.
    EXPECT_EQ(menu->getPosition(), Vec2(384, 512));
    tap(Vec2(0, 0));
    EXPECT_EQ(fired, 0);
    tap(Vec2(384, 512));
    EXPECT_EQ(fired, 1);
}

// ---- Callbacks run inside the dispatch and may change anything.

struct CallbackCase {
    const char* name;
    std::function<void(Menu* menu, MenuItemImage* item)> inCallback;
    // 1 means the change made in the callback keeps the second tap from firing the item; 2 means
    // the item stays usable.
    int firesAfterTwoTaps;
};

TEST_F(MenuTest, CallbacksMayChangeAnything) {
    int popupFired = 0;
    const CallbackCase cases[] = {
        {"removes its menu", [](Menu* m, MenuItemImage*) { m->removeFromParent(); }, 1},
        {"removes itself", [](Menu*, MenuItemImage* i) { i->removeFromParent(); }, 1},
        {"hides its menu", [](Menu* m, MenuItemImage*) { m->setVisible(false); }, 1},
        {"switches its menu's touch off", [](Menu* m, MenuItemImage*) { m->setTouchEnabled(false); }, 1},
        {"disables itself", [](Menu*, MenuItemImage* i) { i->setEnabled(false); }, 1},
        {"swaps its images",
         [](Menu*, MenuItemImage* i) {
             // The new images have the size of the old ones, so the item still covers 100 x 100
             // and the second tap hits it.
             i->setNormalImage(sizedNode(100, 100));
             i->setSelectedImage(sizedNode(100, 100));
         },
         2},
        {"replaces the scene", [](Menu*, MenuItemImage*) { director()->replaceScene(Scene::create()); },
         1},
        {"opens a pop-up over itself",
         [this, &popupFired](Menu*, MenuItemImage*) {
             // The pop-up joins the scene after the menu and covers it, so its own menu gets the
             // second tap first.
             Layer* popup = Layer::create();
             scene_->addChild(popup);
             addFullScreenMenu(popup, &popupFired);
         },
         1},
    };
    for (const CallbackCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetScene();
        // Cleared for each row, so the check after the loop sees the last row only; the pop-up row
        // has to stay last.
        popupFired = 0;
        int fired = 0;
        Menu* menu = addMenu(scene_);
        MenuItemImage* item = MenuItemImage::createWithImages(sizedNode(100, 100), sizedNode(100, 100));
        item->setPosition(200, 200);
        menu->addChild(item);
        // menu is captured by value, fired and c by reference. That holds because the item is
        // tapped only within this pass of the loop. The sender is the item itself, which makes the
        // cast right.
        item->setCallback([&, menu](Object* sender) {
            ++fired;
            c.inCallback(menu, static_cast<MenuItemImage*>(sender));
        });
        tap(Vec2(200, 200));
        frame();
        tap(Vec2(200, 200));
        frame();
        EXPECT_EQ(fired, c.firesAfterTwoTaps);
    }
    // The last row's pop-up took the second tap.
    EXPECT_EQ(popupFired, 1);
}

TEST_F(MenuTest, MenuRemovedWhileTrackingFreesEverything) {
    // Lets leftovers from the setup be freed before the count is taken, or the comparison at the
    // end could be off by them.
    frame();
    const long before = Object::liveCount();
    int fired = 0;
    Menu* menu = addMenu(scene_);
    addItem(menu, Size(100, 100), Vec2(200, 200), &fired);
    addItem(menu, Size(100, 100), Vec2(500, 200), &fired);
    frame();
    down(Vec2(200, 200));
    ASSERT_EQ(menu->getState(), Menu::State::TrackingTouch);
    menu->removeFromParent();
    // The menu that tracked this touch has left the scene; the release must neither fire the item
    // nor keep the menu or its items alive. The frame after it clears what was waiting to be
    // freed.
    up(Vec2(200, 200));
    frame();
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(MenuTest, SwitchedOffWhileTrackingWaitsAgain) {
    int fired = 0;
    Menu* menu = addMenu(scene_);
    MenuItem* item = addItem(menu, Size(100, 100), Vec2(200, 200), &fired);
    down(Vec2(200, 200));
    menu->setTouchEnabled(false);
    // The touch was dropped when the menu's touch went off, so this release fires nothing. The
    // final count of 1 comes from the fresh tap alone, which also shows that the menu is not stuck
    // tracking.
    up(Vec2(200, 200));
    EXPECT_FALSE(item->isSelected());
    menu->setTouchEnabled(true);
    tap(Vec2(200, 200));
    EXPECT_EQ(fired, 1);
}

// ---- Items and their callbacks.

class Receiver : public Object {
public:
    // Keeps bare pointers without owning the senders; they are only compared or counted.
    void onItem(Object* sender) { senders.push_back(sender); }
    std::vector<Object*> senders;
};

TEST_F(MenuTest, ItemCallsItsTargetOnlyWhileEnabled) {
    Receiver receiver;
    MenuItem* item = MenuItem::create(&receiver, menu_selector(Receiver::onItem));
    item->activate();
    item->setEnabled(false);
    item->activate();
    EXPECT_EQ(receiver.senders, (std::vector<Object*>{item}));

    // A plain function replaces the target.
    int calls = 0;
    // Enabled again first, or the new callback would stay silent too. The sender count below stays
    // 1, since setting a function drops the old target.
    item->setEnabled(true);
    item->setCallback([&calls](Object*) { ++calls; });
    item->activate();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(receiver.senders.size(), 1u);
}

// ---- Image items.

struct ImageStateCase {
    const char* name;
    bool withDisabledImage, withSelectedImage;
    bool selected, enabled;
    const char* shown;
};

TEST_F(MenuTest, ImageItemShowsTheImageOfItsState) {
    // Disabled wins over selected, and a state without an image of its own falls back to the
    // normal one.
    const ImageStateCase cases[] = {
        {"normal", true, true, false, true, "normal"},
        {"selected", true, true, true, true, "selected"},
        {"selected without a selected image", true, false, true, true, "normal"},
        {"disabled", true, true, false, false, "disabled"},
        {"disabled without a disabled image", false, true, false, false, "normal"},
        {"selected and disabled", true, true, true, false, "disabled"},
    };
    for (const ImageStateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* normal = sizedNode(80, 40);
        Node* selected = c.withSelectedImage ? sizedNode(80, 40) : nullptr;
        Node* disabled = c.withDisabledImage ? sizedNode(80, 40) : nullptr;
        MenuItemImage* item = MenuItemImage::createWithImages(normal, selected, disabled);
        if (c.selected) item->selected();
        item->setEnabled(c.enabled);
        std::string shown;
        int visibleCount = 0;
        const std::pair<const char*, Node*> images[] = {
            {"normal", normal}, {"selected", selected}, {"disabled", disabled}};
        // Counting the visible images as well catches two shown at once, where the name alone
        // would give just the last.
        for (auto [name, image] : images) {
            if (image && image->isVisible()) {
                shown = name;
                ++visibleCount;
            }
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(visibleCount, 1);
        // Back to normal once unselected and enabled.
        item->unselected();
        item->setEnabled(true);
        EXPECT_TRUE(normal->isVisible());
    }
}

TEST_F(MenuTest, ImageItemReplacesImagesAndForwardsColourAndOpacity) {
    Node* normal = sizedNode(80, 40);
    // Held by a Ref because replacing it takes it off its parent, the item, and the test still
    // reads it after that.
    Ref<Node> oldSelected = sizedNode(80, 40);
    MenuItemImage* item = MenuItemImage::createWithImages(normal, oldSelected.get());
    EXPECT_EQ(item->getContentSize(), Size(80, 40));

    item->setOpacity(0);
    item->setColor(Color3B(255, 0, 0));
    EXPECT_EQ(normal->getOpacity(), 0);
    EXPECT_EQ(oldSelected->getColor(), Color3B(255, 0, 0));

    Node* newSelected = sizedNode(60, 30);
    item->setSelectedImage(newSelected);
    EXPECT_EQ(oldSelected->getParent(), nullptr);
    EXPECT_EQ(newSelected->getParent(), item);
    EXPECT_EQ(newSelected->getAnchorPoint(), Vec2(0, 0));
    // The item's opacity and colour were set before this image came, so a replacement has to take
    // them over from the item.
    EXPECT_EQ(newSelected->getOpacity(), 0);
    EXPECT_EQ(newSelected->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(item->getContentSize(), Size(80, 40));  // only the normal image sizes the item

    Node* newNormal = sizedNode(120, 50);
    item->setNormalImage(newNormal);
    EXPECT_EQ(item->getContentSize(), Size(120, 50));
    EXPECT_EQ(item->getChildrenCount(), 2u);
    EXPECT_TRUE(newNormal->isVisible());
    EXPECT_FALSE(newSelected->isVisible());
}

TEST_F(MenuTest, ImageItemFromMissingFilesIsEmptyAndNeverHit) {
    Receiver receiver;
    MenuItemImage* item = MenuItemImage::create("no such normal.png", "no such selected.png", "", &receiver,
                                                menu_selector(Receiver::onItem));
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->getNormalImage(), nullptr);
    EXPECT_NE(item->getSelectedImage(), nullptr);
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    // Without pictures the item has no area, so the tap below misses it. activate does not go
    // through the hit test and still calls the target.
    EXPECT_EQ(item->getContentSize(), Size(0, 0));

    Menu* menu = addMenu(scene_);
    item->setPosition(200, 200);
    menu->addChild(item);
    tap(Vec2(200, 200));
    EXPECT_TRUE(receiver.senders.empty());
    item->activate();
    EXPECT_EQ(receiver.senders.size(), 1u);
}

// ---- Layout.

struct Box {
    float w, h, sx, sy;
};

struct AlignCase {
    const char* name;
    bool vertical;
    float padding;  // negative: the default form
    std::vector<Box> items;
    std::vector<Vec2> positions;
};

TEST_F(MenuTest, AlignItemsCentresRowsAndColumnsOnTheMenu) {
    // Rows run left to right and use the scaled sizes. For the scaled row the widths are 100, 50 x
    // 2 = 100 and 20, with two gaps of 5: 230 in all, starting at -115. The centres are -115 + 50
    // = -65, -10 + 50 = 40 and 95 + 10 = 105. The default padding works out as 5.
    const AlignCase cases[] = {
        {"row, default padding", false, -1, {{100, 40, 1, 1}, {100, 40, 1, 1}}, {{-52.5f, 0}, {52.5f, 0}}},
        {"row of scaled items", false, 5, {{100, 40, 1, 1}, {50, 40, 2, 1}, {20, 40, 1, 1}},
         {{-65, 0}, {40, 0}, {105, 0}}},
        {"one item sits on the origin", false, 30, {{64, 64, 1, 1}}, {{0, 0}}},
        {"column, default padding", true, -1, {{40, 100, 1, 1}, {40, 100, 1, 1}}, {{0, 52.5f}, {0, -52.5f}}},
        {"column of scaled items", true, 10, {{40, 100, 1, 1}, {40, 50, 1, 2}}, {{0, 55}, {0, -55}}},
        {"column ignores widths", true, 0, {{500, 10, 3, 1}, {1, 30, 1, 1}}, {{0, 15}, {0, -5}}},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.name);
        Menu* menu = Menu::create();
        menu->setPosition(300, 400);
        for (const Box& b : c.items) {
            MenuItem* item = MenuItem::create();
            item->setContentSize(Size(b.w, b.h));
            item->setScaleX(b.sx);
            item->setScaleY(b.sy);
            // A position far off, so an item that the layout fails to place is noticed.
            item->setPosition(999, 999);
            menu->addChild(item);
        }
        // Columns run from the top down: in the last row heights 10 and 30 with no padding make
        // 40, so the first centre is 20 - 5 = 15 and the second 10 - 15 = -5.
        if (c.vertical)
            c.padding < 0 ? menu->alignItemsVertically() : menu->alignItemsVerticallyWithPadding(c.padding);
        else
            c.padding < 0 ? menu->alignItemsHorizontally() : menu->alignItemsHorizontallyWithPadding(c.padding);
        ASSERT_EQ(menu->getChildrenCount(), c.positions.size());
        for (size_t i = 0; i < c.positions.size(); ++i) {
            EXPECT_FLOAT_EQ(menu->getChildren()[i]->getPositionX(), c.positions[i].x) << "item " << i;
            EXPECT_FLOAT_EQ(menu->getChildren()[i]->getPositionY(), c.positions[i].y) << "item " << i;
        }
        EXPECT_EQ(menu->getPosition(), Vec2(300, 400));
    }
    Menu::create()->alignItemsHorizontally();  // empty: nothing to place
}

}  // namespace
