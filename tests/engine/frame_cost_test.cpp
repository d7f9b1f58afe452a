// What a frame leaves out: quads wholly outside the target, render textures
// with nothing in them, and cached pictures no live node uses after a scene change.
#include <gtest/gtest.h>

#include <functional>

#include "eng/AssetPaths.h"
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
        int draws;  // a, the case in b, a again
    } cases[] = {
        {"left of the screen", -300, 100, -10, 200, 1},
        {"right of it", 800, 100, 900, 200, 1},
        {"below it", 100, -500, 200, -1, 1},
        {"above it", 100, 1030, 200, 1100, 1},
        {"across the left edge", -50, 100, 50, 200, 3},
        {"across a corner", 700, 1000, 900, 1200, 3},
        {"inside", 300, 300, 400, 400, 3},
    };
    for (const Case& c : cases) {
        r.beginFrame();
        const int before = r.drawCallsThisFrame();
        r.drawQuad(a, makeQuad(0, 0, 10, 10).v, BlendFunc::premultiplied());
        r.drawQuad(b, makeQuad(c.x0, c.y0, c.x1, c.y1).v, BlendFunc::premultiplied());
        r.drawQuad(a, makeQuad(20, 0, 30, 10).v, BlendFunc::premultiplied());
        r.endFrame();
        EXPECT_EQ(r.drawCallsLastFrame() - before, c.draws) << c.name;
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
    EXPECT_EQ(r.drawCallsThisFrame() - before, 1);
    r.endFrame();
    std::vector<uint8_t> px = rt->texture()->readPixels();
    EXPECT_EQ(str(pixelAt(px, 8, 1, 1)), str({255, 255, 255, 255}));
    EXPECT_EQ(str(pixelAt(px, 8, 6, 6)), str({255, 255, 255, 255}));
    EXPECT_EQ(str(pixelAt(px, 8, 6, 1)), str({0, 0, 0, 0}));
}

TEST_F(FrameCostTest, QuadsAndTrianglesMixInOneBatchAndDrawWhereTheyAre) {
    Renderer& r = Renderer::instance();
    RenderTarget* rt = RenderTarget::create(8, 8);
    rt->begin();
    const int before = r.drawCallsThisFrame();
    r.drawQuad(nullptr, makeQuad(0, 0, 2, 8, {255, 0, 0, 255}).v, BlendFunc::premultiplied());
    Quad middle = makeQuad(3, 0, 5, 8, {0, 255, 0, 255});
    const uint16_t twoTriangles[6] = {0, 1, 2, 2, 1, 3};
    r.drawTriangles(nullptr, middle.v, 4, twoTriangles, 6, BlendFunc::premultiplied());
    r.drawQuad(nullptr, makeQuad(6, 0, 8, 8, {0, 0, 255, 255}).v, BlendFunc::premultiplied());
    rt->end();
    EXPECT_EQ(r.drawCallsThisFrame() - before, 1);
    // Then a batch of quads alone, drawn with the shared index buffer.
    RenderTarget* second = RenderTarget::create(8, 8);
    second->begin();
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
    auto drawsOfAFrame = [&] {
        r.beginFrame();
        const int before = r.drawCallsThisFrame();
        rt->visit(r, AffineTransform::identity());
        r.endFrame();
        return r.drawCallsLastFrame() - before;
    };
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
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(drawsOfAFrame(), s.draws) << s.name;
    }
}

TEST_F(FrameCostTest, ASceneChangeLetsGoOfThePicturesNoLiveNodeUses) {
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
    auto cached = [](const char* name) { return TextureCache::instance().textureForKey(name) != nullptr; };

    director->runWithScene(sceneWith({"a.png", "shared.png"}));
    Ref<Texture> kept = TextureCache::instance().addImage("kept.png");  // held by the game, on no node
    director->mainLoop(1 / 60.f);
    director->replaceScene(sceneWith({"b.png", "shared.png"}));
    director->mainLoop(1 / 60.f);
    director->mainLoop(1 / 60.f);
    EXPECT_FALSE(cached("a.png"));
    EXPECT_TRUE(cached("b.png"));
    EXPECT_TRUE(cached("shared.png"));
    EXPECT_TRUE(cached("kept.png"));

    // Through a transition both scenes stay until it ends.
    director->replaceScene(TransitionCrossFade::create(0.1f, sceneWith({"c.png"})));
    director->mainLoop(1 / 60.f);
    EXPECT_TRUE(cached("b.png"));
    EXPECT_TRUE(cached("c.png"));
    for (int i = 0; i < 12; ++i) director->mainLoop(1 / 60.f);
    EXPECT_FALSE(cached("b.png"));
    EXPECT_FALSE(cached("shared.png"));
    EXPECT_TRUE(cached("c.png"));
    EXPECT_EQ(TextureCache::instance().addImage("kept.png"), kept.get());

    Director::destroyInstance();
    TextureCache::purge();
    setAssetRoot(oldRoot);
}
