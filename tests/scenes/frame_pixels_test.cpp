// The harness reads boxes of the drawn frame: a known colour block is found
// where it was drawn and nowhere else.
#include <gtest/gtest.h>

#include "Harness.h"
#include "eng/Director.h"
#include "eng/Layer.h"
#include "eng/Scene.h"

namespace {

hc::Harness& H() { return hc::Harness::instance(); }

const eng::Color3B kRed(255, 0, 0);

TEST(FramePixels, SummarisesABoxOfTheDrawnFrame) {
    ASSERT_TRUE(H().boot());
    eng::Scene* scene = eng::Scene::create();
    eng::LayerColor* block = eng::LayerColor::create({255, 0, 0, 255}, 100, 50);
    block->setPosition({200, 300});
    scene->addChild(block);
    eng::Director::getInstance()->replaceScene(scene);
    H().step(2);

    struct Case {
        float x, y, w, h;
        size_t pixels;
        float nearRed;
    };
    const Case cases[] = {
        {200, 300, 100, 50, 5000, 1.0f},  // the block itself
        {150, 300, 100, 50, 5000, 0.5f},  // half on it
        {200, 360, 100, 50, 5000, 0.0f},  // just above it
        {-10, -10, 20, 20, 100, 0.0f},    // a corner, clipped to the frame
    };
    for (const Case& c : cases) {
        hc::PixelSummary s = H().boxSummary(c.x, c.y, c.w, c.h, kRed, 10);
        EXPECT_EQ(s.pixels, c.pixels) << c.x << "," << c.y;
        EXPECT_NEAR(s.nearShare, c.nearRed, 0.001f) << c.x << "," << c.y;
    }
    hc::PixelSummary half = H().boxSummary(150, 300, 100, 50, kRed, 10);
    EXPECT_EQ(half.mean.r, 128);
    EXPECT_EQ(half.mean.g, 0);
    EXPECT_EQ(hc::summarize(H().boxPixelsWithout(block, 200, 300, 100, 50), kRed, 10).nearShare, 0.0f);
    EXPECT_TRUE(block->isVisible());
    std::vector<eng::Color4B> row = H().boxPixels(195, 310, 10, 1);
    ASSERT_EQ(row.size(), 10u);
    EXPECT_EQ(row[4].r, 0);    // x 199, left of the block
    EXPECT_EQ(row[5].r, 255);  // x 200, its first column
}

TEST(FramePixels, NearMeansEveryChannelWithinTheTolerance) {
    const std::vector<eng::Color4B> pixels = {{250, 5, 5, 255}, {240, 0, 0, 255}, {255, 0, 20, 255}, {0, 0, 0, 255}};
    EXPECT_NEAR(hc::summarize(pixels, kRed, 10).nearShare, 0.25f, 1e-6f);
    EXPECT_NEAR(hc::summarize(pixels, kRed, 20).nearShare, 0.75f, 1e-6f);
    EXPECT_EQ(hc::summarize({}, kRed, 10).pixels, 0u);
    const std::vector<eng::Color4B> shifted = {{250, 5, 5, 255}, {240, 0, 0, 255}, {255, 0, 40, 255}, {9, 9, 9, 255}};
    EXPECT_NEAR(hc::shareDiffering(pixels, shifted, 10), 0.25f, 1e-6f);
    EXPECT_EQ(hc::shareDiffering(pixels, {}, 10), 1.0f);
    EXPECT_EQ(hc::describe(hc::summarize(pixels, kRed, 20)), "pixels 4 near 0.750 mean 186 1 6 255");
}

}  // namespace
