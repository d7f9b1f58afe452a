// Drawing layer: PNG loading, the texture cache, render targets, saved
// pictures, the window projection and batching.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "eng/AssetPaths.h"
#include "eng/GLView.h"
#include "eng/Image.h"
#include "eng/Object.h"
#include "eng/RenderTarget.h"
#include "eng/Renderer.h"
#include "eng/Texture.h"
#include "eng/TextureCache.h"
#include "render_fixture.h"

using namespace eng;
using namespace rendertest;

namespace {

// 3x3 straight-alpha source picture, top-down.
const uint8_t kSource[9][4] = {
    {255, 0, 0, 255},     {0, 255, 0, 128},  {0, 0, 255, 0},
    {200, 100, 50, 255},  {10, 20, 30, 64},  {255, 255, 255, 255},
    {128, 128, 128, 200}, {0, 0, 0, 255},    {90, 180, 45, 16},
};

// What a PNG of this colour type holds of the source pixel, straight alpha.
Color4B heldBy(int colorType, const uint8_t* s) {
    // The grey types take red as their grey level, and the types without alpha come out opaque.
    // Source pixel 4, (10, 20, 30, 64), is (10, 10, 10, 255) for type 0 and (10, 10, 10, 64) for
    // type 4. Palette and RGBA pictures lose nothing, so they share the default.
    switch (colorType) {
        case 0: return {s[0], s[0], s[0], 255};
        case 2: return {s[0], s[1], s[2], 255};
        case 4: return {s[0], s[0], s[0], s[3]};
        default: return {s[0], s[1], s[2], s[3]};
    }
}

// Builds the input for encodePng from kSource. It works for 8 and 16 bits per sample only: a
// smaller depth would make perSample zero and leave the sample list empty.
PngPicture sourceAs(int colorType, int bitDepth, bool interlaced) {
    PngPicture p;
    p.width = p.height = 3;
    p.colorType = colorType;
    p.bitDepth = bitDepth;
    p.interlaced = interlaced;
    // Indexed by PNG colour type. Types 1 and 5 do not exist, hence the zeros, and a palette
    // picture stores one index per pixel. RGBA at 16 bits gives 4 * 2 = 8 bytes per pixel.
    const int channels[7] = {1, 0, 3, 1, 2, 0, 4};
    int perSample = bitDepth / 8;
    p.bytesPerPixel = channels[colorType] * perSample;
    for (int i = 0; i < 9; ++i) {
        Color4B c = heldBy(colorType, kSource[i]);
        std::vector<uint8_t> values;
        switch (colorType) {
            case 0: values = {c.r}; break;
            case 2: values = {c.r, c.g, c.b}; break;
            // Each pixel gets a palette entry of its own, so the sample is simply the pixel's
            // number.
            case 3: values = {uint8_t(i)}; break;
            case 4: values = {c.r, c.a}; break;
            default: values = {c.r, c.g, c.b, c.a}; break;
        }
        // 16-bit samples repeat the byte, so any reduction to 8 bits gives it back.
        for (uint8_t v : values)
            for (int k = 0; k < perSample; ++k) p.samples.push_back(v);
        // Colours and alphas go in separate lists, three bytes and one byte per entry. Both grow
        // in pixel order, so index i finds its colour and its alpha.
        if (colorType == 3) {
            p.palette.insert(p.palette.end(), {c.r, c.g, c.b});
            p.alphas.push_back(c.a);
        }
    }
    return p;
}

// Adding 127 before the division rounds to the nearest value instead of down: 10 at alpha 64 gives
// (640 + 127) / 255 = 3, where plain division gives 2. The product is computed as int, so it
// cannot overflow a byte.
uint8_t premultiplied(uint8_t c, uint8_t a) { return uint8_t((c * a + 127) / 255); }

// One step of slack allows for a different rounding in the code under test. The subtraction is
// done in int, so 0 and 255 are 255 apart instead of wrapping to neighbours.
bool near(uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) <= 1; }
bool near(Color4B a, Color4B b) { return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a); }

}  // namespace

class RenderTest : public RenderFixture {};

TEST_F(RenderTest, WindowIsTheDesignSizeAndMapsTouchesToPoints) {
    GLView* view = GLView::instance();
    EXPECT_EQ(view->frameSize(), Size(768, 1024));
    EXPECT_EQ(view->designSize(), Size(768, 1024));

    // Window pixels count down from the top, points count up from the bottom. With this size x is
    // halved and y doubled and flipped: pixel (384, 256) gives x = 384 / 2 = 192 and y = 2048 -
    // 256 * 2 = 1536.
    view->setDesignResolution(384, 2048);  // x and y stretch independently
    struct Case { Vec2 px, points; } cases[] = {
        {{0, 0}, {0, 2048}}, {{768, 1024}, {384, 0}}, {{384, 256}, {192, 1536}},
    };
    for (const Case& c : cases) {
        Vec2 got = view->convertToGL(c.px);
        EXPECT_FLOAT_EQ(got.x, c.points.x) << c.px.x << "," << c.px.y;
        EXPECT_FLOAT_EQ(got.y, c.points.y) << c.px.x << "," << c.px.y;
    }
    // The view is shared by the tests, so the usual design size has to be put back.
    view->setDesignResolution(768, 1024);
}

// The host's letterbox: the frame is a box inside the drawable; the design
// fills the box exactly and the rest of the drawable is the bar colour.
TEST_F(RenderTest, AFrameBoxInsideTheDrawableGetsThePictureAndTheRestTheBars) {
    GLView* view = GLView::instance();
    Renderer& r = Renderer::instance();
    // A half-size box in the middle of the drawable: columns 192 to 575 and rows 256 to 767.
    view->setFrameSize(384, 512);
    view->setFrameOrigin(192, 256);
    view->setBarColor(0, 0, 1);
    r.beginFrame();
    Quad q = makeQuad(0, 0, 768, 1024, {0, 255, 0, 255});  // the whole design
    r.drawQuad(nullptr, q.v, BlendFunc::premultiplied());
    // The quad may still be waiting in the batch, so it is sent out before the bars are painted
    // around it.
    r.flush();
    view->paintBars();
    std::vector<uint8_t> px = r.readPixels(0, 0, 768, 1024);
    r.endFrame();
    // Puts the frame size and origin back to the full drawable. This comes ahead of the checks so
    // that a failing ASSERT cannot leave the box or the blue bars behind for later tests.
    view->syncFrameSizeWithDrawable();
    view->setBarColor(0, 0, 0);

    EXPECT_EQ(view->frameSize(), Size(768, 1024));
    EXPECT_EQ(view->frameOrigin(), Vec2(0, 0));
    ASSERT_EQ(px.size(), size_t(768 * 1024 * 4));
    const Color4B picture{0, 255, 0, 255}, bar{0, 0, 255, 255};
    struct Case { int x, y; Color4B want; } cases[] = {
        {384, 512, picture}, {192, 256, picture}, {575, 767, picture},  // the box, corner to corner
        {191, 512, bar}, {576, 512, bar}, {384, 255, bar}, {384, 768, bar}, {5, 5, bar}, {760, 1020, bar},
    };
    // The bar samples at columns 191 and 576 and rows 255 and 768 lie one pixel outside the box,
    // so an edge that is off by one shows up.
    for (const Case& c : cases)
        EXPECT_EQ(str(pixelAt(px, 768, c.x, c.y)), str(c.want)) << c.x << "," << c.y;
}

TEST_F(RenderTest, WindowProjectionStretchesDesignPointsOverTheFrame) {
    GLView* view = GLView::instance();
    Renderer& r = Renderer::instance();
    view->setDesignResolution(384, 2048);
    r.beginFrame();
    // 192 of 384 points across and 1024 of 2048 up cover 384 by 512 pixels. The samples below sit
    // just inside that corner at (380, 508) and just outside it at columns 390 and rows 520.
    Quad q = makeQuad(0, 0, 192, 1024, {255, 0, 0, 255});  // the bottom-left quarter in points
    r.drawQuad(nullptr, q.v, BlendFunc::premultiplied());
    // No flush comes first, so the read itself has to include quads that are still batched.
    std::vector<uint8_t> px = r.readPixels(0, 0, 768, 1024);
    r.endFrame();
    view->setDesignResolution(768, 1024);

    ASSERT_EQ(px.size(), size_t(768 * 1024 * 4));
    EXPECT_EQ(str(pixelAt(px, 768, 10, 10)), str({255, 0, 0, 255}));
    EXPECT_EQ(str(pixelAt(px, 768, 380, 508)), str({255, 0, 0, 255}));
    // Outside the quad the frame shows opaque black, not transparent black.
    EXPECT_EQ(str(pixelAt(px, 768, 390, 10)), str({0, 0, 0, 255}));
    EXPECT_EQ(str(pixelAt(px, 768, 10, 520)), str({0, 0, 0, 255}));
}

TEST_F(RenderTest, EveryPngFlavourLoadsPremultiplied) {
    struct Flavour { const char* name; int colorType, bitDepth; bool interlaced; } flavours[] = {
        {"rgba8", 6, 8, false},  {"rgb8", 2, 8, false},    {"grey8", 0, 8, false},
        {"greyalpha8", 4, 8, false}, {"palette_trns", 3, 8, false}, {"rgba16", 6, 16, false},
        {"grey16", 0, 16, false}, {"rgb16", 2, 16, false}, {"rgba8_interlaced", 6, 8, true},
        {"palette_interlaced", 3, 8, true},
    };
    for (const Flavour& f : flavours) {
        SCOPED_TRACE(f.name);
        std::string path = file(std::string(f.name) + ".png");
        // The picture goes through a real file, so opening, decoding and premultiplying are tested
        // together.
        writeBytes(path, encodePng(sourceAs(f.colorType, f.bitDepth, f.interlaced)));
        Texture* tex = Texture::createFromFile(path);
        ASSERT_NE(tex, nullptr);
        EXPECT_EQ(tex->width(), 3);
        EXPECT_EQ(tex->height(), 3);
        EXPECT_TRUE(tex->premultipliedAlpha());
        EXPECT_EQ(tex->path(), path);
        std::vector<uint8_t> stored = tex->readPixels();
        // 3 * 3 pixels at 4 bytes each: the texture reads back as RGBA even when the PNG held
        // grey, RGB or palette indices.
        ASSERT_EQ(stored.size(), size_t(36));
        for (int i = 0; i < 9; ++i) {
            int x = i % 3, yTop = i / 3;
            Color4B s = heldBy(f.colorType, kSource[i]);
            // The expected value starts from what the file could hold, not from the full source.
            // Pixel 1, (0, 255, 0, 128), should be stored as (0, 128, 0, 128), and pixel 2 with
            // alpha 0 as all zeros in the types that keep alpha.
            Color4B want(premultiplied(s.r, s.a), premultiplied(s.g, s.a), premultiplied(s.b, s.a), s.a);
            Color4B got = pixelAt(stored, 3, x, 2 - yTop);  // stored bottom row first
            EXPECT_TRUE(near(got, want)) << "pixel " << x << "," << yTop << " got " << str(got) << " want " << str(want);
        }
    }
}

TEST_F(RenderTest, UnreadableFilesGiveNullAndOneLogLine) {
    std::vector<uint8_t> good = encodePng(sourceAs(6, 8, false));
    enum class Make { Nothing, Bytes, Pipe, Folder };
    // The last two claimed sizes test different limits. 16385 by 4 is only 65540 pixels, so it has
    // to be refused for its side, while 8192 by 8192 has sides half as long but over 67 million
    // pixels.
    struct Case { const char* name; std::vector<uint8_t> bytes; Make make; const char* why; } cases[] = {
        {"missing.png", {}, Make::Nothing, "file not found"},
        {"truncated.png", std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() / 2)), Make::Bytes, ""},
        {"header_only.png", std::vector<uint8_t>(good.begin(), good.begin() + 8), Make::Bytes, "cut short"},
        {"corrupt.png", std::vector<uint8_t>(200, 0x5A), Make::Bytes, "not a PNG"},
        {"empty.png", {}, Make::Bytes, "not a PNG"},
        {"huge_header.png", pngHeaderClaiming(100000, 100000), Make::Bytes, "over the limit"},
        {"wide_header.png", pngHeaderClaiming(16385, 4), Make::Bytes, "over the limit"},
        {"budget_header.png", pngHeaderClaiming(8192, 8192), Make::Bytes, "over the limit"},
        {"pipe.png", {}, Make::Pipe, "not a regular file"},  // would block an ordinary open
        {"folder.png", {}, Make::Folder, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = file(c.name);
        if (c.make == Make::Bytes) writeBytes(path, c.bytes);
        if (c.make == Make::Pipe) {
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        }
        if (c.make == Make::Folder) std::filesystem::create_directory(path);
        // Both records are emptied for each case, so the counts of one below belong to this file
        // alone.
        resetMissingAssets();
        logLines_.clear();
        // A failed load has to leave exactly one trace in each place: a log line with the reason
        // and the full path, and one entry in the missing list.
        EXPECT_EQ(Texture::createFromFile(path), nullptr);
        EXPECT_EQ(logLines_.size(), size_t(1));
        EXPECT_EQ(logLinesMentioning(c.why), 1);
        EXPECT_EQ(logLinesMentioning(path), 1);
        EXPECT_EQ(missingAssetCount(), 1);
        ASSERT_EQ(missingAssets().size(), size_t(1));
        EXPECT_EQ(missingAssets()[0], path);
    }
    resetMissingAssets();
}

TEST_F(RenderTest, CacheSharesByNameAndCountsEachFailedAttempt) {
    std::string oldRoot = assetRoot();
    // Bare names now resolve inside this test's own folder, and the purge below makes the cache
    // count start from zero.
    setAssetRoot(dir_.string());
    TextureCache::purge();
    ASSERT_TRUE(writeRgbaPng(file("a.png"), 2, 2, solid(2, 2, 255, 0, 0, 255)));

    Texture* a = TextureCache::instance().addImage("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(TextureCache::instance().addImage("a.png"), a);
    EXPECT_EQ(TextureCache::instance().textureForKey("a.png"), a);
    // The bare name and the full path have to lead to the same entry, or one file could be cached
    // twice.
    EXPECT_EQ(TextureCache::instance().textureForKey(file("a.png")), a);
    EXPECT_EQ(TextureCache::instance().textureForKey("A.png"), nullptr);  // names are case-sensitive
    EXPECT_EQ(TextureCache::instance().count(), size_t(1));

    resetMissingAssets();
    EXPECT_EQ(TextureCache::instance().addImage("nope.png"), nullptr);
    // A failure is not remembered: the second request tries again and is counted again, giving 2,
    // while no entry is added to the cache.
    EXPECT_EQ(TextureCache::instance().addImage("nope.png"), nullptr);
    EXPECT_EQ(missingAssetCount(), 2);
    EXPECT_EQ(TextureCache::instance().count(), size_t(1));

    // An image added under a key is found by that key, not loaded from a file.
    Image* image = Image::create(1, 1, {0, 0, 255, 255});
    Texture* keyed = TextureCache::instance().addImageWithKey("Image_Key", Texture::createFromImage(image));
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(TextureCache::instance().addImage("Image_Key"), keyed);
    // Still 2, which shows that the key was found in the cache without looking for a file of that
    // name.
    EXPECT_EQ(missingAssetCount(), 2);

    TextureCache::instance().removeTextureForKey("a.png");
    EXPECT_EQ(TextureCache::instance().textureForKey("a.png"), nullptr);
    TextureCache::instance().dumpCachedTextureInfo();
    EXPECT_EQ(logLinesMentioning("Image_Key"), 1);

    // The cache drops its references and the pool then drops the autoreleased ones, so no texture
    // of this test lingers under the old root.
    TextureCache::purge();
    AutoreleasePool::instance().drain();
    resetMissingAssets();
    setAssetRoot(oldRoot);
}

TEST_F(RenderTest, RemoveUnusedKeepsTexturesStillHeldElsewhere) {
    std::string oldRoot = assetRoot();
    setAssetRoot(dir_.string());
    TextureCache::purge();
    ASSERT_TRUE(writeRgbaPng(file("held.png"), 2, 2, solid(2, 2, 0, 255, 0, 255)));
    ASSERT_TRUE(writeRgbaPng(file("loose.png"), 2, 2, solid(2, 2, 0, 0, 255, 255)));

    // This Ref is the outside holder that has to protect the texture from removal.
    Ref<Texture> held = TextureCache::instance().addImage("held.png");
    ASSERT_TRUE(held);
    ASSERT_NE(TextureCache::instance().addImage("loose.png"), nullptr);
    // Pending autoreleased references must go first. One left on loose.png would make it look
    // held, and removeUnusedTextures would keep it.
    AutoreleasePool::instance().drain();

    TextureCache::instance().removeUnusedTextures();
    EXPECT_EQ(TextureCache::instance().textureForKey("held.png"), held.get());
    EXPECT_EQ(TextureCache::instance().textureForKey("loose.png"), nullptr);

    // Removing everything leaves the held texture alive and drawable.
    TextureCache::instance().removeAllTextures();
    EXPECT_EQ(TextureCache::instance().count(), size_t(0));
    // Only the Ref above is left, so the cache has given its own reference back.
    EXPECT_EQ(held->referenceCount(), 1u);
    EXPECT_EQ(held->width(), 2);
    EXPECT_EQ(str(pixelAt(held->readPixels(), 2, 0, 0)), str({0, 255, 0, 255}));

    TextureCache::purge();
    setAssetRoot(oldRoot);
}

TEST_F(RenderTest, RewrittenFileIsSeenAfterRemoveAllAndAfterReload) {
    std::string oldRoot = assetRoot();
    setAssetRoot(dir_.string());
    TextureCache::purge();
    ASSERT_TRUE(writeRgbaPng(file("pic.png"), 2, 2, solid(2, 2, 255, 0, 0, 255)));
    Texture* first = TextureCache::instance().addImage("pic.png");
    ASSERT_NE(first, nullptr);

    // The new file has another shape, 4 by 1 instead of 2 by 2, so the size alone tells which
    // version was loaded.
    ASSERT_TRUE(writeRgbaPng(file("pic.png"), 4, 1, solid(4, 1, 0, 0, 255, 128)));
    EXPECT_EQ(TextureCache::instance().addImage("pic.png"), first);  // still the cached one
    // From here on first is not used again, since the old object may be gone. Comparing it with
    // second would prove nothing, as memory can be reused.
    TextureCache::instance().removeAllTextures();
    Texture* second = TextureCache::instance().addImage("pic.png");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->width(), 4);
    EXPECT_EQ(second->height(), 1);
    // Straight blue 255 at alpha 128 is premultiplied to 128 on loading.
    EXPECT_EQ(str(pixelAt(second->readPixels(), 4, 3, 0)), str({0, 0, 128, 128}));

    // Reloading keeps the same object and picks up the new file.
    ASSERT_TRUE(writeRgbaPng(file("pic.png"), 1, 1, solid(1, 1, 255, 255, 255, 255)));
    // Reloading happens in place, so pointers taken earlier stay valid but their width and height
    // can change.
    TextureCache::instance().reloadAllTextures();
    EXPECT_EQ(TextureCache::instance().textureForKey("pic.png"), second);
    EXPECT_EQ(second->width(), 1);
    EXPECT_EQ(str(pixelAt(second->readPixels(), 1, 0, 0)), str({255, 255, 255, 255}));

    TextureCache::purge();
    AutoreleasePool::instance().drain();
    setAssetRoot(oldRoot);
}

TEST_F(RenderTest, AssetNamesResolveUnderTheRoot) {
    std::string oldRoot = assetRoot();
    // The folder need not exist, because only the joining of names is checked.
    setAssetRoot("/packs/art");
    EXPECT_EQ(resolveAssetPath("Hand.png"), "/packs/art/Hand.png");
    EXPECT_EQ(resolveAssetPath("sub/Hand.png"), "/packs/art/sub/Hand.png");
    EXPECT_EQ(resolveAssetPath("/abs/Hand.png"), "/abs/Hand.png");
    // A root that already ends in a slash must not produce a double one.
    setAssetRoot("/packs/art/");
    EXPECT_EQ(resolveAssetPath("Hand.png"), "/packs/art/Hand.png");
    setAssetRoot(oldRoot);
}

TEST_F(RenderTest, AssetFoldersAreLayersWithAFallbackPerPicture) {
    const std::vector<std::string> oldRoots = assetRoots();
    const std::string art = file("art"), pack = file("pack");
    std::filesystem::create_directories(art);
    std::filesystem::create_directories(pack);
    // The order is the priority: the art folder is searched first and the pack is the fallback.
    setAssetRoots({art, pack});
    TextureCache::purge();
    for (const char* name : {"broken.png", "packonly.png", "replaced.png"})
        ASSERT_TRUE(writeRgbaPng(pack + "/" + name, 1, 1, solid(1, 1, 0, 0, 255, 255)));
    // The file exists in the art folder but cannot be decoded, so falling back must also follow a
    // failed read, not just an absent file.
    writeBytes(art + "/broken.png", std::vector<uint8_t>(64, 0x42));
    ASSERT_TRUE(writeRgbaPng(art + "/replaced.png", 1, 1, solid(1, 1, 255, 0, 0, 255)));

    // A logged problem and a missing picture are separate things: the broken file costs a log
    // line, but since the pack supplies the picture it does not count as missing.
    struct Case { const char* name; Color4B seen; int logLines; int missing; } cases[] = {
        {"broken.png", {0, 0, 255, 255}, 1, 0},    // the pack's picture, one line naming both files
        {"packonly.png", {0, 0, 255, 255}, 0, 0},  // the art folder lacks it
        {"replaced.png", {255, 0, 0, 255}, 0, 0},  // the art folder's picture wins
        {"nowhere.png", {}, 1, 1},                 // the empty sprite stands in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetMissingAssets();
        logLines_.clear();
        Texture* tex = TextureCache::instance().addImage(c.name);
        EXPECT_EQ(int(logLines_.size()), c.logLines);
        EXPECT_EQ(missingAssetCount(), c.missing);
        if (c.missing) {
            EXPECT_EQ(tex, nullptr);
            // No texture exists here, so the pixel and cache checks below do not apply.
            continue;
        }
        if (c.logLines) {
            EXPECT_EQ(logLinesMentioning(art + "/" + c.name), 1);
            EXPECT_EQ(logLinesMentioning(pack + "/" + c.name), 1);
        }
        ASSERT_NE(tex, nullptr);
        EXPECT_EQ(str(pixelAt(tex->readPixels(), 1, 0, 0)), str(c.seen));
        EXPECT_EQ(TextureCache::instance().addImage(c.name), tex);  // cached: no second attempt
    }
    TextureCache::purge();
    AutoreleasePool::instance().drain();
    resetMissingAssets();
    setAssetRoots(oldRoots);
}

TEST_F(RenderTest, NewRenderTargetIsTransparent) {
    RenderTarget* rt = RenderTarget::create(64, 32);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->texture()->width(), 64);
    Image* image = rt->newImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 64);
    EXPECT_EQ(image->height(), 32);
    EXPECT_EQ(image->pixels(), std::vector<uint8_t>(64 * 32 * 4, 0));
    // newImage hands its reference to the caller, so it is released by hand here, unlike the
    // target, which the pool frees.
    image->release();
    AutoreleasePool::instance().drain();
}

TEST_F(RenderTest, AlphaOnlyPassErasesAlphaAndKeepsColour) {
    Renderer& r = Renderer::instance();
    RenderTarget* rt = RenderTarget::create(8, 8);
    ASSERT_NE(rt, nullptr);
    // Starts from opaque black, so that erased alpha stands out against the untouched pixels.
    rt->clear(0, 0, 0, 1);
    rt->begin();
    Quad red = makeQuad(0, 0, 4, 8, {255, 0, 0, 255});
    r.drawQuad(nullptr, red.v, BlendFunc::premultiplied());
    // The red quad was queued under the full mask and must still be drawn with it, so changing the
    // mask may not affect quads already batched.
    setColorMask(false, false, false, true);
    Quad brush = makeQuad(2, 0, 6, 4, {255, 255, 255, 255});  // bottom half, straddling the red edge
    // The new alpha is the old one times (1 - 1) = 0. The same factors would also blacken the
    // colour, and only the mask prevents that.
    r.drawQuad(nullptr, brush.v, {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    // The mask outlives this target, so later drawing would lose its colour if it were not reset.
    setColorMask(true, true, true, true);
    rt->end();

    std::vector<uint8_t> px = rt->texture()->readPixels();
    struct Case { int x, y; Color4B want; } cases[] = {
        {3, 1, {255, 0, 0, 0}}, {5, 1, {0, 0, 0, 0}},       // under the brush
        {1, 1, {255, 0, 0, 255}}, {3, 6, {255, 0, 0, 255}}, {6, 6, {0, 0, 0, 255}},  // outside it
    };
    for (const Case& c : cases)
        EXPECT_EQ(str(pixelAt(px, 8, c.x, c.y)), str(c.want)) << c.x << "," << c.y;
    AutoreleasePool::instance().drain();
}

TEST_F(RenderTest, TexturesDrawTopRowAtTheTopAndTintedByVertexColour) {
    Renderer& r = Renderer::instance();
    // top row red, bottom row blue
    std::vector<uint8_t> top = solid(2, 1, 255, 0, 0, 255), bottom = solid(2, 1, 0, 0, 255, 255);
    // createFromPixels takes its rows from the top down, so the red row has to come first.
    top.insert(top.end(), bottom.begin(), bottom.end());
    Texture* tex = Texture::createFromPixels(top.data(), 2, 2, true);
    ASSERT_NE(tex, nullptr);

    RenderTarget* rt = RenderTarget::create(2, 4);
    rt->begin();
    Quad plain = makeQuad(0, 2, 2, 4);
    r.drawQuad(tex, plain.v, BlendFunc::premultiplied());
    // The tint scales all four channels, so opaque red becomes (128, 0, 0, 128), and over a
    // transparent target it is stored unchanged.
    Quad half = makeQuad(0, 0, 2, 2, {128, 128, 128, 128});  // 50% opacity, premultiplied tint
    r.drawQuad(tex, half.v, BlendFunc::premultiplied());
    // Drawn last and over the whole target, so if the empty texture left any mark the checks below
    // would fail.
    Quad nothing = makeQuad(0, 0, 2, 4);
    r.drawQuad(Texture::emptyTexture(), nothing.v, BlendFunc::premultiplied());
    rt->end();

    std::vector<uint8_t> px = rt->texture()->readPixels();
    EXPECT_EQ(str(pixelAt(px, 2, 0, 3)), str({255, 0, 0, 255}));
    EXPECT_EQ(str(pixelAt(px, 2, 1, 2)), str({0, 0, 255, 255}));
    EXPECT_TRUE(near(pixelAt(px, 2, 0, 1), {128, 0, 0, 128})) << str(pixelAt(px, 2, 0, 1));
    EXPECT_TRUE(near(pixelAt(px, 2, 0, 0), {0, 0, 128, 128})) << str(pixelAt(px, 2, 0, 0));
    AutoreleasePool::instance().drain();
}

// A picture whose pixels fall on its texel centres one to one is sampled nearest
// and looks as linear sampling draws it; placed off the centres or scaled it is
// still blended between texels.
TEST_F(RenderTest, OnlyPicturesOnTexelCentresAreSampledNearestAndLookTheSame) {
    Renderer& r = Renderer::instance();
    // Four texels in a row, each its own colour; opaque, so premultiplied is the same.
    const std::vector<uint8_t> row = {200, 0, 0, 255, 0, 200, 0, 255, 0, 0, 200, 255, 100, 100, 100, 255};
    Texture* tex = Texture::createFromPixels(row.data(), 4, 1, true);
    ASSERT_NE(tex, nullptr);
    auto texel = [&](int i) { return Color4B{row[i * 4], row[i * 4 + 1], row[i * 4 + 2], 255}; };
    // Expected linear blend of two texels, with t as the share of the second. Texels 1 and 2 at
    // 0.25 give green 150 and blue 50.
    auto mix = [&](int i, int j, float t) {
        auto one = [&](int c) { return uint8_t(std::lround(row[i * 4 + c] * (1 - t) + row[j * 4 + c] * t)); };
        return Color4B{one(0), one(1), one(2), 255};
    };
    // Reading a column means sampling at its centre. Half a pixel off, column 102 lies 2.0 texels
    // in, midway between the centres of texels 1 and 2. At double width column 103 lies 3.5 / 2 =
    // 1.75 texels in, a quarter of the way from 1.5 to 2.5.
    struct Case {
        const char* name;
        float x0, x1;  // the quad on the window, one pixel high at y 10
        bool flipped;
        bool nearest;
        int pixel;  // window column read
        Color4B want;
    } cases[] = {
        {"whole pixels, one texel each", 100, 104, false, true, 102, texel(2)},
        {"flipped across", 100, 104, true, true, 100, texel(3)},
        {"half a pixel off", 100.5f, 104.5f, false, false, 102, mix(1, 2, 0.5f)},
        {"twice as wide", 100, 108, false, false, 103, mix(1, 2, 0.25f)},
    };
    for (const Case& c : cases) {
        r.setCountingFill(true);
        r.beginFrame();
        Quad q = makeQuad(c.x0, 10, c.x1, 11);
        if (c.flipped)
            for (Vertex& v : q.v) v.u = 1 - v.u;
        r.drawQuad(tex, q.v, BlendFunc::premultiplied());
        const std::vector<uint8_t> px = r.readPixels(0, 0, 768, 20);
        r.endFrame();
        r.setCountingFill(false);
        // On texel centres both kinds of sampling give the same colours, so the picture cannot
        // tell them apart. The fill counter, switched on for this frame, is what shows which one
        // was used.
        EXPECT_EQ(r.nearestFillScreensLastFrame() > 0, c.nearest) << c.name;
        EXPECT_TRUE(near(pixelAt(px, 768, c.pixel, 10), c.want))
            << c.name << ": " << str(pixelAt(px, 768, c.pixel, 10)) << " want " << str(c.want);
    }
    AutoreleasePool::instance().drain();
}

TEST_F(RenderTest, SavedPictureIsUprightRgbAtWindowSize) {
    Renderer& r = Renderer::instance();
    Size win = GLView::instance()->designSize();
    RenderTarget* rt = RenderTarget::create(int(win.width), int(win.height));
    ASSERT_NE(rt, nullptr);
    rt->begin();
    // y counts up in the target, so the upper half is the red one and must become the first rows
    // of the file.
    Quad upper = makeQuad(0, win.height / 2, win.width, win.height, {255, 0, 0, 255});
    Quad lower = makeQuad(0, 0, win.width, win.height / 2, {0, 0, 255, 255});
    r.drawQuad(nullptr, upper.v, BlendFunc::premultiplied());
    r.drawQuad(nullptr, lower.v, BlendFunc::premultiplied());
    rt->end();

    Image* image = rt->newImage();
    ASSERT_NE(image, nullptr);
    std::string path = file("Image_Save.png");
    writeBytes(path, {1, 2, 3});  // an earlier file is replaced
    ASSERT_TRUE(image->saveToFile(path, false));
    // The temporary name next to the target must be gone once the save has succeeded.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr) << IMG_GetError();
    EXPECT_EQ(back->w, 768);
    EXPECT_EQ(back->h, 1024);
    EXPECT_EQ(back->format->Amask, 0u) << "saved with an alpha channel";
    // RGBA32 means the byte order r, g, b, a on either endianness, so the lambda below can index
    // the bytes directly. It steps by pitch because surface rows may be padded.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
    auto at = [&](int x, int y) {
        const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Color4B(p[0], p[1], p[2], p[3]);
    };
    EXPECT_EQ(str(at(0, 0)), str({255, 0, 0, 255}));
    EXPECT_EQ(str(at(767, 1023)), str({0, 0, 255, 255}));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(back);

    // A save into a folder that does not exist fails cleanly.
    logLines_.clear();
    std::string bad = file("no/such/dir/x.png");
    // The failure has to be reported by the result and a single log line, with neither the picture
    // nor its temporary file left behind.
    EXPECT_FALSE(image->saveToFile(bad, false));
    EXPECT_EQ(logLines_.size(), size_t(1));
    EXPECT_FALSE(std::filesystem::exists(bad));
    EXPECT_FALSE(std::filesystem::exists(bad + ".tmp"));
    image->release();
    AutoreleasePool::instance().drain();
}

TEST_F(RenderTest, ImageWithAlphaSavesStraightColours) {
    // PNG stores straight alpha, so saving divides: 100 * 255 / 128 is about 199. Loading
    // multiplies back to 100, and the tolerance of one covers the two roundings.
    Image* image = Image::create(1, 1, {100, 50, 0, 128});  // premultiplied (200, 100, 0) at 50%
    ASSERT_NE(image, nullptr);
    std::string path = file("alpha.png");
    ASSERT_TRUE(image->saveToFile(path, true));
    Texture* back = Texture::createFromFile(path);  // premultiplies again on load
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(near(pixelAt(back->readPixels(), 1, 0, 0), {100, 50, 0, 128}));
    EXPECT_EQ(Image::create(2, 2, {1, 2, 3}), nullptr);  // wrong byte count
    AutoreleasePool::instance().drain();
}

TEST_F(RenderTest, BatchesSplitOnlyOnTextureOrBlendChange) {
    Renderer& r = Renderer::instance();
    std::vector<uint8_t> white = solid(1, 1, 255, 255, 255, 255);
    // Both textures hold the same white pixel, so a split between them can only come from their
    // being different objects.
    Texture* a = Texture::createFromPixels(white.data(), 1, 1, true);
    Texture* b = Texture::createFromPixels(white.data(), 1, 1, true);
    const int n = 12;
    BlendFunc add{BlendFactor::One, BlendFactor::One};
    struct Case { const char* name; bool alternateTexture, alternateBlend; int draws; } cases[] = {
        {"one texture, changing tint", false, false, 1},
        {"alternating textures", true, false, n},
        {"alternating blends", false, true, n},
    };
    for (const Case& c : cases) {
        r.beginFrame();
        int before = r.drawCallsThisFrame();  // draws into targets between frames count too
        for (int i = 0; i < n; ++i) {
            Quad q = makeQuad(float(i * 10), 0, float(i * 10 + 8), 8, {uint8_t(i * 20), 255, 0, 255});
            // Odd quads take the second texture or blend, so each quad differs from the one before
            // it and 12 quads need 12 draws.
            Texture* tex = c.alternateTexture && i % 2 ? b : a;
            BlendFunc blend = c.alternateBlend && i % 2 ? add : BlendFunc::premultiplied();
            r.drawQuad(tex, q.v, blend);
        }
        r.endFrame();
        // The last batch may stay open until endFrame, so the finished frame's total is used, less
        // what was counted before the first quad.
        EXPECT_EQ(r.drawCallsLastFrame() - before, c.draws) << c.name;
    }
    AutoreleasePool::instance().drain();
}

TEST_F(RenderTest, MeshDrawsWithDepthAndDarkerBackFaces) {
    Renderer& r = Renderer::instance();
    RenderTarget* rt = RenderTarget::create(8, 8);
    rt->begin();
    // One unit is one pixel of the 8 by 8 target, and a larger z is nearer to the viewer.
    Mat4 mvp = Mat4::ortho(0, 8, 0, 8, -100, 100);
    auto v = [](float x, float y, float z, Color4B c) { return Vertex{x, y, z, c.r, c.g, c.b, c.a, 0, 0}; };
    Color4B red(255, 0, 0, 255), blue(0, 0, 255, 255), white(255, 255, 255, 255);
    const Vertex verts[] = {
        // left half: near red first, far blue after; depth keeps red
        v(0, 0, 10, red), v(4, 0, 10, red), v(0, 8, 10, red),
        v(0, 0, -10, blue), v(4, 0, -10, blue), v(0, 8, -10, blue),
        // right half: a clockwise (back-facing) white triangle
        v(4, 0, 0, white), v(4, 8, 0, white), v(8, 0, 0, white),
    };
    const uint16_t idx[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    int before = r.drawCallsThisFrame();
    // One and Zero simply replace what is there, so blending cannot hide an error: without the
    // depth test the later blue triangle would overwrite the red. The whole mesh counts as one
    // draw at once, without a flush.
    r.drawMesh3D(nullptr, verts, 9, idx, 9, mvp, {BlendFactor::One, BlendFactor::Zero});
    EXPECT_EQ(r.drawCallsThisFrame(), before + 1);
    rt->end();

    std::vector<uint8_t> px = rt->texture()->readPixels();
    EXPECT_EQ(str(pixelAt(px, 8, 1, 1)), str(red));
    Color4B back = pixelAt(px, 8, 5, 1);
    // The bounds only ask for clearly darker than white but not black, leaving the exact shade
    // free. Equal channels and full alpha show that the darkening neither tints nor fades.
    EXPECT_LT(back.r, 220) << str(back);
    EXPECT_GT(back.r, 60) << str(back);
    EXPECT_EQ(back.r, back.g);
    EXPECT_EQ(back.a, 255);
    AutoreleasePool::instance().drain();
}

TEST_F(RenderTest, DrawingWorksAfterTheRestoreSequence) {
    Renderer& r = Renderer::instance();
    std::vector<uint8_t> green = solid(1, 1, 0, 255, 0, 255);
    Ref<Texture> tex = Texture::createFromPixels(green.data(), 1, 1, true);
    // The context stays intact here, so this shows that the sequence leaves a renderer able to
    // draw, not that lost objects come back.
    r.reinitPrimitives();
    r.invalidateStateCache();
    r.reloadDefaultShaders();
    // This texture was made from pixels and has no file, so it has to be reloaded from memory.
    ASSERT_TRUE(tex->reload());
    r.restoreDefaultState();

    RenderTarget* rt = RenderTarget::create(2, 2);
    rt->begin();
    Quad q = makeQuad(0, 0, 2, 2);
    r.drawQuad(tex.get(), q.v, BlendFunc::premultiplied());
    rt->end();
    EXPECT_EQ(str(pixelAt(rt->texture()->readPixels(), 2, 1, 1)), str({0, 255, 0, 255}));
    AutoreleasePool::instance().drain();
}

TEST_F(RenderTest, MisusedTargetsAreRefusedWithALogLine) {
    RenderTarget* rt = RenderTarget::create(4, 4);
    ASSERT_NE(rt, nullptr);
    int depth = Renderer::instance().targetDepth();
    rt->begin();
    logLines_.clear();
    // The second begin on an open target is refused: the depth stays one above the start and a
    // single end still closes it.
    rt->begin();
    EXPECT_TRUE(rt->beginActive());
    EXPECT_EQ(Renderer::instance().targetDepth(), depth + 1);
    EXPECT_EQ(logLines_.size(), size_t(1));
    rt->end();
    logLines_.clear();
    // An extra end must not lower the depth, which would close a target opened by someone else.
    rt->end();
    EXPECT_FALSE(rt->beginActive());
    EXPECT_EQ(Renderer::instance().targetDepth(), depth);
    EXPECT_EQ(logLines_.size(), size_t(1));

    logLines_.clear();
    EXPECT_EQ(RenderTarget::create(0, 10), nullptr);
    EXPECT_GE(logLines_.size(), size_t(1));
    AutoreleasePool::instance().drain();
}

TEST_F(RenderTest, TexturesAndTargetsFromAnEarlierContextAreRebuiltOnUse) {
    Renderer& r = Renderer::instance();
    std::vector<uint8_t> blue = solid(1, 1, 0, 0, 255, 255);
    Ref<Texture> tex = Texture::createFromPixels(blue.data(), 1, 1, true);
    Ref<RenderTarget> rt = RenderTarget::create(2, 2);
    ASSERT_TRUE(tex->isCurrent());

    // Neither object is reloaded by hand afterwards. The target has to be rebuilt by begin and the
    // texture by being drawn.
    ASSERT_TRUE(r.init());  // as after a lost context: earlier names no longer count
    EXPECT_FALSE(tex->isCurrent());

    rt->begin();
    Quad q = makeQuad(0, 0, 2, 2);
    r.drawQuad(tex.get(), q.v, BlendFunc::premultiplied());
    rt->end();
    EXPECT_TRUE(tex->isCurrent());
    // Blue in the read-back needs both rebuilds to have worked, with the texture's pixels restored
    // and not just its name.
    EXPECT_EQ(str(pixelAt(rt->texture()->readPixels(), 2, 0, 0)), str({0, 0, 255, 255}));
    AutoreleasePool::instance().drain();
}
