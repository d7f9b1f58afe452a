// The patients' hair as drawn: each top-hair picture holds the whole hair, so
// no lock is cut straight by the picture's edge at the temple.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Harness.h"
#include "eng/Director.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"

namespace {

hc::Harness& H() { return hc::Harness::instance(); }

// Pixels of a line of the frame that are not the black it was cleared to.
int drawnPixels(float x, float y, float width, float height) {
    int drawn = 0;
    for (const eng::Color4B& p : H().boxPixels(x, y, width, height))
        if (p.r + p.g + p.b > 0) ++drawn;
    return drawn;
}

TEST(PatientArt, TopHairEndsInsideItsPicture) {
    ASSERT_TRUE(H().boot());
    // The right side is left out: in the levels it lies beyond the screen.
    for (const char* pattern : {"char%d_Top-Hair.png", "Level_char%d_Top-Hair.png"}) {
        for (int patient = 1; patient <= 4; ++patient) {
            char file[64];
            std::snprintf(file, sizeof file, pattern, patient);
            SCOPED_TRACE(file);
            eng::Scene* scene = eng::Scene::create();
            eng::Sprite* hair = eng::Sprite::create(file);
            ASSERT_NE(hair, nullptr);
            hair->setPosition(384, 512);
            scene->addChild(hair);
            eng::Director::getInstance()->replaceScene(scene);
            H().step(1);
            const eng::Rect box = hair->boundingBox();
            ASSERT_GT(box.size.width, 0);
            EXPECT_GT(drawnPixels(box.minX(), box.minY(), box.size.width, box.size.height), 0) << "hair is drawn";
            EXPECT_EQ(drawnPixels(box.minX(), box.minY(), box.size.width, 1), 0) << "cut at the bottom";
            EXPECT_EQ(drawnPixels(box.minX(), box.minY(), 1, box.size.height), 0) << "cut at the left";
        }
    }
}

}  // namespace
