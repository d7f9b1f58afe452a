// What a frame leaves out: quads wholly outside the target, render textures
// with nothing in them, the clear parts of pictures, what lies under opaque
// pictures, and cached pictures no live node uses after a scene change.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

#include "eng/AssetPaths.h"
#include "eng/DrawnParts.h"
#include "eng/RenderTarget.h"
#include "eng/RenderTexture.h"
#include "eng/Sprite.h"
#include "eng/TextureCache.h"
#include "eng/TransitionsFade.h"
#include "render_fixture.h"

using namespace eng;
using namespace rendertest;

namespace {

class FrameCostTest : public RenderFixture {};

// The channels are widened to int so that the difference can go below zero. 127 against 128
// passes, 126 against 128 does not.
bool within1(Color4B a, Color4B b) {
    auto close = [](uint8_t x, uint8_t y) { return std::abs(int(x) - int(y)) <= 1; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// Pixels that differ by more than one in some channel; both pictures `width` wide.
int differingPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width) {
    // Pictures of unequal size count as wholly different: 16x16 against 8x8 gives 256, so a check
    // for zero cannot pass by accident.
    if (a.size() != b.size()) return int(std::max(a.size(), b.size()) / 4);
    int differing = 0;
    // `p` steps over bytes, four to a pixel. At width 16, byte 132 is pixel 33, which is x 1, y 2.
    for (size_t p = 0; p < a.size(); p += 4) {
        const int x = int(p / 4 % size_t(width)), y = int(p / 4 / size_t(width));
        differing += !within1(pixelAt(a, width, x, y), pixelAt(b, width, x, y));
    }
    return differing;
}

// One drawing of a sprite, with what it looks like and what it cost, so that two ways of drawing
// can be compared on both.
struct Shot {
    std::vector<uint8_t> pixels;
    double fill;  // of the frame it was drawn in, in screens
};

// The sprite drawn alone into a side x side target first cleared to grey level `clear`.
Shot drawAlone(Sprite* sprite, int side, float clear) {
    Renderer& r = Renderer::instance();
    RenderTarget* rt = RenderTarget::create(side, side);
    // Counting goes on before the frame begins and off after it ends, so the figure covers the
    // whole frame and later tests do not inherit the setting.
    r.setCountingFill(true);
    r.beginFrame();
    rt->begin();
    // The same level goes into alpha too: 0 gives a transparent target, 1 an opaque white one.
    rt->clear(clear, clear, clear, clear);
    sprite->visit(r, AffineTransform::identity());
    rt->end();
    r.endFrame();
    r.setCountingFill(false);
    return {rt->texture()->readPixels(), r.fillScreensLastFrame()};
}

// The same part of a picture drawn twice, from its file (drawn as its drawn parts) and from
// the whole texture, each sprite set up by `place`: [0] the file's, [1] the whole one's.
std::array<Shot, 2> shotsOfBoth(Texture* fromFile, Texture* whole, const Rect& rect, int side, float clear,
                                const std::function<void(Sprite*)>& place) {
    // A new sprite is made for each texture, so `place` has to set everything the case depends on;
    // nothing carries over from the first shot to the second.
    std::array<Shot, 2> shots;
    Texture* textures[2] = {fromFile, whole};
    for (int i = 0; i < 2; ++i) {
        Sprite* sprite = Sprite::createWithTexture(textures[i], rect);
        place(sprite);
        shots[size_t(i)] = drawAlone(sprite, side, clear);
    }
    return shots;
}

// Each call makes a new texture, so two white pixels look the same but cannot share a batch.
Texture* whitePixel() {
    std::vector<uint8_t> white = solid(1, 1, 255, 255, 255, 255);
    return Texture::createFromPixels(white.data(), 1, 1, true);
}

}  // namespace

TEST_F(FrameCostTest, QuadsWhollyOutsideTheTargetAreLeftOutAndSplitNoBatch) {
    Renderer& r = Renderer::instance();
    Texture* a = whitePixel();
    Texture* b = whitePixel();
    struct Case {
        const char* name;
        float x0, y0, x1, y1;
        // If the middle quad is left out, the two quads of `a` join into one draw of 4 triangles.
        // If it is drawn, its other texture splits them: 3 draws, 6 triangles. The window is 768 x
        // 1024, so x 800 and y 1030 are already outside.
        int draws;      // a, the case in b, a again
        int triangles;  // two for each quad drawn
    } cases[] = {
        {"left of the screen", -300, 100, -10, 200, 1, 4},
        {"right of it", 800, 100, 900, 200, 1, 4},
        {"below it", 100, -500, 200, -1, 1, 4},
        {"above it", 100, 1030, 200, 1100, 1, 4},
        {"across the left edge", -50, 100, 50, 200, 3, 6},
        {"across a corner", 700, 1000, 900, 1200, 3, 6},
        {"inside", 300, 300, 400, 400, 3, 6},
    };
    for (const Case& c : cases) {
        r.beginFrame();
        // The counts are compared as differences, so whatever the frame has counted by this point
        // does not matter.
        const int before = r.drawCallsThisFrame(), trianglesBefore = r.trianglesThisFrame();
        r.drawQuad(a, makeQuad(0, 0, 10, 10).v, BlendFunc::premultiplied());
        r.drawQuad(b, makeQuad(c.x0, c.y0, c.x1, c.y1).v, BlendFunc::premultiplied());
        r.drawQuad(a, makeQuad(20, 0, 30, 10).v, BlendFunc::premultiplied());
        r.endFrame();
        EXPECT_EQ(r.drawCallsLastFrame() - before, c.draws) << c.name;
        EXPECT_EQ(r.trianglesLastFrame() - trianglesBefore, c.triangles) << c.name;
    }

    // Inside a render target its own size counts, not the window's.
    RenderTarget* rt = RenderTarget::create(8, 8);
    r.beginFrame();
    rt->begin();
    const int before = r.drawCallsThisFrame();
    r.drawQuad(a, makeQuad(0, 0, 4, 4).v, BlendFunc::premultiplied());
    r.drawQuad(b, makeQuad(100, 100, 200, 200).v, BlendFunc::premultiplied());  // on the window, off the target
    r.drawQuad(a, makeQuad(4, 4, 8, 8).v, BlendFunc::premultiplied());
    rt->end();
    // This is read before endFrame, so it also needs rt->end() to have sent the waiting batch.
    // Drawing the middle quad would make it 3.
    EXPECT_EQ(r.drawCallsThisFrame() - before, 1);
    r.endFrame();
    std::vector<uint8_t> px = rt->texture()->readPixels();
    // The quads meet at (4, 4): pixels (1, 1) and (6, 6) lie inside one or the other, while (6, 1)
    // lies in neither and stays clear.
    EXPECT_EQ(str(pixelAt(px, 8, 1, 1)), str({255, 255, 255, 255}));
    EXPECT_EQ(str(pixelAt(px, 8, 6, 6)), str({255, 255, 255, 255}));
    EXPECT_EQ(str(pixelAt(px, 8, 6, 1)), str({0, 0, 0, 0}));
}

TEST_F(FrameCostTest, QuadsAndTrianglesMixInOneBatchAndDrawWhereTheyAre) {
    Renderer& r = Renderer::instance();
    RenderTarget* rt = RenderTarget::create(8, 8);
    rt->begin();
    const int before = r.drawCallsThisFrame();
    // All three shapes use no texture and the same blend, so nothing but the kind of call could
    // split the batch.
    r.drawQuad(nullptr, makeQuad(0, 0, 2, 8, {255, 0, 0, 255}).v, BlendFunc::premultiplied());
    Quad middle = makeQuad(3, 0, 5, 8, {0, 255, 0, 255});
    // Two triangles sharing the edge from vertex 1 to vertex 2 cover the same area as the quad.
    const uint16_t twoTriangles[6] = {0, 1, 2, 2, 1, 3};
    r.drawTriangles(nullptr, middle.v, 4, twoTriangles, 6, BlendFunc::premultiplied());
    r.drawQuad(nullptr, makeQuad(6, 0, 8, 8, {0, 0, 255, 255}).v, BlendFunc::premultiplied());
    rt->end();
    EXPECT_EQ(r.drawCallsThisFrame() - before, 1);
    // Then a batch of quads alone, drawn with the shared index buffer.
    RenderTarget* second = RenderTarget::create(8, 8);
    second->begin();
    // The bars are one pixel wide and start at x 0, 2, 4 and 6, so even columns are filled and odd
    // ones stay clear. A wrong index offset for a later quad would show as a missing or misplaced
    // bar.
    for (int i = 0; i < 4; ++i)
        r.drawQuad(nullptr, makeQuad(float(i * 2), 0, float(i * 2 + 1), 8, {255, 255, 0, 255}).v,
                   BlendFunc::premultiplied());
    second->end();

    std::vector<uint8_t> px = rt->texture()->readPixels();
    EXPECT_EQ(str(pixelAt(px, 8, 1, 4)), str({255, 0, 0, 255}));
    EXPECT_EQ(str(pixelAt(px, 8, 4, 4)), str({0, 255, 0, 255}));
    EXPECT_EQ(str(pixelAt(px, 8, 7, 4)), str({0, 0, 255, 255}));
    EXPECT_EQ(str(pixelAt(px, 8, 2, 4)), str({0, 0, 0, 0}));
    std::vector<uint8_t> stripes = second->texture()->readPixels();
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(pixelAt(stripes, 8, x, 3).a, x % 2 ? 0 : 255) << "column " << x;
}

TEST_F(FrameCostTest, ARenderTextureIsDrawnOnlyOnceSomethingIsInIt) {
    Renderer& r = Renderer::instance();
    RenderTexture* rt = RenderTexture::create(16, 16);
    rt->setPosition(100, 100);
    // Counts the draws of a frame that visits nothing but the render texture: 1 when its picture
    // is drawn, 0 when it is left out.
    auto drawsOfAFrame = [&] {
        r.beginFrame();
        const int before = r.drawCallsThisFrame();
        rt->visit(r, AffineTransform::identity());
        r.endFrame();
        return r.drawCallsLastFrame() - before;
    };
    // The steps build on each other and must stay in this order. The first clear to transparent,
    // for one, proves something only because the step before put a quad in.
    struct Step {
        const char* name;
        std::function<void()> act;
        int draws;
    } steps[] = {
        {"new", [] {}, 0},
        {"drawn into", [&] {
             rt->begin();
             r.drawQuad(nullptr, makeQuad(0, 0, 4, 4).v, BlendFunc::premultiplied());
             rt->end();
         }, 1},
        {"cleared to transparent", [&] { rt->clear(0, 0, 0, 0); }, 0},
        {"cleared to a colour", [&] { rt->clear(0, 0, 0, 1); }, 1},
        {"cleared to transparent again", [&] { rt->clear(0, 0, 0, 0); }, 0},
        // A blank picture drawn as a mask still clears what lies under it.
        {"blank, drawn as a mask", [&] { rt->getSprite()->setBlendFunc({BlendFactor::Zero, BlendFactor::SrcAlpha}); }, 1},
    };
    for (const Step& s : steps) {
        // The step acts before the frame's base count is taken, so its own drawing into the
        // texture is not part of the result.
        s.act();
        EXPECT_EQ(drawsOfAFrame(), s.draws) << s.name;
    }
}

TEST_F(FrameCostTest, ASceneChangeLetsGoOfThePicturesNoLiveNodeUses) {
    // The asset root and the texture cache are shared by the whole process. The old root is kept
    // to be put back at the end, and the cache is emptied so that pictures loaded earlier cannot
    // answer for these files.
    const std::string oldRoot = assetRoot();
    setAssetRoot(dir_.string());
    TextureCache::purge();
    for (const char* name : {"a.png", "b.png", "c.png", "shared.png", "kept.png"})
        ASSERT_TRUE(writeRgbaPng(file(name), 2, 2, solid(2, 2, 10, 20, 30, 255)));
    Director* director = Director::getInstance();
    director->setOpenGLView(GLView::instance());
    auto sceneWith = [](std::initializer_list<const char*> files) {
        Scene* scene = Scene::create();
        for (const char* f : files) scene->addChild(Sprite::create(f));
        return scene;
    };
    // This looks the key up without loading it. Asking through addImage would bring a dropped
    // picture back and hide the very thing being tested.
    auto cached = [](const char* name) { return TextureCache::instance().textureForKey(name) != nullptr; };

    director->runWithScene(sceneWith({"a.png", "shared.png"}));
    Ref<Texture> kept = TextureCache::instance().addImage("kept.png");  // held by the game, on no node
    director->mainLoop(1 / 60.f);
    director->replaceScene(sceneWith({"b.png", "shared.png"}));
    director->mainLoop(1 / 60.f);
    director->mainLoop(1 / 60.f);
    // "a.png" was used by the old scene alone and goes. "shared.png" is in both scenes, and
    // "kept.png" has just the Ref above to hold it, which must be enough.
    EXPECT_FALSE(cached("a.png"));
    EXPECT_TRUE(cached("b.png"));
    EXPECT_TRUE(cached("shared.png"));
    EXPECT_TRUE(cached("kept.png"));

    // Through a transition both scenes stay until it ends.
    director->replaceScene(TransitionCrossFade::create(0.1f, sceneWith({"c.png"})));
    director->mainLoop(1 / 60.f);
    EXPECT_TRUE(cached("b.png"));
    EXPECT_TRUE(cached("c.png"));
    // Twelve frames are 0.2 seconds, twice the length of the fade, so the transition has ended and
    // the old scene has been let go.
    for (int i = 0; i < 12; ++i) director->mainLoop(1 / 60.f);
    EXPECT_FALSE(cached("b.png"));
    EXPECT_FALSE(cached("shared.png"));
    EXPECT_TRUE(cached("c.png"));
    // Getting the same object back shows that the entry survived both scene changes and was not
    // loaded afresh.
    EXPECT_EQ(TextureCache::instance().addImage("kept.png"), kept.get());

    // The director goes first, so that its last scene lets go of its sprites before the cache is
    // emptied.
    Director::destroyInstance();
    TextureCache::purge();
    setAssetRoot(oldRoot);
}

TEST_F(FrameCostTest, AMostlyTransparentPictureDrawsOnlyItsDrawnPartAndLooksTheSame) {
    const std::string oldRoot = assetRoot();
    setAssetRoot(dir_.string());
    TextureCache::purge();
    // 8x8, transparent but for a 2x3 block of colours at x 5..6, y 1..3 from the top.
    std::vector<uint8_t> px(8 * 8 * 4, 0);
    for (int y = 1; y <= 3; ++y)
        for (int x = 5; x <= 6; ++x) {
            uint8_t* p = &px[size_t(y * 8 + x) * 4];
            // Red is 200 or 240 and green 60, 120 or 180, so the six pixels all differ and a wrong
            // flip or a shift by one pixel shows up.
            p[0] = uint8_t(40 * x), p[1] = uint8_t(60 * y), p[2] = 200, p[3] = 255;
        }
    ASSERT_TRUE(writeRgbaPng(file("corner.png"), 8, 8, px));
    Texture* fromFile = TextureCache::instance().addImage("corner.png");
    ASSERT_NE(fromFile, nullptr);
    const DrawnParts* drawn = fromFile->drawnParts();
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawn->boxes.size(), 1u);
    EXPECT_EQ(drawn->boxes.front().origin, Vec2(4, 0));  // with the pixel round it
    // The block spans x 5 to 6 and y 1 to 3. One more pixel on each side gives x 4 to 7 and y 0 to
    // 4, hence 4 by 5.
    EXPECT_EQ(drawn->boxes.front().size, Size(4, 5));
    // The reference is made from raw pixels and so has no drawn parts. Each pixel is either opaque
    // or all zero, which makes its colours the same premultiplied or not.
    Texture* whole = Texture::createFromPixels(px.data(), 8, 8, false);
    EXPECT_FALSE(whole->drawnParts());

    // The rects test the cut between sprite and drawn box. Rect(4, 2, 4, 4) keeps the lower two
    // rows of the block, while Rect(0, 4, 4, 4) misses the box entirely, so both shots must come
    // out blank.
    struct Case {
        const char* name;
        bool flipX, flipY;
        Rect rect;
        BlendFunc blend = BlendFunc::premultiplied();
    } cases[] = {
        {"whole", false, false, Rect(0, 0, 8, 8)},
        {"flipped across", true, false, Rect(0, 0, 8, 8)},
        {"flipped upside down", false, true, Rect(0, 0, 8, 8)},
        {"both flips", true, true, Rect(0, 0, 8, 8)},
        {"a part through the block", false, false, Rect(4, 2, 4, 4)},
        {"a part beside it", false, false, Rect(0, 4, 4, 4)},
        // A mask clears the target where the picture is clear: nothing may be left out.
        {"a mask", false, false, Rect(0, 0, 8, 8), {BlendFactor::Zero, BlendFactor::SrcAlpha}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mask is drawn onto white, because wiping a target that is already clear would look
        // the same whether or not the clear pixels were drawn.
        const std::array<Shot, 2> shots =
            shotsOfBoth(fromFile, whole, c.rect, 16, c.blend.clearPixelLeavesTarget() ? 0 : 1, [&](Sprite* sprite) {
                sprite->setFlipX(c.flipX);
                sprite->setFlipY(c.flipY);
                sprite->setBlendFunc(c.blend);
                sprite->setScale(2);
                sprite->setPosition(8, 8);
            });
        EXPECT_EQ(differingPixels(shots[0].pixels, shots[1].pixels, 16), 0);
        // Equal pictures are not enough: the file's sprite must also fill less. For the mask the
        // fill must be equal, since leaving out clear pixels would change the result.
        if (c.blend.clearPixelLeavesTarget())
            EXPECT_LT(shots[0].fill, shots[1].fill);
        else
            EXPECT_EQ(shots[0].fill, shots[1].fill);
    }
    TextureCache::purge();
    setAssetRoot(oldRoot);
}

TEST_F(FrameCostTest, APictureDrawnInSeparateCornersDrawsEachPartAloneAndLooksTheSame) {
    const std::string oldRoot = assetRoot();
    setAssetRoot(dir_.string());
    TextureCache::purge();
    // 128x128, clear but for two 8x8 blocks in opposite corners, one half
    // see-through, and a thin line between them (parts that meet).
    constexpr int kSide = 128;
    std::vector<uint8_t> px(kSide * kSide * 4, 0);
    for (int corner = 0; corner < 2; ++corner)
        for (int y = 4; y < 12; ++y)
            for (int x = 4; x < 12; ++x) {
                // The second block is the first one mirrored on both axes: 4 to 11 becomes 116 to
                // 123.
                const int cx = corner ? kSide - 1 - x : x, cy = corner ? kSide - 1 - y : y;
                uint8_t* p = &px[size_t(cy * kSide + cx) * 4];
                p[0] = uint8_t(20 * x), p[1] = uint8_t(20 * y), p[2] = 90, p[3] = corner ? 128 : 255;
            }
    // The diagonal runs from 12 to 115, right between the blocks, so the drawn parts have to touch
    // one another and a gap or overlap at a joint would be visible.
    for (int i = 12; i < kSide - 12; ++i) {
        uint8_t* p = &px[size_t(i * kSide + i) * 4];
        p[0] = 250, p[1] = uint8_t(i), p[2] = 30, p[3] = 255;
    }
    ASSERT_TRUE(writeRgbaPng(file("corners.png"), kSide, kSide, px));
    Texture* fromFile = TextureCache::instance().addImage("corners.png");
    ASSERT_NE(fromFile, nullptr);
    const DrawnParts* drawn = fromFile->drawnParts();
    ASSERT_TRUE(drawn);
    EXPECT_GT(drawn->boxes.size(), 2u);
    // One box round everything would take about nine tenths of the picture, so this limit holds
    // only if the parts are really split.
    EXPECT_LT(drawn->area(), 0.6f * kSide * kSide);
    // The same pixels, premultiplied as the file's are, drawn whole.
    std::vector<uint8_t> premultiplied = px;
    // The division cuts off: 100 at alpha 128 becomes 50. Rounding done differently for the file
    // would differ by at most one in these bytes, and the comparison allows a difference of one.
    for (size_t i = 0; i < premultiplied.size(); i += 4)
        for (size_t k = 0; k < 3; ++k) premultiplied[i + k] = uint8_t(premultiplied[i + k] * premultiplied[i + 3] / 255);
    Texture* whole = Texture::createFromPixels(premultiplied.data(), kSide, kSide, true);

    // Large enough for each case when centred. The widest is the stretched one, 128 * 1.9 or about
    // 243 pixels; the one turned by 30 degrees needs about 227.
    constexpr int kShot = 260;
    struct Case {
        const char* name;
        bool flip;
        Rect rect;
        float rotation, scaleX, scaleY;
    } cases[] = {
        {"upright", false, Rect(0, 0, kSide, kSide), 0, 1.5f, 1.5f},
        {"flipped", true, Rect(0, 0, kSide, kSide), 0, 1.5f, 1.5f},
        {"stretched", false, Rect(0, 0, kSide, kSide), 0, 1.9f, 0.7f},
        {"a part through one block", false, Rect(8, 0, 40, 60), 0, 2, 2},
        {"shrunk off the pixel grid", false, Rect(0, 0, kSide, kSide), 0, 0.77f, 0.63f},
        // Turned, the parts would meet at edges that may leave cracks: one box round both.
        {"turned", false, Rect(0, 0, kSide, kSide), 30, 1.3f, 1.3f},
        {"turned a little", false, Rect(0, 0, kSide, kSide), 7, 1.17f, 1.41f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::array<Shot, 2> shots = shotsOfBoth(fromFile, whole, c.rect, kShot, 0, [&](Sprite* sprite) {
            sprite->setFlipX(c.flip);
            sprite->setFlipY(c.flip);
            sprite->setRotation(c.rotation);
            sprite->setScaleX(c.scaleX);
            sprite->setScaleY(c.scaleY);
            sprite->setPosition(kShot / 2, kShot / 2);
        });
        EXPECT_EQ(differingPixels(shots[0].pixels, shots[1].pixels, kShot), 0);
        // The turned cases must save something too: even a single box round the parts leaves out
        // the clear margin at the picture's edges.
        EXPECT_LT(shots[0].fill, shots[1].fill);
    }
    TextureCache::purge();
    setAssetRoot(oldRoot);
}

TEST_F(FrameCostTest, TheFrameIsClearedUnlessItsFirstPictureCoversItOpaquely) {
    Renderer& r = Renderer::instance();
    std::vector<uint8_t> redPixels = solid(4, 4, 255, 0, 0, 255), greenPixels = solid(4, 4, 0, 255, 0, 255);
    std::vector<uint8_t> holed = redPixels;
    // The colour is zeroed along with the alpha, because a premultiplied pixel cannot have more
    // colour than alpha.
    holed[3] = 0, holed[0] = 0;  // one clear pixel in a corner
    Texture* red = Texture::createFromPixels(redPixels.data(), 4, 4, true);
    Texture* green = Texture::createFromPixels(greenPixels.data(), 4, 4, true);
    Texture* withHole = Texture::createFromPixels(holed.data(), 4, 4, true);
    ASSERT_TRUE(red->opaque());
    ASSERT_FALSE(withHole->opaque());
    const Color4B black(0, 0, 0, 255), shown(255, 0, 0, 255);
    struct Case {
        const char* name;
        Texture* cover;
        float x0, x1;
        uint8_t alpha;
        bool alphaOnly;
        // A fill of 1 means the picture alone, with the clear left out; 2 is the clear plus a
        // full-screen picture. Moved half off, the picture adds just the half on screen, giving
        // 1.5. One pixel short of the edge gives 1.9987, which the tolerance of 0.01 accepts as 2.
        double fill;          // screens, with the clear when there is one
        Color4B left, right;  // at x 100 and 700, half way up
    } cases[] = {
        {"covering", red, 0, 768, 255, false, 1, shown, shown},
        {"moved half off", red, 384, 1152, 255, false, 1.5, black, shown},
        {"a little short of the edge", red, 1, 768, 255, false, 2, shown, shown},
        {"tinted see-through", red, 0, 768, 128, false, 2, {128, 0, 0, 255}, {128, 0, 0, 255}},
        {"with a clear pixel", withHole, 0, 768, 255, false, 2, shown, shown},
        {"into the alpha only", red, 0, 768, 255, true, 2, black, black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame before leaves green everywhere, where a missing clear would show.
        r.beginFrame();
        r.drawQuad(green, makeQuad(0, 0, 768, 1024).v, BlendFunc::premultiplied());
        r.endFrame();

        r.setCountingFill(true);
        r.beginFrame();
        // With colour writes off, the picture covers the screen but changes no colour, so it
        // cannot stand in for the clear and black must remain.
        if (c.alphaOnly) r.setColorMask(false, false, false, true);
        const uint8_t a = c.alpha;
        // The tint is premultiplied: at alpha 128 red is 128 as well, and over the black clear
        // that gives (128, 0, 0, 255).
        r.drawQuad(c.cover, makeQuad(c.x0, 0, c.x1, 1024, {a, 0, 0, a}).v, BlendFunc::premultiplied());
        // The mask is put back inside the frame, or the green frame of a following case would be
        // drawn without its colours.
        r.setColorMask(true, true, true, true);
        const std::vector<uint8_t> frame = r.readPixels(0, 0, 768, 1024);
        r.endFrame();
        r.setCountingFill(false);
        EXPECT_NEAR(r.fillScreensLastFrame(), c.fill, 0.01);
        EXPECT_TRUE(within1(pixelAt(frame, 768, 100, 512), c.left)) << str(pixelAt(frame, 768, 100, 512));
        EXPECT_TRUE(within1(pixelAt(frame, 768, 700, 512), c.right)) << str(pixelAt(frame, 768, 700, 512));
    }
}

TEST_F(FrameCostTest, WhatLiesUnderOpaquePicturesIsLeftOutUntilItShowsAgain) {
    const std::string oldRoot = assetRoot();
    setAssetRoot(dir_.string());
    TextureCache::purge();
    // 128x128 opaque but for a clear hole of 16x16 in its middle.
    std::vector<uint8_t> holed = solid(128, 128, 0, 200, 0, 255);
    // The hole covers 56 to 71 on both axes, which leaves 56 pixels of opaque rim on every side.
    for (int y = 56; y < 72; ++y)
        for (int x = 56; x < 72; ++x) std::fill_n(&holed[size_t(y * 128 + x) * 4], 4, uint8_t(0));
    ASSERT_TRUE(writeRgbaPng(file("holed.png"), 128, 128, holed));
    // The pictures differ in size on purpose. The fill is looked up by a size such as "2x2", and
    // blue is the only picture of that size here.
    std::vector<uint8_t> redPixels = solid(4, 4, 255, 0, 0, 255), bluePixels = solid(2, 2, 0, 0, 255, 255),
                         greenPixels = solid(3, 3, 0, 255, 0, 255);
    Texture* red = Texture::createFromPixels(redPixels.data(), 4, 4, true);
    Texture* blue = Texture::createFromPixels(bluePixels.data(), 2, 2, true);
    Texture* green = Texture::createFromPixels(greenPixels.data(), 3, 3, true);
    Texture* withHole = TextureCache::instance().addImage("holed.png");
    ASSERT_NE(withHole, nullptr);

    Ref<Node> root(Node::create());
    Sprite* backdrop = Sprite::createWithTexture(red);
    // The 4x4 picture is stretched to exactly 768 x 1024 and centred, so it covers the whole
    // window.
    backdrop->setScaleX(768 / 4.f), backdrop->setScaleY(1024 / 4.f), backdrop->setPosition(384, 512);
    Sprite* hidden = Sprite::createWithTexture(blue);
    // Centred on (300, 500), the blue square spans x 250 to 350 and y 450 to 550; the cases place
    // the cover against these edges.
    hidden->setScale(50), hidden->setPosition(300, 500);  // 100 x 100
    Sprite* cover = Sprite::createWithTexture(green);
    // Children are drawn in the order they are added here, so the cover has to come last to lie
    // over the blue square.
    root->addChild(backdrop), root->addChild(hidden), root->addChild(cover);

    Renderer& r = Renderer::instance();
    struct Case {
        const char* name;
        Texture* picture;
        float scale, x, y, rotation;
        uint8_t opacity;
        // At scale 60 the green cover is 180 wide. Centred at x 310 it spans 220 to 400 and hides
        // the blue square; at x 400 it starts at 310 and leaves 60 of the 100 columns showing.
        // Turned by 30 degrees, the larger cover still hides the square, yet the full fill is
        // expected.
        double hiddenFill;  // screens of the blue picture drawn; -1: some, not all
    } cases[] = {
        {"over it", green, 60, 310, 490, 0, 255, 0},
        {"moved off it", green, 60, 600, 200, 0, 255, 100.0 * 100 / (768 * 1024)},
        {"half over it", green, 60, 400, 500, 0, 255, -1},
        {"back over it", green, 60, 300, 500, 0, 255, 0},
        {"see-through", green, 60, 300, 500, 0, 128, 100.0 * 100 / (768 * 1024)},
        {"turned over it", green, 90, 300, 500, 30, 255, 100.0 * 100 / (768 * 1024)},
        // Its edge hides part of the blue one, which shows through the hole too.
        {"with a hole over it", withHole, 2, 360, 500, 0, 255, -1},
    };
    const double whole = 100.0 * 100 / (768 * 1024);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cover->setTexture(c.picture);
        // The rect is set along with the texture because the covers differ in size, 3x3 and
        // 128x128, and the scale of each case counts on the whole picture being used.
        cover->setTextureRect(Rect(0, 0, float(c.picture->width()), float(c.picture->height())));
        cover->setScale(c.scale), cover->setPosition(c.x, c.y), cover->setRotation(c.rotation);
        cover->setOpacity(c.opacity);

        // The same tree drawn into a target of the window's size gives the picture that the
        // counted frame must match.
        RenderTarget* rt = RenderTarget::create(768, 1024);
        rt->begin();
        rt->clear(0, 0, 0, 1);
        root->visit(r, AffineTransform::identity());
        rt->end();
        const std::vector<uint8_t> expected = rt->texture()->readPixels();

        r.setCountingFill(true);
        r.beginFrame();
        root->visit(r, AffineTransform::identity());
        const std::vector<uint8_t> shown = r.readPixels(0, 0, 768, 1024);
        r.endFrame();
        r.setCountingFill(false);

        EXPECT_EQ(differingPixels(shown, expected, 768), 0);
        const auto& byPicture = r.fillByPictureLastFrame();
        // A picture with no entry counts as zero fill, which is what the fully covered cases
        // expect.
        const double blueFill = byPicture.count("2x2") ? byPicture.at("2x2") : 0;
        if (c.hiddenFill >= 0) {
            EXPECT_NEAR(blueFill, c.hiddenFill, 1e-4);
        } else {
            // For a partly hidden square the exact share depends on how the visible rest is cut
            // up. The test asks just that a real part was drawn and a real part left out, between
            // 5 and 95 percent.
            EXPECT_GT(blueFill, 0.05 * whole);
            EXPECT_LT(blueFill, 0.95 * whole);
        }
    }
    TextureCache::purge();
    setAssetRoot(oldRoot);
}
