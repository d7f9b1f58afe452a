// The three choice pop-ups played as a child would: over a host that polls the
// answer flag (the bandage) or takes the call-back (polish and tattoo).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "AppGlobals.h"
#include "BandAidGlobalView.h"
#include "Harness.h"
#include "NailPolishSelection.h"
#include "NailTatooSelection.h"
#include "eng/AudioRecord.h"
#include "menus_fixture.h"

namespace {

using menus_test::ChildHost;

// One row per pop-up. Picture n counts from 1, fills the %d of the file name, stands at
// positions[n - 1] and carries the tag 1000 + n, so the list needs as many places as pictures
// says.
struct PopupKind {
    const char* name;
    const char* pictureFormat;
    int pictures;
    // True where the tap itself raises bandaidSelectionCheck and the host is told by call-back;
    // false where the flag is still 0 right after the tap and the host polls for it.
    bool answersAtTap;  // polish and tattoo
    float rotation;
    std::vector<eng::Vec2> positions;
};

// The places follow the picture numbers, not the layout: the left column runs 6, 7, 8 at heights
// 400, 500, 300, so sorting the list would make the taps hit other pictures.
const PopupKind kBandage = {"bandage", "bandage_thumb%d.png", 10, false, 0,
                            {{525, 300}, {525, 400}, {525, 500}, {525, 600}, {525, 700},
                             {250, 400}, {250, 500}, {250, 300}, {250, 700}, {250, 600}}};
const PopupKind kPolish = {"polish", "NailPolish_polishBrush%d.png", 10, true, -30,
                           {{392, 758}, {302, 608}, {482, 608}, {212, 458}, {392, 458},
                            {572, 458}, {122, 308}, {302, 308}, {482, 308}, {662, 308}}};
const PopupKind kTattoo = {"tattoo", "NailTatoo_thumb%d.png", 12, true, 0,
                           {{150, 700}, {300, 700}, {450, 700}, {600, 700}, {150, 500}, {300, 500},
                            {450, 500}, {600, 500}, {150, 300}, {300, 300}, {450, 300}, {600, 300}}};
// Pointers, because open() tells the kinds apart by the address of their row.
const PopupKind* const kAllKinds[] = {&kBandage, &kPolish, &kTattoo};

const eng::Vec2 kClose(693, 833);
// Seconds after which the pictures have their full size; the tests wait this long before they tap.
constexpr float kGrownIn = 0.25f;
constexpr int kHideFrames = 78;  // 1.3 s

// Each test opens a pop-up over a fresh host, taps by screen place, and reads the answer from the
// host's lists and from the two globals, which outlive a single test.
class PopupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(hc::Harness::instance().boot()); }

    void SetUp() override {
        // The result is dropped on purpose: this call uses up what was missing earlier, so the one
        // in TearDown counts this test alone.
        menus_test::newlyMissingAssets();
        bandaidSelectionCheck = 0;
        Bandaid_Color_Tag = 0;
    }

    void TearDown() override { EXPECT_EQ(menus_test::newlyMissingAssets(), 0) << "the pack lacks a picture"; }

    // Builds the name for picture n, so kPolish and 3 give "NailPolish_polishBrush3.png".
    static std::string pictureFile(const PopupKind& kind, int n) {
        char file[128];
        std::snprintf(file, sizeof file, kind.pictureFormat, n);
        return file;
    }

    // A host on screen with a fresh pop-up of that kind at z 700.
    ChoicePopup* open(const PopupKind& kind) {
        // Every call makes a new host and host points to the newest, so answerCount() starts again
        // from empty lists.
        host = ChildHost::create(!kind.answersAtTap);
        ChoicePopup* popup = nullptr;
        auto onHidden = schedule_selector(ChildHost::onChoiceHidden);
        // Compares addresses, so a copied row would match no kind and leave popup null for
        // addChild.
        if (&kind == &kBandage) popup = BandAidGlobalView::create();
        if (&kind == &kPolish) popup = NailPolishSelection::create(host, onHidden);
        if (&kind == &kTattoo) popup = NailTatooSelection::create(host, onHidden);
        host->addChild(popup, 700);
        menus_test::show(host);
        // Empties the sound record, so a later count holds nothing from the opening.
        harness().takeSounds();
        return popup;
    }

    // Taps the place from the table instead of asking the picture where it is, so a picture that
    // has moved makes the test fail.
    void tapPicture(const PopupKind& kind, int n) {
        const eng::Vec2 at = kind.positions[size_t(n - 1)];
        harness().tap(at.x, at.y);
    }

    // The host's view of the answer: a poll that read the flag or a call-back.
    int answerCount() const { return int(host->answers.size() + host->callbacks.size()); }

    static hc::Harness& harness() { return hc::Harness::instance(); }

    ChildHost* host = nullptr;
};

// Counts plays of the button sound only; other event kinds on the same file do not add up.
int clicksIn(const std::vector<eng::AudioEvent>& sounds) {
    int clicks = 0;
    for (const eng::AudioEvent& e : sounds)
        if (e.kind == eng::AudioEvent::EffectPlay && e.file == "Button.m4a") ++clicks;
    return clicks;
}

TEST_F(PopupTest, PicturesCarryTheirTagsAndGrowIn) {
    for (const PopupKind* kind : kAllKinds) {
        SCOPED_TRACE(kind->name);
        ChoicePopup* popup = open(*kind);
        EXPECT_EQ(Bandaid_Color_Tag, 1001) << "the build leaves the first tag as the answer";
        // Stops here on a wrong count, since the loop below indexes the pictures by number.
        ASSERT_EQ(popup->pictureCount(), size_t(kind->pictures));
        for (int n = 1; n <= kind->pictures; ++n) {
            eng::MenuItemImage* item = popup->picture(size_t(n - 1));
            EXPECT_EQ(item->getTag(), 1000 + n);
            EXPECT_EQ(item->getNormalImage()->pictureFile(), pictureFile(*kind, n));
            EXPECT_FLOAT_EQ(item->getRotation(), kind->rotation);
        }
        // The tag after the last one, 1011 for ten pictures and 1013 for twelve, must belong to no
        // node.
        EXPECT_EQ(harness().findByTag(1001 + kind->pictures), nullptr);
        EXPECT_FLOAT_EQ(popup->picture(0)->getScaleX(), 0) << "pictures start from nothing";
        harness().wait(kGrownIn);
        EXPECT_FLOAT_EQ(popup->picture(0)->getScaleX(), 1);
        EXPECT_FLOAT_EQ(popup->picture(0)->getScaleY(), 1);
    }
}

TEST_F(PopupTest, EachPictureAnswersItsOwnTagWhereItStands) {
    for (const PopupKind* kind : kAllKinds) {
        for (int n = 1; n <= kind->pictures; ++n) {
            SCOPED_TRACE(std::string(kind->name) + " picture " + std::to_string(n));
            // Each of the 32 pictures gets a pop-up of its own, so no fold from the tap before is
            // still running.
            open(*kind);
            harness().wait(kGrownIn);
            tapPicture(*kind, n);
            EXPECT_EQ(Bandaid_Color_Tag, 1000 + n);
        }
    }
}

TEST_F(PopupTest, PictureTapAnswersThroughTheProtocolAfterTheFold) {
    for (const PopupKind* kind : kAllKinds) {
        SCOPED_TRACE(kind->name);
        ChoicePopup* popup = open(*kind);
        harness().wait(kGrownIn);
        tapPicture(*kind, 3);
        EXPECT_EQ(clicksIn(harness().takeSounds()), 1) << "one click for the tap, none more for the fold";
        EXPECT_EQ(bandaidSelectionCheck, kind->answersAtTap ? 1 : 0);

        // After 76 frames the layer still shows and the host knows nothing; at 78 it is hidden,
        // and one frame later the host must have the answer.
        harness().step(kHideFrames - 2);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(answerCount(), 0);
        harness().step(2);
        EXPECT_FALSE(popup->isVisible());
        harness().step(1);
        ASSERT_EQ(answerCount(), 1);
        if (kind->answersAtTap) {
            EXPECT_TRUE(host->callbacks[0].answered);
            EXPECT_EQ(host->callbacks[0].tag, 1003);
        } else {
            EXPECT_EQ(host->answers[0], 1003);
        }
        // Another second would bring out a repeated call-back or a flag that the poll failed to
        // clear.
        harness().wait(1);
        EXPECT_EQ(answerCount(), 1) << "the answer comes once";
    }
}

TEST_F(PopupTest, ClosingWithoutAChoice) {
    for (const PopupKind* kind : kAllKinds) {
        SCOPED_TRACE(kind->name);
        ChoicePopup* popup = open(*kind);
        harness().wait(kGrownIn);
        harness().tap(kClose.x, kClose.y);
        EXPECT_EQ(bandaidSelectionCheck, 0);
        // A little more than the 1.3 s of the fold, so the host has had frames in which to get its
        // answer.
        harness().wait(1.4f);
        EXPECT_FALSE(popup->isVisible());
        ASSERT_EQ(answerCount(), 1);
        if (kind->answersAtTap) {
            EXPECT_FALSE(host->callbacks[0].answered) << "the host only gets its touches back";
        } else {
            EXPECT_EQ(host->answers[0], 1001) << "the first colour";
        }
    }
}

TEST_F(PopupTest, SecondTapDuringTheFoldWinsAndTheLayerHidesOnce) {
    for (const PopupKind* kind : kAllKinds) {
        SCOPED_TRACE(kind->name);
        ChoicePopup* popup = open(*kind);
        harness().wait(kGrownIn);
        tapPicture(*kind, 2);
        // 0.3 s is 18 frames, which the step below takes off the 78.
        harness().wait(0.3f);
        tapPicture(*kind, 5);
        EXPECT_EQ(Bandaid_Color_Tag, 1005);
        // 1.3 s after the first fold, not after the second.
        harness().step(kHideFrames - 2 - 18 - 2);
        // 18 frames and 56 more make 74, not counting what the taps take, so the layer must still
        // show.
        EXPECT_TRUE(popup->isVisible());
        // Passes frame 78. A hide timed from the second tap would come about 18 frames later and
        // fail the next check.
        harness().step(4);
        EXPECT_FALSE(popup->isVisible());
        // Longer than a whole fold, so a second hide started by the second tap would show up as a
        // second answer.
        harness().wait(1.5f);
        ASSERT_EQ(answerCount(), 1);
        EXPECT_EQ(kind->answersAtTap ? host->callbacks[0].tag : host->answers[0], 1005);
    }
}

TEST_F(PopupTest, HostGetsNoTouchWhileThePopupIsShown) {
    for (const PopupKind* kind : kAllKinds) {
        SCOPED_TRACE(kind->name);
        ChoicePopup* popup = open(*kind);
        harness().wait(kGrownIn);
        // Near two opposite corners, then the middle, then a drag across: none of it may reach the
        // host.
        harness().tap(5, 5);
        harness().tap(763, 1019);
        harness().tap(384, 512);
        harness().drag(40, 40, 700, 900, 0.3f);
        EXPECT_EQ(host->touchesSeen, 0);
        EXPECT_TRUE(popup->isVisible()) << "the background and the board do nothing";

        harness().tap(kClose.x, kClose.y);
        harness().wait(1.4f);
        ASSERT_FALSE(popup->isVisible());
        // Drops the sounds of closing, so the click count below belongs to the next tap alone.
        harness().takeSounds();
        tapPicture(*kind, 1);
        EXPECT_EQ(host->touchesSeen, 1) << "a hidden pop-up lets the host have its touches";
        EXPECT_EQ(clicksIn(harness().takeSounds()), 0) << "its pictures take no taps";
    }
}

TEST_F(PopupTest, AnswerLeftByAPopupQuitWithinItsFoldIsNotTakenByTheNextHost) {
    open(kPolish);
    harness().wait(kGrownIn);
    tapPicture(kPolish, 4);
    ASSERT_EQ(bandaidSelectionCheck, 1);
    harness().back();  // leaves within the fold: the host never reads the answer
    harness().step(1);
    ASSERT_TRUE(menus_test::isRunningClass("HelloWorld"));
    // The premise of the test: the flag is still raised when the bandage pop-up opens.
    ASSERT_EQ(bandaidSelectionCheck, 1);

    open(kBandage);
    harness().wait(kGrownIn);
    // This host polls the flag, so a leftover 1 would have given it an answer before any picture
    // was tapped.
    EXPECT_TRUE(host->answers.empty()) << "a stale answer was taken";
    tapPicture(kBandage, 3);
    harness().wait(1.4f);
    ASSERT_EQ(host->answers.size(), 1u);
    EXPECT_EQ(host->answers[0], 1003);
}

TEST_F(PopupTest, BackKeyLeadsToTheTitleFromPolishAndTattooOnly) {
    for (const PopupKind* kind : {&kPolish, &kTattoo}) {
        SCOPED_TRACE(kind->name);
        open(*kind);
        harness().back();
        harness().step(1);
        EXPECT_TRUE(menus_test::isRunningClass("HelloWorld")) << harness().runningSceneClass();
    }
    ChoicePopup* bandage = open(kBandage);
    // Keeps the scene itself, not its class name, since a rebuilt scene of the same class would
    // also be wrong.
    eng::Scene* scene = harness().runningScene();
    harness().back();
    harness().step(1);
    EXPECT_EQ(harness().runningScene(), scene);
    EXPECT_TRUE(bandage->isVisible());
}

}  // namespace
