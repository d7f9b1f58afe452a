// Scene transitions: the hand-over of the page turn, its still of the outgoing
// scene, the Back key during it,
// the page's geometry and what a frame in the middle of it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "eng/DecodePool.h"
#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/Grid3D.h"
#include "eng/Layer.h"
#include "eng/PageTurn3D.h"
#include "eng/Renderer.h"
#include "eng/Sprite.h"
#include "eng/TextureCache.h"
#include "eng/TouchInput.h"
#include "eng/TransitionPageTurn.h"
#include "render_fixture.h"

using namespace eng;
using namespace rendertest;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kGreen(0, 255, 0, 255);

// A full-screen layer that counts touches and passes on the Back key.
class ProbeLayer : public LayerColor {
public:
    static ProbeLayer* create(Color4B colour) {
        auto* layer = new ProbeLayer();
        layer->initWithColor(colour, 768, 1024);
        layer->autorelease();
        layer->setTouchEnabled(true);
        layer->setKeypadEnabled(true);
        return layer;
    }
    void touchesBegan(const TouchSet& touches) override { began += int(touches.size()); }
    void keyBackClicked() override {
        ++backs;
        if (onBack) onBack();
    }

    int began = 0;
    int backs = 0;
    std::function<void()> onBack;
};

// A scene in one colour that counts its ticks and entries and flags its end.
class ProbeScene : public Scene {
public:
    static ProbeScene* create(Color4B colour, bool* freed) {
        auto* scene = new ProbeScene();
        scene->init();
        scene->autorelease();
        scene->freed_ = freed;
        scene->layer = ProbeLayer::create(colour);
        scene->addChild(scene->layer);
        scene->scheduleUpdate();
        return scene;
    }
    ~ProbeScene() override {
        if (freed_) *freed_ = true;
    }
    void onEnter() override {
        ++entries;
        Scene::onEnter();
    }
    void update(float dt) override {
        (void)dt;
        ++ticks;
    }

    ProbeLayer* layer = nullptr;
    int ticks = 0;
    int entries = 0;

private:
    bool* freed_ = nullptr;
};

class TransitionTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        director()->setOpenGLView(GLView::instance());
        director()->setDrawingEnabled(false);  // frames are drawn by hand and read back before any swap
    }

    void TearDown() override {
        TouchInput::instance().cancelAll();
        Director::destroyInstance();
        RenderFixture::TearDown();
    }

    static Director* director() { return Director::getInstance(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop(1.0f / 60);
    }
    // GL points; the window is 768 x 1024 pixels, y down.
    static void tap(float x, float y) {
        TouchInput::instance().down(0, Vec2(x, 1024 - y));
        TouchInput::instance().up(0, Vec2(x, 1024 - y));
    }
    static bool isTransitionRunning() { return director()->getRunningScene()->isTransition(); }

    // Starts on `old` and switches to a page turn of 0.2 s towards `next`.
    static void startPageTurn(ProbeScene* old, ProbeScene* next, bool backwards = false) {
        director()->runWithScene(old);
        frames(2);
        director()->replaceScene(TransitionPageTurn::create(0.2f, next, backwards));
        frames(1);
    }

    // Draws the running scene into the window and reads the pixels at the given points.
    static std::vector<Color4B> drawAndProbe(const std::vector<Vec2>& points) {
        Renderer& renderer = Renderer::instance();
        renderer.beginFrame();
        director()->getRunningScene()->visit(renderer, AffineTransform::identity());
        std::vector<Color4B> colours;
        for (Vec2 p : points) {
            std::vector<uint8_t> px = renderer.readPixels(int(p.x), int(p.y), 1, 1);
            colours.push_back(Color4B(px[0], px[1], px[2], px[3]));
        }
        renderer.endFrame();
        return colours;
    }
};

}  // namespace

TEST_F(TransitionTest, PageTurnEndsTheOutgoingSceneIntoAStillRunsTheIncomingAndHandsOverAfterItsDuration) {
    const long before = Object::liveCount();
    bool oldFreed = false, nextFreed = false;
    {
        ProbeScene* old = ProbeScene::create(kRed, &oldFreed);
        ProbeScene* next = ProbeScene::create(kBlue, &nextFreed);
        startPageTurn(old, next);
        ASSERT_TRUE(isTransitionRunning());
        EXPECT_TRUE(oldFreed) << "the outgoing scene ends as the turn starts";
        EXPECT_EQ(rendertest::str(drawAndProbe({{384, 512}})[0]), rendertest::str(kRed)) << "its still shows";
        EXPECT_TRUE(next->isRunning());
        EXPECT_FALSE(director()->getTouchDispatcher()->isDispatchEvents());

        const int nextTicks = next->ticks;
        frames(4);
        tap(100, 100);
        director()->getKeypadDispatcher()->dispatchBack();
        frames(4);
        EXPECT_GT(next->ticks, nextTicks + 2) << "the incoming scene ticks during the turn";
        EXPECT_EQ(next->layer->began, 0) << "touches reach nobody during the turn";
        EXPECT_EQ(next->layer->backs, 1) << "the Back key still reaches the incoming scene";

        // Frame 1 steps by 0, so 0.2 s is up on frame 13: still turning on frame 11,
        // handed over by frame 15.
        frames(3);
        EXPECT_TRUE(isTransitionRunning());
        frames(4);
        EXPECT_EQ(director()->getRunningScene(), next);
        frames(1);
        EXPECT_FALSE(nextFreed);
        EXPECT_EQ(next->entries, 1) << "the incoming scene enters once";
        EXPECT_TRUE(director()->getTouchDispatcher()->isDispatchEvents());
        tap(100, 100);
        EXPECT_EQ(next->layer->began, 1);
    }
    Director::destroyInstance();
    EXPECT_TRUE(nextFreed);
    EXPECT_EQ(Object::liveCount(), before);
}

// The Back key replaces the running scene directly (or, in some scenes, through
// another page turn); pressed at any frame of the turn, or on the frame it ends,
// the new scene shows and both scenes of the first turn go.
TEST_F(TransitionTest, ReplacingDuringTheTurnEndsItAndFreesBothScenes) {
    struct Case {
        int framesIn;
        bool throughAnotherTurn;
    };
    std::vector<Case> cases;
    for (int framesIn = 0; framesIn <= 14; ++framesIn) cases.push_back({framesIn, false});
    for (int framesIn : {0, 6, 12}) cases.push_back({framesIn, true});
    for (const Case& c : cases) {
        SCOPED_TRACE("Back key after " + std::to_string(c.framesIn) + " frames of the turn" +
                     (c.throughAnotherTurn ? ", through another turn" : ""));
        const long before = Object::liveCount();
        bool oldFreed = false, nextFreed = false, thirdFreed = false;
        ProbeScene* third = nullptr;
        {
            ProbeScene* old = ProbeScene::create(kRed, &oldFreed);
            ProbeScene* next = ProbeScene::create(kBlue, &nextFreed);
            startPageTurn(old, next);
            frames(c.framesIn);
            next->layer->onBack = [&third, &thirdFreed, &c] {
                third = ProbeScene::create(kGreen, &thirdFreed);
                Scene* shown = third;
                if (c.throughAnotherTurn) shown = TransitionPageTurn::create(0.2f, third, false);
                director()->replaceScene(shown);
            };
            director()->getKeypadDispatcher()->dispatchBack();
            frames(c.throughAnotherTurn ? 16 : 2);
            ASSERT_NE(third, nullptr);
            EXPECT_EQ(director()->getRunningScene(), third);
            EXPECT_TRUE(oldFreed);
            EXPECT_TRUE(nextFreed);
            EXPECT_TRUE(director()->getTouchDispatcher()->isDispatchEvents());
            frames(20);
            EXPECT_EQ(director()->getRunningScene(), third) << "a dropped turn never hands over";
            EXPECT_EQ(third->entries, 1);
            tap(10, 10);
            EXPECT_EQ(third->layer->began, 1);
        }
        Director::destroyInstance();
        EXPECT_TRUE(thirdFreed);
        EXPECT_EQ(Object::liveCount(), before);
        SetUp();
    }
}

// A turn towards a scene whose pictures are still being decoded waits for
// them with a still of the running scene shown, the scene itself ended and
// its pictures let go: touches reach nobody, the Back key is
// turned away once, the incoming scene neither enters nor ticks, and the turn
// then runs its whole length from when it starts. A picture that cannot be
// decoded meanwhile gets one log line and the turn still hands over.
TEST_F(TransitionTest, ATurnWaitsForItsPicturesWithAStillOfTheRunningSceneShownThenRunsItsWholeLength) {
    const std::vector<uint8_t> good = encodePng({64, 48, 6, 8, false, 4, solid(64, 48, 0, 255, 0, 255), {}, {}});
    std::vector<uint8_t> broken = good;
    broken.resize(33);  // a good header, no pixels
    broken.insert(broken.end(), 64, 0x5A);
    for (bool pictureIsBroken : {false, true}) {
        SCOPED_TRACE(pictureIsBroken ? "a broken picture" : "a good picture");
        logLines_.clear();
        const std::string name = pictureIsBroken ? "incoming-broken.png" : "incoming-good.png";
        writeBytes(file(name), pictureIsBroken ? broken : good);
        const long before = Object::liveCount();
        bool oldFreed = false;
        {
            ProbeScene* old = ProbeScene::create(kRed, &oldFreed);
            ProbeScene* next = ProbeScene::create(kBlue, nullptr);
            Sprite* picture = Sprite::create(file(name));
            ASSERT_NE(picture, nullptr);
            next->addChild(picture);
            writeBytes(file("outgoing.png"), good);
            old->addChild(Sprite::create(file("outgoing.png")));
            director()->runWithScene(old);
            frames(2);
            ASSERT_NE(TextureCache::instance().textureForKey(file("outgoing.png")), nullptr);
            director()->replaceScene(TransitionPageTurn::create(0.2f, next, false));
            frames(1);
            EXPECT_FALSE(isTransitionRunning()) << "the turn waits for the decode";
            EXPECT_TRUE(oldFreed) << "the running scene has ended";
            EXPECT_EQ(TextureCache::instance().textureForKey(file("outgoing.png")), nullptr)
                << "and its pictures are let go before the incoming scene's arrive";
            EXPECT_EQ(rendertest::str(drawAndProbe({{384, 512}})[0]), rendertest::str(kRed))
                << "a still of its last frame shows";
            EXPECT_FALSE(director()->getTouchDispatcher()->isDispatchEvents());
            tap(100, 100);
            director()->getKeypadDispatcher()->dispatchBack();
            EXPECT_EQ(next->layer->began + next->layer->backs, 0);
            EXPECT_EQ(logLinesMentioning("Back key ignored"), 1);
            EXPECT_EQ(next->entries + next->ticks, 0) << "the incoming scene's clock has not started";

            DecodePool::instance().waitIdle();
            frames(1);
            ASSERT_TRUE(isTransitionRunning());
            EXPECT_FALSE(picture->getTexture()->decoding());
            EXPECT_EQ(logLinesMentioning(name), pictureIsBroken ? 1 : 0);
            EXPECT_EQ(next->entries, 1);
            // As a turn that never waited: still turning on frame 11, handed over by frame 15.
            frames(11);
            EXPECT_TRUE(isTransitionRunning());
            frames(4);
            EXPECT_EQ(director()->getRunningScene(), next);
            EXPECT_TRUE(director()->getTouchDispatcher()->isDispatchEvents());
            tap(100, 100);
            EXPECT_EQ(next->layer->began, 1);
        }
        Director::destroyInstance();
        TextureCache::purge();
        EXPECT_EQ(Object::liveCount(), before);
        SetUp();
    }
}

TEST_F(TransitionTest, RefusesAMissingOrRunningIncomingScene) {
    bool freed = false;
    ProbeScene* running = ProbeScene::create(kRed, &freed);
    director()->runWithScene(running);
    EXPECT_EQ(TransitionPageTurn::create(0.2f, nullptr, false), nullptr);
    EXPECT_EQ(TransitionPageTurn::create(0.2f, running, false), nullptr);
    EXPECT_EQ(logLinesMentioning("TransitionScene"), 2);
    frames(2);
    EXPECT_EQ(director()->getRunningScene(), running);
}

TEST_F(TransitionTest, AFrameInTheMiddleOfTheTurnShowsBothScenes) {
    struct Case {
        bool backwards;
        Color4B bottomLeft, bottomRight;  // at half time, old scene red, new scene blue
    };
    const Case cases[] = {
        {false, kRed, kBlue},  // the old page curls away from the bottom-right corner
        {true, kBlue, kRed},   // the new page uncurls over the old scene
    };
    const std::vector<Vec2> probes = {{30, 30}, {740, 20}, {30, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backwards ? "backwards" : "forwards");
        bool oldFreed = false, nextFreed = false;
        startPageTurn(ProbeScene::create(kRed, &oldFreed), ProbeScene::create(kBlue, &nextFreed), c.backwards);
        ASSERT_TRUE(isTransitionRunning());
        std::vector<Color4B> start = drawAndProbe(probes);
        for (Color4B colour : start) EXPECT_EQ(rendertest::str(colour), rendertest::str(kRed)) << "first frame";

        frames(7);  // a zero step, then 0.1 s
        ASSERT_TRUE(isTransitionRunning());
        std::vector<Color4B> half = drawAndProbe(probes);
        EXPECT_EQ(rendertest::str(half[0]), rendertest::str(c.bottomLeft));
        EXPECT_EQ(rendertest::str(half[1]), rendertest::str(c.bottomRight));
        EXPECT_EQ(rendertest::str(half[2]), rendertest::str(c.bottomLeft)) << "top left";
        Director::destroyInstance();
        SetUp();
    }
}

TEST(PageTurnGeometry, FlatAtTheStartGoneAtTheEndAndTheLeftEdgeStays) {
    const Size page(768, 1024);
    for (float x = 0; x <= 768; x += 64) {
        for (float y = 0; y <= 1024; y += 64) {
            const GridVertex flat{x, y, 0};
            const GridVertex start = PageTurn3D::turn(flat, page, 0);
            EXPECT_NEAR(start.x, x, 0.01f);
            EXPECT_NEAR(start.y, y, 0.01f);
            EXPECT_NEAR(start.z, 0, 0.01f);
            const GridVertex end = PageTurn3D::turn(flat, page, 1);
            EXPECT_LE(std::fabs(end.x), 0.01f) << "the page covers nothing at t = 1";
            for (float t : {0.2f, 0.5f, 0.8f}) {
                const GridVertex p = PageTurn3D::turn(flat, page, t);
                EXPECT_GE(p.z, 0) << "the page lifts towards the eye";
                if (x == 0) {
                    EXPECT_NEAR(p.x, 0, 0.01f);
                    EXPECT_NEAR(p.y, y, 0.05f) << "the left edge is the hinge";
                }
            }
        }
    }
}

TEST(PageTurnGeometry, TheBottomRightCornerCurlsFirst) {
    const Size page(768, 1024);
    auto moved = [&](GridVertex flat, float t) {
        GridVertex p = PageTurn3D::turn(flat, page, t);
        return std::hypot(p.x - flat.x, p.y - flat.y);
    };
    for (float t : {0.1f, 0.3f, 0.5f}) {
        EXPECT_GT(moved({768, 0, 0}, t), moved({768, 1024, 0}, t)) << "t = " << t;
        EXPECT_GT(moved({768, 0, 0}, t), moved({0, 1024, 0}, t) + 10) << "t = " << t;
    }
    EXPECT_LT(PageTurn3D::turn({768, 0, 0}, page, 0.5f).x, 400) << "the corner is well on its way at half time";
    EXPECT_LT(moved({40, 40, 0}, 0.5f), 2) << "near the hinge the page still lies flat";
}

namespace {

Vec2 project(const Mat4& m, float x, float y, float z) {
    const float clipX = m.m[0] * x + m.m[4] * y + m.m[8] * z + m.m[12];
    const float clipY = m.m[1] * x + m.m[5] * y + m.m[9] * z + m.m[13];
    const float clipW = m.m[3] * x + m.m[7] * y + m.m[11] * z + m.m[15];
    return {clipX / clipW, clipY / clipW};
}

}  // namespace

TEST(Grid3DProjection, AFlatGridLandsWhereThe2DViewPutsItAndLiftedPointsGrow) {
    struct View {
        float left, right, bottom, top;
    };
    const View views[] = {{0, 768, 0, 1024}, {0, 200, 0, 100}, {-50, 350, 20, 620}};
    for (const View& v : views) {
        const Mat4 flat = Mat4::ortho(v.left, v.right, v.bottom, v.top, -1024, 1024);
        const Mat4 lens = Grid3D::perspectiveFor(v.left, v.right, v.bottom, v.top);
        const float w = v.right - v.left, h = v.top - v.bottom;
        for (float fx : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f}) {
            for (float fy : {0.0f, 0.3f, 1.0f}) {
                const float x = v.left + fx * w, y = v.bottom + fy * h;
                const Vec2 expected = project(flat, x, y, 0), got = project(lens, x, y, 0);
                EXPECT_NEAR(got.x, expected.x, 1e-4f) << x << "," << y;
                EXPECT_NEAR(got.y, expected.y, 1e-4f) << x << "," << y;
            }
        }
        // A point lifted towards the eye looks bigger: further from the centre.
        const float x = v.left + 0.9f * w, y = v.bottom + 0.8f * h;
        const Vec2 down = project(lens, x, y, 0), up = project(lens, x, y, h / 10);
        EXPECT_GT(up.x, down.x);
        EXPECT_GT(up.y, down.y);
    }
}
