// Who gets a touch and in what order: targeted handlers (menus) by priority
// and age, swallowing, all-touches layers, changes made during a dispatch,
// the sets the host input builds, and the Back key.
#include <optional>

#include "touch_fixture.h"

using namespace eng;
using touchtest::Events;
using touchtest::RecordingLayer;

namespace {

class DispatchTest : public touchtest::TouchFixture {};

const Vec2 kCentre(384, 512);

struct OrderCase {
    const char* name;
    int olderPriority, newerPriority;
    bool olderSwallows, newerSwallows;
    std::optional<int> olderPriorityAfterEnter;  // changed while running
    int olderFires, newerFires;
    Events layerSees;
};

TEST_F(DispatchTest, TargetedHandlersOrderAndSwallowInEveryPhase) {
    const Events all = {"began 0", "moved 0", "ended 0"};
    const OrderCase cases[] = {
        {"equal priority: the newest claims and swallows", -128, -128, true, true, {}, 0, 1, {}},
        {"lower priority first though older", -200, -128, true, true, {}, 1, 0, {}},
        {"priority lowered while running", -128, -128, true, true, -200, 1, 0, {}},
        {"non-swallowing claim lets the touch go on", -128, -128, true, false, {}, 1, 1, {}},
        {"nobody swallows: the layer sees every phase", 0, 0, false, false, {}, 1, 1, all},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetScene();
        int olderFired = 0, newerFired = 0;
        Menu* older = addFullScreenMenu(scene_, &olderFired);
        older->setTouchPriority(c.olderPriority);
        older->setSwallowsTouches(c.olderSwallows);
        Menu* newer = addMenu(scene_);
        newer->setTouchPriority(c.newerPriority);
        newer->setSwallowsTouches(c.newerSwallows);
        addItem(newer, Size(768, 1024), kCentre, &newerFired);
        if (c.olderPriorityAfterEnter) older->setTouchPriority(*c.olderPriorityAfterEnter);

        down(kCentre);
        move(kCentre + Vec2(5, 5));
        up(kCentre + Vec2(5, 5));
        frame();
        EXPECT_EQ(olderFired, c.olderFires);
        EXPECT_EQ(newerFired, c.newerFires);
        EXPECT_EQ(layer_->events, c.layerSees);
    }
}

TEST_F(DispatchTest, LayersGetTouchesNewestFirstWhetherVisibleOrNot) {
    Events order;
    layer_->setTouchEnabled(false);
    RecordingLayer* shown = RecordingLayer::create("shown", &order);
    RecordingLayer* hidden = RecordingLayer::create("hidden", &order);
    hidden->setVisible(false);
    scene_->addChild(shown);
    scene_->addChild(hidden);

    tap(kCentre);
    EXPECT_EQ(order, (Events{"hidden: began 0", "shown: began 0", "hidden: ended 0", "shown: ended 0"}));
}

TEST_F(DispatchTest, HandlerAddedDuringDispatchGetsNothingOfThatTouch) {
    // A pop-up menu built in the layer's began: the touch that built it is not its.
    int popupFired = 0;
    Menu* popup = nullptr;
    layer_->onBegan = [&] {
        if (!popup) popup = addFullScreenMenu(scene_, &popupFired);
    };
    down(kCentre);
    move(kCentre);
    up(kCentre);
    frame();
    EXPECT_EQ(popupFired, 0);
    EXPECT_EQ(layer_->events, (Events{"began 0", "moved 0", "ended 0"}));

    // The next touch is the pop-up's, and it swallows it.
    layer_->events.clear();
    tap(kCentre);
    EXPECT_EQ(popupFired, 1);
    EXPECT_TRUE(layer_->events.empty());

    // A layer added by an item's callback does not see that touch's end.
    RecordingLayer* added = nullptr;
    popup->setVisible(false);
    int fired = 0;
    Menu* menu = addMenu(scene_);
    MenuItem* item = addItem(menu, Size(100, 100), kCentre, &fired);
    item->setCallback([&](Object*) {
        added = RecordingLayer::create("added");
        scene_->addChild(added);
        menu->setVisible(false);
    });
    tap(kCentre);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->events.empty());
    tap(kCentre);
    EXPECT_EQ(added->events, (Events{"began 0", "ended 0"}));
}

TEST_F(DispatchTest, LayerSwitchedOffInsideItsBeganGetsNoMore) {
    layer_->onBegan = [this] { layer_->setTouchEnabled(false); };
    down(kCentre);
    move(kCentre + Vec2(10, 0));
    up(kCentre + Vec2(10, 0));
    frame();
    tap(kCentre);
    EXPECT_EQ(layer_->events, (Events{"began 0"}));
}

TEST_F(DispatchTest, TouchSetsFromTheHost) {
    down(Vec2(10, 20), 3);
    down(Vec2(30, 40), 1);
    move(Vec2(50, 60), 3);
    up(Vec2(30, 40), 1);
    move(Vec2(70, 80), 3);
    up(Vec2(70, 80), 3);
    frame();
    // A second finger's began holds only it; a moved set holds every finger down, by id.
    EXPECT_EQ(layer_->events,
              (Events{"began 3", "began 1", "moved 1,3", "ended 1", "moved 3", "ended 3"}));
    ASSERT_EQ(layer_->lastMoved.size(), 1u);
    EXPECT_EQ(layer_->lastMoved[0].location, Vec2(70, 80));
    EXPECT_EQ(layer_->lastMoved[0].previous, Vec2(50, 60));
}

TEST_F(DispatchTest, TouchesAreIgnoredWhileNotAnimating) {
    int fired = 0;
    Menu* menu = addMenu(scene_);
    addItem(menu, Size(100, 100), Vec2(100, 100), &fired);

    director()->stopAnimation();
    tap(Vec2(100, 100));
    tap(Vec2(500, 500));
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(layer_->events.empty());

    director()->startAnimation();
    tap(Vec2(100, 100));
    tap(Vec2(500, 500));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(layer_->events, (Events{"began 0", "ended 0"}));
}

TEST_F(DispatchTest, TouchHeldIntoTheBackgroundStillEnds) {
    int fired = 0;
    Menu* menu = addMenu(scene_);
    addItem(menu, Size(100, 100), Vec2(100, 100), &fired);

    down(Vec2(100, 100));
    down(Vec2(500, 500), 1);
    director()->stopAnimation();
    move(Vec2(510, 500), 1);
    up(Vec2(100, 100));
    up(Vec2(500, 500), 1);
    director()->startAnimation();
    EXPECT_EQ(layer_->events, (Events{"began 1", "ended 1"}));
    EXPECT_EQ(menu->getState(), Menu::State::Waiting);

    // The menu was not left tracking: the next tap fires.
    const int before = fired;
    tap(Vec2(100, 100));
    EXPECT_EQ(fired, before + 1);
}

// The Back key goes to one handler: the newest one shown in the running scene.
TEST_F(DispatchTest, BackKeyReachesTheNewestShownKeypadLayerOnly) {
    Events order;
    auto keypadLayer = [&](const char* name, Node* parent) {
        RecordingLayer* layer = RecordingLayer::create(name, &order);
        layer->setTouchEnabled(false);
        layer->setKeypadEnabled(true);
        parent->addChild(layer);
        return layer;
    };
    auto back = [&] {
        order.clear();
        director()->getKeypadDispatcher()->dispatchBack();
        return order;
    };
    RecordingLayer* host = keypadLayer("host", scene_);
    EXPECT_EQ(back(), (Events{"host: back"}));

    RecordingLayer* popup = keypadLayer("popup", host);
    EXPECT_EQ(back(), (Events{"popup: back"})) << "the newest answers, the host does not";

    popup->setVisible(false);
    EXPECT_EQ(back(), (Events{"host: back"})) << "a hidden layer answers no key";

    Node* hiddenHolder = Node::create();
    hiddenHolder->setVisible(false);
    host->addChild(hiddenHolder);
    keypadLayer("in a hidden parent", hiddenHolder);
    EXPECT_EQ(back(), (Events{"host: back"}));

    // Removed by its own handler: gone for the next key; switched on during the key: there for the next.
    RecordingLayer* late = RecordingLayer::create("late", &order);
    scene_->addChild(late);
    host->onBack = [&] { late->setKeypadEnabled(true); };
    EXPECT_EQ(back(), (Events{"host: back"}));
    late->onBack = [&] { late->removeFromParent(); };
    EXPECT_EQ(back(), (Events{"late: back"}));
    host->onBack = nullptr;
    EXPECT_EQ(back(), (Events{"host: back"}));

    // In the background the key is dropped, as touches are.
    director()->stopAnimation();
    EXPECT_EQ(back(), Events{});
    director()->startAnimation();
    EXPECT_EQ(back(), (Events{"host: back"}));
}

// Once the scene on screen has a navigation under way, the Back key is ignored
// until another scene is on screen.
TEST_F(DispatchTest, BackKeyWaitsOutANavigationUnderWay) {
    Events order;
    RecordingLayer* host = RecordingLayer::create("host", &order);
    host->setKeypadEnabled(true);
    scene_->addChild(host);
    ASSERT_TRUE(director()->claimSceneChange());
    EXPECT_FALSE(director()->claimSceneChange()) << "one claim per scene";
    director()->getKeypadDispatcher()->dispatchBack();
    EXPECT_TRUE(order.empty());

    Scene* next = Scene::create();
    RecordingLayer* nextHost = RecordingLayer::create("next", &order);
    nextHost->setKeypadEnabled(true);
    next->addChild(nextHost);
    director()->replaceScene(next);
    director()->getKeypadDispatcher()->dispatchBack();
    EXPECT_TRUE(order.empty()) << "a scene change asked for counts as one under way";
    frame();
    director()->getKeypadDispatcher()->dispatchBack();
    EXPECT_EQ(order, (Events{"next: back"}));
    EXPECT_TRUE(director()->claimSceneChange()) << "the new scene may navigate";
    director()->releaseSceneChangeClaim();
    EXPECT_TRUE(director()->claimSceneChange()) << "a claim given back can be made again";
}

}  // namespace
