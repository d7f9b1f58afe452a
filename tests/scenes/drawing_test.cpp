// The drawing page played as a child would: strokes in a colour, the eraser,
// the rainbow, brush shapes, the clear tab, clip art from the strips, and the
// ways out.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Design.h"
#include "Harness.h"
#include "decoration_fixture.h"
#include "eng/AssetPaths.h"
#include "eng/TextureCache.h"
#include "menus_fixture.h"

namespace {

using namespace decoration_test;

constexpr float kStripY = 190, kTabY = 65;
// Items are counted from 1, and the result is the x a tap is aimed at: paint item 12 gives 25 + 11
// * 50 = 575. The three helpers below count the same way.
float paintItemX(int n) { return 25 + float(n - 1) * 50; }  // 40 wide, 10 apart
float brushItemX(int n) { return 37 + float(n - 1) * 74; }  // 64 wide
float clipArtX(int n) { return 45 + float(n - 1) * 90; }    // 80 wide
float tabX(int n) { return 114 + float(n - 1) * 135; }      // 100 wide, 35 apart
const eng::Color3B kLastPencil(38, 43, 26);

class DesignTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. All the tests then share one harness, so
    // whatever must be fresh for each of them is reset in SetUp or open.
    static void SetUpTestSuite() { ASSERT_TRUE(hc::Harness::instance().boot()); }

    // The discarded call takes up misses reported earlier, so that the check in TearDown counts
    // those of this test alone. With no saved picture on disk, the first page opened shows the
    // drawing paper.
    void SetUp() override {
        menus_test::newlyMissingAssets();
        removeSavedPicture();
    }

    void TearDown() override { EXPECT_EQ(menus_test::newlyMissingAssets(), 0) << "the pack lacks a file"; }

    static hc::Harness& harness() { return hc::Harness::instance(); }

    // Replaces the running scene with a new drawing page and gives the two frames stepped here for
    // the change to take effect. A test may call it again, after which sprites fetched from the
    // former page must not be used. Sounds made while opening are dropped. The result may be null,
    // hence the assertion at every call.
    Design* open() {
        // As every writer of the saved picture does before the page opens.
        eng::TextureCache::instance().removeAllTextures();
        eng::Director::getInstance()->replaceScene(Design::scene());
        harness().step(2);
        page = runningLayer<Design>();
        harness().takeSounds();
        return page;
    }

    void stroke(float x1, float x2, float y) { harness().drag(x1, y, x2, y, 0.2f); }
    // Reads the layer the strokes are painted on, not the screen: alpha 0 means no paint there,
    // whatever the background shows. Use harness().pixelAt for what the child sees.
    eng::Color4B canvasAt(float x, float y) const { return pixelOf(page->canvasTexture(), int(x), int(y)); }

    Design* page = nullptr;
};

TEST_F(DesignTest, BackgroundIsTheSavedPictureOrElseTheDrawingPaper) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(page->backgroundSprite()->pictureFile(), "Background_Drawing.png");

    // copy_file throws if the target exists, so this relies on SetUp having removed the saved
    // picture.
    std::filesystem::copy_file(eng::resolveAssetPath("Btn_Color_Bg.png"), savedPicturePath());
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(page->backgroundSprite()->pictureFile(), savedPicturePath());
    EXPECT_TRUE(near(harness().pixelAt(384, 600), {0xfc, 0xe4, 0xec})) << "the saved picture shows";
}

TEST_F(DesignTest, ASavedPictureThatCannotBeDecodedFallsBackLikeAMissingOne) {
    ASSERT_NE(open(), nullptr);
    // Reference pixels, taken while no picture is saved. Each case below must match them exactly,
    // which a file name check alone could not show.
    const eng::Color4B paper = harness().pixelAt(384, 600);
    const eng::Color4B paperCorner = harness().pixelAt(4, 4);
    const std::string good = eng::resolveAssetPath("Btn_Color_Bg.png");
    const auto goodBytes = [&] {
        std::ifstream in(good, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    enum class Make { Nothing, Bytes, Pipe };
    // A PNG opens with an 8-byte signature and a 25-byte IHDR chunk, so 33 bytes give a readable
    // size with no image data after it. The truncated case goes further and breaks off halfway
    // through the file.
    const struct { const char* name; Make make; std::string bytes; } cases[] = {
        {"missing", Make::Nothing, ""},
        {"empty", Make::Bytes, ""},
        {"garbage", Make::Bytes, std::string(4096, '\x5a')},
        {"truncated", Make::Bytes, goodBytes.substr(0, goodBytes.size() / 2)},
        {"header only", Make::Bytes, goodBytes.substr(0, 33)},
        {"a pipe", Make::Pipe, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        removeSavedPicture();
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the page opens.
        if (c.make == Make::Bytes) std::ofstream(savedPicturePath(), std::ios::binary) << c.bytes;
        if (c.make == Make::Pipe) {
            // Opening a pipe for plain reading blocks until someone writes to it, so a page that
            // just opened the path would hang here instead of failing. mkfifo also refuses an
            // existing path, which is why each case starts by removing the last one.
            ASSERT_EQ(mkfifo(savedPicturePath().c_str(), 0600), 0);
        }
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(page->backgroundSprite()->pictureFile(), "Background_Drawing.png");
        EXPECT_EQ(harness().pixelAt(384, 600), paper) << "the drawing paper, not a black page";
        EXPECT_EQ(harness().pixelAt(4, 4), paperCorner) << "no brush showing in the corner";
        menus_test::newlyMissingAssets();  // an undecodable saved picture is logged once, not a pack fault
    }
    // The last case leaves a pipe at the path, which must not stay for whatever opens the saved
    // picture next.
    removeSavedPicture();
}

TEST_F(DesignTest, StrokesPaintInTheChosenColourTheEraserWipesAndClearEmpties) {
    ASSERT_NE(open(), nullptr);
    stroke(200, 500, 500);
    EXPECT_TRUE(near(canvasAt(350, 500), {255, 0, 0})) << "red before any colour is chosen";
    EXPECT_EQ(canvasAt(350, 500).a, 255);
    EXPECT_TRUE(near(harness().pixelAt(350, 500), {255, 0, 0})) << "and on screen";
    EXPECT_EQ(canvasAt(350, 560).a, 0);

    // Choosing a colour here also sets up the later brush check: the eraser comes in between, and
    // the same 120, 236, 50 must come back.
    harness().tap(paintItemX(12), kStripY);
    EXPECT_EQ(page->currentColour(), eng::Color3B(120, 236, 50));
    EXPECT_EQ(canvasAt(paintItemX(12), kStripY).a, 0) << "a tap on the strip paints nothing";
    stroke(200, 500, 600);
    EXPECT_TRUE(near(canvasAt(350, 600), {120, 236, 50}));

    // Goes over the red line at y 500 again. The line at y 600 lies outside the eraser's path and
    // must keep its full alpha.
    harness().tap(paintItemX(1), kStripY);
    stroke(200, 500, 500);
    EXPECT_EQ(canvasAt(350, 500).a, 0) << "the eraser wipes the red line";
    EXPECT_EQ(canvasAt(350, 600).a, 255);

    // A brush shape after the eraser paints again, in the current colour.
    harness().tap(tabX(2), kTabY);
    EXPECT_EQ(page->tab(), 2);
    harness().tap(brushItemX(3), kStripY);
    EXPECT_EQ(page->brushSprite()->pictureFile(), "Main_Brush_3.png");
    stroke(200, 500, 700);
    EXPECT_TRUE(near(canvasAt(350, 700), {120, 236, 50}));
    EXPECT_EQ(canvasAt(350, 700).a, 255);

    // The fifth tab acts at once instead of opening a strip, so tab() still reports 2.
    harness().tap(tabX(5), kTabY);
    EXPECT_EQ(canvasAt(350, 600).a, 0);
    EXPECT_EQ(canvasAt(350, 700).a, 0);
    EXPECT_EQ(page->tab(), 2) << "the strip shown stays";
    EXPECT_EQ(page->backgroundSprite()->pictureFile(), "Background_Drawing.png");
}

TEST_F(DesignTest, EraserOrRainbowFirstLeaveTheBrushInTheLastPencilsColour) {
    for (int item : {1, 2}) {
        SCOPED_TRACE(item);
        // A new page for each item, because the case is the first tap after opening, while the
        // brush is still red.
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(page->brushSprite()->getColor(), eng::Color3B(255, 0, 0));
        harness().tap(paintItemX(item), kStripY);
        EXPECT_EQ(page->brushSprite()->getColor(), kLastPencil);
        EXPECT_EQ(page->rainbowIsOn(), item == 2 ? 1 : 0);
    }
}

TEST_F(DesignTest, RainbowStepsOncePerStampWithBothEndsOfAMoveStamped) {
    ASSERT_NE(open(), nullptr);
    harness().tap(paintItemX(2), kStripY);
    harness().down(100, 500);
    harness().step(1);
    EXPECT_EQ(page->rainbowColour(), eng::Color3B(255, 0, 0)) << "the first stamp uses the colour the brush has";
    // A move of 50 points stamps at both ends, so 50 + 1 = 51 stamps. Each stamp raises blue by 1,
    // taking the colour from 255, 0, 0 to 255, 0, 51.
    harness().move(150, 500);
    harness().step(1);
    EXPECT_EQ(page->rainbowColour(), eng::Color3B(255, 0, 51)) << "51 stamps over 50 points";
    EXPECT_EQ(page->brushSprite()->getColor(), eng::Color3B(255, 0, 51));
    harness().move(150, 500);
    harness().step(1);
    EXPECT_EQ(page->rainbowColour(), eng::Color3B(255, 0, 51)) << "a move of length 0 stamps nothing";
    harness().up(150, 500);
    harness().step(1);
}

TEST_F(DesignTest, RainbowCycleWalksTheSixPhases) {
    ASSERT_NE(open(), nullptr);
    struct Checkpoint {
        int steps;
        eng::Color3B colour;
    };
    // Steps are totals from the start, not per phase. Each phase moves one channel by 1 a step
    // over its full range, so it lasts 255 steps and the cycle 6 * 255 = 1530.
    const Checkpoint kCycle[] = {
        {255, {255, 0, 255}}, {510, {0, 0, 255}},   {765, {0, 255, 255}},
        {1020, {0, 255, 0}},  {1275, {255, 255, 0}}, {1530, {255, 0, 0}},
    };
    // Carried over from one checkpoint to the next, so each pass of the loop only adds the missing
    // 255 steps.
    int done = 0;
    for (const Checkpoint& point : kCycle) {
        for (; done < point.steps; ++done) page->Change_Color_Scheduler();
        EXPECT_EQ(page->rainbowColour(), point.colour) << "after " << point.steps;
    }
    page->Change_Color_Scheduler();
    EXPECT_EQ(page->rainbowColour(), eng::Color3B(255, 0, 1)) << "a new cycle";
}

TEST_F(DesignTest, ClipArtDropsFromAStripAndIsDraggedAboveY310Only) {
    ASSERT_NE(open(), nullptr);
    harness().tap(tabX(3), kTabY);
    harness().tap(clipArtX(2), kStripY);
    // Stickers are found by tag: the first dropped has 999999 and the next, from the other strip,
    // 1000000.
    auto* sticker = dynamic_cast<eng::Sprite*>(harness().findByTag(999999));
    ASSERT_NE(sticker, nullptr);
    EXPECT_EQ(sticker->pictureFile(), "Category1_Clip_Art_2.png");
    EXPECT_EQ(sticker->getPosition(), eng::Vec2(clipArtX(2), kStripY)) << "where the strip fired";
    // The sticker starts at the strip and travels to its resting place, so it can be taken at 370,
    // 450 only after this wait.
    harness().wait(0.6f);
    EXPECT_EQ(sticker->getPosition(), eng::Vec2(370, 450));
    EXPECT_FLOAT_EQ(sticker->getScaleX(), 1);

    harness().down(370, 450);
    harness().step(1);
    EXPECT_EQ(page->stickers().selected(), 999999);
    EXPECT_EQ(canvasAt(370, 450).a, 0) << "no stamp under a taken sticker";
    harness().move(420, 500);
    harness().step(1);
    EXPECT_EQ(sticker->getPosition(), eng::Vec2(420, 500));
    EXPECT_TRUE(sticker->isFlipX());
    harness().move(380, 300);
    harness().step(1);
    EXPECT_EQ(sticker->getPosition(), eng::Vec2(420, 500)) << "below y 310 it stops altogether";
    // The flip follows the finger, not the sticker. The refused move still counts as the finger's
    // last place, so 380 to 400 is a move right, although the sticker itself goes left from 420 to
    // 400.
    harness().move(400, 400);
    harness().step(1);
    EXPECT_EQ(sticker->getPosition(), eng::Vec2(400, 400)) << "and jumps to the finger above it";
    EXPECT_TRUE(sticker->isFlipX()) << "the last move went right";
    harness().move(390, 400);
    harness().step(1);
    EXPECT_FALSE(sticker->isFlipX());
    harness().up(390, 400);
    harness().step(1);
    EXPECT_EQ(canvasAt(390, 400).a, 0);

    harness().tap(tabX(4), kTabY);
    harness().tap(clipArtX(1), kStripY);
    auto* second = dynamic_cast<eng::Sprite*>(harness().findByTag(1000000));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->pictureFile(), "Category2_Clip_Art_1.png");

    // Clearing parks the stickers far off the page instead of removing them, so the pointers taken
    // above stay usable and the tags stay in use.
    harness().tap(tabX(5), kTabY);
    EXPECT_EQ(sticker->getPosition(), eng::Vec2(54665464.0f, 6465465856.0f));
    EXPECT_EQ(harness().findByTag(1000000), second) << "cleared stickers keep their tags";
}

TEST_F(DesignTest, PinchedClipArtStaysBetweenSAndThreeSAndBetweenTheFingers) {
    ASSERT_NE(open(), nullptr);
    harness().tap(tabX(3), kTabY);
    harness().tap(clipArtX(1), kStripY);
    harness().wait(0.6f);
    auto* sticker = dynamic_cast<eng::Sprite*>(harness().findByTag(999999));
    ASSERT_NE(sticker, nullptr);

    harness().down(370, 450);
    harness().step(1);
    fingerDown(1, 390, 450);
    harness().step(1);
    float x = 390;
    // The fingers go from 20 points apart to 190, more than nine times as far, which is well past
    // the limit of 3. The loop ends with x at 570, one step beyond the last finger position, so
    // the upper bound checked below is slightly loose.
    for (; x <= 560; x += 10) {
        fingerMove(1, x, 450);
        harness().step(1);
    }
    EXPECT_EQ(page->stickers().mode(), 2);
    EXPECT_FLOAT_EQ(sticker->getScaleX(), 3);
    EXPECT_FLOAT_EQ(sticker->getScaleY(), 3);
    EXPECT_GT(sticker->getPositionX(), 370);
    EXPECT_LT(sticker->getPositionX(), x);

    // One point apart is far closer than at the start, so the size must stop at the lower limit.
    // The next move puts both fingers on one spot, where the distance gives no usable ratio.
    fingerMove(1, 371, 450);
    harness().step(1);
    EXPECT_FLOAT_EQ(sticker->getScaleX(), 1) << "never below s";
    fingerMove(1, 370, 450);
    harness().step(1);
    EXPECT_FLOAT_EQ(sticker->getScaleX(), 1) << "a distance of 0 keeps the size";
    // The second finger lifts first. The selection is checked only after both are up.
    fingerUp(1, 370, 450);
    harness().step(1);
    harness().up(370, 450);
    harness().step(1);
    EXPECT_EQ(page->stickers().selected(), 0);
}

TEST_F(DesignTest, HomeButtonHandsOnTheAdTriggerAndTheBackKeyLeadsHome) {
    ASSERT_NE(open(), nullptr);
    // Empties the record so that the count below covers this tap alone. The size is asserted, not
    // just expected, because the next line reads the first entry.
    eng::clearOpenedURLs();
    harness().tap(680, 750);
    ASSERT_EQ(eng::openedURLs().size(), 1u);
    EXPECT_FALSE(eng::openedURLs()[0].empty());
    harness().step(1);
    EXPECT_EQ(harness().runningSceneClass(), "HelloWorld");

    // The tap has left the drawing page, so the back key needs a page of its own.
    ASSERT_NE(open(), nullptr);
    harness().back();
    harness().step(2);
    EXPECT_EQ(harness().runningSceneClass(), "HelloWorld");
}

}  // namespace
