// Every grid and tile factory builds an effect that runs for its duration on a
// node and takes its grid away at the end.
#include <gtest/gtest.h>

#include <functional>

#include "ZorGridActions.h"
#include "eng/Director.h"
#include "eng/Scene.h"

namespace {

// One table row for each factory. The effect is built by calling make inside the loop, once the
// director and scene exist, and not while the table is filled. The duration repeats the 0.5 given
// to the factory, so a wrapper that dropped or swapped that argument would show.
struct FactoryCase {
    const char* name;
    std::function<eng::ActionInterval*()> make;
    float duration;
};

TEST(ZorGridActions, EachEffectRunsItsDurationAndLeavesNoGrid) {
    const FactoryCase cases[] = {
        {"Shaky3D", [] { return ZorShaky3D::applyShaky3D(0.5f, 8, 6, 4, true); }, 0.5f},
        {"Waves3D", [] { return ZorWaves3D::applyWaves3D(0.5f, 8, 6, 2, 20); }, 0.5f},
        {"FlipX3D", [] { return ZorFlipX3D::applyFlipX3D(0.5f); }, 0.5f},
        {"FlipY3D", [] { return ZorFlipY3D::applyFlipY3D(0.5f); }, 0.5f},
        {"Ripple3D", [] { return ZorRipple3D::applyRipple3D(0.5f, 8, 6, 384, 512, 200, 3, 30); }, 0.5f},
        {"Liquid", [] { return ZorLiquid::applyLiquid(0.5f, 8, 6, 2, 5); }, 0.5f},
        {"Waves", [] { return ZorWaves::applyWaves(0.5f, 8, 6, 2, 10, true, false); }, 0.5f},
        {"Twirl", [] { return ZorTwirl::applyTwirl(0.5f, 8, 6, 384, 512, 1, 1); }, 0.5f},
        {"ShakyTiles3D", [] { return ZorShakyTiles3D::applyShakyTiles3D(0.5f, 8, 6, 4, false); }, 0.5f},
        {"ShatteredTiles3D", [] { return ZorShatteredTiles3D::applyShatteredTiles3D(0.5f, 8, 6, 6, true); }, 0.5f},
        {"ShuffleTiles", [] { return ZorShuffleTiles::applyShuffleTiles(0.5f, 8, 6, 7); }, 0.5f},
        {"FadeOutTRTiles", [] { return ZorFadeOutTRTiles::applyFadeOutTRTiles(0.5f, 8, 6); }, 0.5f},
        {"FadeOutBLTiles", [] { return ZorFadeOutBLTiles::applyFadeOutBLTiles(0.5f, 8, 6); }, 0.5f},
        {"FadeOutUpTiles", [] { return ZorFadeOutUpTiles::applyFadeOutUpTiles(0.5f, 8, 6); }, 0.5f},
        {"FadeOutDownTiles", [] { return ZorFadeOutDownTiles::applyFadeOutDownTiles(0.5f, 8, 6); }, 0.5f},
        {"TurnOffTiles", [] { return ZorTurnOffTiles::applyTurnOffTiles(0.5f, 8, 6); }, 0.5f},
        {"WavesTiles3D", [] { return ZorWavesTiles3D::applyWavesTiles3D(0.5f, 8, 6, 2, 10); }, 0.5f},
        {"JumpTiles3D", [] { return ZorJumpTiles3D::applyJumpTiles3D(0.5f, 8, 6, 2, 10); }, 0.5f},
        {"Lens3D", [] { return ZorLens3D::applyLens3D(0.5f, 8, 6, 384, 512, 150); }, 0.5f},
        {"SplitRows", [] { return ZorSplitRows::applySplitRows(0.5f, 5); }, 0.5f},
        {"SplitCols", [] { return ZorSplitCols::applySplitCols(0.5f, 5); }, 0.5f},
    };
    // One director and one scene serve the whole table; only the node and its effect are new for
    // each row.
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    for (const FactoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Node* node = eng::Node::create();
        node->setContentSize(eng::Size(200, 100));
        scene->addChild(node);
        eng::ActionInterval* effect = c.make();
        // A null effect ends the test here, before the lines below use the pointer.
        ASSERT_NE(effect, nullptr);
        EXPECT_FLOAT_EQ(effect->getDuration(), c.duration);
        node->runAction(effect);
        // Ten frames are 0.167 s, well inside the 0.5 s, so the effect must still be running.
        for (int i = 0; i < 10; ++i) director->mainLoop(1.0f / 60);
        EXPECT_EQ(node->numberOfRunningActions(), 1u);
        // Forty frames in total are 0.667 s, which leaves room for the frame spent on starting the
        // action.
        for (int i = 0; i < 30; ++i) director->mainLoop(1.0f / 60);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        // This holds only after the effect has ended, so it follows the check that no action is
        // left running.
        EXPECT_EQ(node->getGrid(), nullptr);
        // Removing the node keeps a finished row from being stepped along with the next one.
        node->removeFromParent();
    }
    eng::Director::destroyInstance();
}

}  // namespace
