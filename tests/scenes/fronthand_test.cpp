// The palm level played as a child would: the tray flies in, the tools treat
// the targets, the germ tap zooms onto the fingertip, the drill kills the
// germs, the X-ray scanner finds the bone and the bone tap finishes the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AppGlobals.h"
#include "FrontHandView.h"
#include "Harness.h"
#include "eng/AssetPaths.h"
#include "eng/AudioRecord.h"
#include "eng/Director.h"
#include "eng/Image.h"
#include "eng/Random.h"

namespace {

// Every test goes through this one harness, so the running scene and the queue of recorded sounds
// outlive a test. That is why the fixture builds a fresh scene and empties the queue before a test
// body runs.
hc::Harness& H() { return hc::Harness::instance(); }

constexpr float kParked = FrontHandView::kParked;
const eng::Color3B kBoneWhite(236, 245, 255);  // the X-ray picture's bones

// Only start events with exactly this file name count, so a stop of the same sound adds nothing.
// The list comes from takeSounds(), which also empties the queue: a count covers the time since
// the last call, not the whole test.
int timesPlayed(const std::vector<eng::AudioEvent>& sounds, const std::string& file) {
    return int(std::count_if(sounds.begin(), sounds.end(), [&](const eng::AudioEvent& e) {
        return e.kind == eng::AudioEvent::EffectPlay && e.file == file;
    }));
}

// One coordinate below -1000 is enough. Two other resting places are not parked in this sense: the
// tray buttons that wait at y -500, and the shadows of removed thorns, which go to an x above
// 100000. Tests check those by position.
bool isParked(const eng::Node* node) { return node->getPositionX() < -1000 || node->getPositionY() < -1000; }

void expectAt(const eng::Node* node, float x, float y) {
    EXPECT_NEAR(node->getPositionX(), x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), y, 0.01f);
}

// Which candidate a node stands on; -1 for none.
template <size_t N>
int candidateOf(const eng::Node* node, const eng::Vec2 (&candidates)[N]) {
    for (size_t k = 0; k < N; ++k)
        if (node->getPosition().distance(candidates[k]) < 0.01f) return int(k);
    // The callers put this result in a set, so a target that stands on no candidate adds -1 and
    // fails their checks, for instance the one that the smallest member is at least 1.
    return -1;
}

// Each test starts on a newly built palm level with seed 7, and the helpers play whole treatments
// through touches. An ASSERT inside a helper leaves only that helper, and the test goes on after
// it, so a failed grab can bring further failures behind it. The first one reported is the one to
// read.
class FrontHandTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(H().boot()); }

    void SetUp() override {
        Character_Selection = 1;
        // The count is cleared before start(), so pictures and sounds asked for while the level is
        // being built are held against this test too, and misses from an earlier test are not.
        eng::resetMissingAssets();
        start(7);
    }

    void TearDown() override {
        // A missing asset fails the test even when all its own expectations held. The condition
        // guards the index, since the list is empty when nothing was missed.
        EXPECT_EQ(eng::missingAssetCount(), 0)
            << "first missing: " << (eng::missingAssets().empty() ? "" : eng::missingAssets()[0]);
    }

    // The order matters: the seed is set before the scene is created, so the layout drawn during
    // the build depends on it, and the steps let the director switch scenes before the view is
    // looked up. Calling this again replaces view, so positions read from the earlier one no
    // longer apply. The sounds of entering the level are thrown away at the end.
    void start(uint32_t seed) {
        eng::seedRandom(seed);
        eng::Director::getInstance()->replaceScene(FrontHandView::scene());
        H().step(2);
        view = dynamic_cast<FrontHandView*>(H().runningScene()->getChildren().front());
        ASSERT_NE(view, nullptr);
        H().takeSounds();
    }

    // The tray has landed.
    void trayIn() { H().wait(1.2f); }

    // Each touch event is followed by one frame, so the view has handled it and moved its nodes
    // before the test reads them.
    static void down(eng::Vec2 p) { H().down(p.x, p.y); H().step(1); }
    static void move(eng::Vec2 p) { H().move(p.x, p.y); H().step(1); }
    static void up(eng::Vec2 p) { H().up(p.x, p.y); H().step(1); }

    // Small back-and-forth moves around p, as a rubbing finger makes.
    static void rub(eng::Vec2 p, int moves) {
        // The x alternates between p.x and p.x + 1, so the finger stays on its target while the
        // number of moves adds up: three moves go to p.x, p.x + 1 and p.x. The treatments count
        // moves, not distance.
        for (int i = 0; i < moves; ++i) move({p.x + float(i % 2), p.y});
    }

    // Takes the tweezers, grabs thorn i, pulls it out and drops it on the dish.
    void pullThorn(int i) {
        const eng::Vec2 button(104, 80);
        down(button);
        const eng::Vec2 lower = view->thornLowerBases[i]->getPosition();
        ASSERT_EQ(view->currentTool, FrontHandView::TweezersSearching);
        // The tweezers grab while the finger is 4 to the right of the thorn's lower base and 244
        // below it. The finger never touches the thorn itself.
        move({lower.x + 4, lower.y - 244});
        ASSERT_EQ(view->heldThornIndex, i);
        // The grab survives lifting the finger. Pulling needs a second press, made 40 above
        // pullStart, which turns the tool into TweezersHolding.
        up(view->forkTool->getPosition());
        const eng::Vec2 grip = view->pullStart;
        down({grip.x, grip.y + 40});
        ASSERT_EQ(view->currentTool, FrontHandView::TweezersHolding);
        // Thorns 0 to 2 come out upwards, 3 and 4 to the right. The distance of 65 counts from
        // pullStart, and it lies in the band that frees a thorn; a single jump of 85 would not.
        if (i < 3)
            move({grip.x, grip.y + 65});
        else
            move({grip.x + 65, grip.y});
        ASSERT_EQ(view->thornPhase, 2);
        move({629, 316});
        up({629, 316});
        // The fork button needs this time to get back to its slot; without it the next call would
        // press an empty place.
        H().wait(0.3f);
    }

    // One move onto the swelling is enough to treat it. The finger then lifts and the wait lets
    // the ice return to the tray, because the next round presses the same slot again.
    void coolSwellings() {
        for (int i = 0; i < FrontHandView::kSwellings; ++i) {
            down({235, 63});
            move(view->swellings[i]->getPosition());
            up(view->swellings[i]->getPosition());
            H().wait(0.3f);
        }
    }

    void sprayScrapes() {
        for (int i = 0; i < FrontHandView::kScrapes; ++i) {
            down({660, 106});
            const eng::Vec2 p = view->scrapes[i]->getPosition();
            // The finger works 130 to the left of the scrape and 110 below it. Twenty-six moves
            // are the exact number needed: after 25 the scrape is still untreated.
            rub({p.x - 130, p.y - 110}, 26);
            up({p.x - 130, p.y - 110});
            H().wait(0.3f);
        }
    }

    // Takes the syringe onto dot k and pushes the plunger up to the end.
    void injectDot(int k) {
        down({378, 126});
        const eng::Vec2 dot = view->redDots[k]->getPosition();
        // With the finger 90 above the dot the syringe body settles 110 above it and the plunger
        // becomes ready. It stays there when the finger lifts, so the plunger can be pushed with a
        // separate touch.
        move({dot.x, dot.y + 90});
        ASSERT_EQ(view->plungerReady, 1);
        up({dot.x, dot.y + 90});
        const eng::Vec2 push = view->plungerTouchArea->getPosition();
        down(push);
        ASSERT_EQ(view->currentTool, FrontHandView::PlungerTool);
        // Each move is 2 higher than the last, up to 120 above the start. The loop ends as soon as
        // the dot is done, and the limit of 60 keeps a dot that never finishes from hanging the
        // test. The helper does not check the result; the calling test has to.
        for (int step = 1; step <= 60 && !view->redDotDone[k]; ++step) move({push.x, push.y + 2.0f * float(step)});
        up(push);
        H().wait(0.4f);
    }

    void cleanBlood() {
        H().wait(4.5f);  // the drop has grown
        down({525, 68});
        // A hundred rubs leave the drop in place and the next one cleans it, hence 101.
        rub(view->bloodDrop->getPosition(), 101);
        up(view->bloodDrop->getPosition());
        H().wait(0.3f);
    }

    void zoomOntoFingertip() {
        // The germ's own position serves as the tap point because the hand layer is not yet scaled
        // or shifted. After the zoom the two no longer agree, and the drill helper has to convert.
        H().tap(view->germs[1]->getPositionX(), view->germs[1]->getPositionY());
        // The zoom takes about 1.5 s, and touch is back on by 2.1 s. A shorter wait would lose the
        // next press.
        H().wait(2.1f);
    }

    // With the drill in hand: drills every germ in turn until it dies.
    void drillUntilAllDead() {
        // Germs that are already dead are skipped, so a test may kill some by itself first. The
        // limit of 40 moves leaves room above the 26 a germ takes.
        for (int g = 0; g < FrontHandView::kGerms; ++g) {
            const eng::Vec2 germ = view->germs[g]->getPosition();
            // The offset of 140 is taken in the hand layer's coordinates and converted afterwards.
            // With the layer at scale 1.5 the finger is therefore 210 below the germ on screen,
            // not 140.
            const eng::Vec2 finger = view->handLayer->convertToWorldSpace({germ.x, germ.y - 140});
            for (int i = 0; i < 40 && !view->germDone[g]; ++i) move({finger.x + float(i % 2), finger.y});
        }
    }

    void drillGerms() {
        down({219, 117});
        ASSERT_EQ(view->currentTool, FrontHandView::DrillTool);
        drillUntilAllDead();
        // Lifting the finger is part of the job: the hand zooms back only after the release.
        up({219, 117});
    }

    // After the zoom and the drill: the X-ray taken and the scanner held.
    void holdScanner() {
        // The steps depend on each other. The germ tap brings in the drill, the last dead germ
        // enables the X-ray, and the 0.6 s lets the hand return to normal size before the X-ray
        // button is tapped. The scanner can be picked up only after the picture has been taken.
        zoomOntoFingertip();
        drillGerms();
        H().wait(0.6f);
        H().tap(517, 100);
        H().wait(1.1f);
        down({389, 760});
        ASSERT_EQ(view->currentTool, FrontHandView::ScannerTool);
    }

    eng::Vec2 boneSpot() const { return view->boneTouchArea->getPosition(); }

    // Found anew by each start() and belonging to the running scene, not to the fixture. Tests
    // that leave the level copy what they need from it beforehand.
    FrontHandView* view = nullptr;
};

TEST_F(FrontHandTest, BuildPlacesTrayFrameAndHiddenParts) {
    EXPECT_EQ(H().runningSceneClass(), "FrontHandView");
    EXPECT_EQ(view->currentTool, 0);
    EXPECT_EQ(view->thornPhase, 1);
    EXPECT_EQ(view->heldThornIndex, -1);
    // These two are fatal because the value is used as an index into nailParts further down.
    ASSERT_GE(view->injuredFinger, 0);
    ASSERT_LT(view->injuredFinger, 5);

    // The frame.
    EXPECT_EQ(H().findByTag(9999), view->settingsOverlay);
    EXPECT_EQ(H().findByTag(8888), view->previousMenu);
    EXPECT_EQ(H().findByTag(7777), view->nextMenu);
    EXPECT_TRUE(isParked(H().findByTag(77775)));
    EXPECT_TRUE(isParked(H().findByTag(57575)));

    // The tray flies in and lands on its slots.
    struct Slot {
        eng::Sprite* button;
        float x, y;
    };
    trayIn();
    // The first five buttons are the tray for the first half of the level. The drill and the X-ray
    // wait at y -500 until the germ tap swaps them in.
    for (const Slot& slot : {Slot{view->forkButton, 104, 45}, Slot{view->iceButton, 235, 63},
                             Slot{view->injectionButton, 378, 126}, Slot{view->cottonButton, 525, 68},
                             Slot{view->sprayButton, 660, 106}, Slot{view->drillButton, 219, -500},
                             Slot{view->xrayButton, 517, -500}})
        expectAt(slot.button, slot.x, slot.y);

    // Hints are rolled up, tools and markers wait off screen, the bone is hidden.
    for (eng::Sprite* hint : view->hints) EXPECT_EQ(hint->getScaleY(), 0);
    for (eng::Sprite* node : {view->forkTool, view->iceTool, view->cottonTool, view->sprayTool, view->syringeBody,
                              view->drillTool, view->boneHand, view->thornMarkers[0], view->redDotMarkers[0]})
        EXPECT_TRUE(isParked(node));
    EXPECT_FALSE(view->bone->isVisible());
    const eng::Vec2 boneSpots[4] = {{288, 389}, {316, 615}, {416, 639}, {507, 609}};
    // Bone numbers run from 1 to 4 while the table of spots starts at 0, so bone 1 belongs at
    // (288, 389). The fatal checks keep the index inside the table.
    ASSERT_GE(view->boneNumber, 1);
    ASSERT_LE(view->boneNumber, 4);
    EXPECT_EQ(view->bone->pictureFile(), "Fronthand_Bone" + std::to_string(view->boneNumber) + ".png");
    EXPECT_EQ(boneSpot(), boneSpots[view->boneNumber - 1]);
    // With this blend the result is what was there times (1 - brush alpha). An opaque brush pixel
    // leaves 0 and a transparent one leaves the picture unchanged, so drawing the brush erases a
    // window instead of painting one.
    EXPECT_EQ(view->scannerBrush->getBlendFunc(),
              (eng::BlendFunc{eng::BlendFactor::Zero, eng::BlendFactor::OneMinusSrcAlpha}));

    // Only the injured finger's nail is on the hand.
    for (int f = 0; f < FrontHandView::kFingers; ++f)
        for (eng::Sprite* part : view->nailParts[f]) EXPECT_EQ(isParked(part), f != view->injuredFinger) << f;
    EXPECT_EQ(view->fingertipPoint, view->nailParts[view->injuredFinger][0]->getPosition());
}

// Whatever the draw, targets take different candidates and never candidate 0.
TEST_F(FrontHandTest, RandomLayoutsNeverUseCandidateZero) {
    for (uint32_t seed : {1u, 2u, 3u, 11u, 42u, 99u, 1234u, 777u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        start(seed);
        std::set<int> thorns, swellings, dots, scrapes;
        for (eng::Sprite* shadow : view->thornShadows) thorns.insert(candidateOf(shadow, view->thornCandidates));
        for (eng::Sprite* s : view->swellings) swellings.insert(candidateOf(s, view->swellingCandidates));
        for (eng::Sprite* d : view->redDots) dots.insert(candidateOf(d, view->redDotCandidates));
        for (eng::Sprite* s : view->scrapes) scrapes.insert(candidateOf(s, view->scrapeCandidates));
        // A set drops duplicates, so five members mean that five thorns stand on five different
        // candidates. Sets are sorted as well, which makes begin() the lowest candidate used and
        // rbegin() the highest.
        EXPECT_EQ(thorns.size(), 5u);
        EXPECT_EQ(swellings.size(), 2u);
        EXPECT_GE(*thorns.begin(), 1);
        EXPECT_GE(*swellings.begin(), 1);
        EXPECT_LE(*swellings.rbegin(), 3);
        // Five dots share candidates 1 to 5, so the draw changes only which dot gets which place.
        // The same goes for the scrapes.
        EXPECT_EQ(dots, (std::set<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(scrapes, (std::set<int>{1, 2, 3, 4, 5}));
    }
}

TEST_F(FrontHandTest, IceCoolsASwellingAndGoesBackToTheTray) {
    trayIn();
    const eng::Vec2 swelling = view->swellings[0]->getPosition();
    down({235, 63});
    EXPECT_EQ(view->currentTool, FrontHandView::IceTool);
    EXPECT_FALSE(view->settingsOverlay->isVisible());
    EXPECT_FALSE(view->nextButton->isVisible());
    EXPECT_TRUE(isParked(view->iceButton));
    H().wait(0.5f);
    // Hint numbers start at 1 and the array at 0, so the second hint is hints[1].
    EXPECT_NEAR(view->hints[1]->getScaleY(), 1, 1e-3);           // the ice hint is shown
    EXPECT_EQ(view->swellingMarkers[0]->getPosition(), swelling);  // and its markers

    move(swelling);
    // Contact alone treats the swelling, while the finger is still down. The ice goes back to the
    // tray only after the release.
    EXPECT_EQ(view->swellingDone[0], 1);
    std::vector<eng::AudioEvent> sounds = H().takeSounds();
    EXPECT_EQ(timesPlayed(sounds, "Ice.m4a"), 1);
    EXPECT_EQ(timesPlayed(sounds, "aah ha ice.m4a"), 1);
    EXPECT_TRUE(isParked(view->swellingMarkers[0]));
    H().wait(0.35f);
    EXPECT_EQ(view->swellings[0]->getScaleX(), 0);

    up(swelling);
    H().wait(0.5f);
    EXPECT_EQ(view->currentTool, 0);
    EXPECT_TRUE(isParked(view->iceTool));
    expectAt(view->iceButton, 235, 63);
    EXPECT_TRUE(view->iceButton->isVisible());
    EXPECT_TRUE(view->settingsOverlay->isVisible());
    EXPECT_TRUE(view->nextButton->isVisible());
    EXPECT_EQ(view->hints[1]->getScaleY(), 0);
    EXPECT_EQ(view->swellingsPraised, 0);  // one of two

    // The second swelling finishes the group: stars, then a praise line.
    down({235, 63});
    move(view->swellings[1]->getPosition());
    EXPECT_EQ(view->swellingsPraised, 1);
    EXPECT_TRUE(view->taskFinishParticle->isActive());
    // Emptied here so that the praise count covers just the following 0.6 s.
    H().takeSounds();
    H().wait(0.6f);
    sounds = H().takeSounds();
    int praised = 0;
    for (const char* line : {"Great 2.m4a", "Super Job.m4a", "Terffic.m4a", "Very Good.m4a", "You Have Got It.m4a"})
        praised += timesPlayed(sounds, line);
    // Any of the five lines will do, but the sum must be 1: silence fails, and so do two lines at
    // once.
    EXPECT_EQ(praised, 1);
    up(view->swellings[1]->getPosition());
}

TEST_F(FrontHandTest, TweezersPullAThornOutAndDropItOnTheDish) {
    trayIn();
    down({104, 80});
    EXPECT_EQ(view->currentTool, FrontHandView::TweezersSearching);
    EXPECT_EQ(timesPlayed(H().takeSounds(), "Fronthand_oh thorns ve got into the hand.m4a"), 1);
    const eng::Vec2 lower = view->thornLowerBases[0]->getPosition();
    move({lower.x + 4, lower.y - 244});
    EXPECT_EQ(view->heldThornIndex, 0);
    EXPECT_EQ(view->thornHeld, 1);
    // A grabbed thorn leaves no tool in hand although the tweezers still hold it. thornHeld
    // carries that state until the next press.
    EXPECT_EQ(view->currentTool, 0);
    up(view->forkTool->getPosition());
    H().wait(0.4f);
    expectAt(view->dish, 685, 299);  // the dish has slid in

    const eng::Vec2 grip = view->pullStart;
    down({grip.x, grip.y + 40});
    // The pull is measured from pullStart, not from where the finger came down. Here the press was
    // at +40 and the move goes to -30, which counts as no pull at all.
    move({grip.x, grip.y - 30});  // pulling down does nothing
    EXPECT_EQ(view->thornBases[0]->getScaleY(), 1);
    move({grip.x, grip.y + 45});  // the 50 s band stretches, the thorn holds
    EXPECT_NEAR(view->thornBases[0]->getScaleY(), 1.2f, 1e-4);
    EXPECT_EQ(view->thornPhase, 1);
    move({grip.x, grip.y + 65});  // the 70 s band frees it
    EXPECT_EQ(view->thornPhase, 2);
    EXPECT_EQ(view->thornDone[0], 1);
    EXPECT_EQ(timesPlayed(H().takeSounds(), "pin removal tool.m4a"), 1);

    move({629, 316});  // over the dish
    EXPECT_EQ(timesPlayed(H().takeSounds(), "putting pin on tray.m4a"), 1);
    EXPECT_EQ(view->thornHeld, 0);
    EXPECT_EQ(view->currentTool, 0);
    up({629, 316});
    H().wait(0.5f);
    // The shadow of a removed thorn is sent far to the right, so isParked() would be false for it.
    EXPECT_GT(view->thornShadows[0]->getPositionX(), 100000);
    EXPECT_TRUE(isParked(view->thornBases[0]));
    expectAt(view->dish, 1500, 299);
    expectAt(view->forkButton, 104, 45);
    EXPECT_TRUE(view->settingsOverlay->isVisible());
}

// The band table: a move in the 80 s to 90 s gap changes nothing; beyond it the thorn is out.
TEST_F(FrontHandTest, ThornComesOutOnlyFromTheSeventyBandOrBeyondNinety) {
    struct Case {
        float pull;
        float baseScale;
        bool out;
    };
    // The pull is not a simple threshold. A single move to 15.5 or 55.5 stretches the base to 0.9
    // or 1.3 and the thorn holds, 62.5 frees it, 85.5 falls in the gap and leaves the scale at 1,
    // and 95.5 frees it again.
    const Case cases[] = {{0, 0.7f, false},  {15, 0.9f, false},  {55, 1.3f, false},
                          {62, 1.35f, true}, {85, 1.0f, false}, {95, 1.4f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("pull " + std::to_string(c.pull));
        // Every case needs a new level, since a freed thorn cannot be pulled twice. The same seed
        // gives the same thorn each time.
        start(7);
        trayIn();
        down({104, 80});
        const eng::Vec2 lower = view->thornLowerBases[0]->getPosition();
        move({lower.x + 4, lower.y - 244});
        up(view->forkTool->getPosition());
        const eng::Vec2 grip = view->pullStart;
        down({grip.x, grip.y + 40});
        // One jump straight to the distance, so that no band on the way is touched. The extra half
        // makes the first case a real pull of 0.5 rather than none.
        move({grip.x, grip.y + c.pull + 0.5f});
        EXPECT_NEAR(view->thornBases[0]->getScaleY(), c.baseScale, 1e-4);
        EXPECT_EQ(view->thornDone[0], c.out ? 1 : 0);
        up({grip.x, grip.y + c.pull});
        H().wait(0.3f);
        // A thorn that is not out stays, with its shadow back to full scale;
        // one that is out goes on the dish when the finger lifts.
        if (!c.out) {
            EXPECT_FALSE(isParked(view->thornBases[0]));
            EXPECT_EQ(view->thornShadows[0]->getScaleY(), 1);
        } else {
            EXPECT_TRUE(isParked(view->thornBases[0]));
            EXPECT_GT(view->thornShadows[0]->getPositionX(), 100000);
        }
        expectAt(view->forkButton, 104, 45);
    }
}

TEST_F(FrontHandTest, CottonNeedsMoreThanNinetyNineRubsOverAnyTouches) {
    H().wait(4.5f);
    const eng::Vec2 drop = view->bloodDrop->getPosition();
    down({525, 68});
    rub(drop, 60);
    up(drop);
    EXPECT_EQ(view->bloodDone, 0);
    H().wait(0.3f);
    down({525, 68});
    rub(drop, 40);
    EXPECT_EQ(view->bloodDone, 0);
    // The count runs on over both touches: 60 + 40 = 100. That is still not enough, and the next
    // move finishes the drop.
    EXPECT_EQ(view->cottonRubs, 100);
    move(drop);
    EXPECT_EQ(view->bloodDone, 1);
    EXPECT_EQ(view->cottonTool->pictureFile(), "BackHand_Blood-Cotton.png");
    EXPECT_EQ(view->bloodPraised, 1);
    up(drop);
    H().wait(0.3f);
    EXPECT_TRUE(isParked(view->bloodDrop));
}

TEST_F(FrontHandTest, SprayWhitensAScrapeOnTheTwentySixthMove) {
    trayIn();
    // The child sees the scrape on the skin: the box differs from the skin
    // drawn without it, and the spray changes it.
    const eng::Vec2 onScreen = view->handLayer->convertToWorldSpace(view->scrapes[2]->getPosition());
    // The box is read from the current frame at each call, so the same lambda gives the picture
    // before and after the spray. The place is converted once, from the hand layer to the screen.
    auto scrapeBox = [&] { return H().boxPixels(onScreen.x - 15, onScreen.y - 12, 30, 24); };
    const std::vector<eng::Color4B> scraped = scrapeBox();
    const std::vector<eng::Color4B> skin =
        H().boxPixelsWithout(view->scrapes[2], onScreen.x - 15, onScreen.y - 12, 30, 24);
    // The box has 30 x 24 = 720 pixels, so more than 216 of them must change by more than 12 in
    // some channel when the scrape is hidden.
    EXPECT_GT(hc::shareDiffering(scraped, skin, 12), 0.3f) << "the scrape is hidden";
    down({660, 106});
    EXPECT_EQ(timesPlayed(H().takeSounds(), "spray.m4a"), 1);
    const eng::Vec2 p = view->scrapes[2]->getPosition();
    rub({p.x - 130, p.y - 110}, 25);
    EXPECT_EQ(view->scrapeDone[2], 0);
    // After 25 moves the scrape has faded from 255 to 5 and its white copy stands at 250, which
    // fits a step of 10 per move.
    EXPECT_EQ(view->scrapes[2]->getOpacity(), 5);
    EXPECT_EQ(view->scrapeWhites[2]->getOpacity(), 250);
    move({p.x - 130, p.y - 110});
    EXPECT_EQ(view->scrapeDone[2], 1);
    EXPECT_TRUE(isParked(view->scrapes[2]));
    up({p.x - 130, p.y - 110});
    H().wait(1);
    EXPECT_GT(hc::shareDiffering(scraped, scrapeBox(), 12), 0.3f) << "the spray changed nothing to see";
    H().wait(3);
    EXPECT_TRUE(isParked(view->scrapeWhites[2]));
}

TEST_F(FrontHandTest, SyringeRestsOnADotAndThePlungerInjectsIt) {
    trayIn();
    down({378, 126});
    const eng::Vec2 dot = view->redDots[1]->getPosition();
    move({dot.x, dot.y + 90});
    EXPECT_EQ(view->plungerReady, 1);
    EXPECT_EQ(view->injectedDot, 1);
    expectAt(view->syringeBody, dot.x, dot.y + 110);
    up({dot.x, dot.y + 90});
    EXPECT_EQ(view->syringeBody->getPosition(), (eng::Vec2{dot.x, dot.y + 110}));  // it stays on the dot

    const eng::Vec2 push = view->plungerTouchArea->getPosition();
    down(push);
    move({push.x, push.y - 10});  // pushing down does nothing
    EXPECT_NEAR(view->syringeFluidTop->getScaleY(), 0.1f, 1e-4);
    int moves = 0;
    // moves counts the steps really made. The dot must take more than 10 of them, so a plunger
    // that injects at the first touch fails.
    for (int step = 1; step <= 60 && !view->redDotDone[1]; ++step, ++moves)
        move({push.x, push.y + 2.0f * float(step)});
    EXPECT_EQ(view->redDotDone[1], 1);
    EXPECT_GT(moves, 10);
    EXPECT_EQ(view->redDots[1]->getScaleX(), 0);
    EXPECT_EQ(view->plungerReady, 0);
    EXPECT_EQ(timesPlayed(H().takeSounds(), "backhand_injection.m4a"), 1);
    up(push);
    H().wait(0.4f);
    expectAt(view->injectionButton, 378, 126);
    EXPECT_TRUE(isParked(view->syringeBody));

    // Putting the syringe away later does not bring the treated dot back.
    down({235, 63});
    up({235, 63});
    EXPECT_EQ(view->redDots[1]->getScaleX(), 0);
}

// Leaving the level ends its looping sounds.
TEST_F(FrontHandTest, LeavingStopsTheGermsLoop) {
    trayIn();
    H().tap(view->germs[1]->getPositionX(), view->germs[1]->getPositionY());
    // The id is copied while the level is still running, because the view is not read again after
    // the Back key.
    const unsigned loop = view->germsSoundId;
    ASSERT_NE(loop, 0u);
    // Emptied before leaving, so a stop event found later can only come from the exit.
    H().takeSounds();
    H().back();
    H().step(2);
    bool stopped = false;
    for (const eng::AudioEvent& e : H().takeSounds())
        stopped = stopped || (e.kind == eng::AudioEvent::EffectStop && e.id == loop);
    EXPECT_TRUE(stopped);
}

TEST_F(FrontHandTest, TreatingEveryTargetPointsAtTheFingertip) {
    trayIn();
    for (int i = 0; i < FrontHandView::kThorns; ++i) pullThorn(i);
    coolSwellings();
    sprayScrapes();
    for (int k = 0; k < FrontHandView::kRedDots; ++k) injectDot(k);
    // The pointer waits for all five groups. With thorns, swellings, scrapes and dots done and
    // only the blood left, it must still be hidden.
    EXPECT_EQ(view->fingertipHandShown, 0);  // the blood is still there
    cleanBlood();
    for (int done : view->thornDone) EXPECT_EQ(done, 1);
    EXPECT_EQ(view->thornsPraised + view->swellingsPraised + view->scrapesPraised + view->redDotsPraised +
                  view->bloodPraised,
              5);
    EXPECT_EQ(view->fingertipHandShown, 1);
    const eng::Vec2 pointer = view->fingertipHand->getPosition();
    EXPECT_NEAR(pointer.x, view->fingertipPoint.x, 0.01f);
    // The pointer is expected about 120 below the fingertip. Its height may differ by up to 15.5,
    // while x has to match.
    EXPECT_NEAR(pointer.y, view->fingertipPoint.y - 120, 15.5f);
}

TEST_F(FrontHandTest, GermTapZoomsOntoTheFingertipAndSwapsTheTray) {
    trayIn();
    H().tap(view->germs[1]->getPositionX(), view->germs[1]->getPositionY());
    EXPECT_EQ(timesPlayed(H().takeSounds(), "Germs.mp3"), 1);
    EXPECT_EQ(view->drillEnabled, 1);
    EXPECT_FALSE(view->isTouchEnabled());
    H().wait(1.5f);
    EXPECT_FLOAT_EQ(view->handLayer->getScaleX(), 1.5f);
    const FrontHandView::Tool none = FrontHandView::NoTool;
    // This spot would take the drill if touch were on. The hand has already reached its full scale
    // here, so touch comes back later than the zoom ends.
    H().tap(219, 140);  // touch is still off
    EXPECT_EQ(view->currentTool, none);
    H().wait(0.6f);
    EXPECT_TRUE(view->isTouchEnabled());
    expectAt(view->forkButton, 84, -500);
    expectAt(view->sprayButton, 649, -500);
    expectAt(view->xrayButton, 517, 78);
    // Only x is checked, because the drill button hops up and down on its slot once it has landed.
    EXPECT_NEAR(view->drillButton->getPositionX(), 219, 0.01f);
    const float zoomX[5] = {300, 200, 80, -80, -250};
    EXPECT_FLOAT_EQ(view->handLayer->getPositionX(), zoomX[view->injuredFinger]);

    // A second tap on the germ starts no second germ loop.
    H().tap(view->germs[1]->getPositionX(), view->germs[1]->getPositionY());
    EXPECT_EQ(timesPlayed(H().takeSounds(), "Germs.mp3"), 0);
}

TEST_F(FrontHandTest, DrillKillsEachGermOnItsTwentySixthMoveAndZoomsBack) {
    zoomOntoFingertip();
    down({219, 117});
    ASSERT_EQ(view->currentTool, FrontHandView::DrillTool);
    const eng::Vec2 germ = view->germs[0]->getPosition();
    const eng::Vec2 finger = view->handLayer->convertToWorldSpace({germ.x, germ.y - 140});
    rub(finger, 25);
    EXPECT_EQ(view->germDone[0], 0);
    EXPECT_EQ(view->germs[0]->getOpacity(), 5);
    move(finger);
    EXPECT_EQ(view->germDone[0], 1);
    EXPECT_EQ(timesPlayed(H().takeSounds(), "germKiller1.mp3"), 1);
    // One dead germ is not enough; the X-ray opens with the last one.
    EXPECT_EQ(view->xrayEnabled, 0);

    drillUntilAllDead();
    EXPECT_EQ(view->germsPraised, 1);
    EXPECT_EQ(view->xrayEnabled, 1);
    for (auto& finger : view->nailParts)
        for (eng::Sprite* part : finger) EXPECT_TRUE(isParked(part));
    bool germsStopped = false;
    // The stop is matched by sound id, so the end of some other effect does not count as the germ
    // loop ending.
    for (const eng::AudioEvent& e : H().takeSounds())
        germsStopped = germsStopped || (e.kind == eng::AudioEvent::EffectStop && e.id == view->germsSoundId);
    EXPECT_TRUE(germsStopped);
    EXPECT_FLOAT_EQ(view->handLayer->getScaleX(), 1.5f);  // the zoom back waits for the finger to lift

    up({219, 117});
    H().wait(0.6f);
    EXPECT_FLOAT_EQ(view->handLayer->getScaleX(), 1);
    EXPECT_EQ(view->handLayer->getPosition(), (eng::Vec2{0, 0}));
    H().wait(11);
    EXPECT_EQ(view->handLayer->getPosition(), (eng::Vec2{0, 0}));  // no more sway
    EXPECT_EQ(view->handLayer->getRotation(), 0);
}

// The scanner punches a window into the snapshot: there the child sees the
// X-ray picture and the bone, before the bone tap and after it.
TEST_F(FrontHandTest, ScannerWindowShowsTheXrayPicture) {
    holdScanner();
    const eng::Vec2 spot = boneSpot();
    // The bone is found with the finger 8 to the left of its spot and 197 above it.
    const eng::Vec2 finger(spot.x - 8, spot.y + 197);
    move(finger);
    ASSERT_EQ(view->boneTappable, 1);
    const eng::Vec2 window = view->scannerBrush->getPosition();
    const eng::Rect box(window.x - 40, window.y - 40, 80, 80);
    auto expectXrayInWindow = [&](const char* when) {
        SCOPED_TRACE(when);
        const std::vector<eng::Color4B> shown = H().boxPixels(box.minX(), box.minY(), 80, 80);
        // The window must not be an empty hole: of its 6400 pixels fewer than 320 may be close to
        // black, and more than 128 must be close to the colour of the bones.
        EXPECT_LT(hc::summarize(shown, {0, 0, 0}, 10).nearShare, 0.05f);
        EXPECT_GT(hc::summarize(shown, kBoneWhite, 30).nearShare, 0.02f);
        const std::vector<eng::Color4B> under = H().boxPixelsWithout(view->xrayTexture, box.minX(), box.minY(), 80, 80);
        // Hiding the snapshot must change almost nothing inside the window. That shows the erased
        // part lets the picture beneath through, rather than the snapshot happening to look alike.
        EXPECT_LT(hc::shareDiffering(shown, under, 8), 0.02f);
    };
    expectXrayInWindow("before the bone tap");
    EXPECT_LT(H().boxSummary(300 - 40, 300 - 40, 80, 80, kBoneWhite, 30).nearShare, 0.001f);  // the snapshot beside
    up(finger);
    H().tap(spot.x, spot.y);
    ASSERT_EQ(view->bone->pictureFile(), "Fronthand_Bone_Done.png");
    expectXrayInWindow("after the bone tap");
}

TEST_F(FrontHandTest, ScannerFollowsUpAndDownOnlyAboveY575) {
    holdScanner();
    move({500, 900});
    expectAt(view->scannerHead, 500, 900);
    move({450, 500});
    // The finger went to (450, 500), below the limit, so x follows and y keeps its last value of
    // 900. The lens hangs 5 to the right of the head and 259 below it: 900 - 259 = 641.
    expectAt(view->scannerHead, 450, 900);
    expectAt(view->scannerLens, 455, 641);
    up({450, 500});
}

TEST_F(FrontHandTest, BoneTapFinishesTheLevel) {
    holdScanner();
    const eng::Vec2 spot = boneSpot();
    move({spot.x - 8, spot.y + 197});
    EXPECT_EQ(view->boneTappable, 1);
    // Finding the bone ends the scan at once, with the finger still down: the tool is dropped and
    // the X-ray can no longer be taken. What remains is the tap on the bone.
    EXPECT_EQ(view->xrayEnabled, 0);
    EXPECT_EQ(view->currentTool, 0);
    EXPECT_NEAR(view->boneHand->getPositionY(), spot.y, 0.01f);
    up({spot.x - 8, spot.y + 197});
    H().takeSounds();

    H().tap(spot.x, spot.y);
    EXPECT_EQ(view->bone->pictureFile(), "Fronthand_Bone_Done.png");
    EXPECT_EQ(timesPlayed(H().takeSounds(), "Button.m4a"), 1);
    H().wait(0.6f);
    EXPECT_EQ(view->xrayActive, 0);
    EXPECT_FALSE(view->levelFinishParticle->isFinished());
    EXPECT_TRUE(isParked(view->xrayTexture));
    EXPECT_TRUE(isParked(view->bone));
    EXPECT_TRUE(view->settingsOverlay->isVisible());
    H().wait(1);
    expectAt(view->xrayButton, 517, 78);
    EXPECT_TRUE(isParked(view->scannerHead));
    // The next button pulses between s and 1.1 s.
    float smallest = 2, largest = 0;
    // The start values 2 and 0 lie outside the pulse, so the first frame replaces both. Sampling
    // 30 frames in a row catches both ends of the pulse without knowing its phase.
    for (int i = 0; i < 30; ++i) {
        H().step(1);
        smallest = std::min(smallest, view->nextButton->getScaleX());
        largest = std::max(largest, view->nextButton->getScaleX());
    }
    EXPECT_NEAR(smallest, 1, 0.02f);
    EXPECT_NEAR(largest, 1.1f, 0.02f);

    // The X-ray cannot be taken again; the drill can, and finds nothing.
    H().tap(517, 100);
    EXPECT_EQ(view->xrayActive, 0);
    down({219, 117});
    EXPECT_EQ(view->currentTool, FrontHandView::DrillTool);
    up({219, 117});
    EXPECT_EQ(H().runningSceneClass(), "FrontHandView");  // the level waits for the child
}

TEST_F(FrontHandTest, NextPreviousAndBackLeaveTheLevel) {
    struct Case {
        const char* name;
        eng::Vec2 tap;  // none for the Back key
        bool backKey;
        const char* scene;
    };
    const Case cases[] = {
        {"next", {340, 868}, false, "NailView"},
        {"previous", {221, 868}, false, "BackHandView"},
        {"back key", {}, true, "HelloWorld"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has left the level, so each one starts from a new scene.
        start(7);
        if (c.backKey) {
            H().back();
            H().step(2);
        } else {
            // Set to 1 beforehand so that the 0 expected after the next button proves that the
            // button cleared it.
            NailView_SettingOn = 1;
            H().tap(c.tap.x, c.tap.y);
            EXPECT_EQ(timesPlayed(H().takeSounds(), "Button.m4a"), 1);
            H().wait(0.4f);
            EXPECT_EQ(H().runningSceneClass(), "FrontHandView");  // the press plays first
            H().wait(0.5f);
        }
        EXPECT_EQ(H().runningSceneClass(), c.scene);
        if (std::string(c.name) == "next") {
            EXPECT_EQ(NailView_SettingOn, 0);
        }
    }
}

// While the syringe rests on a dot the frame stays hidden, and a tap on the
// hidden next button does nothing.
TEST_F(FrontHandTest, HiddenNextButtonTakesNoTouch) {
    trayIn();
    down({378, 126});
    const eng::Vec2 dot = view->redDots[0]->getPosition();
    move({dot.x, dot.y + 90});
    up({dot.x, dot.y + 90});
    ASSERT_EQ(view->plungerReady, 1);
    EXPECT_FALSE(view->nextButton->isVisible());
    H().tap(340, 868);
    // In the test above the same tap changes the scene within 0.9 s, so after a full second a
    // working button would have shown itself.
    H().wait(1);
    EXPECT_EQ(H().runningSceneClass(), "FrontHandView");
}


// Taking another tool while the tweezers hold a thorn puts them away; the thorn stays untreated.
TEST_F(FrontHandTest, AnotherToolSendsTheHoldingTweezersBack) {
    trayIn();
    down({104, 80});
    const eng::Vec2 lower = view->thornLowerBases[2]->getPosition();
    move({lower.x + 4, lower.y - 244});
    ASSERT_EQ(view->heldThornIndex, 2);
    up(view->forkTool->getPosition());
    EXPECT_EQ(view->thornShadows[2]->numberOfRunningActions(), 0u);  // the wobble stopped

    // Pressing another tool while a thorn is held must undo the grab completely: the thorn is free
    // but untreated, its shadow is back at full scale and wobbling, and the tweezers return to the
    // tray.
    down({235, 63});  // the ice
    EXPECT_EQ(view->currentTool, FrontHandView::IceTool);
    EXPECT_EQ(view->thornHeld, 0);
    EXPECT_EQ(view->thornDone[2], 0);
    EXPECT_EQ(view->thornShadows[2]->getScaleY(), 1);
    EXPECT_GT(view->thornShadows[2]->numberOfRunningActions(), 0u);  // wobbling again
    up({235, 63});
    H().wait(0.4f);
    EXPECT_TRUE(isParked(view->forkTool));
    expectAt(view->forkButton, 104, 45);
    EXPECT_EQ(view->dish->getPositionX(), 1500);
}

// Markers pulse only on targets still untreated; hints outside 1 to 7 do nothing.
TEST_F(FrontHandTest, MarkersShowOnlyUntreatedTargetsAndOddHintsDoNothing) {
    // Set by hand instead of playing an injection, since only the marker's choice of targets
    // matters here.
    view->redDotDone[3] = 1;
    view->fun_Injection_Indication_Visible();
    for (int k = 0; k < FrontHandView::kRedDots; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(isParked(view->redDotMarkers[k]), k == 3);
        if (k != 3) {
            EXPECT_EQ(view->redDotMarkers[k]->getPosition(), view->redDots[k]->getPosition());
        }
    }
    view->fun_Injection_indication_Hide();
    for (eng::Sprite* marker : view->redDotMarkers) EXPECT_TRUE(isParked(marker));

    // The blood marker stands a little below the drop, and never once the drop is clean.
    view->fun_Blood_Indication_Visible();
    EXPECT_EQ(view->bloodDropMarker->getPositionY(), view->bloodDrop->getPositionY() - 25);
    view->fun_Blood_indication_Hide();
    view->bloodDone = 1;
    view->fun_Blood_Indication_Visible();
    EXPECT_TRUE(isParked(view->bloodDropMarker));

    // Hint n belongs to hints[n - 1]. 0 and -1 would point before the array and 8 behind it, so
    // the view has to ignore them both when showing and when hiding.
    for (int n : {0, 8, -1}) {
        view->fun_hint(n);
        view->fun_Hide_hint(n);
    }
    H().wait(0.6f);
    for (eng::Sprite* hint : view->hints) EXPECT_EQ(hint->getScaleY(), 0);
    view->fun_hint(7);
    H().wait(0.6f);
    EXPECT_NEAR(view->hints[6]->getScaleY(), 1, 1e-3);
    EXPECT_EQ(view->hints[6]->getRotation(), 0);
}

}  // namespace
