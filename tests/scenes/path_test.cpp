// The whole path, played as a child would: title, patient choice, the three
// levels through their next buttons, the decoration and the drawing page.
// Every file the game asks for on the way must be in the pack, and back on
// the title nothing of the path is left alive.
#include <gtest/gtest.h>

#include <string>

#include "Harness.h"
#include "HelloWorld.h"
#include "eng/AssetPaths.h"
#include "eng/Director.h"
#include "eng/TextureCache.h"

namespace {

constexpr int kNextButtonTag = 7777;

// The middle of the first item of the menu with this tag, in scene points.
bool buttonCentre(int tag, eng::Vec2* out) {
    eng::Node* menu = hc::Harness::instance().findByTag(tag);
    if (!menu || menu->getChildren().empty()) return false;
    eng::Node* item = menu->getChildren().front();
    const eng::Size size = item->getContentSize();
    *out = item->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    return true;
}

struct Step {
    const char* expectedScene;
    float waitBefore;  // seconds for the scene to settle before the press
};

TEST(WholePath, FromTheTitleToTheDrawingPage) {
    hc::Harness& h = hc::Harness::instance();
    h.seed(11);
    ASSERT_TRUE(h.boot());
    eng::resetMissingAssets();
    eng::Director::getInstance()->replaceScene(HelloWorld::scene());
    h.wait(4);
    // Pictures the cache keeps for later are not the path's leftovers: both
    // counts are taken with only the pictures live nodes show.
    eng::TextureCache::instance().removeUnusedTextures();
    const long afterFirstTitle = eng::Object::liveCount();
    h.tap(384, 310);  // play
    h.wait(1.5f);
    ASSERT_EQ(h.runningSceneClass(), "ChooseCharacterScreen");
    h.wait(5);
    h.tap(625, 380);  // the second card from the bottom
    h.wait(2.5f);
    h.tap(330, 450);  // the patient on the stage
    h.wait(2);
    ASSERT_EQ(h.runningSceneClass(), "BackHandView");

    const Step steps[] = {
        {"FrontHandView", 3},
        {"NailView", 3},
        {"NailPolish", 4},
        {"Design", 3},
    };
    for (const Step& step : steps) {
        h.wait(step.waitBefore);
        eng::Vec2 next;
        ASSERT_TRUE(buttonCentre(kNextButtonTag, &next)) << "no next button in " << h.runningSceneClass();
        h.tap(next.x, next.y);
        h.wait(1.5f);
        ASSERT_EQ(h.runningSceneClass(), step.expectedScene);
    }
    EXPECT_EQ(eng::missingAssetCount(), 0);
    for (const std::string& name : eng::missingAssets()) ADD_FAILURE() << "missing: " << name;

    h.back();  // from the drawing page to a fresh title, at the same moment of its intro
    h.wait(4);
    ASSERT_EQ(h.runningSceneClass(), "HelloWorld");
    eng::TextureCache::instance().removeUnusedTextures();
    EXPECT_EQ(eng::Object::liveCount(), afterFirstTitle) << "objects of the path outlive it";
}

}  // namespace
