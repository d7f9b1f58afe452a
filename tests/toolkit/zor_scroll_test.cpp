/*
 * Tests a scrolling strip of menu items and the menu inside it by feeding touches to the input
 * singleton and reading where the menu ends up and which items fired. Touches are written in GL
 * points and flipped to view coordinates on the way in. A drag moves the strip's menu at once; the
 * release may then start a timed move, so tests run frames before they check the resting place.
 * Item callbacks record their index and the touch position globals at that moment. The later tests
 * use the menu without a strip, to pin down when a tap counts and which touches it keeps to
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AppGlobals.h"
#include "ZorScroll.h"
#include "ZorScrollingMenu.h"
#include "eng/Array.h"
#include "eng/Director.h"
#include "eng/Layer.h"
#include "eng/Log.h"
#include "eng/MenuItem.h"
#include "eng/Scene.h"
#include "eng/TouchInput.h"

namespace {

using eng::Vec2;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWinH = 1024;

// A running scene without a view; touches are given in GL points.
class ScrollFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::destroyInstance();
        // The globals live as long as the process, so without this a test would start from values
        // the last one left.
        resetAppGlobals();
        eng::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        frames(1);
    }
    void TearDown() override {
        // A test that stops early can leave a finger down. Cancelling while the scene still exists
        // keeps that touch out of the next test.
        eng::TouchInput::instance().cancelAll();
        eng::setLogSink(nullptr);
        eng::Director::destroyInstance();
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance()->mainLoop(kFrame);
    }
    // Rounds up to whole frames and adds one to spare, so that a move lasting the given time has
    // ended despite rounding in the frame length.
    static void wait(float seconds) { frames(int(std::ceil(seconds / kFrame)) + 1); }
    // Touch input counts y downwards from the top edge while GL counts upwards from the bottom: GL
    // y 100 becomes view y 924. Applying it twice gives the original point back.
    static Vec2 view(Vec2 gl) { return {gl.x, kWinH - gl.y}; }
    // The helpers share finger 0, so a test has one touch at a time, and a down must come before
    // its moves and its up.
    static void down(Vec2 p) { eng::TouchInput::instance().down(0, view(p)); }
    static void move(Vec2 p) { eng::TouchInput::instance().move(0, view(p)); }
    static void up(Vec2 p) { eng::TouchInput::instance().up(0, view(p)); }
    static void tap(Vec2 p) {
        down(p);
        up(p);
    }
    // Down at start, one move per step, up at the last point plus releaseShift.
    static void drag(Vec2 start, const std::vector<Vec2>& steps, Vec2 releaseShift = Vec2()) {
        down(start);
        Vec2 p = start;
        for (Vec2 step : steps) {
            p += step;
            move(p);
        }
        // No move is sent for releaseShift. The strip has scrolled only by the steps, while the
        // release itself happens somewhere else.
        up(p + releaseShift);
    }

    // n items of w x h; each records its index in fired when it fires, and
    // where getposX and getposY stood at that moment.
    eng::Array* items(int n, float w, float h) {
        eng::Array* list = eng::Array::create();
        for (int i = 0; i < n; ++i) {
            eng::MenuItem* item = eng::MenuItem::create([this, i](eng::Object*) {
                fired.push_back(i);
                firedAt.push_back(Vec2(getposX, getposY));
            });
            item->setContentSize(eng::Size(w, h));
            list->addObject(item);
        }
        return list;
    }
    // The menu's position along the strip is the strip's middle. It starts at half the length from
    // the left edge, or from the top edge at 1024, and its far end is where the last item meets
    // the opposite edge. Three items of 100 without padding are 300 long, so x starts at 150 and
    // the far end is 768 - 150 = 618.
    ZorScroll* addStrip(int n, float w, float h, int padding, Vec2 origin, SlideDirection direction) {
        ZorScroll* strip = ZorScroll::create(items(n, w, h), padding, origin, direction);
        scene->addChild(strip);
        return strip;
    }
    // Ten items of 100 x 80 along y = 100: 1000 points long, start x 500, far end x 268.
    ZorScroll* longHorizontal() { return addStrip(10, 100, 80, 0, Vec2(0, 100), SlideDirectionHorizontal); }
    // Ten items of 100 x 120 along x = 300: 1200 points long, start y 424, far end y 600.
    ZorScroll* longVertical() { return addStrip(10, 100, 120, 0, Vec2(300, 0), SlideDirectionVertical); }
    int linesWith(const std::string& text) const {
        int n = 0;
        for (const std::string& line : logLines) n += line.find(text) != std::string::npos;
        return n;
    }

    eng::Scene* scene = nullptr;
    std::vector<int> fired;
    std::vector<Vec2> firedAt;
    std::vector<std::string> logLines;
};

using ScrollStrip = ScrollFixture;
using ScrollingMenuTaps = ScrollFixture;

// Each item brings its own padding, the last one too: three items of 100 with padding 10 make 330,
// not 320. Across the strip the menu takes its coordinate from the origin.
TEST_F(ScrollStrip, StartsWithTheFirstItemAtTheLeftOrTopEdge) {
    struct Case {
        const char* name;
        SlideDirection direction;
        Vec2 origin;
        Vec2 menuAt;
    };
    // Three items of 100 x 80 with padding 10: half lengths (300 + 30) / 2 and (240 + 30) / 2.
    const Case cases[] = {
        {"horizontal", SlideDirectionHorizontal, Vec2(0, 200), Vec2(165, 200)},
        {"vertical", SlideDirectionVertical, Vec2(300, 0), Vec2(300, kWinH - 135)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZorScroll* strip = addStrip(3, 100, 80, 10, c.origin, c.direction);
        ZorScrollingMenu* menu = strip->fetchMenu();
        EXPECT_EQ(strip->fetchCount(), 3);
        EXPECT_EQ(menu->getParent(), strip);
        EXPECT_EQ(menu->getPosition(), c.menuAt);
        EXPECT_EQ(menu->getChildrenCount(), 3u);
    }
}

// With a direction that is neither horizontal nor vertical the menu is built and counted but never
// added to the strip. Every public call made here must still work on that menu.
TEST_F(ScrollStrip, UnknownDirectionShowsNothingAndStaysSafe) {
    ZorScroll* strip = addStrip(3, 100, 80, 10, Vec2(0, 200), SlideDirection(2));
    // No parent holds the menu, so its survival past these frames depends on the strip keeping a
    // reference of its own.
    frames(2);  // the pool has been drained since the menu was built
    ZorScrollingMenu* menu = strip->fetchMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), nullptr);
    EXPECT_EQ(strip->fetchCount(), 3);

    strip->applyHidden(true);
    strip->touchOff(true);
    strip->moveToNextPage();
    strip->moveToPreviousPage();
    strip->resetPosition();
    tap(Vec2(384, 512));
    drag(Vec2(100, 200), {Vec2(-20, 0), Vec2(-20, 0)});
    wait(0.3f);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(menu->getPosition(), Vec2(384, 512));  // never placed
    EXPECT_TRUE(fired.empty());
}

// Item 201 is dropped with a single log line, and the first 200 still make a working strip.
TEST_F(ScrollStrip, KeepsAtMostTwoHundredItems) {
    ZorScroll* strip = addStrip(201, 10, 10, 0, Vec2(0, 100), SlideDirectionHorizontal);
    EXPECT_EQ(strip->fetchCount(), 200);
    EXPECT_EQ(strip->fetchMenu()->getChildrenCount(), 200u);
    EXPECT_EQ(linesWith("Classes/ZorScrollview"), 1);
}

// The release decides between three outcomes. A menu beyond either end goes back to that end.
// Otherwise a last step of more than 10 points flings it on by three times that step, provided the
// finger lifts near enough to the strip. In the remaining cases it stays where the drag left it.
TEST_F(ScrollStrip, ReleaseSpringsBackAtTheEndsOrFlings) {
    struct Case {
        const char* name;
        SlideDirection direction;
        Vec2 start;
        std::vector<Vec2> steps;
        Vec2 releaseShift;
        float menuEndsAt;  // along the strip
    };
    const std::vector<Vec2> left40 = {Vec2(-5, 0), Vec2(-5, 0), Vec2(-5, 0), Vec2(-5, 0),
                                      Vec2(-5, 0), Vec2(-5, 0), Vec2(-5, 0), Vec2(-5, 0)};
    auto repeat = [](Vec2 step, int n) { return std::vector<Vec2>(size_t(n), step); };
    auto then = [](std::vector<Vec2> steps, Vec2 last) {
        steps.push_back(last);
        return steps;
    };
    // Horizontal strips start at 500. Twelve steps of 5 reach 560 and return to 500; sixty steps
    // of -5 reach 200 and return to 268. After left40 the menu is at 460: a step of -11 makes 449
    // and the fling takes off 33 more, giving 416, while -10 just gives 450. The item height of 80
    // is the limit for the release: 75 away still flings from 440 to 380, 85 away does not. The
    // vertical fling goes 424 + 60 + 60 = 544.
    const Case cases[] = {
        {"dragged past the start", SlideDirectionHorizontal, Vec2(400, 100), repeat(Vec2(5, 0), 12), Vec2(), 500},
        {"dragged past the far end", SlideDirectionHorizontal, Vec2(600, 100), repeat(Vec2(-5, 0), 60), Vec2(), 268},
        {"slow release stays", SlideDirectionHorizontal, Vec2(400, 100), left40, Vec2(), 460},
        {"last step 11 flings", SlideDirectionHorizontal, Vec2(400, 100), then(left40, Vec2(-11, 0)), Vec2(), 416},
        {"last step 10 does not", SlideDirectionHorizontal, Vec2(400, 100), then(left40, Vec2(-10, 0)), Vec2(), 450},
        {"fling to the right", SlideDirectionHorizontal, Vec2(400, 100), then(left40, Vec2(12, 0)), Vec2(), 508},
        {"release inside the whole item flings", SlideDirectionHorizontal, Vec2(400, 100), then(left40, Vec2(-20, 0)),
         Vec2(0, 75), 380},
        {"release beyond the item does not", SlideDirectionHorizontal, Vec2(400, 100), then(left40, Vec2(-20, 0)),
         Vec2(0, 85), 440},
        {"vertical past the start", SlideDirectionVertical, Vec2(300, 500), repeat(Vec2(0, -5), 12), Vec2(), 424},
        {"vertical past the far end", SlideDirectionVertical, Vec2(300, 500), repeat(Vec2(0, 5), 48), Vec2(), 600},
        {"vertical fling", SlideDirectionVertical, Vec2(300, 500), then(repeat(Vec2(0, 5), 8), Vec2(0, 20)), Vec2(),
         544},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZorScroll* strip = c.direction == SlideDirectionHorizontal ? longHorizontal() : longVertical();
        ZorScrollingMenu* menu = strip->fetchMenu();
        drag(c.start, c.steps, c.releaseShift);
        wait(0.3f);
        const float along = c.direction == SlideDirectionHorizontal ? menu->getPositionX() : menu->getPositionY();
        EXPECT_NEAR(along, c.menuEndsAt, 1e-3);
        // The next case adds a strip in the same place, and two strips would both answer its
        // touches.
        strip->removeFromParent();
    }
}

// The strip is shorter than the screen, so its starting x of 150 already lies below the far end at
// 618 and the end check moves it there. The tap is far from the strip, which shows that the check
// does not depend on where the finger lifts.
TEST_F(ScrollStrip, ShortStripGoesToItsFarEndOnTheFirstReleaseAnywhere) {
    ZorScroll* strip = addStrip(3, 100, 80, 0, Vec2(0, 100), SlideDirectionHorizontal);
    tap(Vec2(700, 900));
    wait(0.15f);
    EXPECT_FLOAT_EQ(strip->fetchMenu()->getPositionX(), 768 - 150);
}

TEST_F(ScrollStrip, PageMovesReachTheirEndsInTheirTimes) {
    struct Case {
        const char* name;
        SlideDirection direction;
        std::function<void(ZorScroll*)> call;
        float target;
        int framesShort;  // frames after which the move has not ended yet; 0: ends in one
    };
    const Case cases[] = {
        {"next page", SlideDirectionHorizontal, &ZorScroll::moveToNextPage, 268, 5},
        {"previous page", SlideDirectionHorizontal, &ZorScroll::moveToPreviousPage, 500, 5},
        {"reset", SlideDirectionHorizontal, &ZorScroll::resetPosition, 500, 0},
        {"vertical next page", SlideDirectionVertical, &ZorScroll::moveToNextPage, 600, 5},
        {"vertical previous page", SlideDirectionVertical, &ZorScroll::moveToPreviousPage, 424, 5},
        {"vertical reset", SlideDirectionVertical, &ZorScroll::resetPosition, 424, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZorScroll* strip = c.direction == SlideDirectionHorizontal ? longHorizontal() : longVertical();
        ZorScrollingMenu* menu = strip->fetchMenu();
        auto along = [&] {
            return c.direction == SlideDirectionHorizontal ? menu->getPositionX() : menu->getPositionY();
        };
        // Puts the menu between its two ends, so that each call has some way to go and a call that
        // does nothing fails.
        if (c.direction == SlideDirectionHorizontal)
            menu->setPositionX(350);
        else
            menu->setPositionY(520);
        c.call(strip);
        frames(c.framesShort);
        if (c.framesShort > 0) {
            EXPECT_GT(std::fabs(along() - c.target), 1);
        }
        // A page move must still be over a point away after five frames and be done after eight. A
        // reset gets two frames in all.
        frames(c.framesShort > 0 ? 3 : 2);
        EXPECT_NEAR(along(), c.target, 1e-3);
        strip->removeFromParent();
    }
}

TEST_F(ScrollStrip, ANewMoveReplacesTheRunningOne) {
    ZorScroll* strip = longHorizontal();
    ZorScrollingMenu* menu = strip->fetchMenu();
    // The drag itself takes the menu from 500 to 465, and three times the last step of 30 is the
    // 90 still to go.
    drag(Vec2(400, 100), {Vec2(-5, 0), Vec2(-30, 0)});  // flings towards 375
    // Four frames leave the fling unfinished. If it kept running beside the new move, the menu
    // would not come to rest at 500.
    frames(4);
    strip->moveToPreviousPage();
    wait(0.4f);
    EXPECT_NEAR(menu->getPositionX(), 500, 1e-3);
}

// The band reaches half an item height from the strip's line: with items 80 high at y 100 its
// upper edge is at 140, so a touch at 139 scrolls and one at 141 does not. The starting point
// decides; coming into the band later does not help.
TEST_F(ScrollStrip, DragsScrollOnlyWhenTheyBeginInTheBand) {
    struct Case {
        const char* name;
        std::function<void(ZorScroll*)> setup;
        Vec2 start;
        std::vector<Vec2> steps;
        float menuX;  // just before the release
    };
    auto none = [](ZorScroll*) {};
    const Case cases[] = {
        {"inside the band", none, Vec2(400, 100), {Vec2(-5, 0), Vec2(-5, 0)}, 490},
        {"began above the band", none, Vec2(400, 141), {Vec2(-5, -41), Vec2(-5, 0)}, 500},
        {"began just inside it", none, Vec2(400, 139), {Vec2(-5, 0), Vec2(-5, 0)}, 490},
        // A step outside the band is skipped; the next one inside counts from the last point inside.
        {"left the band and came back", none, Vec2(400, 100), {Vec2(-10, 0), Vec2(-40, 50), Vec2(-10, -50)}, 440},
        {"touch off", [](ZorScroll* s) { s->touchOff(true); }, Vec2(400, 100), {Vec2(-5, 0), Vec2(-5, 0)}, 500},
        {"scrolling off", [](ZorScroll* s) { s->offScrolling(true); }, Vec2(400, 100), {Vec2(-5, 0), Vec2(-5, 0)}, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZorScroll* strip = longHorizontal();
        c.setup(strip);
        down(c.start);
        Vec2 p = c.start;
        for (Vec2 step : c.steps) {
            p += step;
            move(p);
        }
        // Read before the finger lifts, because the release may send the menu somewhere else.
        EXPECT_FLOAT_EQ(strip->fetchMenu()->getPositionX(), c.menuX);
        up(p);
        strip->removeFromParent();
    }
}

// With scrolling off, even a menu left past its start is not pulled back on release. Once
// scrolling is on again the next release corrects it, wherever the finger is.
TEST_F(ScrollStrip, ScrollingOffLeavesReleasesAlone) {
    ZorScroll* strip = longHorizontal();
    ZorScrollingMenu* menu = strip->fetchMenu();
    menu->setPositionX(600);  // past the start
    strip->offScrolling(true);
    tap(Vec2(700, 900));
    wait(0.2f);
    EXPECT_FLOAT_EQ(menu->getPositionX(), 600);

    strip->offScrolling(false);
    tap(Vec2(700, 900));
    wait(0.2f);
    EXPECT_NEAR(menu->getPositionX(), 500, 1e-3);
}

// Switching touches off or hiding the strip silences the items, but a release anywhere still moves
// this short strip to its far end at 618.
TEST_F(ScrollStrip, TouchOffAndHiddenStopTheItemsButNotTheEndChecks) {
    ZorScroll* strip = addStrip(3, 100, 80, 0, Vec2(0, 100), SlideDirectionHorizontal);
    ZorScrollingMenu* menu = strip->fetchMenu();
    const Vec2 firstItem(50, 100);

    strip->touchOff(true);
    tap(firstItem);
    wait(0.15f);
    EXPECT_TRUE(fired.empty());
    EXPECT_FLOAT_EQ(menu->getPositionX(), 618);  // the release still ran the end checks

    strip->touchOff(false);
    // The tap has moved the strip away. It must be back at 150 before the point (50, 100) lies on
    // item 0 again, or the next tap would miss for the wrong reason.
    strip->resetPosition();
    wait(0.05f);
    strip->applyHidden(true);
    tap(firstItem);
    EXPECT_TRUE(fired.empty());
    // Hiding acts on the menu inside; the strip node itself stays visible.
    EXPECT_TRUE(strip->isVisible());
    EXPECT_FALSE(menu->isVisible());

    strip->applyHidden(false);
    strip->resetPosition();
    wait(0.05f);
    tap(firstItem);
    EXPECT_EQ(fired, std::vector<int>{0});
}

TEST_F(ScrollStrip, ADragThatStartsOnAnItemScrollsInsteadOfFiringIt) {
    ZorScroll* strip = longHorizontal();
    // The finger travels 24 points to the left, enough for the menu to refuse the tap. The last
    // step of 8 is too short for a fling, so the menu rests at 500 - 24 = 476.
    drag(Vec2(150, 100), {Vec2(-8, 0), Vec2(-8, 0), Vec2(-8, 0)});  // on item 1
    EXPECT_TRUE(fired.empty());
    EXPECT_FLOAT_EQ(strip->fetchMenu()->getPositionX(), 476);
}

// The menu judges travel sideways only. Here the finger goes 18 points down and 1 to the right,
// and since the item follows it, the release is still on the item.
TEST_F(ScrollStrip, AVerticalDragInAVerticalStripStillFiresTheItem) {
    longVertical();
    // The first item is centred at y 1024 - 60; the item moves with the finger.
    drag(Vec2(300, 964), {Vec2(0, -6), Vec2(0, -6), Vec2(1, -6)});
    EXPECT_EQ(fired, std::vector<int>{0});
}

// ---- The scrolling menu on its own.

// A layer that counts the touches its all-touches handlers receive.
class CountingLayer : public eng::Layer {
public:
    bool init() override {
        setTouchEnabled(true);
        return true;
    }
    void touchesBegan(const eng::TouchSet&) override { ++began; }
    int began = 0;
};

TEST_F(ScrollingMenuTaps, FiresUnlessTheFingerTravelled15AlongItsLastMove) {
    struct Case {
        const char* name;
        std::vector<Vec2> moves;  // offsets from the touch-down point
        Vec2 release;             // offset of the release
        bool fires;
    };
    // Travel is the sideways distance from touch-down to release, taken in the direction of the
    // last sideways move; 15 or more in that direction cancels the tap. A release 30 to the left
    // after a move to the right counts as -30 and fires. With no sideways move there is no
    // direction and the tap fires. The item is 200 wide, so 130 is off it and nothing can fire.
    const Case cases[] = {
        {"tap", {}, Vec2(), true},
        {"right 14", {Vec2(14, 0)}, Vec2(14, 0), true},
        {"right 15", {Vec2(15, 0)}, Vec2(15, 0), false},
        {"right 20 and back to 14", {Vec2(20, 0), Vec2(14, 0)}, Vec2(14, 0), true},
        {"left 14", {Vec2(-14, 0)}, Vec2(-14, 0), true},
        {"left 15", {Vec2(-15, 0)}, Vec2(-15, 0), false},
        {"moved right, released far left", {Vec2(20, 0)}, Vec2(-30, 0), true},
        {"only up and down", {Vec2(0, 40), Vec2(0, -40)}, Vec2(0, -40), true},
        {"back to where it went down", {Vec2(30, 0), Vec2(0, 0)}, Vec2(0, 0), true},
        {"slid off the item", {Vec2(130, 0)}, Vec2(130, 0), false},
    };
    const Vec2 centre(384, 512);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        firedAt.clear();
        eng::Array* list = items(1, 200, 100);
        ZorScrollingMenu* menu = ZorScrollingMenu::createWithArray(list);
        scene->addChild(menu);
        // Clears what the previous case left, so the check on firedAt passes only if this touch
        // set the globals before the item fired.
        getposX = getposY = -1;
        down(centre);
        for (Vec2 m : c.moves) move(centre + m);
        up(centre + c.release);
        // Asserted, not just expected, because firedAt[0] is read next.
        ASSERT_EQ(fired.size(), c.fires ? 1u : 0u);
        if (c.fires) {
            EXPECT_EQ(firedAt[0], centre + c.release);
        }
        // Fired or not, the menu must let go of its item and be ready for the next touch.
        EXPECT_EQ(menu->getState(), eng::Menu::State::Waiting);
        EXPECT_EQ(menu->getSelectedItem(), nullptr);
        menu->removeFromParent();
    }
}

TEST_F(ScrollingMenuTaps, SwallowsTheTouchesItClaims) {
    auto* layer = eng::createNode<CountingLayer>();
    scene->addChild(layer);
    ZorScrollingMenu* menu = ZorScrollingMenu::createWithArray(items(1, 200, 100));
    scene->addChild(menu);
    tap(Vec2(384, 512));
    EXPECT_EQ(layer->began, 0);
    // This point lies above the item, which ends at y 562, so the menu does not claim the touch
    // and the layer behind receives it.
    tap(Vec2(384, 700));
    EXPECT_EQ(layer->began, 1);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(ScrollingMenuTaps, EventsWhileWaitingLogAndCarryOn) {
    ZorScrollingMenu* menu = ZorScrollingMenu::createWithArray(items(1, 200, 100));
    scene->addChild(menu);
    // This touch is handed straight to the handlers without a touch-down, so the menu is not
    // tracking anything when they run. Each call logs one line and changes nothing.
    eng::Touch* touch = eng::Touch::create(7, view(Vec2(384, 512)));
    menu->touchMoved(touch);
    menu->touchEnded(touch);
    menu->touchCancelled(touch);
    EXPECT_EQ(linesWith("(Classes/ZorScrollview)"), 3);
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    EXPECT_EQ(menu->getState(), eng::Menu::State::Waiting);
    EXPECT_TRUE(fired.empty());

    tap(Vec2(384, 512));  // and it still works
    EXPECT_EQ(fired.size(), 1u);
}

// The argument list ends at the first null, so the item after it is not added. Calling with no
// items gives an empty menu, not a failure.
TEST_F(ScrollingMenuTaps, FactoriesTakeItemsUpToTheFirstNull) {
    eng::MenuItem* a = eng::MenuItem::create();
    eng::MenuItem* b = eng::MenuItem::create();
    eng::MenuItem* c = eng::MenuItem::create();
    EXPECT_EQ(ZorScrollingMenu::create(a, b, nullptr, c)->getChildrenCount(), 2u);
    EXPECT_EQ(ZorScrollingMenu::create()->getChildrenCount(), 0u);
}

}  // namespace
