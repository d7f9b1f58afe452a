// The back of the hand played as a child would: tools picked up from the
// tray, dragged over the injuries and let go; the cut tapped to zoom; the
// second tray used in its order, the bandage colour chosen; the finish and
// the ways out of the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AppGlobals.h"
#include "BackHandView.h"
#include "Harness.h"
#include "SettingButtons.h"
#include "eng/AssetPaths.h"
#include "eng/AudioRecord.h"
#include "eng/Director.h"
#include "eng/Random.h"

namespace {

// One harness serves the whole suite, so scenes, sounds and globals carry over from test to test
// unless startLevel resets them.
hc::Harness& H() { return hc::Harness::instance(); }

// Compared letter for letter with the file of a played effect, so the spelling here must stay
// exactly as the game plays it.
const std::vector<std::string> kPraiseLines = {"Expectional.m4a", "Great.m4a", "Phenomenal.m4a", "Right on.m4a",
                                               "you are so kind.m4a"};

// Counts starts of the effect only; pause and stop events for the same file are left out.
int timesPlayed(const std::vector<eng::AudioEvent>& sounds, const std::string& file) {
    return int(std::count_if(sounds.begin(), sounds.end(), [&](const eng::AudioEvent& e) {
        return e.kind == eng::AudioEvent::EffectPlay && e.file == file;
    }));
}

int praisesPlayed(const std::vector<eng::AudioEvent>& sounds) {
    int count = 0;
    for (const std::string& line : kPraiseLines) count += timesPlayed(sounds, line);
    return count;
}

// Looks at the node's own flag and its position within its parent; a hidden parent, the scale and
// the opacity do not count. The margin around the screen is wide, but a button parked at y -500
// falls outside it.
bool onScreen(const eng::Node* node) {
    const eng::Vec2 p = node->getPosition();
    return node->isVisible() && p.x > -100 && p.x < 900 && p.y > -100 && p.y < 1200;
}

// Each touch event is followed by one frame, so a row of moves is spread over as many frames
// instead of arriving all at once.
void down(eng::Vec2 p) {
    H().down(p.x, p.y);
    H().step(1);
}
void move(eng::Vec2 p) {
    H().move(p.x, p.y);
    H().step(1);
}
void up(eng::Vec2 p) {
    H().up(p.x, p.y);
    H().step(1);
}

// Plays the level through touches but reads the view's fields to find targets and judge results.
// Each helper plays one task to its end, and those that repeat do so up to a fixed limit, so a
// task that cannot be completed fails a check rather than hanging the run.
class BackHandTest : public ::testing::Test {
protected:
    // The game boots once for the suite; a fresh level per test comes from startLevel.
    static void SetUpTestSuite() { ASSERT_TRUE(H().boot()); }

    void SetUp() override { startLevel(); }

    // A fresh level on a fixed random layout, its tray flown in.
    void startLevel() {
        // These two are globals that outlive the scene, so a choice made by an earlier test would
        // otherwise reach this level.
        Character_Selection = 1;
        bandaidSelectionCheck = 0;
        eng::resetMissingAssets();
        // Seeded before the scene is built, because the places of the injuries are drawn during
        // the build. Seeding later would leave the layout to the previous test.
        eng::seedRandom(7);
        eng::Director::getInstance()->replaceScene(BackHandView::scene());
        H().step(2);
        // The view is the first child of the running scene. The pointer does not own it and goes
        // stale once another scene replaces this one; the cast yields null if something else
        // stands there.
        view = dynamic_cast<BackHandView*>(H().runningScene()->getChildren().front());
        ASSERT_NE(view, nullptr);
        H().wait(1.2f);  // the tray has flown in
        // Throws away the sounds of the build and the tray, so the counts in a test start from its
        // own first touch.
        H().takeSounds();
    }

    void TearDown() override {
        // The count was reset at the start of the level, so a picture or sound missing here was
        // asked for during this test.
        EXPECT_EQ(eng::missingAssetCount(), 0);
        bandaidSelectionCheck = 0;
    }

    eng::Vec2 at(const eng::Node* node) const { return node->getPosition(); }

    // ---- The first tool set, played ----

    void pullAllThorns() {
        // Each round takes two touches: one closes the tweezers on a thorn, the next pulls it out
        // and carries it to the dish. Ten rounds for the thorns leave room for repeats.
        for (int round = 0; round < 10 && !allDone(view->thornDone, BackHandView::kThorns); ++round) {
            down({104, 70});
            // Ends as the highest index not yet done; the loop condition guarantees there is one.
            int target = -1;
            for (int i = 0; i < BackHandView::kThorns; ++i)
                if (!view->thornDone[i]) target = i;
            const eng::Vec2 base = at(view->thornLowerBases[target]);
            // The tip lies 4 to the left of the finger and 244 above it, so the finger goes 4
            // right and 244 below the thorn. For a base at (300, 500) that is (304, 256).
            move({base.x + 4, base.y - 244});  // the tweezers' tip on the thorn
            up({base.x + 4, base.y - 244});
            ASSERT_EQ(view->thornHeld, 1);
            // Read from the view rather than taken from `target`: the view decides which thorn the
            // tweezers close on, and the direction of the pull depends on that one.
            const int held = view->heldThorn;
            const eng::Vec2 grip = at(view->forkTool);
            down(grip);
            ASSERT_EQ(view->currentTool, BackHandView::TweezersWithThorn);
            // Thorns 0 to 2 come out upward and the others to the right. 100 in the matching
            // direction is enough to free one.
            const bool upward = held <= 2;
            move(upward ? eng::Vec2(grip.x, grip.y + 100) : eng::Vec2(grip.x + 100, grip.y));
            EXPECT_EQ(view->thornDone[held], 1);
            const eng::Vec2 dish = at(view->dishTouchArea);
            move({dish.x + 4, dish.y - 234});  // carries the thorn onto the dish
            EXPECT_EQ(view->currentTool, BackHandView::NoTool);
            up({dish.x + 4, dish.y - 234});
            H().wait(0.4f);
        }
    }

    void iceAllSwellings() {
        // One touch serves all the swellings. A move treats one swelling at most, so each needs a
        // move of its own.
        down({235, 63});
        for (int k = 0; k < BackHandView::kSwellings; ++k) move(at(view->swellings[k]));
        up({235, 63});
        H().wait(0.3f);
    }

    void sprayAllScrapes() {
        down({660, 106});
        for (int k = 0; k < BackHandView::kScrapes; ++k) {
            // The spray reaches its target from a finger 130 to the left and 110 below. The x
            // changes by 1 from move to move, so every move goes to a new point; 30 is a limit
            // just above the 26 moves a scrape takes.
            const eng::Vec2 scrape = at(view->scrapes[k]);
            for (int i = 0; i < 30 && !view->scrapeDone[k]; ++i)
                move({scrape.x - 130 + float(i % 2), scrape.y - 110});
        }
        up({660, 106});
        H().wait(0.3f);
    }

    void injectAllRedDots() {
        // Each dot also takes two touches: the first sets the syringe in the dot from 90 above it,
        // the second draws the plunger up by 120, enough in one go.
        for (int round = 0; round < 6 && !allDone(view->redDotDone, BackHandView::kRedDots); ++round) {
            down({378, 126});
            int target = -1;
            for (int j = 0; j < BackHandView::kRedDots; ++j)
                if (!view->redDotDone[j]) target = j;
            const eng::Vec2 dot = at(view->redDots[target]);
            move({dot.x, dot.y + 90});
            up({dot.x, dot.y + 90});
            ASSERT_EQ(view->syringeInDot, 1);
            const eng::Vec2 plunger = at(view->plungerTouchArea);
            down(plunger);
            ASSERT_EQ(view->currentTool, BackHandView::Plunger);
            move({plunger.x, plunger.y + 120});
            up({plunger.x, plunger.y + 120});
            H().wait(0.4f);
        }
    }

    void cleanAllBlood() {
        down({525, 68});
        for (int k = 0; k < BackHandView::kBloodSpots; ++k) {
            const eng::Vec2 spot = at(view->bloodSpots[k]);
            // Rubs on the spot itself, stopping as soon as it is done; 60 leaves a little over the
            // 52 moves it takes.
            for (int i = 0; i < 60 && !view->bloodDone[k]; ++i) move({spot.x + float(i % 2), spot.y});
        }
        up({525, 68});
        H().wait(0.3f);
    }

    void treatFirstSet() {
        // Waits first because a blood spot cannot be wiped before it has appeared, and the wiping
        // comes last.
        H().wait(7.5f);  // every blood spot has started to bleed
        pullAllThorns();
        iceAllSwellings();
        sprayAllScrapes();
        injectAllRedDots();
        cleanAllBlood();
    }

    // Takes the level through its zoom states: 0 while injuries remain, 1 once the first set is
    // treated and the cut may be tapped, 10 after the tap. Touch is off during the change, so
    // input before the wait ends would be lost.
    void zoomIn() {
        treatFirstSet();
        ASSERT_EQ(view->zoomState, 1);
        H().tap(386, 390);
        ASSERT_EQ(view->zoomState, 10);
        H().wait(2.2f);  // touch comes back, the second tray has flown in
    }

    // ---- The second tool set, played ----

    void drillAllGerms() {
        // The drill works 215 above the finger and 5 to its left. One hit per group is enough, so
        // the moves stop at the first.
        down(at(view->drillButton));
        for (int k = 0; k < BackHandView::kGermGroups; ++k) {
            const eng::Vec2 germs = at(view->bigGerms[k]);
            for (int i = 0; i < 30 && !view->bigGermHits[k]; ++i) move({germs.x + 5 + float(i % 2), germs.y - 215});
        }
        up({104, 110});
        H().wait(0.3f);
    }

    void stitchTheCut() {
        // The needle stays in hand between touches. If it is already held, the touch goes down on
        // an empty place; otherwise it must be picked up from the tray.
        down(view->currentTool == BackHandView::Needle ? eng::Vec2(300, 300) : at(view->needleButton));
        ASSERT_EQ(view->currentTool, BackHandView::Needle);
        // The tool is checked too, because the needle leaves the hand after the last stitch and
        // further moves would do nothing.
        for (int k = 0; k < BackHandView::kStitches && view->currentTool == BackHandView::Needle; ++k) {
            // Even and odd stitches hold the needle at different angles, so its tip and eye lie at
            // different offsets from the finger. Subtracting the offset puts that end on the area:
            // for an entry at (400, 500) and the even tip (20, -34) the finger goes to (380, 534).
            const bool even = view->stitchCount % 2 == 0;
            const eng::Vec2 tip = even ? eng::Vec2(20, -34) : eng::Vec2(-19, 28);
            const eng::Vec2 eye = even ? eng::Vec2(-25, 24) : eng::Vec2(23, -29);
            // Read afresh for each stitch, so the moves follow the areas wherever the view has put
            // them.
            const eng::Vec2 entry = at(view->stitchEntryArea), exit = at(view->stitchExitArea);
            // The four moves make one stitch: tip in at the entry, tip through to the exit, eye in
            // at the entry, eye out at the exit. Another order does not count.
            move(entry - tip);
            move(exit - tip);
            move(entry - eye);
            move(exit - eye);
        }
        up({300, 300});
    }

    void wipeZoomBlood() {
        H().wait(3.5f);  // the last spot has grown
        down(at(view->cotton2Button));
        for (int k = 0; k < BackHandView::kBloodSpots; ++k) {
            const eng::Vec2 spot = at(view->zoomBlood[k]);
            for (int i = 0; i < 80 && !view->zoomBloodDone[k]; ++i) move({spot.x + float(i % 2), spot.y});
        }
        up({378, 70});
        H().wait(0.3f);
    }

    void layBandage() {
        down(at(view->bandageButton));
        move({435, 463});
        up({435, 463});
    }

    // The view keeps its flags as ints, and any value other than 0 counts as done.
    static bool allDone(const int* flags, int count) {
        return std::all_of(flags, flags + count, [](int f) { return f != 0; });
    }

    BackHandView* view = nullptr;
};

TEST_F(BackHandTest, BuildShowsTheFirstTrayAndTheFrame) {
    struct Slot {
        eng::Sprite* button;
        eng::Vec2 slot;
    };
    // The half pixel of tolerance allows for buttons that have just finished flying to their
    // slots.
    for (const Slot& s : {Slot{view->forkButton, {104, 45}}, Slot{view->iceButton, {235, 63}},
                          Slot{view->injectionButton, {378, 126}}, Slot{view->cottonButton, {525, 68}},
                          Slot{view->sprayButton, {660, 106}}}) {
        EXPECT_NEAR(s.button->getPositionX(), s.slot.x, 0.5f);
        EXPECT_NEAR(s.button->getPositionY(), s.slot.y, 0.5f);
        EXPECT_TRUE(s.button->isVisible());
    }
    // The second tray is built along with the first but waits far below the screen until the zoom.
    for (eng::Sprite* b : {view->drillButton, view->needleButton, view->cotton2Button, view->bandageButton,
                           view->scissorsButton})
        EXPECT_FLOAT_EQ(b->getPositionY(), -500);

    ASSERT_NE(H().findByTag(SettingButtons::kTag), nullptr);
    const eng::Node* previous = H().findByTag(8888);
    const eng::Node* next = H().findByTag(7777);
    ASSERT_TRUE(previous && next);
    EXPECT_EQ(previous->getPosition(), eng::Vec2(221, 868));
    EXPECT_EQ(next->getPosition(), eng::Vec2(340, 868));
    // These nodes exist from the build on and must be found, yet stay out of sight at first.
    for (int hidden : {77775, 77776, 75757, 57575}) {
        const eng::Node* node = H().findByTag(hidden);
        ASSERT_NE(node, nullptr) << hidden;
        EXPECT_FALSE(onScreen(node)) << hidden;
    }
    EXPECT_FALSE(view->zoomLayer->isVisible());
    // Hints and clock are hidden by a scale of 0 on one axis rather than by their visible flag, so
    // the scale is what has to be checked.
    for (eng::Sprite* hint : view->hints) EXPECT_FLOAT_EQ(hint->getScaleY(), 0);
    for (eng::Sprite* part : {view->clockBack, view->clockFace, view->clockTop}) EXPECT_FLOAT_EQ(part->getScaleX(), 0);
    EXPECT_EQ(view->zoomState, 0);
    EXPECT_EQ(view->currentTool, BackHandView::NoTool);
}

TEST_F(BackHandTest, RandomTargetsKeepToTheirCandidateTables) {
    // Builds forty levels that are not put on the screen and collects the drawn slots in sets. A
    // set as large as the number of injuries proves that no slot was drawn twice.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        eng::seedRandom(seed);
        BackHandView* level = BackHandView::create();
        ASSERT_NE(level, nullptr);
        const std::set<int> thorns(level->thornSlots, level->thornSlots + BackHandView::kThorns);
        EXPECT_EQ(thorns.size(), 5u);
        EXPECT_EQ(thorns.count(0), 0u);
        const std::set<int> swellings(level->swellingSlots, level->swellingSlots + BackHandView::kSwellings);
        EXPECT_EQ(swellings.size(), 3u);
        EXPECT_EQ(swellings.count(0), 0u);
        const std::set<int> dots(level->redDotSlots, level->redDotSlots + BackHandView::kRedDots);
        EXPECT_EQ(dots.size(), 4u);
        // With four different slots in the set and this one fixed at 0, the other three dots
        // cannot lie on candidate 0.
        EXPECT_EQ(level->redDotSlots[3], 0);  // the fourth dot always lies on candidate 0
        const std::set<int> scrapes(level->scrapeSlots, level->scrapeSlots + BackHandView::kScrapes);
        EXPECT_EQ(scrapes.size(), 2u);
        EXPECT_EQ(scrapes.count(0), 0u);
        EXPECT_EQ(level->redDots[3]->getPosition(), eng::Vec2(248, 465));
    }
}

TEST_F(BackHandTest, IceOnTheSwellingsTreatsThemAndPraiseFollows) {
    down({235, 63});
    EXPECT_EQ(view->currentTool, BackHandView::Ice);
    // The ways out of the level hide while a tool is in hand and come back after it is let go.
    EXPECT_FALSE(view->nextButton->isVisible());
    EXPECT_FALSE(H().findByTag(SettingButtons::kTag)->isVisible());
    move(at(view->swellings[0]));
    EXPECT_EQ(view->swellingDone[0], 1);
    EXPECT_EQ(view->swellingDone[1] + view->swellingDone[2], 0);  // one swelling per move
    move(at(view->swellings[1]));
    move(at(view->swellings[2]));
    EXPECT_TRUE(allDone(view->swellingDone, 3));
    EXPECT_TRUE(view->taskFinishParticle->isActive());
    up({235, 63});
    H().wait(0.6f);
    const auto sounds = H().takeSounds();
    // One praise for the whole set of swellings, not one for each.
    EXPECT_EQ(praisesPlayed(sounds), 1);
    EXPECT_EQ(timesPlayed(sounds, "Ice.m4a"), 1);  // at most once a second
    EXPECT_EQ(view->currentTool, BackHandView::NoTool);
    EXPECT_TRUE(view->nextButton->isVisible());
    EXPECT_EQ(view->iceButton->getPosition(), eng::Vec2(235, 63));
    EXPECT_TRUE(view->iceButton->isVisible());
    EXPECT_FALSE(onScreen(view->iceTool));
    // One kind of injury treated is not enough to open the cut.
    EXPECT_EQ(view->zoomState, 0);
}

TEST_F(BackHandTest, RubbingTakesItsCountOfMoves) {
    struct Case {
        const char* tool;
        eng::Vec2 button;
        eng::Vec2 fingerFromTarget;
        int movesToClean;
    };
    // The counts are exact. For the cotton the loop makes 51 moves and the spot must still be
    // there; move 52 cleans it. For the spray it is 25 and 26.
    const Case cases[] = {
        {"cotton", {525, 68}, {0, 0}, 52},
        {"spray", {660, 106}, {-130, -110}, 26},
    };
    H().wait(7.5f);  // the blood spots are out
    for (const Case& c : cases) {
        const bool cotton = std::string(c.tool) == "cotton";
        eng::Sprite* target = cotton ? view->bloodSpots[0] : view->scrapes[0];
        // Points into the view, so each read sees the current state of the flag.
        const int* done = cotton ? &view->bloodDone[0] : &view->scrapeDone[0];
        const eng::Vec2 finger = at(target) + c.fingerFromTarget;
        down(c.button);
        for (int i = 1; i < c.movesToClean; ++i) move({finger.x + float(i % 2), finger.y});
        EXPECT_EQ(*done, 0) << c.tool;
        move(finger);
        EXPECT_EQ(*done, 1) << c.tool;
        up(finger);
        H().wait(0.4f);
    }
}

TEST_F(BackHandTest, ThornIsClosedOnPulledOutAndCarriedToTheDish) {
    down({104, 70});
    ASSERT_EQ(view->currentTool, BackHandView::Tweezers);
    const eng::Vec2 base = at(view->thornLowerBases[0]);
    move({base.x + 4, base.y - 244});
    EXPECT_EQ(view->thornHeld, 1);
    // Closing on the thorn ends the first touch's hold on the tool; it takes a new touch on the
    // tweezers to pull.
    EXPECT_EQ(view->currentTool, BackHandView::NoTool);
    const int held = view->heldThorn;
    up({base.x + 4, base.y - 244});

    // Let go before it is out: the thorn stays in the hand and can be taken
    // again; the tweezers go home holding nothing.
    const eng::Vec2 grip = at(view->forkTool);
    down(grip);
    ASSERT_EQ(view->currentTool, BackHandView::TweezersWithThorn);
    up(grip);
    EXPECT_EQ(view->thornDone[held], 0);
    EXPECT_EQ(view->thornHeld, 0);

    H().wait(0.4f);
    down({104, 70});
    move({base.x + 4, base.y - 244});
    up({base.x + 4, base.y - 244});
    const eng::Vec2 grip2 = at(view->forkTool);
    down(grip2);
    // Asked again, since the second attempt closes anew and the direction must fit the thorn now
    // held.
    const int pulled = view->heldThorn;
    const bool upward = pulled <= 2;
    move(upward ? eng::Vec2(grip2.x, grip2.y + 100) : eng::Vec2(grip2.x + 100, grip2.y));
    EXPECT_EQ(view->thornDone[pulled], 1);
    EXPECT_EQ(view->thornPullReady, 2);
    H().wait(0.35f);
    const eng::Vec2 dish = at(view->dishTouchArea);
    move({dish.x + 4, dish.y - 234});
    EXPECT_EQ(view->thornHeld, 0);
    up({dish.x + 4, dish.y - 234});
    // Waits out the swing of the pulling hand, which could otherwise move the hand back on the
    // screen after it was put away.
    H().wait(1.1f);
    EXPECT_FALSE(onScreen(view->thornPullHand));  // its swing does not bring it back
    const auto sounds = H().takeSounds();
    // One, although the thorn was gripped twice: letting go before it was out plays no removal
    // sound.
    EXPECT_EQ(timesPlayed(sounds, "pin removal tool.m4a"), 1);
    EXPECT_GE(timesPlayed(sounds, "putting pin on tray.m4a"), 1);
    EXPECT_FALSE(onScreen(view->thornShadows[pulled]));
}

TEST_F(BackHandTest, HintAndMarkersShowWhileATargetedToolIsInHand) {
    down({525, 68});  // the cotton before the blood has begun
    H().wait(0.6f);
    // The hint comes up with the cotton even though there is nothing to wipe yet; the markers
    // depend on the blood.
    EXPECT_NEAR(view->hints[3]->getScaleY(), 1, 1e-3);
    for (eng::Sprite* marker : view->bloodMarkers) EXPECT_FALSE(onScreen(marker));
    up({525, 68});
    H().wait(0.6f);
    EXPECT_NEAR(view->hints[3]->getScaleY(), 0, 1e-3);

    down({235, 63});
    move(at(view->swellings[1]));
    H().wait(0.5f);
    EXPECT_FALSE(onScreen(view->swellingMarkers[1]));  // treated: its marker goes
    EXPECT_TRUE(onScreen(view->swellingMarkers[0]));
    EXPECT_TRUE(onScreen(view->swellingMarkers[2]));
    up({235, 63});
    for (eng::Sprite* marker : view->swellingMarkers) EXPECT_FALSE(onScreen(marker));

    // With the earlier 0.6, 0.6 and 0.5 s this makes 6.7 s since the tray flew in, enough for the
    // spots to bleed.
    H().wait(5);  // bleeding now: the cotton shows where to wipe
    down({525, 68});
    for (eng::Sprite* marker : view->bloodMarkers) EXPECT_TRUE(onScreen(marker));
    up({525, 68});
}

TEST_F(BackHandTest, ThePlungerOutlivesItsTouchUntilTheDotIsDone) {
    down({378, 126});
    const eng::Vec2 dot = at(view->redDots[0]);
    move({dot.x, dot.y + 90});
    EXPECT_EQ(view->syringeInDot, 1);
    EXPECT_EQ(view->currentTool, BackHandView::NoTool);
    up({dot.x, dot.y + 90});
    // The view may have set the syringe in another dot than the one aimed at, so the index is
    // taken from it.
    const int target = view->syringeDot;
    const eng::Vec2 plunger = at(view->plungerTouchArea);
    down(plunger);
    // 20 upward is too little to empty the dot. The plunger stays the current tool after the
    // finger lifts, and its sound is paused.
    move({plunger.x, plunger.y + 20});
    up({plunger.x, plunger.y + 20});
    EXPECT_EQ(view->currentTool, BackHandView::Plunger);
    EXPECT_EQ(view->redDotDone[target], 0);
    auto sounds = H().takeSounds();
    EXPECT_EQ(timesPlayed(sounds, "backhand_injection.m4a"), 1);
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(),
                            [](const eng::AudioEvent& e) { return e.kind == eng::AudioEvent::EffectPause; }));

    // A later touch on empty skin goes on drawing when it moves upward.
    down({700, 600});
    move({700, 590});  // downward: nothing
    EXPECT_EQ(view->redDotDone[target], 0);
    move({700, 800});
    up({700, 800});
    EXPECT_EQ(view->redDotDone[target], 1);
    EXPECT_EQ(view->currentTool, BackHandView::NoTool);
    EXPECT_EQ(view->syringeInDot, 0);
    EXPECT_FALSE(onScreen(view->redDots[target]));
}

TEST_F(BackHandTest, IceTakenUpSendsASyringeInADotHome) {
    down({378, 126});
    const eng::Vec2 dot = at(view->redDots[0]);
    move({dot.x, dot.y + 90});
    up({dot.x, dot.y + 90});
    const int target = view->syringeDot;
    const eng::Vec2 plunger = at(view->plungerTouchArea);
    down(plunger);
    move({plunger.x, plunger.y + 20});
    up({plunger.x, plunger.y + 20});
    // A dot shrinks as it is drawn, so a scale below 1 shows work begun but not finished.
    EXPECT_LT(view->redDots[target]->getScaleX(), 1);  // half drawn

    down({235, 63});
    EXPECT_EQ(view->currentTool, BackHandView::Ice);
    // Taking up another tool gives up the half-drawn dot: it returns to full size and the syringe
    // goes back to the tray.
    EXPECT_FLOAT_EQ(view->redDots[target]->getScaleX(), 1);
    up({235, 63});
    H().wait(0.4f);
    EXPECT_FALSE(onScreen(view->syringeBody));
    EXPECT_TRUE(onScreen(view->injectionButton));
}

TEST_F(BackHandTest, APraiseLineCutsOffThePreviousOne) {
    // Called directly, with no frame between, so the second line starts while the first is still
    // playing.
    view->fun_Appreciation();
    view->fun_Appreciation();
    const auto sounds = H().takeSounds();
    ASSERT_EQ(praisesPlayed(sounds), 2);
    // The id belongs to one playing of an effect, so the stop can be tied to the first line and
    // not to the second.
    unsigned firstId = 0;
    for (const eng::AudioEvent& e : sounds)
        if (e.kind == eng::AudioEvent::EffectPlay) {
            firstId = e.id;
            break;
        }
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [&](const eng::AudioEvent& e) {
        return e.kind == eng::AudioEvent::EffectStop && e.id == firstId;
    }));
}

TEST_F(BackHandTest, TheWholeFirstSetAsksForTheCutAndTheTapZooms) {
    H().tap(386, 390);  // before every injury is treated: nothing
    EXPECT_EQ(view->zoomState, 0);
    treatFirstSet();
    EXPECT_EQ(view->zoomState, 1);
    auto sounds = H().takeSounds();
    EXPECT_EQ(timesPlayed(sounds, "the wound is deep there're lost of germs.m4a"), 1);
    EXPECT_GE(praisesPlayed(sounds), 1);
    EXPECT_TRUE(onScreen(view->indicatorHand));

    H().tap(386, 390);
    EXPECT_EQ(view->zoomState, 10);
    EXPECT_TRUE(view->zoomLayer->isVisible());
    EXPECT_EQ(view->zoomLayer->getPosition(), eng::Vec2(0, 0));
    EXPECT_FALSE(view->handLayer->isVisible());
    // The drill is enabled at the tap, but touch stays off until the second tray has flown in.
    EXPECT_EQ(view->drillEnabled, 1);
    EXPECT_FALSE(view->isTouchEnabled());
    sounds = H().takeSounds();
    EXPECT_EQ(timesPlayed(sounds, "Germs.mp3"), 1);

    H().wait(2.2f);

    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_NEAR(view->drillButton->getPositionX(), 104, 0.5f);
    EXPECT_LT(view->forkButton->getPositionY(), 0);
    // An opacity of 150 marks the needle as not yet usable; only the drill can be taken at this
    // point.
    EXPECT_EQ(int(view->needleButton->getOpacity()), 150);
}

// The zoomed hand reaches down to the tray: no band of the room or the
// patient's shirt shows between them.
TEST_F(BackHandTest, TheZoomedHandReachesTheTray) {
    zoomIn();
    // Compares the box with the given skin colour, with a tolerance of 16; more than nine tenths
    // of it must come near that colour.
    const hc::PixelSummary band = H().boxSummary(200, 180, 600, 90, {243, 201, 168}, 16);
    EXPECT_GT(band.nearShare, 0.9f) << hc::describe(band);
}

// Each tool unlocks the next: drill, needle, cotton, bandage, then the scissors once the clock has
// run out. Skipping a step leaves the later ones locked.
TEST_F(BackHandTest, SecondSetInOrderEndsWithTheFinish) {
    zoomIn();
    // The needle waits for the drill.
    down(at(view->needleButton));
    EXPECT_EQ(view->currentTool, BackHandView::NoTool);
    up(at(view->needleButton));

    drillAllGerms();
    EXPECT_TRUE(allDone(view->bigGermHits, 4));
    EXPECT_EQ(view->needleEnabled, 1);
    // A tool that has done its work dims to 130, a little darker than one still waiting.
    EXPECT_EQ(int(view->drillButton->getOpacity()), 130);

    stitchTheCut();
    EXPECT_EQ(view->stitchCount, 10);
    EXPECT_EQ(view->cotton2Enabled, 1);
    for (eng::Sprite* piece : view->threadPieces) EXPECT_TRUE(piece->isVisible());

    wipeZoomBlood();
    EXPECT_TRUE(allDone(view->zoomBloodDone, 3));
    EXPECT_EQ(view->bandageEnabled, 1);

    layBandage();
    EXPECT_EQ(view->bandagePlaced, 1);
    H().wait(0.4f);
    H().tap(525, 500);  // the third colour
    H().wait(1.5f);
    EXPECT_EQ(view->bigBandage->pictureFile(), "bandage_Big3.png");
    EXPECT_GT(view->clockFace->getScaleX(), 0.9f);
    // Clears the record while the clock is still running, so the sound counted next falls within
    // the last 1.1 s.
    H().takeSounds();
    H().wait(1.1f);
    EXPECT_EQ(view->scissorsEnabled, 1);
    auto sounds = H().takeSounds();
    EXPECT_EQ(timesPlayed(sounds, "time up.m4a"), 1);
    H().wait(1.5f);
    EXPECT_EQ(view->zoomCut->pictureFile(), "Chiro_3.png");

    down(at(view->scissorsButton));
    ASSERT_EQ(view->currentTool, BackHandView::Scissors);
    // The blades lie 85 to the right of the finger and 60 above it, hence the offset taken from
    // each stitch.
    for (eng::Sprite* area : view->stitchTouchAreas) move(at(area) - eng::Vec2(85, 60));
    up({660, 106});
    EXPECT_TRUE(allDone(view->stitchCut, 10));
    // The finish does not come with the last cut but after a delay, so it is checked on both sides
    // of the wait.
    EXPECT_EQ(view->levelFinished, 0);
    H().wait(2.1f);
    EXPECT_EQ(view->levelFinished, 1);
    EXPECT_TRUE(view->levelFinishParticle->isActive());
    EXPECT_TRUE(view->handLayer->isVisible());
    EXPECT_FALSE(onScreen(view->smallCut));
    // Both start outside the expected scales, so the first frame sets them. Thirty frames then
    // catch enough of the pulse for the spread to exceed 0.1.
    float smallest = 10, largest = 0;
    for (int i = 0; i < 30; ++i) {
        H().step(1);
        smallest = std::min(smallest, view->nextButton->getScaleX());
        largest = std::max(largest, view->nextButton->getScaleX());
    }
    EXPECT_GT(largest - smallest, 0.1f);  // the next button pulses
}

TEST_F(BackHandTest, AStitchNeedsItsStagesInOrder) {
    zoomIn();
    drillAllGerms();
    down(at(view->needleButton));
    // The offsets of an even stitch, which fit because the first stitch has the count 0.
    const eng::Vec2 tip(20, -34), eye(-25, 24);
    const eng::Vec2 entry = at(view->stitchEntryArea), exit = at(view->stitchExitArea);
    move(entry - eye);  // the other end in first: nothing counts
    EXPECT_EQ(view->needleTipIn + view->needleTipThrough + view->needleEyeIn, 0);
    move(entry - tip);
    EXPECT_EQ(view->needleTipIn, 1);
    // The eye at the exit while only the first stage is done clears the stages already reached, so
    // the stitch begins again from its entry.
    move(exit - eye);  // out at the exit before going through: the stages start over
    EXPECT_EQ(view->needleTipIn + view->needleTipThrough + view->needleEyeIn, 0);
    EXPECT_EQ(view->stitchCount, 0);
    up(exit - eye);
    EXPECT_EQ(view->currentTool, BackHandView::Needle);  // still in hand for the next touch
    // The needle is still held, so this call puts the finger down on an empty place and goes on
    // from there.
    stitchTheCut();
    EXPECT_EQ(view->stitchCount, 10);
}

TEST_F(BackHandTest, ClosingTheBandagePopUpGivesTheFirstColour) {
    zoomIn();
    drillAllGerms();
    stitchTheCut();
    wipeZoomBlood();
    layBandage();
    H().wait(0.6f);
    // Closing without a tap on a colour must still lay a bandage, or the level could not go on to
    // the clock and the scissors.
    H().tap(693, 833);  // close without a choice
    H().wait(1.5f);
    EXPECT_EQ(view->bigBandage->pictureFile(), "bandage_Big1.png");
    EXPECT_EQ(bandaidSelectionCheck, 0);
}

TEST_F(BackHandTest, NavigationButtonsAndBackKey) {
    struct Case {
        eng::Vec2 press;
        bool backKey;
        const char* lands;
    };
    const Case cases[] = {
        {{340, 868}, false, "FrontHandView"},
        {{221, 868}, false, "ChooseCharacterScreen"},
        {{0, 0}, true, "HelloWorld"},
    };
    for (const Case& c : cases) {
        // The case before has left the level, so each one needs a new scene and a new view
        // pointer.
        startLevel();
        if (c.backKey) {
            // The Back key changes the scene by the next frame, while the buttons play a sound and
            // wait: after 0.4 s the level is still running, and by 0.9 s the new scene has come.
            H().back();
            H().step(1);
        } else {
            H().tap(c.press.x, c.press.y);
            EXPECT_EQ(timesPlayed(H().takeSounds(), "Button.m4a"), 1);
            H().wait(0.4f);
            EXPECT_EQ(H().runningSceneClass(), "BackHandView") << c.lands;
            H().wait(0.5f);
        }
        EXPECT_EQ(H().runningSceneClass(), c.lands);
    }
}

}  // namespace
