// Pictures decoded by the pool while a scene builds: sizes known at once,
// pixels waited for on the first draw, failures logged on the main thread.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <thread>

#include "eng/AssetPaths.h"
#include "eng/DecodePool.h"
#include "eng/TextureCache.h"
#include "render_fixture.h"

using namespace eng;
using namespace rendertest;

namespace {

// Points the asset root at the fixture's own directory, so a test writes with file(name) and loads
// by bare name. The root, the texture cache and the missing-asset count outlive a single test, so
// they are reset on both sides of it.
class DecodePoolTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        oldRoot_ = assetRoot();
        setAssetRoot(dir_.string());
        TextureCache::purge();
        // Tests compare this count with exact numbers, so it must start at zero.
        resetMissingAssets();
    }
    void TearDown() override {
        TextureCache::purge();
        resetMissingAssets();
        setAssetRoot(oldRoot_);
        RenderFixture::TearDown();
    }
    std::string oldRoot_;
};

struct Picture {
    std::string name;
    int w, h;
    Color4B colour;
};

// Widths run from 1 to 7 and heights from 1 to 8. Picture 23 is 3 by 8 with colour 230, 25, 115.
// Red differs for each index, so a swapped result shows up. More than 25 steps of 10 would wrap
// uint8_t.
std::vector<Picture> manyPictures() {
    std::vector<Picture> pictures;
    for (int i = 0; i < 24; ++i)
        pictures.push_back({"pic" + std::to_string(i) + ".png", 1 + i % 7, 1 + i / 3,
                            {uint8_t(i * 10), uint8_t(255 - i * 10), uint8_t(i * 5), 255}});
    return pictures;
}

}  // namespace

TEST_F(DecodePoolTest, PicturesAddedTogetherKnowTheirSizeAtOnceAndDrawTheirOwnPixels) {
    const std::vector<Picture> pictures = manyPictures();
    for (const Picture& p : pictures)
        ASSERT_TRUE(writeRgbaPng(file(p.name), p.w, p.h, solid(p.w, p.h, p.colour.r, p.colour.g, p.colour.b, 255)));
    // Holds a reference to each texture until its pixels are read. Everything is added before the
    // first read, so many decodes can be pending together.
    std::vector<Ref<Texture>> textures;
    for (const Picture& p : pictures) {
        Texture* tex = TextureCache::instance().addImage(p.name);
        ASSERT_NE(tex, nullptr) << p.name;
        EXPECT_EQ(tex->width(), p.w) << p.name;
        EXPECT_EQ(tex->height(), p.h) << p.name;
        textures.push_back(tex);
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(pictures[i].name);
        // Reading the pixels waits for the decode, which is why decoding() must be false straight
        // after.
        std::vector<uint8_t> px = textures[i]->readPixels();
        EXPECT_FALSE(textures[i]->decoding());
        ASSERT_EQ(px.size(), size_t(pictures[i].w * pictures[i].h * 4));
        // The bottom right pixel is the last one in the buffer, so a wrong row length or a partly
        // filled picture would miss it.
        EXPECT_EQ(str(pixelAt(px, pictures[i].w, pictures[i].w - 1, pictures[i].h - 1)), str(pictures[i].colour));
    }
    EXPECT_EQ(missingAssetCount(), 0);
}

TEST_F(DecodePoolTest, ABrokenBodyBehindAGoodHeaderIsLoggedOnceOnTheMainThreadAndDrawsNothing) {
    std::vector<uint8_t> bytes = encodePng({4, 4, 6, 8, false, 4, solid(4, 4, 1, 2, 3, 255), {}, {}});
    // 33 is the 8-byte signature plus the 25-byte IHDR chunk: length 4, type 4, data 13, CRC 4.
    bytes.resize(33);  // signature and header only
    // Filler where the next chunk should start: the size can still be read, but the decode must
    // fail.
    bytes.insert(bytes.end(), 64, 0x5A);
    writeBytes(file("broken.png"), bytes);
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> loggedFrom;
    setLogSink([&](const std::string& line) {
        logLines_.push_back(line);
        loggedFrom.push_back(std::this_thread::get_id());
    });

    Texture* tex = TextureCache::instance().addImage("broken.png");
    ASSERT_NE(tex, nullptr);  // the header was good
    EXPECT_EQ(tex->width(), 4);
    EXPECT_EQ(tex->glName(), 0u);  // waited: nothing to draw
    // The second call checks that a failed decode is not tried and logged again; the counts below
    // must stay at one.
    EXPECT_EQ(tex->glName(), 0u);
    EXPECT_EQ(logLinesMentioning(file("broken.png")), 1);
    EXPECT_EQ(missingAssetCount(), 1);
    for (std::thread::id id : loggedFrom) EXPECT_EQ(id, main);
}

TEST_F(DecodePoolTest, AfterALostContextCachedPicturesComeBackThroughThePool) {
    ASSERT_TRUE(writeRgbaPng(file("a.png"), 2, 3, solid(2, 3, 0, 255, 0, 255)));
    Ref<Texture> tex = TextureCache::instance().addImage("a.png");
    ASSERT_TRUE(tex);
    // Brings the texture to a finished, current state first, so the later checks are about the
    // reload alone.
    ASSERT_EQ(tex->readPixels().size(), size_t(2 * 3 * 4));
    ASSERT_TRUE(tex->isCurrent());

    ASSERT_TRUE(Renderer::instance().init());  // as after the surface is made again
    TextureCache::instance().reloadAllTextures();
    // Must be checked before readPixels(), which waits for the decode and ends this state.
    EXPECT_TRUE(tex->decoding());  // queued, not decoded on the spot
    std::vector<uint8_t> px = tex->readPixels();
    EXPECT_TRUE(tex->isCurrent());
    ASSERT_EQ(px.size(), size_t(2 * 3 * 4));
    EXPECT_EQ(str(pixelAt(px, 2, 1, 2)), str({0, 255, 0, 255}));
}

TEST_F(DecodePoolTest, PngSizeIsReadFromTheHeaderAlone) {
    // Width ends at byte 20 and height at byte 24, after the signature, chunk length and type. So
    // 24 bytes are enough, while 20 lack the height.
    std::vector<uint8_t> png = encodePng({5, 9, 6, 8, false, 4, solid(5, 9, 9, 9, 9, 255), {}, {}});
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool readable;
    } cases[] = {
        {"whole.png", png, true},
        {"header_only.png", std::vector<uint8_t>(png.begin(), png.begin() + 24), true},
        {"short.png", std::vector<uint8_t>(png.begin(), png.begin() + 20), false},
        {"not_png.png", std::vector<uint8_t>(64, 0x5A), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(file(c.name), c.bytes);
        int w = 0, h = 0;
        EXPECT_EQ(readPngSize(file(c.name), w, h), c.readable);
        if (c.readable) {
            // Checks both sides in one number: 5 * 100 + 9 is 509, while swapped sides would give
            // 905.
            EXPECT_EQ(w * 100 + h, 509);
        }
    }
    int w = 0, h = 0;
    EXPECT_FALSE(readPngSize(file("missing.png"), w, h));
    // A pipe named like a picture would block an open for good.
    ASSERT_EQ(::mkfifo(file("pipe.png").c_str(), 0600), 0);
    // Nothing ever writes to the pipe, so a blocking open would show up as a hang here, not as a
    // failed expectation.
    EXPECT_FALSE(readPngSize(file("pipe.png"), w, h));
}
