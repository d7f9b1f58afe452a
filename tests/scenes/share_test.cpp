// The share screen pushed over a running scene: its entry, its wiggles and
// shakes, and the back button that returns to the covered scene as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AppGlobals.h"
#include "ChooseCharacterScreen.h"
#include "Harness.h"
#include "ShareScreen.h"
#include "ZorNavigation.h"
#include "eng/AssetPaths.h"
#include "eng/AudioRecord.h"
#include "eng/Director.h"

namespace {

hc::Harness& H() { return hc::Harness::instance(); }

// Counts the starts of one effect; the file name has to match exactly.
int timesPlayed(const std::vector<eng::AudioEvent>& sounds, const std::string& file) {
    return int(std::count_if(sounds.begin(), sounds.end(), [&](const eng::AudioEvent& e) {
        return e.kind == eng::AudioEvent::EffectPlay && e.file == file;
    }));
}

// Converts the middle of the node's own box to world space, so its position, scale and turn and
// those of its parents count. A 100 by 60 node gives the local point (50, 30), which is right even
// in mid-spin.
eng::Vec2 centreOf(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

void tapCentreOf(const eng::Node* node) {
    const eng::Vec2 at = centreOf(node);
    H().tap(at.x, at.y);
}

// from and to are places of the menu that holds the button, because the menu slides while the
// button inside it spins and scales. firstTurn is the angle in degrees at the first peak of the
// wiggle, and prop is an index into kProps.
struct ButtonRow {
    eng::Vec2 from, to;
    float firstTurn;
    int prop;  // shaken with this button by the random effects
};

// facebook, twitter, e-mail, save
const ButtonRow kButtons[ShareScreen::kShareButtonCount] = {
    {{385, 438}, {326, 481}, -10, 3},
    {{358, 427}, {427, 487}, 10, 2},
    {{406, 531}, {359, 481}, -10, 0},
    {{346, 529}, {412, 497}, 10, 1},
};

struct PropRow {
    eng::Vec2 from, to;
    float delay;
};

const PropRow kProps[ShareScreen::kPropCount] = {
    {{0, 794}, {193, 924}, 0},
    {{0, 272}, {80, 460}, 0.5f},
    {{543, 0}, {544, 177}, 1.0f},
    {{765, 540}, {720, 711}, 1.5f},
};

// Allows a thousandth of a point for float rounding at the end of a move.
void expectAt(const eng::Node* node, eng::Vec2 at) {
    EXPECT_NEAR(node->getPositionX(), at.x, 1e-3);
    EXPECT_NEAR(node->getPositionY(), at.y, 1e-3);
}

// Each test starts on a chooser scene built one frame earlier; push() then covers it with the
// share screen. The three pointers are plain views of nodes the director's scenes hold, so they
// are set again whenever the scenes change.
class ShareTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(H().boot()); }

    void SetUp() override {
        // A test may call SetUp again with the share screen still on top; popping first means that
        // one scene is on the stack when the chooser is replaced.
        TearDown();
        // Starts on 1, so that a later 2 can only come from a tap on the chooser.
        Character_Selection = 1;
        eng::Director::getInstance()->replaceScene(ChooseCharacterScreen::scene());
        // The new scene is read as the running one after this frame, not before.
        H().step(1);
        covered = H().runningScene();
        chooser = dynamic_cast<ChooseCharacterScreen*>(covered->getChildren().front());
        ASSERT_NE(chooser, nullptr);
    }

    // Leaves one scene on the director's stack for the next test.
    void TearDown() override {
        if (eng::Director::getInstance()->sceneStackSize() > 1) {
            eng::Director::getInstance()->popToRootScene();
            H().step(1);
        }
    }

    void push() {
        // Cleared before the share scene is built, so the missing list names that scene's pictures
        // alone.
        eng::resetMissingAssets();
        ZorNavigation::pushView(ShareScreen::scene());
        H().step(1);
        share = dynamic_cast<ShareScreen*>(H().runningScene()->getChildren().front());
        ASSERT_NE(share, nullptr);
    }

    // The back button pops in and out; tap it while it shows.
    void tapBackButton() {
        // Waits for a scale of 0.9 but gives up after 300 frames, so a button that fails to show
        // cannot hang the test.
        for (int i = 0; i < 300 && share->backButton()->getScaleX() < 0.9f; ++i) H().step(1);
        H().tap(367, 876);
    }

    eng::Scene* covered = nullptr;
    ChooseCharacterScreen* chooser = nullptr;
    ShareScreen* share = nullptr;
};

TEST_F(ShareTest, CoveredSceneWaitsAndGoesOnAsItWas) {
    // Pushed at 0.3 s: the greeting (0.5 s) and card 3's entry (1 s) are pending.
    H().wait(0.3f);
    // Taken in the middle of the button's movement; the exact comparison after 3 s then shows that
    // not one frame of it ran while covered.
    const float backScale = chooser->backButton()->getScaleX();
    const float backTurn = chooser->backButton()->getRotation();
    push();
    EXPECT_EQ(eng::Director::getInstance()->sceneStackSize(), 2u);
    H().takeSounds();
    // Longer than both pending waits, so a timer still running under the share screen would have
    // fired by now.
    H().wait(3);
    EXPECT_EQ(timesPlayed(H().takeSounds(), "choose your patient.mp3"), 0);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(chooser->card(n)->getScaleX(), 0) << "card " << n;
    EXPECT_EQ(chooser->backButton()->getScaleX(), backScale);
    EXPECT_EQ(chooser->backButton()->getRotation(), backTurn);

    tapBackButton();
    EXPECT_EQ(timesPlayed(H().takeSounds(), "Button.m4a"), 1);
    // The same scene object, not a rebuilt chooser.
    EXPECT_EQ(H().runningScene(), covered);
    EXPECT_EQ(eng::Director::getInstance()->sceneStackSize(), 1u);

    // The rest of each wait, not the whole of it again.
    H().wait(0.3f);
    // 0.3 s before the push and 0.3 s after the return make 0.6 s, past the greeting's 0.5 s. A
    // wait begun anew would still be silent.
    EXPECT_EQ(timesPlayed(H().takeSounds(), "choose your patient.mp3"), 1);
    H().wait(0.3f);
    // The chooser has now run for about 0.9 s, just short of card 3's entry at 1 s; the next 0.2 s
    // takes it past.
    EXPECT_EQ(chooser->card(3)->getScaleX(), 0);
    H().wait(0.2f);
    EXPECT_GT(chooser->card(3)->getScaleX(), 0);

    // And the covered scene takes taps again.
    H().wait(2.5f);
    H().tap(626, 379);
    EXPECT_EQ(Character_Selection, 2);
}

TEST_F(ShareTest, ButtonsSpinInAndPropsSlideIn) {
    push();
    EXPECT_EQ(eng::missingAssetCount(), 0)
        << "first missing: " << (eng::missingAssets().empty() ? "" : eng::missingAssets()[0]);
    H().wait(0.5f);
    for (int i = 0; i < ShareScreen::kShareButtonCount; ++i) {
        SCOPED_TRACE("button " + std::to_string(i));
        // In the middle of the entry the button has turned and is still small, while its menu has
        // not left its starting place.
        EXPECT_GT(share->shareButton(i)->getRotation(), 100);
        EXPECT_LT(share->shareButton(i)->getScaleX(), 0.8f);
        expectAt(share->shareMenu(i), kButtons[i].from);
    }
    // Starts at prop 1, since prop 0 has no delay and is already on its way.
    for (int i = 1; i < ShareScreen::kPropCount; ++i) expectAt(share->prop(i), kProps[i].from);

    // About 2.1 s in all; the last prop sets off at 1.5 s and must have arrived.
    H().wait(1.6f);
    for (int i = 0; i < ShareScreen::kShareButtonCount; ++i) {
        SCOPED_TRACE("button " + std::to_string(i));
        EXPECT_FLOAT_EQ(share->shareButton(i)->getScaleX(), 1);
        EXPECT_FLOAT_EQ(share->shareButton(i)->getScaleY(), 1);
        // The two full turns of the entry stay in the value: 720, not 0.
        EXPECT_FLOAT_EQ(share->shareButton(i)->getRotation(), 720);
        expectAt(share->shareMenu(i), kButtons[i].to);
    }
    for (int i = 0; i < ShareScreen::kPropCount; ++i) {
        SCOPED_TRACE("prop " + std::to_string(i));
        expectAt(share->prop(i), kProps[i].to);
    }
}

TEST_F(ShareTest, SharePressClicksAndWiggles) {
    for (int i = 0; i < ShareScreen::kShareButtonCount; ++i) {
        SCOPED_TRACE("button " + std::to_string(i));
        // Gives every button a newly built share screen, and SetUp pops the one from the pass
        // before.
        SetUp();
        push();
        H().wait(2);  // in place, and before the first random wiggle
        eng::MenuItemImage* button = share->shareButton(i);
        H().takeSounds();
        tapCentreOf(button);
        EXPECT_EQ(timesPlayed(H().takeSounds(), "Button.m4a"), 1);
        H().wait(0.26f);
        // The wiggle turns to an angle of its own and does not add to the 720 left by the entry,
        // so the peak is near -10 or 10 and the end is 0.
        EXPECT_NEAR(button->getRotation(), kButtons[i].firstTurn, 2);
        EXPECT_LT(button->getScaleY(), 0.25f);  // folded flat
        H().wait(0.3f);
        EXPECT_FLOAT_EQ(button->getRotation(), 0);
        EXPECT_FLOAT_EQ(button->getScaleX(), 1);
        EXPECT_FLOAT_EQ(button->getScaleY(), 1);
    }
}

TEST_F(ShareTest, PressDuringTheEntrySpinEndsFullSize) {
    push();
    H().wait(0.6f);
    eng::MenuItemImage* save = share->shareButton(3);
    // A tap needs some area to hit, so the spin has to be far enough along before the press.
    ASSERT_GT(save->getScaleX(), 0.2f);
    H().takeSounds();
    tapCentreOf(save);
    EXPECT_EQ(timesPlayed(H().takeSounds(), "Button.m4a"), 1);
    // Once the wiggle is over, nothing of the spin is left to change it.
    H().wait(0.62f);
    EXPECT_FLOAT_EQ(save->getScaleX(), 1);
    EXPECT_FLOAT_EQ(save->getScaleY(), 1);
    EXPECT_FLOAT_EQ(save->getRotation(), 0);
    // No action left means that the press ended the spin as well as finishing its own wiggle.
    EXPECT_EQ(save->numberOfRunningActions(), 0u);
    // Takes the total past 2.1 s, when an untouched entry is over; a spin still alive would have
    // left the rotation at 720.
    H().wait(0.9f);
    EXPECT_FLOAT_EQ(save->getScaleX(), 1);
    EXPECT_FLOAT_EQ(save->getRotation(), 0);
    expectAt(share->shareMenu(3), kButtons[3].to);  // the menu still slides into place
}

TEST_F(ShareTest, RandomEffectsWiggleAButtonAndShakeItsProp) {
    push();
    // 0.1 s into the first random wiggle. Steps of exactly 3 s keep every later look at the same
    // point of its wiggle.
    H().wait(3.1f);
    std::vector<bool> seen(ShareScreen::kShareButtonCount, false);
    for (int period = 0; period < 8; ++period) {
        // -1 means none found yet; the check after the loop stops the test before it could be used
        // as an index.
        int wiggling = -1;
        for (int i = 0; i < ShareScreen::kShareButtonCount; ++i)
            if (share->shareButton(i)->numberOfRunningActions() > 0) {
                EXPECT_EQ(wiggling, -1) << "two buttons wiggle at once";
                wiggling = i;
            }
        ASSERT_NE(wiggling, -1) << "period " << period;
        seen[wiggling] = true;
        // Exactly the prop paired with the wiggling button may move, and the other three must be
        // still.
        for (int p = 0; p < ShareScreen::kPropCount; ++p)
            EXPECT_EQ(share->prop(p)->numberOfRunningActions() > 0, p == kButtons[wiggling].prop)
                << "button " << wiggling << " prop " << p;
        H().wait(3);
    }
    // Eight draws have to reach three different buttons; the fourth is left to chance.
    EXPECT_GE(std::count(seen.begin(), seen.end(), true), 3);
    // The shaken props end where they were.
    H().wait(0.6f);
    for (int p = 0; p < ShareScreen::kPropCount; ++p) expectAt(share->prop(p), kProps[p].to);
}

}  // namespace
