// Pictures framed on atlas pages: they draw what their own files draw, a file
// dropped into a folder replaces its packed picture, and a page that cannot be
// had is one log line while its pictures come from their own files.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "render_fixture.h"
#include "eng/AssetPaths.h"
#include "eng/Node.h"
#include "eng/ProgressTimer.h"
#include "eng/Renderer.h"
#include "eng/Sprite.h"
#include "eng/TextureCache.h"

using namespace eng;
using namespace rendertest;

namespace {

class AtlasTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        oldRoots_ = assetRoots();
        TextureCache::purge();
        resetMissingAssets();
    }
    void TearDown() override {
        TextureCache::purge();
        AutoreleasePool::instance().drain();
        resetMissingAssets();
        setAssetRoots(oldRoots_);
        RenderFixture::TearDown();
    }

    static bool onPage(const Sprite* sprite) {
        return sprite->getTexture()->path().find("/atlases/") != std::string::npos;
    }

    // The node drawn alone over a blue-grey window; bottom-up RGBA of the whole window.
    static WindowPicture drawAlone(Node* node, int& draws) {
        Renderer& renderer = Renderer::instance();
        renderer.beginFrame();
        renderer.clearTarget(0.3f, 0.5f, 0.7f, 1);
        const int before = renderer.drawCallsThisFrame();
        node->visit(renderer, AffineTransform::identity());
        renderer.flush();
        draws = renderer.drawCallsThisFrame() - before;
        WindowPicture picture{renderer.readPixels(0, 0, 768, 1024)};
        renderer.endFrame();
        return picture;
    }

    // A folder holding one page "atlases/g-1.png" (8 x 4) with "a.png" (2 x 2, red, at 0,0) and
    // "b.png" (4 x 4, clear but for a green 2 x 2 middle, stored at 4,0), and their own files.
    std::string miniPack(const std::string& name, const std::string& pageBytes = "") {
        const std::string root = file(name);
        std::filesystem::create_directories(root + "/atlases");
        std::vector<uint8_t> page = solid(8, 4, 0, 0, 0, 0);
        auto put = [&](int x, int y, Color4B c) {
            uint8_t* p = &page[size_t(y * 8 + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        };
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) {
                put(x, y, {255, 0, 0, 255});
                put(4 + x, y, {0, 255, 0, 255});
            }
        EXPECT_TRUE(writeRgbaPng(root + "/atlases/g-1.png", 8, 4, page));
        if (!pageBytes.empty()) writeText(root + "/atlases/g-1.png", pageBytes);
        // Their own files, in other colours, so that the one drawn tells where it came from.
        EXPECT_TRUE(writeRgbaPng(root + "/a.png", 2, 2, solid(2, 2, 255, 255, 0, 255)));
        EXPECT_TRUE(writeRgbaPng(root + "/b.png", 4, 4, solid(4, 4, 255, 0, 255, 255)));
        const auto bytes = [&](const char* n) { return std::to_string(std::filesystem::file_size(root + "/" + n)); };
        writeText(root + "/atlases/index", "hand-clinic-atlas 1\n"
                                           "a.png\tg-1.png\t0\t0\t2\t2\t2\t2\t0\t0\t" + bytes("a.png") + "\n"
                                           "b.png\tg-1.png\t4\t0\t2\t2\t4\t4\t1\t1\t" + bytes("b.png") + "\n");
        return root;
    }

    static void writeText(const std::string& path, const std::string& text) {
        writeBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
    }

    // The colour drawn at (100 + dx, 100 + dy), the sprite's middle placed at 100, 100 at scale 10.
    static Color4B drawnNearMiddle(Sprite* sprite, int dx = 0, int dy = 0) {
        sprite->setPosition(100, 100);
        sprite->setScale(10);
        int draws = 0;
        return drawAlone(sprite, draws).at(100 + dx, 100 + dy);
    }
    static Color4B middleOf(Sprite* sprite) { return drawnNearMiddle(sprite); }
    // The window's own colour, where nothing is drawn.
    static Color4B windowColour() {
        int draws = 0;
        return drawAlone(Node::create(), draws).at(5, 5);
    }

    std::vector<std::string> oldRoots_;
};

TEST_F(AtlasTest, PackedPicturesDrawTheSamePixelsAsTheirOwnFiles) {
    const std::string pack = packAssetRoot();
    if (!std::filesystem::exists(pack + "/atlases/index")) GTEST_SKIP() << "no atlas pages in " << pack;
    setAssetRoots({pack});
    const BlendFunc clip{BlendFactor::Zero, BlendFactor::SrcAlpha};  // the decoration's alpha-clip of a nail
    struct Case {
        const char* name;
        BlendFunc blend;
        float scale, rotation;
    } cases[] = {
        {"Background_Ipad.png", BlendFunc::premultiplied(), 1, 0},         // whole screen, opaque
        {"BackHand_Bottom_Panel.png", BlendFunc::premultiplied(), 1, 0},   // mostly clear: trimmed on its page
        {"fork1_shedow.png", BlendFunc::premultiplied(), 2.3f, 17},        // scaled and turned
        {"NailPolish_Nail1_1.png", clip, 1.4f, -9},                        // clear pixels blank the target
        {"Main_Brush_1.png", BlendFunc::premultiplied(), 0.7f, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* packed = Sprite::create(c.name);
        Sprite* own = Sprite::create(pack + "/" + c.name);  // a full path names the file itself
        ASSERT_TRUE(onPage(packed));
        ASSERT_FALSE(onPage(own));
        EXPECT_EQ(packed->getContentSize().width, own->getContentSize().width);
        EXPECT_EQ(packed->getContentSize().height, own->getContentSize().height);
        WindowPicture seen[2];
        int draws = 0;
        for (int i = 0; i < 2; ++i) {
            Sprite* s = i ? own : packed;
            s->setPosition(384, 512);
            s->setScale(c.scale);
            s->setRotation(c.rotation);
            s->setBlendFunc(c.blend);
            seen[i] = drawAlone(s, draws);
        }
        EXPECT_EQ(seen[0].differingPixels(seen[1], 1), 0);
        EXPECT_EQ(missingAssetCount(), 0);
    }
}

TEST_F(AtlasTest, ProgressTimersOfPackedPicturesDrawLikeThoseOfTheirOwnFiles) {
    const std::string pack = packAssetRoot();
    if (!std::filesystem::exists(pack + "/atlases/index")) GTEST_SKIP() << "no atlas pages in " << pack;
    setAssetRoots({pack});
    struct Case {
        const char* name;
        ProgressTimerType type;
        float percentage;
        bool flipX;
    } cases[] = {
        {"BackHand_Bottom_Panel.png", ProgressTimerType::Radial, 70, false},  // trimmed on its page
        {"BackHand_Bottom_Panel.png", ProgressTimerType::Bar, 40, true},
        {"fork4_shedow.png", ProgressTimerType::Radial, 35, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(int(c.percentage)));
        WindowPicture seen[2];
        for (int i = 0; i < 2; ++i) {
            Sprite* picture = Sprite::create(i ? pack + "/" + c.name : std::string(c.name));
            ASSERT_EQ(onPage(picture), i == 0);
            picture->setFlipX(c.flipX);
            ProgressTimer* timer = ProgressTimer::create(picture);
            timer->setType(c.type);
            timer->setPercentage(c.percentage);
            timer->setMidpoint({0.3f, 0.6f});
            timer->setPosition(384, 512);
            timer->setScale(c.type == ProgressTimerType::Bar ? 1.0f : 3.0f);
            int draws = 0;
            seen[i] = drawAlone(timer, draws);
        }
        EXPECT_EQ(seen[0].differingPixels(seen[1], 1), 0);
    }
}

// Every packed picture of the pack: its page holds exactly its pixels in the stored part, and
// the picture is wholly clear outside it.
TEST_F(AtlasTest, EveryPageHoldsItsPicturesPixelsAndTrimsOnlyClearOnes) {
    const std::string pack = packAssetRoot();
    std::ifstream index(pack + "/atlases/index");
    if (!index) GTEST_SKIP() << "no atlas pages in " << pack;
    struct Decoded {
        std::vector<uint8_t> pixels;  // premultiplied, bottom-up
        int w = 0, h = 0;
        uint8_t at(int x, int yFromTop, int c) const { return pixels[(size_t(h - 1 - yFromTop) * size_t(w) + size_t(x)) * 4 + size_t(c)]; }
    };
    std::map<std::string, Decoded> pages;
    std::string line, problems;
    std::getline(index, line);
    int checked = 0;
    while (std::getline(index, line)) {
        std::istringstream fields(line);
        std::string name, page;
        int x, y, w, h, width, height, left, top;
        std::getline(fields, name, '\t');
        std::getline(fields, page, '\t');
        fields >> x >> y >> w >> h >> width >> height >> left >> top;
        Decoded& p = pages[page];
        if (p.pixels.empty()) {
            ASSERT_TRUE(Texture::decodeForUpload(pack + "/atlases/" + page, p.pixels, p.w, p.h)) << page;
            EXPECT_LE(std::max(p.w, p.h), 2048) << page;
        }
        Decoded own;
        ASSERT_TRUE(Texture::decodeForUpload(pack + "/" + name, own.pixels, own.w, own.h)) << name;
        ASSERT_TRUE(own.w == width && own.h == height) << name;
        ASSERT_TRUE(x + w <= p.w && y + h <= p.h) << name;
        int wrong = 0;
        for (int py = 0; py < height; ++py)
            for (int px = 0; px < width; ++px) {
                const bool stored = px >= left && px < left + w && py >= top && py < top + h;
                for (int c = 0; c < 4; ++c)
                    wrong += stored ? own.at(px, py, c) != p.at(x + px - left, y + py - top, c) : own.at(px, py, 3) != 0;
            }
        if (wrong) problems += name + " differs on its page " + page + "\n";
        ++checked;
    }
    EXPECT_TRUE(problems.empty()) << problems;
    EXPECT_GT(checked, 0);
}

TEST_F(AtlasTest, SpritesOfOnePageDrawInOneCall) {
    const std::string pack = packAssetRoot();
    if (!std::filesystem::exists(pack + "/atlases/index")) GTEST_SKIP() << "no atlas pages in " << pack;
    setAssetRoots({pack});
    const char* names[] = {"fork1_base.png", "fork1_shedow.png", "fork1.png", "fork2_base.png", "fork2.png"};
    for (bool ownFiles : {false, true}) {
        SCOPED_TRACE(ownFiles ? "own files" : "atlas page");
        Node* parent = Node::create();
        for (int i = 0; i < 5; ++i) {
            Sprite* s = Sprite::create(ownFiles ? pack + "/" + names[i] : std::string(names[i]));
            s->setPosition(100.0f + 120.0f * float(i), 500);
            parent->addChild(s);
        }
        int draws = 0;
        drawAlone(parent, draws);
        EXPECT_EQ(draws, ownFiles ? 5 : 1);
    }
}

// A packed picture keeps what a picture of its own file leaves out: the clear parts between
// its drawn ones (looked up on its page) and what lies under its opaque pixels.
TEST_F(AtlasTest, PackedPicturesLeaveOutTheirClearPartsAndWhatTheyCover) {
    // "apart.png" (128 x 128): clear but for two 8 x 8 blocks in opposite corners; on the page
    // its drawn box lies at 37, 21, beside "red.png" (30 x 30, opaque) at 0, 0.
    const std::string root = file("apart");
    std::filesystem::create_directories(root + "/atlases");
    constexpr int kSide = 128, kPageW = 200, kPageH = 160, kLeft = 37, kTop = 21;
    std::vector<uint8_t> own = solid(kSide, kSide, 0, 0, 0, 0), page = solid(kPageW, kPageH, 0, 0, 0, 0);
    auto put = [](std::vector<uint8_t>& px, int width, int x, int y, Color4B c) {
        uint8_t* p = &px[size_t(y * width + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    };
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            for (int corner = 0; corner < 2; ++corner) {
                const int cx = corner ? kSide - 1 - x : x, cy = corner ? kSide - 1 - y : y;
                const Color4B c(uint8_t(20 * x), uint8_t(20 * y), 90, 255);
                put(own, kSide, cx, cy, c);
                put(page, kPageW, kLeft + cx - 3, kTop + cy - 3, c);  // stored from 3, 3 of the picture
            }
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) put(page, kPageW, x, y, {255, 0, 0, 255});
    ASSERT_TRUE(writeRgbaPng(root + "/apart.png", kSide, kSide, own));
    ASSERT_TRUE(writeRgbaPng(root + "/red.png", 30, 30, solid(30, 30, 255, 0, 0, 255)));
    ASSERT_TRUE(writeRgbaPng(root + "/atlases/g-1.png", kPageW, kPageH, page));
    const auto bytes = [&](const char* n) { return std::to_string(std::filesystem::file_size(root + "/" + n)); };
    writeText(root + "/atlases/index", "hand-clinic-atlas 1\n"
                                       "red.png\tg-1.png\t0\t0\t30\t30\t30\t30\t0\t0\t" + bytes("red.png") + "\n"
                                       "apart.png\tg-1.png\t37\t21\t122\t122\t128\t128\t3\t3\t" +
                                           bytes("apart.png") + "\n");
    setAssetRoots({root});
    Renderer& renderer = Renderer::instance();
    renderer.setCountingFill(true);
    // Screens filled by the node, beside the window's own clear.
    auto fillOf = [&](Node* node, WindowPicture* seen = nullptr) {
        int draws = 0;
        WindowPicture picture = drawAlone(node, draws);
        if (seen) *seen = picture;
        return renderer.fillScreensLastFrame() - 1;
    };
    auto sprite = [&](const std::string& name, bool ownFile, float scale, Vec2 at) {
        Sprite* s = Sprite::create(ownFile ? root + "/" + name : name);
        EXPECT_EQ(onPage(s), !ownFile);
        s->setScale(scale);
        s->setPosition(at);
        return s;
    };
    const double storedScreens = 122.0 * 122.0 * 9 / (768.0 * 1024.0);
    WindowPicture seen[2];
    double fill[2], covered[2], cover[2];
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i ? "own file" : "atlas page");
        fill[i] = fillOf(sprite("apart.png", i, 3, {384, 512}), &seen[i]);
        // Under an opaque picture nothing of it is drawn.
        Node* both = Node::create();
        both->addChild(sprite("apart.png", i, 3, {384, 512}));
        both->addChild(sprite("red.png", i, 20, {384, 512}));
        covered[i] = fillOf(both);
        cover[i] = fillOf(sprite("red.png", i, 20, {384, 512}));
    }
    EXPECT_EQ(seen[0].differingPixels(seen[1], 1), 0);
    EXPECT_LT(fill[0], 0.3 * storedScreens);
    EXPECT_LT(fill[1], 0.3 * storedScreens);
    EXPECT_NEAR(covered[0], cover[0], 0.005);
    EXPECT_NEAR(covered[1], cover[1], 0.005);
    renderer.setCountingFill(false);
}

TEST_F(AtlasTest, APageGoesAfterASceneChangeOnceNoNodeShowsItsPictures) {
    const std::string root = miniPack("evicted");
    setAssetRoots({root});
    const std::string page = root + "/atlases/g-1.png";
    Ref<Sprite> a = Sprite::create("a.png");
    {
        Ref<Sprite> b = Sprite::create("b.png");
        AutoreleasePool::instance().drain();
        TextureCache::instance().noteSceneChange();
        TextureCache::instance().evictAfterSceneChange();
        EXPECT_NE(TextureCache::instance().textureForKey(page), nullptr);  // both still shown
    }
    TextureCache::instance().noteSceneChange();
    TextureCache::instance().evictAfterSceneChange();
    EXPECT_NE(TextureCache::instance().textureForKey(page), nullptr) << "a still shows a picture of it";
    a.reset();
    TextureCache::instance().noteSceneChange();
    TextureCache::instance().evictAfterSceneChange();
    EXPECT_EQ(TextureCache::instance().textureForKey(page), nullptr);
    EXPECT_EQ(str(middleOf(Sprite::create("a.png"))), str({255, 0, 0, 255}));  // and comes back when asked for
}

TEST_F(AtlasTest, AFileDroppedIntoAFolderReplacesItsPackedPicture) {
    const std::string pack = miniPack("pack");
    const std::string art = file("art");
    std::filesystem::create_directories(art);
    ASSERT_TRUE(writeRgbaPng(art + "/a.png", 2, 2, solid(2, 2, 0, 0, 255, 255)));

    setAssetRoots({pack});
    EXPECT_EQ(str(middleOf(Sprite::create("a.png"))), str({255, 0, 0, 255}));  // from the page
    Sprite* b = Sprite::create("b.png");
    EXPECT_EQ(b->getContentSize().width, 4);
    EXPECT_EQ(str(middleOf(b)), str({0, 255, 0, 255}));
    EXPECT_EQ(str(drawnNearMiddle(b, -15, -15)), str(windowColour()));  // b's clear rim

    setAssetRoots({art, pack});  // an art folder over the pack
    EXPECT_EQ(str(middleOf(Sprite::create("a.png"))), str({0, 0, 255, 255}));
    EXPECT_EQ(str(middleOf(Sprite::create("b.png"))), str({0, 255, 0, 255}));  // not in the art folder

    TextureCache::purge();
    setAssetRoots({pack});  // the pack's own file of that name, changed since the page was made
    const auto packedBytes = std::filesystem::file_size(pack + "/a.png");
    std::vector<uint8_t> cyanMiddle = solid(4, 4, 0, 255, 255, 255);  // in a rim of other colours
    for (int i : {0, 1, 2, 3, 4, 7, 8, 11, 12, 13, 14, 15}) cyanMiddle[size_t(i) * 4] = uint8_t(40 + 13 * i);
    ASSERT_TRUE(writeRgbaPng(pack + "/a.png", 4, 4, cyanMiddle));
    ASSERT_NE(std::filesystem::file_size(pack + "/a.png"), packedBytes);
    EXPECT_EQ(str(middleOf(Sprite::create("a.png"))), str({0, 255, 255, 255}));

    // A sprite shown another picture takes it from the page, inside its own rectangle:
    // the top-left 2 x 2 of b, clear but for b's green middle pixel at its bottom-right.
    Sprite* shown = Sprite::create(art + "/a.png");
    shown->setPicture("b.png");
    EXPECT_EQ(shown->getContentSize().width, 2);
    EXPECT_TRUE(onPage(shown));
    EXPECT_EQ(str(drawnNearMiddle(shown, 5, -5)), str({0, 255, 0, 255}));
    EXPECT_EQ(str(drawnNearMiddle(shown, -5, 5)), str(windowColour()));
    EXPECT_EQ(shown->pictureFile(), "b.png");
    EXPECT_EQ(logLines_.size(), 0u);
}

TEST_F(AtlasTest, APageThatCannotBeHadIsOneLogLineAndItsPicturesComeFromTheirFiles) {
    struct Case {
        const char* name;
        std::string pageBytes;  // "" keeps the good page
        bool removePage, shortIndex, badIndex;
    } cases[] = {
        {"missing page", "", true, false, false},
        {"page that is no PNG", "not a picture at all", false, false, false},
        {"page smaller than the index says", "", false, true, false},
        {"index with a bad line", "", false, false, true},
    };
    for (const Case& c : cases)
        for (bool prefetched : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (prefetched ? ", decoded before the scene" : ""));
            TextureCache::purge();
            logLines_.clear();
            resetMissingAssets();
            const std::string root = miniPack(std::string("case-") + c.name, c.pageBytes);
            if (c.removePage) std::filesystem::remove(root + "/atlases/g-1.png");
            if (c.shortIndex) {
                ASSERT_TRUE(writeRgbaPng(root + "/atlases/g-1.png", 1, 1, solid(1, 1, 9, 9, 9, 255)));
            }
            if (c.badIndex) writeText(root + "/atlases/index", "hand-clinic-atlas 1\na.png\tg-1.png\t0\t0\n");
            setAssetRoots({root});
            if (prefetched) TextureCache::instance().prefetch({"a.png", "b.png"});
            // Their own files stand in: yellow and magenta.
            EXPECT_EQ(str(middleOf(Sprite::create("a.png"))), str({255, 255, 0, 255}));
            EXPECT_EQ(str(middleOf(Sprite::create("b.png"))), str({255, 0, 255, 255}));
            EXPECT_EQ(str(middleOf(Sprite::create("a.png"))), str({255, 255, 0, 255}));
            EXPECT_EQ(logLines_.size(), 1u);
        }
}

TEST_F(AtlasTest, PicturesDecodedBeforeTheirSceneAreDrawnFromTheOnePage) {
    const std::string root = miniPack("early");
    setAssetRoots({root});
    TextureCache::instance().prefetch({"a.png", "b.png", "missing.png"});
    EXPECT_EQ(TextureCache::instance().count(), 1u);  // the page, once
    Texture* page = TextureCache::instance().textureForKey("atlases/g-1.png");
    ASSERT_NE(page, nullptr);
    Sprite* a = Sprite::create("a.png");
    Sprite* b = Sprite::create("b.png");
    EXPECT_EQ(a->getTexture(), page);
    EXPECT_EQ(b->getTexture(), page);
    EXPECT_EQ(str(middleOf(a)), str({255, 0, 0, 255}));
    EXPECT_EQ(str(middleOf(b)), str({0, 255, 0, 255}));
    EXPECT_TRUE(logLines_.empty());  // a picture not there is logged when a scene asks for it
    TextureCache::instance().pictureFrame("missing.png");
    EXPECT_EQ(logLines_.size(), 1u);
}

TEST_F(AtlasTest, APageCutShortDrawsNothingAfterOneLogLine) {
    const std::string root = miniPack("cut");
    std::vector<uint8_t> page = readBytes(root + "/atlases/g-1.png");
    page.resize(page.size() / 2);  // the header is whole, the pixels are not
    writeBytes(root + "/atlases/g-1.png", page);
    setAssetRoots({root});
    for (bool prefetched : {false, true}) {
        SCOPED_TRACE(prefetched ? "decoded before the scene" : "decoded for the scene");
        TextureCache::purge();
        logLines_.clear();
        resetMissingAssets();
        if (prefetched) TextureCache::instance().prefetch({"a.png", "b.png"});
        Sprite* a = Sprite::create("a.png");
        Sprite* b = Sprite::create("b.png");
        EXPECT_EQ(str(middleOf(a)), str(windowColour()));  // the window shows through
        EXPECT_EQ(str(middleOf(b)), str(windowColour()));
        EXPECT_EQ(logLines_.size(), 1u);
    }
}

}  // namespace
