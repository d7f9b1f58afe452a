// The patient choice played as a child would: the cards flip in, a card tap
// brings its patient onto the stage, a tap on the patient starts the first
// level, and the back button and the Back key return to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "AppGlobals.h"
#include "ChooseCharacterScreen.h"
#include "Harness.h"
#include "eng/AssetPaths.h"
#include "eng/AudioRecord.h"
#include "eng/Director.h"
#include "eng/Platform.h"
#include "eng/TransitionScene.h"

namespace {

hc::Harness& H() { return hc::Harness::instance(); }

// Inside each card's box once it has flipped in, and outside the others and the shelf.
const eng::Vec2 kCardTap[5] = {{}, {650, 240}, {626, 379}, {641, 818}, {648, 616}};
const eng::Vec2 kPatientFace(323, 600);
const eng::Vec2 kPatientBody(323, 350);
const eng::Vec2 kShelf(150, 150);

int timesPlayed(const std::vector<eng::AudioEvent>& sounds, const std::string& file) {
    return int(std::count_if(sounds.begin(), sounds.end(), [&](const eng::AudioEvent& e) {
        return e.kind == eng::AudioEvent::EffectPlay && e.file == file;
    }));
}

void tap(eng::Vec2 at) { H().tap(at.x, at.y); }

void expectAt(const eng::Node* node, eng::Vec2 at) {
    EXPECT_NEAR(node->getPositionX(), at.x, 1e-3);
    EXPECT_NEAR(node->getPositionY(), at.y, 1e-3);
}

class ChooserTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(H().boot()); }

    void SetUp() override {
        Character_Selection = 1;
        eng::resetMissingAssets();
        eng::clearOpenedURLs();
        H().takeSounds();
        eng::Director::getInstance()->replaceScene(ChooseCharacterScreen::scene());
        H().step(1);
        screen = dynamic_cast<ChooseCharacterScreen*>(H().runningScene()->getChildren().front());
        ASSERT_NE(screen, nullptr);
    }

    void TearDown() override { Character_Selection = 1; }

    // Waits until every card has flipped in.
    void cardsIn() { H().wait(3.2f); }

    // Taps a card and waits until its patient stands on the stage and may be tapped.
    void choose(int card) {
        tap(kCardTap[card]);
        H().wait(2.2f);
    }

    // A tap the scene ignores: not a sound, and the game does not start.
    void expectIgnored(eng::Vec2 at) {
        H().takeSounds();
        tap(at);
        EXPECT_TRUE(H().takeSounds().empty());
        H().wait(1.5f);
        EXPECT_EQ(H().runningSceneClass(), "ChooseCharacterScreen");
    }

    // The back button pops in and out; tap it while it shows.
    void tapBackButton() {
        for (int i = 0; i < 300 && screen->backButton()->getScaleX() < 0.9f; ++i) H().step(1);
        tap({100, 868});
    }

    ChooseCharacterScreen* screen = nullptr;
};

TEST_F(ChooserTest, BuildShowsTheStageAndAsksForTheAdvert) {
    EXPECT_EQ(eng::missingAssetCount(), 0)
        << "first missing: " << (eng::missingAssets().empty() ? "" : eng::missingAssets()[0]);
    std::vector<eng::AudioEvent> sounds = H().takeSounds();
    EXPECT_EQ(timesPlayed(sounds, "flip flap.m4a"), 1);
    EXPECT_EQ(timesPlayed(sounds, "choose your patient.mp3"), 0);
    H().wait(0.45f);
    EXPECT_EQ(timesPlayed(H().takeSounds(), "choose your patient.mp3"), 0);
    H().wait(0.1f);
    EXPECT_EQ(timesPlayed(H().takeSounds(), "choose your patient.mp3"), 1);

    // The ad-unit setting goes to the URL opener unchanged, on every build.
    ASSERT_EQ(eng::openedURLs().size(), 1u);
    EXPECT_TRUE(std::regex_match(eng::openedURLs()[0], std::regex(".+[0-9]{16}/[0-9]{10}"))) << eng::openedURLs()[0];
    eng::Director::getInstance()->replaceScene(ChooseCharacterScreen::scene());
    H().step(1);
    EXPECT_EQ(eng::openedURLs().size(), 2u);

    // The starting patient waits off stage, built from the last choice.
    screen = dynamic_cast<ChooseCharacterScreen*>(H().runningScene()->getChildren().front());
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->characterLayer->getPositionX(), -1200);
    EXPECT_EQ(screen->part(PatientPart::Face)->pictureFile(), "Level_char1_face.png");
    EXPECT_EQ(screen->currentCard(), 0);
    EXPECT_TRUE(screen->isFirstShowing());
    EXPECT_FALSE(screen->isPatientTouchable());
}

TEST_F(ChooserTest, CardsFlipInOneAfterAnother) {
    struct Card {
        int number;
        float entryDelay;
        float firstTurn;
        eng::Vec2 rest;
    };
    const Card cards[] = {
        {1, 2.5f, 10, {718, 249}},
        {2, 2.0f, -10, {558, 463}},
        {3, 1.0f, -10, {641, 818}},
        {4, 1.5f, 10, {716, 711}},
    };
    struct Sample {
        float scaleX, scaleY, rotation, y;
    };
    std::vector<std::vector<Sample>> samples(5);
    const int frames = int(3.3f / hc::Harness::kFrame);
    for (int f = 0; f < frames; ++f) {
        for (const Card& card : cards) {
            eng::Sprite* sprite = screen->card(card.number);
            samples[card.number].push_back(
                {sprite->getScaleX(), sprite->getScaleY(), sprite->getRotation(), sprite->getPositionY()});
        }
        H().step(1);
    }

    for (const Card& card : cards) {
        SCOPED_TRACE("card " + std::to_string(card.number));
        const std::vector<Sample>& s = samples[card.number];
        // Frame index f holds the state after f + 1 frames of the scene.
        const int firstSeen =
            int(std::find_if(s.begin(), s.end(), [](const Sample& x) { return x.scaleX > 0; }) - s.begin()) + 1;
        // The scene's clock starts a frame or two after the build.
        EXPECT_NEAR(firstSeen * hc::Harness::kFrame, card.entryDelay, 4 * hc::Harness::kFrame);

        float towardFirst = 0, towardSecond = 0, flattest = 1, highest = -1e9f;
        for (const Sample& x : s) {
            towardFirst = std::max(towardFirst, x.rotation * (card.firstTurn > 0 ? 1 : -1));
            towardSecond = std::max(towardSecond, -x.rotation * (card.firstTurn > 0 ? 1 : -1));
            if (x.scaleX > 0.99f) flattest = std::min(flattest, x.scaleY);
            highest = std::max(highest, x.y);
        }
        EXPECT_NEAR(towardFirst, 10, 2);   // tilts to its first turn
        EXPECT_NEAR(towardSecond, 10, 2);  // then the other way
        EXPECT_NEAR(flattest, 0.05f, 0.02f);
        EXPECT_GT(highest, card.rest.y + 5);  // the little hops

        eng::Sprite* sprite = screen->card(card.number);
        EXPECT_FLOAT_EQ(sprite->getScaleX(), 1);
        EXPECT_FLOAT_EQ(sprite->getScaleY(), 1);
        EXPECT_FLOAT_EQ(sprite->getRotation(), 0);
        EXPECT_NEAR(sprite->getPositionX(), card.rest.x, 1e-3);
        EXPECT_NEAR(sprite->getPositionY(), card.rest.y, 1e-3);
    }
}

TEST_F(ChooserTest, CardTapBringsItsPatientOnStage) {
    cardsIn();
    H().takeSounds();
    tap(kCardTap[2]);
    EXPECT_EQ(timesPlayed(H().takeSounds(), "Button.m4a"), 1);
    EXPECT_EQ(Character_Selection, 2);
    EXPECT_EQ(screen->currentCard(), 2);
    EXPECT_TRUE(screen->cardParticles()->isActive());
    EXPECT_NEAR(screen->cardParticles()->getPositionX(), 558 + 100, 1e-3);
    EXPECT_NEAR(screen->cardParticles()->getPositionY(), 463 - 100, 1e-3);
    EXPECT_GT(screen->card(2)->numberOfRunningActions(), 0u);

    // For a second the stage stays empty; then patient 2 is built off stage
    // and hops in, moving and hopping at once.
    eng::Layer* firstLayer = screen->characterLayer;
    int frames = 2;  // the tap's
    auto stepTo = [&](float seconds) {
        for (; frames < int(seconds / hc::Harness::kFrame + 0.5f); ++frames) H().step(1);
    };
    stepTo(0.95f);
    EXPECT_EQ(screen->characterLayer, firstLayer);
    EXPECT_FALSE(screen->isPatientTouchable());
    float highestWhileMoving = 0;
    for (; frames < 120; ++frames) {
        H().step(1);
        const eng::Vec2 p = screen->characterLayer->getPosition();
        if (p.x > -1100 && p.x < -100) highestWhileMoving = std::max(highestWhileMoving, p.y);
    }
    EXPECT_NE(screen->characterLayer, firstLayer);
    EXPECT_EQ(screen->part(PatientPart::Face)->pictureFile(), "Level_char2_face.png");
    EXPECT_GT(highestWhileMoving, 15);

    // At +2 s the patient stands on the stage and may be tapped.
    stepTo(2.0f + 2 * hc::Harness::kFrame);
    expectAt(screen->characterLayer, {0, 0});
    expectAt(screen->faceTouchArea(), {323, 468});
    expectAt(screen->bodyTouchArea(), {323, 492});
    EXPECT_TRUE(screen->isPatientTouchable());
}

TEST_F(ChooserTest, SecondTapOnTheSameCardOnlyClicks) {
    cardsIn();
    choose(4);
    eng::Layer* onStage = screen->characterLayer;
    H().takeSounds();
    tap(kCardTap[4]);
    std::vector<eng::AudioEvent> sounds = H().takeSounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(timesPlayed(sounds, "Button.m4a"), 1);
    EXPECT_EQ(screen->card(4)->numberOfRunningActions(), 0u);

    // The patient neither leaves nor is built again.
    H().wait(2.5f);
    EXPECT_EQ(screen->characterLayer, onStage);
    expectAt(screen->characterLayer, {0, 0});
}

TEST_F(ChooserTest, NewCardSendsThePatientOffAndBringsTheNextOne) {
    cardsIn();
    choose(1);
    tap(kCardTap[2]);
    H().wait(0.5f);
    EXPECT_GT(screen->characterLayer->getPositionX(), 500);  // hopping off to the right
    EXPECT_EQ(screen->part(PatientPart::Face)->pictureFile(), "Level_char1_face.png");
    H().wait(1.6f);
    EXPECT_EQ(screen->part(PatientPart::Face)->pictureFile(), "Level_char2_face.png");
    expectAt(screen->characterLayer, {0, 0});
    expectAt(screen->faceTouchArea(), {323, 468});
    EXPECT_EQ(Character_Selection, 2);
}

TEST_F(ChooserTest, PatientIgnoresTapsUntilTouchable) {
    cardsIn();
    // Before any card the patient is off stage.
    H().takeSounds();
    tap(kPatientFace);
    tap(kPatientBody);
    EXPECT_TRUE(H().takeSounds().empty());

    // Arriving, under the finger, but not yet touchable.
    tap(kCardTap[1]);
    H().wait(1.85f);
    const eng::Vec2 onFace(screen->faceTouchArea()->getPositionX(), 600);
    ASSERT_TRUE(screen->faceTouchArea()->boundingBox().containsPoint(onFace));
    ASSERT_FALSE(screen->isPatientTouchable());
    expectIgnored(onFace);
}

TEST_F(ChooserTest, PatientTapSaysHelloSmilesAndStartsTheFirstLevel) {
    struct Case {
        int card;
        eng::Vec2 where;
        const char* voice;
    };
    const Case cases[] = {
        {3, kPatientFace, "when selected- character 3 .m4a"},
        {4, kPatientBody, "when selected- character 4.m4a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("card " + std::to_string(c.card));
        SetUp();
        cardsIn();
        choose(c.card);
        H().takeSounds();
        tap(c.where);
        EXPECT_EQ(timesPlayed(H().takeSounds(), c.voice), 1);
        EXPECT_TRUE(screen->burstParticles()->isActive());
        H().wait(0.1f);
        EXPECT_NEAR(screen->part(PatientPart::Face)->getScaleY(), 1.05f, 1e-3);  // the smile
        EXPECT_GT(screen->characterLayer->getPositionY(), 0);                    // a happy hop

        // Touches are off now: another card changes nothing.
        tap(kCardTap[1]);
        EXPECT_EQ(Character_Selection, c.card);

        H().wait(0.75f);
        EXPECT_EQ(H().runningSceneClass(), "ChooseCharacterScreen");
        H().wait(0.15f);
        auto* turn = dynamic_cast<eng::TransitionScene*>(H().runningScene());
        ASSERT_NE(turn, nullptr);
        EXPECT_FLOAT_EQ(turn->getDuration(), 0.2f);
        H().wait(0.25f);
        EXPECT_EQ(H().runningSceneClass(), "BackHandView");
        EXPECT_EQ(Character_Selection, c.card);
    }
}

// Card 1 stands partly over the invisible shelf button; a tap anywhere the
// child sees a card chooses it: its middle and the face drawn on it.
TEST_F(ChooserTest, ATapAnywhereOnACardChoosesIt) {
    const eng::Color3B skin[5] = {{}, {248, 214, 190}, {236, 188, 150}, {253, 224, 204}, {198, 140, 100}};
    struct Case {
        int card;
        float heightShare;  // of the card's box, from its bottom
        bool onFace;
    };
    const Case cases[] = {
        {1, 0.5f, false}, {1, 0.58f, true}, {2, 0.5f, false}, {2, 0.58f, true},
        {3, 0.5f, false}, {3, 0.58f, true}, {4, 0.5f, false}, {4, 0.58f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("card " + std::to_string(c.card) + (c.onFace ? " face" : " middle"));
        SetUp();
        cardsIn();
        const eng::Rect box = screen->card(c.card)->boundingBox();
        const eng::Vec2 at(box.midX(), box.minY() + c.heightShare * box.size.height);
        if (c.onFace) {
            const eng::Color4B seen = H().pixelAt(at.x, at.y);
            const eng::Color3B want = skin[c.card];
            EXPECT_LE(std::abs(seen.r - want.r) + std::abs(seen.g - want.g) + std::abs(seen.b - want.b), 24)
                << "the face is drawn there: " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
        }
        H().takeSounds();
        tap(at);
        EXPECT_EQ(timesPlayed(H().takeSounds(), "Button.m4a"), 1);
        EXPECT_EQ(screen->currentCard(), c.card);
        EXPECT_EQ(Character_Selection, c.card);
    }
}

TEST_F(ChooserTest, ShelfTapsBesideTheCardsDoNothing) {
    cardsIn();
    H().takeSounds();
    tap(kShelf);
    tap({745, 150});  // right of card 1, still on the shelf
    EXPECT_TRUE(H().takeSounds().empty());
    EXPECT_EQ(screen->currentCard(), 0);

    // The shelf stands in front of the patient's legs: a tap there stays on the shelf.
    choose(2);
    const eng::Vec2 legs(323, 200);
    ASSERT_TRUE(screen->bodyTouchArea()->boundingBox().containsPoint(legs));
    ASSERT_TRUE(screen->isPatientTouchable());
    expectIgnored(legs);
}

TEST_F(ChooserTest, RandomEffectsFlipACardAndShakeItsProp) {
    // Card n goes with the prop of the same row: glass, brush, tweezers, injection.
    const int propOfCard[5] = {-1, 3, 0, 1, 2};
    std::vector<bool> seen(5, false);
    cardsIn();
    H().wait(0.9f);  // just past 4 s
    for (int period = 0; period < 12; ++period) {
        int flipping = 0;
        for (int n = 1; n <= 4; ++n)
            if (screen->card(n)->numberOfRunningActions() > 0) {
                EXPECT_EQ(flipping, 0) << "two cards flip at once";
                flipping = n;
            }
        ASSERT_NE(flipping, 0) << "period " << period;
        seen[flipping] = true;
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(screen->prop(p)->numberOfRunningActions() > 0, p == propOfCard[flipping])
                << "card " << flipping << " prop " << p;
        H().wait(4);
    }
    EXPECT_GE(std::count(seen.begin(), seen.end(), true), 3);
}

TEST_F(ChooserTest, BackButtonTurnsThePageToTheTitle) {
    H().takeSounds();
    tapBackButton();
    EXPECT_EQ(timesPlayed(H().takeSounds(), "Button.m4a"), 1);
    H().wait(0.25f);
    EXPECT_EQ(H().runningSceneClass(), "ChooseCharacterScreen");
    H().wait(0.1f);
    auto* turn = dynamic_cast<eng::TransitionScene*>(H().runningScene());
    ASSERT_NE(turn, nullptr);
    EXPECT_FLOAT_EQ(turn->getDuration(), 0.3f);
    H().wait(0.35f);
    EXPECT_EQ(H().runningSceneClass(), "HelloWorld");
}

// The scene keeps running through the 0.3 s wait and the 0.3 s page turn, so
// each press below comes while a call is still pending for that time.
TEST_F(ChooserTest, NothingPendingFiresAfterTheBackButton) {
    // Before the greeting at 0.5 s: it never plays.
    tapBackButton();
    H().takeSounds();
    H().wait(1.0f);
    EXPECT_EQ(timesPlayed(H().takeSounds(), "choose your patient.mp3"), 0);
    EXPECT_EQ(H().runningSceneClass(), "HelloWorld");

    // 0.6 s after a patient tap, whose level starts at 1 s: the first press wins.
    SetUp();
    cardsIn();
    choose(2);
    tap(kPatientFace);
    H().wait(0.6f);
    ASSERT_GT(screen->backButton()->getScaleX(), 0.9f);
    tapBackButton();
    H().wait(1.0f);
    EXPECT_EQ(H().runningSceneClass(), "BackHandView");
    EXPECT_EQ(Character_Selection, 2);

    // Just before the random effect at 4 s: no card flips.
    SetUp();
    H().wait(3.75f);
    ASSERT_GT(screen->backButton()->getScaleX(), 0.9f);
    tapBackButton();
    eng::Ref<ChooseCharacterScreen> leaving(screen);
    for (int f = 0; f < 36 && leaving->isRunning(); ++f) {
        H().step(1);
        for (int n = 1; n <= 4; ++n) ASSERT_EQ(screen->card(n)->numberOfRunningActions(), 0u) << "card " << n;
    }
}

TEST_F(ChooserTest, BackKeyGoesToTheTitleAtOnce) {
    cardsIn();
    choose(3);
    H().back();
    H().step(1);
    EXPECT_EQ(H().runningSceneClass(), "HelloWorld");
    EXPECT_EQ(Character_Selection, 3);
}

}  // namespace
