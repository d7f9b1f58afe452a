// Render textures (drawing into them, the colour mask, saving) and the
// progress timer's shown part, checked on the pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/ActionsProgress.h"
#include "eng/Director.h"
#include "eng/Layer.h"
#include "eng/ProgressTimer.h"
#include "eng/RenderTexture.h"
#include "eng/Renderer.h"
#include "eng/Sprite.h"
#include "render_fixture.h"

using namespace eng;
using namespace rendertest;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kWhite(255, 255, 255, 255);
const Color4B kNone(0, 0, 0, 0);

// The source pixels live in a local vector that ends with this function, so the texture is made
// from them before the return.
Sprite* solidSprite(int w, int h, Color4B c) {
    std::vector<uint8_t> px = solid(w, h, c.r, c.g, c.b, c.a);
    return Sprite::createWithTexture(Texture::createFromPixels(px.data(), w, h, true));
}

// The render texture's pixel at (x, y), origin bottom-left.
Color4B pictureAt(RenderTexture* rt, int x, int y) {
    // Each call reads the whole texture back and picks one pixel out of it; the width is passed
    // because it is the row length that turns (x, y) into an index.
    return pixelAt(rt->getTarget()->texture()->readPixels(), rt->width(), x, y);
}

// Allows a difference of one step per channel, for results that went through blending or a float
// colour and may round either way: 127 passes against 128, 126 does not. Pixels that must match
// exactly are compared through str() instead.
bool near(Color4B a, Color4B b) {
    auto close = [](uint8_t p, uint8_t q) { return std::abs(int(p) - int(q)) <= 1; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

}  // namespace

class RenderTextureTest : public RenderFixture {};

TEST_F(RenderTextureTest, StartsFullyTransparent) {
    RenderTexture* rt = RenderTexture::create(768, 1024);
    ASSERT_NE(rt, nullptr);
    std::vector<uint8_t> px = rt->getTarget()->texture()->readPixels();
    ASSERT_EQ(px.size(), size_t(768 * 1024 * 4));
    // Starts at byte 3 and steps by 4, so only alpha bytes are looked at. Any non-zero alpha
    // counts, however faint, and the single total gives one check instead of 786432 of them.
    size_t opaque = 0;
    for (size_t i = 3; i < px.size(); i += 4) opaque += px[i] != 0;
    EXPECT_EQ(opaque, 0u);
    // Drawing onto a transparent target leaves colours already multiplied by their alpha. The
    // sprite that shows the picture must therefore not multiply by alpha again, or translucent
    // parts would come out too dark.
    EXPECT_EQ(rt->getSprite()->getBlendFunc(), BlendFunc::premultiplied());
}

// The X-ray punch: an alpha-only pass with (ZERO, ONE_MINUS_SRC_ALPHA) makes the
// picture transparent under the brush and leaves every colour as it was.
TEST_F(RenderTextureTest, AnAlphaOnlyEraserPassPunchesAHoleAndKeepsTheColours) {
    RenderTexture* rt = RenderTexture::create(768, 1024);
    // The clear works without begin and end around it. The floats become bytes by multiplying by
    // 255: 0.2, 0.4 and 0.6 give 51, 102 and 153, the values expected below.
    rt->clear(0.2f, 0.4f, 0.6f, 1);
    Sprite* brush = solidSprite(64, 64, kWhite);
    // The result is source * 0 + target * (1 - source alpha). The brush has alpha 1, so whatever
    // it may write becomes 0: the alpha drops from 255 to 0, and the colours would drop too if the
    // mask did not hold them back.
    brush->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    brush->setPosition(200, 300);

    // The mask is set apart from the render texture and is not undone by end(), so it has to be
    // put back by hand after the pass. Otherwise later drawing would go on writing alpha alone.
    setColorMask(false, false, false, true);
    rt->begin();
    rt->drawNode(brush);
    rt->end();
    setColorMask(true, true, true, true);

    const Color4B kept(51, 102, 153, 0);
    // The 64 x 64 brush is centred on (200, 300) and covers 168..232 by 268..332. The second
    // probe, (170, 270), therefore lies two pixels inside its lower-left corner, which also checks
    // that the whole square was punched and not just the middle.
    EXPECT_PRED2(near, pictureAt(rt, 200, 300), kept) << str(pictureAt(rt, 200, 300));
    EXPECT_PRED2(near, pictureAt(rt, 170, 270), kept) << "inside, near the brush's corner";
    EXPECT_PRED2(near, pictureAt(rt, 500, 700), Color4B(51, 102, 153, 255)) << "outside the brush";
}

TEST_F(RenderTextureTest, SavesAnUprightRgbPngOfItsSize) {
    RenderTexture* rt = RenderTexture::create(768, 1024);
    // A layer is placed by its lower-left corner, so red fills the upper half (y from 512) and the
    // green square the top 16 rows at the left. Green is drawn after red because it lies on top of
    // it; the lower half keeps the blue of the clear.
    LayerColor* top = LayerColor::create(kRed, 768, 512);
    top->setPosition(0, 512);
    LayerColor* corner = LayerColor::create(kGreen, 16, 16);
    corner->setPosition(0, 1008);
    rt->beginWithClear(0, 0, 1, 1);
    rt->drawNode(top);
    rt->drawNode(corner);
    rt->end();

    const std::string path = file("Image_Save.png");
    ASSERT_TRUE(rt->saveToFile(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 768);
    EXPECT_EQ(loaded->h, 1024);
    EXPECT_EQ(loaded->format->Amask, 0u) << "saved without alpha";
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on every machine, which
    // lets the lambda below index bytes directly. A source without alpha comes out with alpha 255,
    // so the results can be compared with the opaque constants.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the assertion on the converted surface, so that a failure there does not leak
    // the loaded one.
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    // Rows are stepped by pitch and not by width * 4, since SDL may pad them. The row counts from
    // the top, as in the file, unlike the y of pictureAt.
    auto at = [rgba](int x, int rowFromTop) {
        const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + rowFromTop * rgba->pitch + x * 4;
        return Color4B(p[0], p[1], p[2], p[3]);
    };
    // Row 4 from the top is y = 1019 in the picture, within the green square's 1008..1023. Had the
    // rows been written bottom first, this pixel would be blue and the one in row 1020 red.
    EXPECT_EQ(str(at(4, 4)), str(kGreen)) << "top-left corner of the picture first";
    EXPECT_EQ(str(at(400, 10)), str(kRed));
    EXPECT_EQ(str(at(400, 1020)), str(kBlue));
    SDL_FreeSurface(rgba);

    // The save does not create missing folders: it reports false and leaves nothing behind.
    EXPECT_FALSE(rt->saveToFile(file("no such folder/Image_Save.png")));
    EXPECT_FALSE(std::filesystem::exists(file("no such folder/Image_Save.png")));
}

TEST_F(RenderTextureTest, DrawNodeUsesOnlyTheNodesOwnTransformAndVisibility) {
    struct Case {
        const char* name;
        bool inMovedParent, parentHidden;
        float scale;
        Vec2 inside, outside;  // picture points the node covers / does not
    };
    // The 10 x 10 node at (50, 50) covers 45..55, so (42, 42) is inside only when its own scale of
    // 2 widens that to 40..60. If the parent's position and scale were applied, the node would
    // land at 300 + 2 * 50 = 400 and 200 + 2 * 50 = 300, which is why (400, 300) must stay empty.
    const Case cases[] = {
        {"in no tree", false, false, 1, {52, 52}, {70, 70}},
        {"in a moved, scaled parent", true, false, 1, {52, 52}, {400, 300}},
        {"in a hidden parent", true, true, 1, {52, 52}, {400, 300}},
        {"scaled itself", true, false, 2, {42, 42}, {65, 65}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderTexture* rt = RenderTexture::create(768, 1024);
        Node* parent = Node::create();
        parent->setPosition(300, 200);
        parent->setScale(2);
        parent->setVisible(!c.parentHidden);
        Sprite* node = solidSprite(10, 10, kWhite);
        node->setPosition(50, 50);
        node->setScale(c.scale);
        if (c.inMovedParent) parent->addChild(node);
        rt->begin();
        rt->drawNode(node);
        rt->end();
        EXPECT_EQ(str(pictureAt(rt, int(c.inside.x), int(c.inside.y))), str(kWhite));
        EXPECT_EQ(str(pictureAt(rt, int(c.outside.x), int(c.outside.y))), str(kNone));
    }
    // The counterpart of the hidden parent above: a parent's flag is ignored, the node's own is
    // not.
    RenderTexture* rt = RenderTexture::create(100, 100);
    Sprite* hidden = solidSprite(10, 10, kWhite);
    hidden->setPosition(50, 50);
    hidden->setVisible(false);
    rt->begin();
    rt->drawNode(hidden);
    rt->end();
    EXPECT_EQ(str(pictureAt(rt, 50, 50)), str(kNone)) << "a hidden node draws nothing";
}

// As a node the picture sits upright, centred on its position; drawing a scene
// that holds it into another render texture includes it.
TEST_F(RenderTextureTest, ShowsItsPictureUprightCentredAndInsideSnapshots) {
    RenderTexture* paint = RenderTexture::create(100, 50);
    LayerColor* marker = LayerColor::create(kRed, 10, 10);
    marker->setPosition(0, 40);
    paint->beginWithClear(0, 0, 1, 1);
    paint->drawNode(marker);
    paint->end();
    Scene* scene = Scene::create();
    paint->setPosition(384, 512);
    scene->addChild(paint);

    struct Probe {
        int x, y;
        Color4B colour;
    };
    // The 100 x 50 picture centred on (384, 512) covers 334..434 by 487..537, and its red marker
    // the top-left 334..344 by 527..537. So (339, 532) is red only if the picture is upright,
    // (429, 492) is just inside the opposite corner, and (330, 512) is four pixels outside the
    // left edge.
    const Probe probes[] = {
        {384, 512, kBlue}, {339, 532, kRed}, {429, 492, kBlue}, {330, 512, Color4B(0, 0, 0, 255)},
    };

    Renderer& renderer = Renderer::instance();
    // The pixels are read after the visit and before endFrame, while the frame is still open. The
    // identity transform makes scene coordinates equal window pixels.
    renderer.beginFrame();
    scene->visit(renderer, AffineTransform::identity());
    std::vector<uint8_t> window = renderer.readPixels(0, 0, 768, 1024);
    renderer.endFrame();

    RenderTexture* snapshot = RenderTexture::create(768, 1024);
    // Cleared to opaque black like the window, so that one table of probes serves both pictures.
    snapshot->beginWithClear(0, 0, 0, 1);
    snapshot->drawNode(scene);
    snapshot->end();
    for (const Probe& p : probes) {
        EXPECT_EQ(str(pixelAt(window, 768, p.x, p.y)), str(p.colour)) << "window " << p.x << "," << p.y;
        EXPECT_EQ(str(pictureAt(snapshot, p.x, p.y)), str(p.colour)) << "snapshot " << p.x << "," << p.y;
    }
}

TEST_F(RenderTextureTest, NestedBeginAndStrayCallsAreRefusedWithALogLine) {
    RenderTexture* rt = RenderTexture::create(100, 100);
    Sprite* dot = solidSprite(10, 10, kWhite);
    dot->setPosition(50, 50);

    rt->drawNode(dot);
    EXPECT_EQ(logLinesMentioning("outside begin"), 1);
    rt->begin();
    // Both calls are refused because the first begin is still open; each adds one line, hence the
    // count of 2. They must not push a target either, since only one end() is accepted below.
    rt->begin();
    rt->beginWithClear(1, 0, 0, 1);
    EXPECT_EQ(logLinesMentioning("already"), 2);
    rt->drawNode(dot);
    rt->end();
    // The first end closes the single begin that was accepted, so this second one has nothing to
    // close.
    rt->end();
    EXPECT_EQ(logLinesMentioning("without begin"), 1);
    EXPECT_EQ(Renderer::instance().targetDepth(), 0) << "every target pushed was popped";
    EXPECT_EQ(str(pictureAt(rt, 50, 50)), str(kWhite));
    // The refused beginWithClear asked for opaque red, which would show here, away from the dot's
    // 45..55.
    EXPECT_EQ(str(pictureAt(rt, 20, 20)), str(kNone)) << "the refused clear did nothing";
}

namespace {

// 100 x 100 picture in four colours: red top-left, green top-right, blue
// bottom-left, white bottom-right.
Sprite* quadrantSprite() {
    std::vector<uint8_t> px;
    for (int row = 0; row < 100; ++row)
        for (int x = 0; x < 100; ++x) {
            Color4B c = row < 50 ? (x < 50 ? kRed : kGreen) : (x < 50 ? kBlue : kWhite);
            px.insert(px.end(), {c.r, c.g, c.b, c.a});
        }
    return Sprite::createWithTexture(Texture::createFromPixels(px.data(), 100, 100, true));
}

Color4B quadrantColour(Vec2 unit) {
    if (unit.y > 0.5f) return unit.x < 0.5f ? kRed : kGreen;
    return unit.x < 0.5f ? kBlue : kWhite;
}

// Draws the timer centred in a 200 x 200 picture: its unit square spans 50..150.
RenderTexture* drawTimer(ProgressTimer* timer) {
    // A new picture for each call starts transparent, so a second drawing of the same timer is not
    // blended over the first.
    RenderTexture* rt = RenderTexture::create(200, 200);
    timer->setPosition(100, 100);
    rt->begin();
    rt->drawNode(timer);
    rt->end();
    return rt;
}

Color4B timerPixel(RenderTexture* rt, Vec2 unit) {
    // The unit point (0.25, 0.8) reads pixel (75, 130).
    return pictureAt(rt, int(50 + unit.x * 100), int(50 + unit.y * 100));
}

}  // namespace

class ProgressTimerTest : public RenderFixture {
protected:
    // The director goes first, while everything the base fixture provides is still there, because
    // the scene it runs holds sprites with textures.
    void TearDown() override {
        Director::destroyInstance();
        RenderFixture::TearDown();
    }
};

TEST_F(ProgressTimerTest, EachPercentageShowsTheRightPartOfTheSprite) {
    using T = ProgressTimerType;
    struct Case {
        const char* name;
        T type;
        // For a bar, midpoint is where the shown part grows from and rate picks the axis. With
        // midpoint x = 1, rate {1, 0} and 25 percent, 0.75..1 is shown, so 0.9 is visible and 0.6
        // is not; from the middle at 50 percent upwards, y runs from 0.25 to 0.75.
        Vec2 midpoint, rate;
        bool reverse;
        float percentage;
        std::vector<Vec2> shown, hidden;  // in the sprite's unit square
    };
    // Radial timers sweep clockwise from straight up around the midpoint, or anticlockwise when
    // reversed. At 12.5 percent that is 45 degrees: (0.6, 0.95) lies at about 13 degrees and
    // shows, (0.95, 0.6) at about 77 and does not. At 60 percent it is 216 degrees, between (0.4,
    // 0.1) at about 194 and (0.1, 0.4) at about 256.
    const Case cases[] = {
        {"bar from the left", T::Bar, {0, 0}, {1, 0}, false, 50, {{0.25f, 0.3f}, {0.25f, 0.8f}}, {{0.75f, 0.3f}, {0.6f, 0.8f}}},
        {"bar from the right edge", T::Bar, {1, 1}, {1, 0}, false, 25, {{0.9f, 0.1f}, {0.9f, 0.9f}}, {{0.6f, 0.3f}, {0.1f, 0.9f}}},
        {"bar out of the middle, upwards", T::Bar, {0.5f, 0.5f}, {0, 1}, false, 50, {{0.1f, 0.4f}, {0.9f, 0.6f}}, {{0.5f, 0.1f}, {0.3f, 0.9f}}},
        {"bar reversed", T::Bar, {0, 0}, {1, 0}, true, 50, {{0.75f, 0.3f}}, {{0.25f, 0.3f}}},
        {"radial quarter", T::Radial, {0.5f, 0.5f}, {1, 1}, false, 25, {{0.75f, 0.75f}}, {{0.75f, 0.25f}, {0.25f, 0.75f}, {0.25f, 0.25f}}},
        {"radial eighth", T::Radial, {0.5f, 0.5f}, {1, 1}, false, 12.5f, {{0.6f, 0.95f}}, {{0.95f, 0.6f}}},
        {"radial 60 percent", T::Radial, {0.5f, 0.5f}, {1, 1}, false, 60, {{0.75f, 0.25f}, {0.4f, 0.1f}}, {{0.1f, 0.4f}, {0.25f, 0.75f}}},
        {"radial anticlockwise quarter", T::Radial, {0.5f, 0.5f}, {1, 1}, true, 25, {{0.25f, 0.75f}}, {{0.75f, 0.75f}}},
        {"radial full", T::Radial, {0.5f, 0.5f}, {1, 1}, false, 100, {{0.05f, 0.05f}, {0.95f, 0.95f}, {0.05f, 0.95f}, {0.45f, 0.95f}}, {}},
        {"radial about a corner", T::Radial, {0, 0}, {1, 1}, false, 12.5f, {{0.2f, 0.8f}}, {{0.8f, 0.2f}}},
        {"nothing at 0", T::Radial, {0.5f, 0.5f}, {1, 1}, false, 0, {}, {{0.75f, 0.75f}, {0.25f, 0.25f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressTimer* timer = ProgressTimer::create(quadrantSprite());
        timer->setType(c.type);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setReverseProgress(c.reverse);
        timer->setPercentage(c.percentage);
        RenderTexture* rt = drawTimer(timer);
        // Comparing with the quadrant's colour at the same point also catches a part that is
        // visible but shows the wrong area of the texture, such as a stretched or mirrored one.
        for (Vec2 p : c.shown)
            EXPECT_EQ(str(timerPixel(rt, p)), str(quadrantColour(p))) << "shown " << p.x << "," << p.y;
        for (Vec2 p : c.hidden) EXPECT_EQ(str(timerPixel(rt, p)), str(kNone)) << "hidden " << p.x << "," << p.y;
    }
}

TEST_F(ProgressTimerTest, TakesColourAndOpacityFromItsSprite) {
    Sprite* sprite = solidSprite(100, 100, kWhite);
    sprite->setColor(Color3B(255, 0, 0));
    sprite->setOpacity(128);
    ProgressTimer* timer = ProgressTimer::create(sprite);
    timer->setType(ProgressTimerType::Bar);
    timer->setPercentage(100);
    // White tinted red at opacity 128 is stored multiplied by its alpha: 255 * 128 / 255 = 128 in
    // red as well as in alpha. At 100 percent the midpoint does not matter.
    EXPECT_PRED2(near, timerPixel(drawTimer(timer), {0.5f, 0.5f}), Color4B(128, 0, 0, 128));

    timer->setColor(Color3B(0, 255, 0));
    EXPECT_EQ(sprite->getColor(), Color3B(0, 255, 0)) << "the timer's colour goes to its sprite";
    EXPECT_PRED2(near, timerPixel(drawTimer(timer), {0.5f, 0.5f}), Color4B(0, 128, 0, 128));

    // Percentages are clamped to 0..100 when set.
    timer->setPercentage(250);
    EXPECT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(-3);
    EXPECT_EQ(timer->getPercentage(), 0);
}

TEST_F(ProgressTimerTest, ProgressActionsMoveThePercentageAndLandOnTheEnd) {
    Director* director = Director::getInstance();
    director->setDrawingEnabled(false);
    Scene* scene = Scene::create();
    ProgressTimer* to = ProgressTimer::create(quadrantSprite());
    ProgressTimer* fromTo = ProgressTimer::create(quadrantSprite());
    Node* plain = Node::create();
    scene->addChild(to);
    scene->addChild(fromTo);
    scene->addChild(plain);
    director->runWithScene(scene);
    to->setPercentage(20);
    to->runAction(ProgressTo::create(1, 80));
    // The reverse of 100 to 0 runs from 0 to 100, so it passes 50 halfway and must end on 100.
    fromTo->runAction(ProgressFromTo::create(1, 100, 0)->reverse());
    plain->runAction(ProgressTo::create(1, 80));

    for (int i = 0; i < 31; ++i) director->mainLoop(1.0f / 60);  // a zero step, then 0.5 s
    // From 20 to 80 in one second is one point per frame, and the other timer moves about 1.7, so
    // a tolerance of half a point still catches an action that is one frame early or late.
    EXPECT_NEAR(to->getPercentage(), 50, 0.5f);
    EXPECT_NEAR(fromTo->getPercentage(), 50, 0.5f);
    // 71 frames in all run past the one-second end. The values are then compared exactly: the last
    // step must land on the target without overshooting.
    for (int i = 0; i < 40; ++i) director->mainLoop(1.0f / 60);
    EXPECT_EQ(to->getPercentage(), 80);
    EXPECT_EQ(fromTo->getPercentage(), 100);
    // The action on the plain node runs over many frames too, yet it may complain only once.
    EXPECT_EQ(logLinesMentioning("not a progress timer"), 1);
}
