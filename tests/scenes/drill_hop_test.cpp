// After the tray swap the drill button lands on its slot and hops there:
// on the drawn frame its lower edge never sinks below where it sits at rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "AppGlobals.h"
#include "BackHandView.h"
#include "FrontHandView.h"
#include "Harness.h"
#include "eng/Director.h"
#include "eng/Random.h"

namespace {

hc::Harness& H() { return hc::Harness::instance(); }

// The lowest row of the column at x where the frame differs with the node hidden.
float drawnBottom(eng::Node* node, float x) {
    const float top = 420;
    const std::vector<eng::Color4B> shown = H().boxPixels(x - 4, 0, 8, top);
    const std::vector<eng::Color4B> without = H().boxPixelsWithout(node, x - 4, 0, 8, top);
    for (size_t row = 0; row < size_t(top); ++row) {
        const size_t at = row * 8;
        std::vector<eng::Color4B> a(shown.begin() + long(at), shown.begin() + long(at + 8));
        std::vector<eng::Color4B> b(without.begin() + long(at), without.begin() + long(at + 8));
        if (hc::shareDiffering(a, b, 4) > 0) return float(row);
    }
    return -1;
}

struct Level {
    const char* name;
    std::function<eng::Sprite*()> swapTrays;  // plays up to the swap; returns the drill button
    eng::Vec2 slot;
    float hop;
};

eng::Sprite* swapBackHand() {
    eng::Director::getInstance()->replaceScene(BackHandView::scene());
    H().step(2);
    auto* view = dynamic_cast<BackHandView*>(H().runningScene()->getChildren().front());
    H().wait(1.2f);
    // The first set treated; the child taps the cut.
    std::fill(std::begin(view->thornDone), std::end(view->thornDone), 1);
    std::fill(std::begin(view->swellingDone), std::end(view->swellingDone), 1);
    std::fill(std::begin(view->scrapeDone), std::end(view->scrapeDone), 1);
    std::fill(std::begin(view->redDotDone), std::end(view->redDotDone), 1);
    std::fill(std::begin(view->bloodDone), std::end(view->bloodDone), 1);
    view->fun_part1_CompleteCheck();
    H().tap(386, 390);
    EXPECT_EQ(view->zoomState, 10);
    return view->drillButton;
}

eng::Sprite* swapPalm() {
    eng::Director::getInstance()->replaceScene(FrontHandView::scene());
    H().step(2);
    auto* view = dynamic_cast<FrontHandView*>(H().runningScene()->getChildren().front());
    H().wait(1.2f);
    H().tap(view->germs[1]->getPositionX(), view->germs[1]->getPositionY());
    EXPECT_EQ(view->drillEnabled, 1);
    return view->drillButton;
}

TEST(DrillHop, TheDrillHopsOnItsSlotOnceLanded) {
    ASSERT_TRUE(H().boot());
    const Level levels[] = {
        {"back of hand", swapBackHand, {104, 110}, 30},
        {"palm", swapPalm, {219, 117}, 20},
    };
    for (const Level& level : levels) {
        SCOPED_TRACE(level.name);
        Character_Selection = 1;
        eng::seedRandom(7);
        eng::Sprite* drill = level.swapTrays();
        ASSERT_NE(drill, nullptr);
        H().wait(1.1f);  // the fly-in has landed
        float lowestY = 1e9f, highestY = -1e9f, lowestEdge = 1e9f, highestEdge = -1e9f;
        for (int frame = 0; frame < 120; frame += 6) {
            lowestY = std::min(lowestY, drill->getPositionY());
            highestY = std::max(highestY, drill->getPositionY());
            const float edge = drawnBottom(drill, level.slot.x);
            lowestEdge = std::min(lowestEdge, edge);
            highestEdge = std::max(highestEdge, edge);
            H().step(6);
        }
        EXPECT_GE(lowestY, level.slot.y - 0.5f);
        EXPECT_LE(highestY, level.slot.y + level.hop + 0.5f);
        EXPECT_GE(highestY, level.slot.y + level.hop - 4);  // it does hop

        // The same edge with the button at rest on its slot.
        drill->stopAllActions();
        drill->setPosition(level.slot);
        const float restEdge = drawnBottom(drill, level.slot.x);
        ASSERT_GE(restEdge, 0);
        EXPECT_GE(lowestEdge, restEdge - 1);
        EXPECT_LE(highestEdge, restEdge + level.hop + 1);
    }
}

}  // namespace
