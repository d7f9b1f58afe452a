// Grid and tile effects and the orbit camera: drawn through their grid while
// they run, drawn as before once they end; the tile orders and waves go the
// way their names say.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/GridEffects.h"
#include "eng/OrbitCamera.h"
#include "eng/Renderer.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/TileEffects.h"
#include "render_fixture.h"

using namespace eng;

namespace {

constexpr float kDuration = 0.5f;  // 30 frames
const Vec2 kMiddle(384, 512);

// 256 x 256 of 32-point cells, each its own colour, so that any move shows.
std::vector<uint8_t> cellPixels() {
    std::vector<uint8_t> px;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Red tells the column and green the row, so no two cells share a colour, and blue
            // alternates like a chessboard. Pixel (100, 40) is in cell (3, 1) and gets red 112,
            // green 48, blue 0.
            const int cx = x / 32, cy = y / 32;
            px.insert(px.end(), {uint8_t(cx * 32 + 16), uint8_t(cy * 32 + 16), uint8_t((cx + cy) % 2 * 255), 255});
        }
    return px;
}

// 256 x 256, red on the left half and blue on the right.
std::vector<uint8_t> halvesPixels() {
    std::vector<uint8_t> px;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const bool left = x < 128;
            px.insert(px.end(), {uint8_t(left ? 255 : 0), 0, uint8_t(left ? 0 : 255), 255});
        }
    return px;
}

using Picture = rendertest::WindowPicture;

// GoogleTest calls SetUp once per test, so a test with several cases destroys the director and
// calls SetUp itself after each one. Without that, showSprite would start a scene on a director
// that already runs one.
class GridEffectTest : public rendertest::WindowFrameFixture {
protected:
    // A running scene with one 256 x 256 sprite in the middle of the window.
    static Sprite* showSprite(const std::vector<uint8_t>& pixels) {
        Scene* scene = Scene::create();
        Sprite* sprite = Sprite::createWithTexture(Texture::createFromPixels(pixels.data(), 256, 256, true));
        sprite->setPosition(kMiddle);
        scene->addChild(sprite);
        director()->runWithScene(scene);
        frames(1);  // the zero step of a new scene
        return sprite;
    }
};

// A row holds a function that makes the action, not the action itself: the table is built once and
// outlives the directors destroyed between cases.
struct EffectCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    bool posedAtOnce = false;  // the orbit camera poses on start; grids start flat
};

const std::vector<EffectCase>& effectCases() {
    static const std::vector<EffectCase> cases = {
        {"Shaky3D", [] { return Shaky3D::create(kDuration, 8, 8, 6, true); }},
        {"Waves3D", [] { return Waves3D::create(kDuration, 12, 16, 2, 60); }},
        {"FlipX3D", [] { return FlipX3D::create(kDuration); }},
        {"FlipY3D", [] { return FlipY3D::create(kDuration); }},
        {"Ripple3D", [] { return Ripple3D::create(kDuration, 16, 16, kMiddle, 300, 2, 80); }},
        {"Liquid", [] { return Liquid::create(kDuration, 16, 16, 2, 20); }},
        {"Waves sideways", [] { return Waves::create(kDuration, 16, 16, 2, 20, true, false); }},
        {"Waves up and down", [] { return Waves::create(kDuration, 16, 16, 2, 20, false, true); }},
        {"Twirl", [] { return Twirl::create(kDuration, 16, 16, kMiddle, 1, 1.5f); }},
        {"Lens3D", [] { return Lens3D::create(kDuration, 16, 16, kMiddle, 200); }},
        {"ShakyTiles3D", [] { return ShakyTiles3D::create(kDuration, 12, 16, 6, false); }},
        {"ShatteredTiles3D", [] { return ShatteredTiles3D::create(kDuration, 12, 16, 10, true); }},
        {"ShuffleTiles", [] { return ShuffleTiles::create(kDuration, 12, 16, 7); }},
        {"FadeOutTRTiles", [] { return FadeOutTRTiles::create(kDuration, 12, 16); }},
        {"FadeOutBLTiles", [] { return FadeOutBLTiles::create(kDuration, 12, 16); }},
        {"FadeOutUpTiles", [] { return FadeOutUpTiles::create(kDuration, 12, 16); }},
        {"FadeOutDownTiles", [] { return FadeOutDownTiles::create(kDuration, 12, 16); }},
        {"TurnOffTiles", [] { return TurnOffTiles::create(kDuration, 12, 16, 3); }},
        {"WavesTiles3D", [] { return WavesTiles3D::create(kDuration, 12, 16, 2, 60); }},
        {"JumpTiles3D", [] { return JumpTiles3D::create(kDuration, 12, 16, 1, 60); }},
        {"SplitRows", [] { return SplitRows::create(kDuration, 4); }},
        {"SplitCols", [] { return SplitCols::create(kDuration, 4); }},
        {"OrbitCamera turning over", [] { return OrbitCamera::create(kDuration, 1, 0, 180, 180, 0, 0); }, true},
    };
    return cases;
}

}  // namespace

// Each effect is compared with the picture taken before it: partway it must differ, and once ended
// it must match. So an effect that does nothing fails as surely as one that leaves traces behind.
TEST_F(GridEffectTest, EachEffectDrawsThroughItsGridAndTheSpriteDrawsAsBeforeOnceItEnds) {
    for (const EffectCase& c : effectCases()) {
        SCOPED_TRACE(c.name);
        Sprite* sprite = showSprite(cellPixels());
        const Picture before = draw();

        sprite->runAction(c.make());
        ASSERT_NE(sprite->getGrid(), nullptr) << "the effect draws through a grid";
        if (!c.posedAtOnce) {
            EXPECT_EQ(draw().differingPixels(before, 1), 0) << "a flat grid gives the picture back as it was";
        }
        frames(13);  // run between frames, the effect steps from the second one on: 0.4 of the way
        EXPECT_GT(draw().differingPixels(before, 1), 1000) << "the effect shows while it runs";

        // That makes 31 frames, 30 of which advance the effect: 30 / 60 s = 0.5 s, the full
        // duration. One frame fewer would leave the action running.
        frames(18);
        EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
        // The orbit camera's row passes too because it turns from 180 by another 180 to 360, the
        // plain view again. A camera that ends elsewhere keeps its grid.
        EXPECT_EQ(sprite->getGrid(), nullptr) << "the grid goes when the effect ends";
        EXPECT_EQ(draw().differingPixels(before, 1), 0) << "drawn as before the effect";
        Director::destroyInstance();
        SetUp();
    }
}

TEST_F(GridEffectTest, StoppingAnEffectHalfWayTakesItsGridOff) {
    const std::function<FiniteTimeAction*()> effects[] = {
        [] { return Waves3D::create(kDuration, 12, 16, 2, 60); },
        [] { return TurnOffTiles::create(kDuration, 12, 16, 3); },
    };
    for (const auto& make : effects) {
        Sprite* sprite = showSprite(cellPixels());
        const Picture before = draw();
        sprite->runAction(make());
        // Ten of the 11 frames advance the effect, so it is stopped at 10 / 30, a third of its
        // run.
        frames(11);
        ASSERT_GT(draw().differingPixels(before, 1), 1000);
        sprite->stopAllActions();
        EXPECT_EQ(sprite->getGrid(), nullptr);
        EXPECT_EQ(draw().differingPixels(before, 1), 0);
        Director::destroyInstance();
        SetUp();
    }
}

TEST_F(GridEffectTest, TheOrbitCameraShowsTheBackMirroredAndKeepsACameraLeftAway) {
    // Turning over from the back: at the start the right (blue) half shows on
    // the left, darker as a back face.
    {
        Sprite* sprite = showSprite(halvesPixels());
        // The arguments after the duration are pairs of start value and change: radius 1 + 0,
        // angle 180 + 180, and a last angle 0 + 0. The camera poses as soon as the action starts,
        // so the picture is drawn with no frame in between.
        sprite->runAction(OrbitCamera::create(kDuration, 1, 0, 180, 180, 0, 0));
        const Picture back = draw();
        const Color4B left = back.at(384 - 64, 512), right = back.at(384 + 64, 512);
        EXPECT_EQ(left.r, 0) << rendertest::str(left);
        EXPECT_NEAR(left.b, 153, 2) << "back faces are drawn at 0.6";
        EXPECT_EQ(right.b, 0) << rendertest::str(right);
        EXPECT_NEAR(right.r, 153, 2);
        Director::destroyInstance();
        SetUp();
    }
    struct Case {
        const char* name;
        float radius, angleZ;
        // x offsets from the middle that show the sprite / show the black behind
        std::vector<int> shown, empty;
    };
    // Edge-on, the sprite has no width on the screen, so even 20 from the middle shows the
    // background. At radius 2 it is drawn at half size and reaches 64 instead of 128 from the
    // middle: 50 is inside, 100 outside.
    const Case cases[] = {
        {"edge-on", 1, 90, {}, {-100, -20, 20, 100}},
        {"twice as far", 2, 0, {-50, 50}, {-100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* sprite = showSprite(halvesPixels());
        sprite->runAction(OrbitCamera::create(kDuration, 1, c.radius - 1, 0, c.angleZ, 0, 0));
        frames(32);
        EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
        EXPECT_NE(sprite->getGrid(), nullptr) << "a camera left away from the plain view stays";
        const Picture picture = draw();
        for (int dx : c.shown) EXPECT_GT(int(picture.at(384 + dx, 512).a), 0) << dx;
        for (int dx : c.empty) EXPECT_EQ(rendertest::str(picture.at(384 + dx, 512)), "(0,0,0,255)") << dx;
        Director::destroyInstance();
        SetUp();
    }
}

TEST(TileEffectGeometry, FadingTilesGoInTheOrderTheirNamesSay) {
    struct Probe {
        const char* effect;
        int i, j;
        float t;
        float left;  // share of the tile left
    };
    // 12 x 16 tiles; each tile takes a quarter of the time, in a wave over the rest.
    const Probe probes[] = {
        {"TR", 0, 0, 0.25f, 0},     // the bottom-left tile goes first
        {"TR", 11, 15, 0.75f, 1},   // the top-right one last
        {"TR", 11, 15, 1, 0},       // and is gone at the end
        {"BL", 11, 15, 0.25f, 0},
        {"BL", 0, 0, 0.75f, 1},
        {"Up", 5, 0, 0.25f, 0},     // rows: the bottom one first
        {"Up", 5, 15, 0.75f, 1},
        {"Down", 5, 15, 0.25f, 0},  // the top one first
        {"Down", 5, 0, 0.75f, 1},
        {"Down", 5, 0, 0.875f, 0.5f},
    };
    // A tile starts at 0.75 times its place in the wave, counted from 0 to 1, and takes 0.25 to
    // go. In the last row the tile starts at 0.75, so at 0.875 it is (0.875 - 0.75) / 0.25 = 0.5
    // gone.
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::string(p.effect) + " tile " + std::to_string(p.i) + "," + std::to_string(p.j) +
                     " at " + std::to_string(p.t));
        // The other three effects derive from FadeOutTRTiles, so one pointer serves all four.
        // tileLeft is asked directly for a time, so no sprite or running action is needed. An
        // unmatched name leaves null for the ASSERT.
        FadeOutTRTiles* effect = nullptr;
        const std::string name = p.effect;
        if (name == "TR") effect = FadeOutTRTiles::create(1, 12, 16);
        if (name == "BL") effect = FadeOutBLTiles::create(1, 12, 16);
        if (name == "Up") effect = FadeOutUpTiles::create(1, 12, 16);
        if (name == "Down") effect = FadeOutDownTiles::create(1, 12, 16);
        ASSERT_NE(effect, nullptr);
        EXPECT_NEAR(effect->tileLeft(p.i, p.j, p.t), p.left, 1e-4f);
    }
    // No fixture or frame loop runs here, so the test empties the pool itself to let go of the
    // effects made above.
    AutoreleasePool::instance().drain();
}

TEST(TileEffectGeometry, ShuffledOrdersArePermutationsFixedByTheirSeed) {
    const std::vector<int> a = shuffledOrder(192, 7);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    // Sorted, the order must read 0, 1, 2 and so on up to 191; a repeated or lost tile would shift
    // a value.
    for (int k = 0; k < 192; ++k) ASSERT_EQ(sorted[size_t(k)], k);
    EXPECT_EQ(shuffledOrder(192, 7), a);
    EXPECT_NE(shuffledOrder(192, 8), a);
    EXPECT_TRUE(shuffledOrder(0, 7).empty());
    EXPECT_EQ(shuffledOrder(1, 7), std::vector<int>{0});
}

TEST_F(GridEffectTest, ShuffledTilesLandOnTheirDestinationsAndTurnedOffTilesCountUp) {
    Sprite* sprite = showSprite(cellPixels());
    ShuffleTiles* shuffle = ShuffleTiles::create(1, 4, 3, 11);
    sprite->runAction(shuffle);
    auto* tiles = static_cast<TiledGrid3D*>(shuffle->getGrid());
    ASSERT_NE(tiles, nullptr);
    // Jumps straight to the end pose. The action has not finished by the clock, so its grid is
    // still there to read.
    shuffle->update(1);
    for (int k = 0; k < 12; ++k) {
        // Tiles are numbered row by row, four to a row: 7 is column 3, row 1. As tiles share one
        // size, the left and top edges are enough to fix where each landed.
        const int to = shuffle->destinations()[size_t(k)];
        const GridQuad landed = tiles->tile(k % 4, k / 4), place = tiles->originalTile(to % 4, to / 4);
        EXPECT_NEAR(landed.bl.x, place.bl.x, 1e-3f) << k;
        EXPECT_NEAR(landed.tr.y, place.tr.y, 1e-3f) << k;
    }
    // Stopping takes the first grid off, so tiles has to be fetched again from the new effect
    // before it is read.
    sprite->stopAllActions();

    TurnOffTiles* turnOff = TurnOffTiles::create(1, 4, 3, 5);
    sprite->runAction(turnOff);
    tiles = static_cast<TiledGrid3D*>(turnOff->getGrid());
    ASSERT_NE(tiles, nullptr);
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
        turnOff->update(t);
        int off = 0;
        // A turned-off tile has its left and right edges on the same x; the comparison adds 1 for
        // it and 0 otherwise.
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 4; ++i) off += tiles->tile(i, j).bl.x == tiles->tile(i, j).tr.x;
        EXPECT_EQ(off, int(t * 12)) << "t = " << t;
    }
}
