// The nail level played as a child would: the first panel (shower, towel),
// the drops wiped, a germ pulled onto the dish, the panels that follow, the
// plaster that ends the level, and the frame's previous, next and Back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "AppGlobals.h"
#include "Harness.h"
#include "NailView.h"
#include "nailview_probe.h"
#include "eng/AssetPaths.h"
#include "eng/AudioRecord.h"
#include "eng/Director.h"
#include "eng/Platform.h"
#include "eng/Random.h"

namespace {

hc::Harness& H() { return hc::Harness::instance(); }

// Stops, pauses and resumes of the same file don't count, so an effect that is paused and then
// resumed adds nothing here. The injection test leans on that.
int timesPlayed(const std::vector<eng::AudioEvent>& sounds, const std::string& file) {
    return int(std::count_if(sounds.begin(), sounds.end(), [&](const eng::AudioEvent& e) {
        return e.kind == eng::AudioEvent::EffectPlay && e.file == file;
    }));
}

// The loop flag is checked together with the file, so a single, unlooped play of the same file is
// not enough.
bool playedLooping(const std::vector<eng::AudioEvent>& sounds, const std::string& file) {
    return std::any_of(sounds.begin(), sounds.end(), [&](const eng::AudioEvent& e) {
        return e.kind == eng::AudioEvent::EffectPlay && e.file == file && e.loop;
    });
}

// The touch helpers step one frame after their event, so one call is one touch event the level has
// had time to act on. Tests that count moves, such as the dust and spray fades, depend on this
// one-to-one match.
void press(eng::Vec2 p) {
    H().down(p.x, p.y);
    H().step(1);
}
void slide(eng::Vec2 p) {
    H().move(p.x, p.y);
    H().step(1);
}
void lift(eng::Vec2 p) {
    H().up(p.x, p.y);
    H().step(1);
}

void expectAt(const eng::Node* node, eng::Vec2 at, float tolerance = 1e-3f) {
    EXPECT_NEAR(node->getPositionX(), at.x, tolerance);
    EXPECT_NEAR(node->getPositionY(), at.y, tolerance);
}

// The level takes nodes away by moving them far off screen, the cutter for one to (-1000000,
// -1000000). Panels waiting below the screen at -200 or -500 do not count as parked, nor does a
// node sent far to the positive side.
bool isParked(const eng::Node* node) { return node->getPositionX() < -100000 || node->getPositionY() < -100000; }

// A point of a hand-layer node's box, in scene coordinates.
eng::Vec2 sceneCentre(const eng::Node* node) {
    // The box is in the parent's coordinates, so the parent has to do the conversion. The result
    // is the box's middle, whatever the node's anchor is, and the node must have a parent.
    const eng::Rect box = node->boundingBox();
    return node->getParent()->convertToWorldSpace({box.midX(), box.midY()});
}

// Each slot is both where a finger taps the button and where the button must stand once its panel
// has slid in.
const eng::Vec2 kShowerSlot{241, 70};
const eng::Vec2 kTowelSlot{521, 94};
const eng::Vec2 kPreviousAt{100, 618};
const eng::Vec2 kNextAt{100, 738};
// Heard when a panel gate opens and when the level finishes, so counting it tells whether a shift
// call really went through.
constexpr const char* kGoodWork = "nailView_thank you doctor you did good work.m4a";

class NailViewTest : public ::testing::Test {
protected:
    // The harness is one shared instance, booted once for the suite. After that a test only
    // replaces the running scene.
    static void SetUpTestSuite() { ASSERT_TRUE(H().boot()); }

    void SetUp() override {
        // This flag is a global that outlives the scene, so it is cleared before the level is
        // built as well as after the test.
        NailView_SettingOn = 0;
        eng::resetMissingAssets();
        eng::clearOpenedURLs();
        // The seed must be set before the scene is made, because the injured finger, the bone, the
        // scrapes and the thorns are drawn during the build.
        eng::seedRandom(7);
        eng::Director::getInstance()->replaceScene(NailView::scene());
        H().step(2);
        // Taking the sounds empties the record, so a test starts without those made while the
        // scene was being built.
        H().takeSounds();
        // The level is expected to be the scene's first child. Any other class gives null, and the
        // assert then stops before the probe is built on it.
        level = dynamic_cast<NailView*>(H().runningScene()->getChildren().front());
        ASSERT_NE(level, nullptr);
        probe = std::make_unique<NailViewProbe>(level);
    }

    void TearDown() override { NailView_SettingOn = 0; }

    // Shower button, then the head onto the hand until the dust is washed off.
    void washDust() {
        H().tap(kShowerSlot.x, kShowerSlot.y);
        H().wait(0.6f);
        press({384, 950});
        for (int i = 0; i < 30 && probe->handDust()->isVisible(); ++i) slide({380.0f + float(i % 3), 700});
        lift({380, 700});
        H().wait(0.4f);
    }

    // Towel over every drop once it shows at its point, then put down.
    void wipeDrops() {
        // The drops need time to appear at their points before the towel is taken. Up to three
        // passes are made because a drop still parked in one pass is skipped and may be there in
        // the next.
        H().wait(3);
        press(kTowelSlot);
        for (int pass = 0; pass < 3 && !probe->handDropsWiped(); ++pass)
            for (int i = 0; i < NailView::kHandDrops; ++i) {
                const eng::Node* drop = probe->handDrop(i);
                // A parked drop is either already wiped or not at its point yet, and moving the
                // towel to its place would carry the touch far off the screen.
                if (isParked(drop)) continue;
                slide(sceneCentre(drop));
            }
        // Letting go is part of the task: with the drops wiped, this is what brings in the second
        // panel.
        lift({400, 500});
    }

    // A fresh level whose injured finger is the one asked for.
    void restartWithInjuredFinger(int finger) {
        // The finger cannot be set directly, so seeds are tried until a build draws the wanted
        // one.
        for (uint32_t seed = 1; seed < 200; ++seed) {
            eng::seedRandom(seed);
            eng::Director::getInstance()->replaceScene(NailView::scene());
            H().step(2);
            // The level and probe from before belong to the scene just replaced, so both are
            // fetched anew on each try. Pointers a caller took from the old probe must not be used
            // after this.
            level = dynamic_cast<NailView*>(H().runningScene()->getChildren().front());
            probe = std::make_unique<NailViewProbe>(level);
            if (level->fetchInjuredFinger() == finger) return;
        }
        FAIL() << "no seed injures finger " << finger;
    }

    // The plaster covers the injured nail: its drawn pixels (where the frame
    // differs with it hidden) hold the nail's centre.
    void expectPlasterOnTheNail() {
        // The nail point is given in the hand layer's own coordinates, while pixels are read in
        // scene coordinates.
        const eng::Vec2 nail = probe->handLayer()->convertToWorldSpace(probe->nailPoint());
        const float half = 60, side = 2 * half;
        const std::vector<eng::Color4B> laid = H().boxPixels(nail.x - half, nail.y - half, side, side);
        // The same square is drawn again with the plaster hidden. What differs between the two
        // captures is the plaster as really drawn, not the box of its node, which may include
        // transparent edges.
        const std::vector<eng::Color4B> bare =
            H().boxPixelsWithout(probe->plaster(), nail.x - half, nail.y - half, side, side);
        // The bounds start inside out, so the first differing pixel sets all four of them.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (size_t i = 0; i < laid.size() && i < bare.size(); ++i) {
            if (hc::shareDiffering({laid[i]}, {bare[i]}, 8) == 0) continue;
            // Pixels come row by row, 120 to a row. Index 250 is column 10 of row 2, which is the
            // point (nail.x - 50, nail.y - 58).
            const float x = nail.x - half + float(i % size_t(side)), y = nail.y - half + float(i / size_t(side));
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
        EXPECT_TRUE(eng::Rect(minX, minY, maxX - minX, maxY - minY).containsPoint(nail))
            << "plaster drawn over (" << minX << "," << minY << ")-(" << maxX << "," << maxY << "), nail at ("
            << nail.x << "," << nail.y << ")";
    }

    // The running scene holds the level and this is a plain pointer to it. After a scene change,
    // both it and the probe have to be renewed before further use.
    NailView* level = nullptr;
    std::unique_ptr<NailViewProbe> probe;
};

TEST_F(NailViewTest, BuildLaysOutTheFrameAndTheFirstPanel) {
    // The list was reset just before the build, so a missing file here is one this level asked
    // for.
    EXPECT_EQ(eng::missingAssetCount(), 0)
        << "first missing: " << (eng::missingAssets().empty() ? "" : eng::missingAssets()[0]);
    ASSERT_EQ(eng::openedURLs().size(), 1u);
    // The whole address has to match: some text, then sixteen digits, a slash and ten digits.
    EXPECT_TRUE(std::regex_match(eng::openedURLs()[0], std::regex(".+[0-9]{16}/[0-9]{10}"))) << eng::openedURLs()[0];

    ASSERT_NE(H().findByTag(9999), nullptr);
    ASSERT_NE(H().findByTag(8888), nullptr);
    ASSERT_NE(H().findByTag(7777), nullptr);
    expectAt(H().findByTag(8888), kPreviousAt);
    expectAt(H().findByTag(7777), kNextAt);
    for (int tag : {77775, 77776, 75757, 57575}) EXPECT_NE(H().findByTag(tag), nullptr) << tag;

    // Hints are numbered from 1, and a vertical scale of 0 is how a hint is kept out of sight.
    for (int n = 1; n <= NailView::kHints; ++n) EXPECT_FLOAT_EQ(probe->hint(n)->getScaleY(), 0) << "hint " << n;
    EXPECT_FALSE(probe->finishParticles()->isActive());
    EXPECT_FALSE(level->isFinishShown());

    // The first panel slides up from below; the others wait below the screen.
    EXPECT_LT(probe->showerButton()->getPositionY(), 0);
    // One second is enough for the slide to end, so the exact resting places can be compared.
    H().wait(1);
    expectAt(probe->showerButton(), kShowerSlot);
    expectAt(probe->towelButton(), kTowelSlot);
    EXPECT_FLOAT_EQ(probe->injectionButton()->getPositionY(), -500);
    EXPECT_FLOAT_EQ(probe->sprayButton()->getPositionY(), -500);
    EXPECT_FLOAT_EQ(probe->forkButton()->getPositionY(), -200);

    // One finger's set for the whole visit.
    const int finger = level->fetchInjuredFinger();
    // These are asserts because the finger indexes the two tables below, and an index outside 0 to
    // 4 would read past them.
    ASSERT_GE(finger, 0);
    ASSERT_LT(finger, 5);
    // Fingers count from 0 but the picture files from 1, so finger 2 uses NailView_Patto-3.png.
    const std::string plaster = "NailView_Patto-" + std::to_string(finger + 1) + ".png";
    EXPECT_EQ(probe->plaster()->pictureFile(), plaster);
    const eng::Vec2 injectionPoints[] = {{243, 560}, {361, 711}, {460, 738}, {539, 695}, {571, 652}};
    const eng::Vec2 cutterPoints[] = {{65, 319}, {174, 632}, {309, 670}, {430, 616}, {523, 510}};
    expectAt(probe->injectionIndicator(), injectionPoints[finger]);
    expectAt(probe->cutterIndicator(), cutterPoints[finger]);

    // Every build asks for the advert again.
    eng::Director::getInstance()->replaceScene(NailView::scene());
    // The fixture's level and probe still belong to the scene replaced here, so only the list of
    // opened addresses is looked at afterwards.
    H().step(2);
    EXPECT_EQ(eng::openedURLs().size(), 2u);
}

TEST_F(NailViewTest, RandomTargetsUseDistinctCandidatesAndTheFingersBone) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        eng::seedRandom(seed);
        // The level is created without becoming the running scene. The layout is complete straight
        // after creation, so no frame has to pass before it is checked.
        NailView* built = NailView::create();
        ASSERT_NE(built, nullptr);
        NailViewProbe layout(built);
        // A set drops repeats, so five entries at the end prove that the five draws were different
        // slots.
        std::set<int> scrapes, thorns;
        for (int k = 0; k < 5; ++k) {
            EXPECT_NE(layout.scrapeSlot(k), 0);
            EXPECT_NE(layout.thornSlot(k), 0);
            scrapes.insert(layout.scrapeSlot(k));
            thorns.insert(layout.thornSlot(k));
        }
        EXPECT_EQ(scrapes.size(), 5u) << "seed " << seed;
        EXPECT_EQ(thorns.size(), 5u) << "seed " << seed;

        const int finger = built->fetchInjuredFinger();
        const int bone = layout.boneNumber();
        // Fingers 0, 1 and 2 have a bone of their own, numbered 1, 2 and 3. Fingers 3 and 4 may
        // get any bone from 1 to 4.
        if (finger <= 2)
            EXPECT_EQ(bone, finger + 1) << "seed " << seed;
        else
            EXPECT_TRUE(bone >= 1 && bone <= 4) << "seed " << seed;
        // Bones count from 1, so the empty first entry lets the bone number index the table
        // directly.
        const eng::Vec2 spots[] = {{}, {288, 389}, {316, 615}, {416, 639}, {507, 609}};
        expectAt(layout.boneArea(), spots[bone]);
        EXPECT_EQ(layout.bone()->pictureFile(), "Fronthand_Bone" + std::to_string(bone) + ".png");
    }
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

TEST_F(NailViewTest, ShowerWashesTheDustThenTheTowelWipesEveryDrop) {
    H().wait(1);
    H().tap(kShowerSlot.x, kShowerSlot.y);
    std::vector<eng::AudioEvent> sounds = H().takeSounds();
    EXPECT_EQ(timesPlayed(sounds, "nailView_wipe off the water.m4a"), 1);
    EXPECT_EQ(timesPlayed(sounds, "nailView1_Selecting any tool.m4a"), 1);
    // With a tool chosen, the frame clears the way: one part is hidden and the next button is
    // parked. Both are back after the shower head is put down.
    EXPECT_FALSE(H().findByTag(9999)->isVisible());
    EXPECT_TRUE(isParked(H().findByTag(7777)));

    // While the shower head waits the towel cannot be taken.
    H().wait(0.6f);
    // The shower head needs this time to reach its waiting place. The press at (384, 950) further
    // down relies on it being there.
    expectAt(probe->showerHead(), {384, 941});
    H().tap(kTowelSlot.x, kTowelSlot.y);
    EXPECT_EQ(level->fetchCurrentTool(), NailToolNone);
    expectAt(probe->towelButton(), kTowelSlot);

    press({384, 950});
    EXPECT_EQ(level->fetchCurrentTool(), NailToolShowerHead);
    EXPECT_TRUE(playedLooping(H().takeSounds(), "Shower.mp3"));
    // 255 drops by 10 a move: 25, then 15 washes it on the 25th move.
    for (int i = 0; i < 24; ++i) slide({380.0f + float(i % 3), 700});
    EXPECT_TRUE(probe->handDust()->isVisible());
    EXPECT_EQ(probe->handDust()->getOpacity(), 15);
    slide({380, 700});
    EXPECT_FALSE(probe->handDust()->isVisible());
    lift({380, 700});
    H().wait(0.4f);
    expectAt(probe->showerButton(), kShowerSlot);
    expectAt(H().findByTag(8888), kPreviousAt);
    expectAt(H().findByTag(7777), kNextAt);
    EXPECT_TRUE(H().findByTag(9999)->isVisible());
    EXPECT_EQ(level->fetchCurrentTool(), NailToolNone);
    // Cleared here so that the count after the wiping holds only what the towel and the drops
    // caused.
    H().takeSounds();

    wipeDrops();
    sounds = H().takeSounds();
    EXPECT_EQ(timesPlayed(sounds, "nailView_eeeeh !.m4a"), 1);  // drop 8 only
    H().wait(0.3f);
    for (int i = 0; i < NailView::kHandDrops; ++i) EXPECT_TRUE(isParked(probe->handDrop(i))) << "drop " << i;

    // Putting the towel down brings the second panel; touches wait 2 s.
    EXPECT_FALSE(level->isTouchEnabled());
    EXPECT_TRUE(probe->germsActive());
    EXPECT_TRUE(playedLooping(sounds, "Germs.mp3"));
    // With the 0.3 s already waited this makes 2.1 s since the towel was put down, just past the 2
    // s during which touches are off.
    H().wait(1.8f);
    EXPECT_TRUE(level->isTouchEnabled());
    expectAt(probe->injectionButton(), {118, 116});
    EXPECT_FLOAT_EQ(probe->showerButton()->getPositionY(), -500);
    EXPECT_FLOAT_EQ(probe->towelButton()->getPositionY(), -500);
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

TEST_F(NailViewTest, GermTearsAtItsPullDistanceAndGoesOntoTheDish) {
    // Calling the shift directly brings in the second panel without playing the first one. The
    // wait lets the buttons and germs settle before they are touched.
    level->fun_Shift1_panel();
    H().wait(1.7f);
    eng::Sprite* germ = probe->pullGerm(0);
    const float s = 1;  // exact-fit design resolution: the mean scale is 1

    // Pulled to a distance, let go, and how the germ stands after that move.
    struct Pull {
        float distance;
        bool tears;
    };
    // A pull to 400 leaves the germ on while the later pull to 170 tears it, so going further is
    // not enough: the distance has to fall in the right range. The tearing pull comes last because
    // the germ is gone from the hand afterwards.
    const Pull pulls[] = {{160, false}, {400, false}, {170, true}};
    for (const Pull& pull : pulls) {
        // Read again for each pull, as the germ has been let go and has moved since the last one.
        const eng::Vec2 start = sceneCentre(germ);
        press(start);
        ASSERT_EQ(level->fetchCurrentTool(), NailToolGermPull) << pull.distance;
        // Taken after the press, because the pull distance is measured from where the germ stands
        // once it is held.
        const eng::Vec2 origin = germ->getPosition();
        // The x works out to origin.x, so the finger ends straight above the germ. With origin.y
        // at 300, a pull of 170 ends at y 470.
        const eng::Vec2 to{start.x + (origin.x - start.x), origin.y + pull.distance};
        slide(to);
        EXPECT_EQ(probe->germDone(0) == 1, pull.tears) << pull.distance;
        // The loop is left with the finger still down, because the torn germ has to be carried on
        // in the same touch.
        if (pull.tears) break;
        EXPECT_LE(germ->getScaleY(), 1.15f * s);
        lift(to);
        H().wait(0.5f);
    }
    EXPECT_GT(timesPlayed(H().takeSounds(), "nailView2_pin removal tool.m4a"), 0);

    // The torn germ follows the finger onto the dish, which waits at (655, 299).
    H().wait(0.6f);
    // The dish may be up to 11 units off its resting point at this moment, so the next move asks
    // where it is now instead of using the fixed point.
    expectAt(probe->dish(), {655, 299}, 11);
    slide(sceneCentre(probe->dish()));
    // Reaching the dish is what lays the germ down. The tool is free while the finger is still on
    // the screen, and the later lift adds nothing to it.
    EXPECT_EQ(level->fetchCurrentTool(), NailToolNone);
    H().wait(0.3f);
    EXPECT_TRUE(isParked(germ));
    lift({655, 299});
    EXPECT_FALSE(probe->germsRemoved());  // two germs are left
}

TEST_F(NailViewTest, InjectionLaidOnTheFingerThenThePlungerPushedDown) {
    level->fun_Shift1_panel();
    H().wait(1.7f);
    H().takeSounds();
    press({118, 116});
    EXPECT_EQ(level->fetchCurrentTool(), NailToolInjection);
    const eng::Vec2 target = probe->injectionIndicator()->getPosition();
    // The syringe is carried in ten equal steps. For a target of (243, 560) the first step goes to
    // (130.5, 160.4).
    for (int i = 1; i <= 10; ++i) slide({118 + (target.x - 118) * float(i) / 10, 116 + (target.y - 116) * float(i) / 10});
    EXPECT_EQ(level->fetchCurrentTool(), NailToolNone);
    lift(target);
    // The barrel does not stay where the finger left it but snaps to a fixed offset of (-10, -30)
    // from the target.
    expectAt(probe->injectionBarrel(), {target.x - 10, target.y - 30});

    // Only the plunger reacts now; pushing it up does nothing, down empties it.
    const eng::Vec2 push = probe->injectionPushArea()->getPosition();
    press(push);
    EXPECT_EQ(level->fetchCurrentTool(), NailToolPlunger);
    slide({push.x, push.y + 20});
    EXPECT_FLOAT_EQ(probe->injectionPushArea()->getPositionY(), push.y);

    // The plunger sound pauses once the finger rests for more than three 0.2 s ticks.
    slide({push.x, push.y - 3});
    EXPECT_EQ(timesPlayed(H().takeSounds(), "backhand_injection.m4a"), 1);
    H().wait(0.7f);
    auto paused = [](const std::vector<eng::AudioEvent>& sounds) {
        return std::count_if(sounds.begin(), sounds.end(),
                             [](const eng::AudioEvent& e) { return e.kind == eng::AudioEvent::EffectPause; });
    };
    EXPECT_EQ(paused(H().takeSounds()), 0);
    // The rest is now 0.9 s long, which holds at least four 0.2 s ticks, so the pause must have
    // come.
    H().wait(0.2f);
    EXPECT_GT(paused(H().takeSounds()), 0);
    // Starts at 2 because the push to -3 has been made already. The finger goes on to -6, -9 and
    // so on, down to -90 at most, and stops as soon as the syringe is empty.
    for (int i = 2; i <= 30 && !probe->injectionDone(); ++i) slide({push.x, push.y - 3.0f * float(i)});
    EXPECT_TRUE(probe->injectionDone());
    EXPECT_EQ(level->fetchCurrentTool(), NailToolNone);
    EXPECT_TRUE(probe->injectionMark()->isVisible());
    std::vector<eng::AudioEvent> sounds = H().takeSounds();
    EXPECT_EQ(timesPlayed(sounds, "backhand_injection.m4a"), 0);  // resumed, not started again
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(),
                            [](const eng::AudioEvent& e) { return e.kind == eng::AudioEvent::EffectResume; }));
    // One of three cries is drawn at random, so the three counts are added up and exactly one play
    // is asked for.
    const int ouches = timesPlayed(sounds, "nailView_eeeeh !.m4a") + timesPlayed(sounds, "nailView_ouch.m4a") +
                       timesPlayed(sounds, "aaaaaa.m4a");
    EXPECT_EQ(ouches, 1);
    lift({push.x, push.y - 60});
    H().wait(0.4f);
    expectAt(probe->injectionButton(), {118, 116});
    EXPECT_TRUE(isParked(probe->injectionBarrel()));
    // The liquid is back at full height, so the syringe returns to the tray looking unused
    // although its task is done.
    EXPECT_FLOAT_EQ(probe->injectionLiquid()->getScaleY(), 1);
}

TEST_F(NailViewTest, WaterShowerWetsTheFingerTheDryerDriesItTheDrillCleansTheNail) {
    level->fun_Shift1_panel();
    H().wait(1.7f);

    press({307, 94});
    ASSERT_EQ(level->fetchCurrentTool(), NailToolWaterShower);
    const eng::Vec2 finger = sceneCentre(probe->fingerWaterTarget());
    // The water lands up and to the right of the finger, so the touch is held (100, 114) short of
    // the target. For a target at (400, 500) the touch goes to (300, 386).
    slide({finger.x - 100, finger.y - 114});
    EXPECT_TRUE(probe->waterShowerDone());
    lift({finger.x - 100, finger.y - 114});
    // The wet finger's drops appear over this time, and the dryer needs them at their points.
    H().wait(3);

    press({475, 91});
    ASSERT_EQ(level->fetchCurrentTool(), NailToolDryer);
    for (int pass = 0; pass < 2 && !probe->dryerDone(); ++pass)
        for (int j = 0; j < NailView::kFingerDrops; ++j) {
            if (isParked(probe->fingerDrop(j))) continue;
            const eng::Vec2 drop = sceneCentre(probe->fingerDrop(j));
            // The dryer's air also lands away from the touch, here 132 to the right and 183 above
            // it.
            slide({drop.x - 132, drop.y - 183});
        }
    EXPECT_TRUE(probe->dryerDone());
    lift({300, 300});
    H().takeSounds();

    press({625, 103});
    ASSERT_EQ(level->fetchCurrentTool(), NailToolDrill);
    for (int g = 0; g < NailView::kDrillGerms; ++g) {
        const eng::Vec2 germ = sceneCentre(probe->drillGerm(g));
        // A germ fades a little with each move, so the drill is kept on it, shifting by one unit,
        // until it is gone. The limit of 30 moves makes a germ that does not fade fail the check
        // below instead of looping forever.
        for (int i = 0; i < 30 && probe->drillGerm(g)->getOpacity() > 0; ++i)
            slide({germ.x + float(i % 2), germ.y - 215});
        EXPECT_EQ(probe->drillGerm(g)->getOpacity(), 0) << "germ " << g;
    }
    EXPECT_TRUE(probe->drillDone());
    // Taken before the lift, so the stop event comes from finishing the last germ and not from
    // letting the drill go.
    std::vector<eng::AudioEvent> sounds = H().takeSounds();
    EXPECT_TRUE(playedLooping(sounds, "Fronthand_nail cleaner.m4a"));
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const eng::AudioEvent& e) {
        return e.kind == eng::AudioEvent::EffectStop;
    }));
    lift({300, 300});
    H().wait(0.3f);
    for (int g = 0; g < NailView::kDrillGerms; ++g) EXPECT_TRUE(isParked(probe->drillGerm(g)));
}

// Through the viewer's window the child sees the X-ray picture and the bone:
// no black, the bones' white, and what lies under the snapshot.
void expectXrayInWindow(NailViewProbe& probe, const char* when) {
    // The check runs twice in one test, and the trace tells which of the two failed.
    SCOPED_TRACE(when);
    const eng::Vec2 window = probe.xrayMask()->getPosition();
    const std::vector<eng::Color4B> shown = H().boxPixels(window.x - 40, window.y - 40, 80, 80);
    // The box has 80 by 80 pixels, 6400 in all: fewer than 320 may be near black, and more than
    // 128 must be near the bones' white.
    EXPECT_LT(hc::summarize(shown, {0, 0, 0}, 10).nearShare, 0.05f);
    EXPECT_GT(hc::summarize(shown, {236, 245, 255}, 30).nearShare, 0.02f);
    const std::vector<eng::Color4B> under =
        H().boxPixelsWithout(probe.xrayTexture(), window.x - 40, window.y - 40, 80, 80);
    // The picture in the window has to line up with the hand beneath it. With the snapshot hidden,
    // fewer than 128 of the 6400 pixels may change by more than the tolerance.
    EXPECT_LT(hc::shareDiffering(shown, under, 8), 0.02f);
}

TEST_F(NailViewTest, XrayViewerFindsTheBoneAndATapClosesIt) {
    level->fun_Shift1_panel();
    // The argument names the one task to leave open, and -1 leaves none open. Without this the
    // next shift call would be refused and the X-ray button would stay below the screen.
    probe->finishPanelTwoBut(-1);
    level->fun_Shift2_panel();
    H().wait(1.7f);
    H().tap(629, 89);
    H().wait(1.1f);
    expectAt(probe->xrayDarkMask(), {389, 716});

    press({389, 750});
    EXPECT_EQ(level->fetchCurrentTool(), NailToolXray);
    const eng::Vec2 spot = probe->boneArea()->getPosition();
    // The window that finds the bone sits below the finger, hence the 197 added to y. For the bone
    // at (288, 389) the finger ends at (280, 586).
    const eng::Vec2 aim{spot.x - 8, spot.y + 197};
    // Twenty equal steps from the press point to the aim, cut short when the bone is found, since
    // the viewer leaves the hand at that moment.
    for (int i = 1; i <= 20 && !probe->boneFound(); ++i)
        slide({389 + (aim.x - 389) * float(i) / 20, 750 + (aim.y - 750) * float(i) / 20});
    EXPECT_TRUE(probe->boneFound());
    EXPECT_TRUE(probe->bone()->isVisible());
    EXPECT_EQ(level->fetchCurrentTool(), NailToolNone);
    EXPECT_TRUE(playedLooping(H().takeSounds(), "Fronthand_x-ray.m4a"));
    expectXrayInWindow(*probe, "before the bone tap");
    lift(aim);

    H().tap(spot.x, spot.y);
    EXPECT_EQ(probe->bone()->pictureFile(), "Fronthand_Bone_Done.png");
    expectXrayInWindow(*probe, "after the bone tap");
    H().wait(0.6f);
    // The task counts as done a while after the tap, not at once, and the viewer then needs the
    // second wait to go back to its button.
    EXPECT_TRUE(probe->xrayDone());
    H().wait(0.6f);
    expectAt(probe->xrayButton(), {629, 89});
    EXPECT_TRUE(probe->xrayButton()->isVisible());
    EXPECT_TRUE(isParked(probe->bone()));
    EXPECT_FLOAT_EQ(probe->hint(10)->getScaleY(), 0);

    // It cannot be taken a second time.
    H().tap(629, 89);
    // A viewer that had been picked again would have hidden its button or moved it, so both are
    // checked.
    EXPECT_TRUE(probe->xrayButton()->isVisible());
    expectAt(probe->xrayButton(), {629, 89});
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

TEST_F(NailViewTest, ForkRemoverPullsAThornOutAndLaysItOnTheTray) {
    level->fun_Shift1_panel();  // the first panel leaves as after the towel
    probe->finishPanelThree();
    level->fun_Shift3_panel();
    H().wait(1.7f);
    H().takeSounds();

    // Carried by its tip area onto thorn 0's wound in one stroke.
    press({113, 112});
    ASSERT_EQ(level->fetchCurrentTool(), NailToolForkRemover);
    const eng::Vec2 wound = sceneCentre(probe->thornArea(0));
    // The remover grips with its tip, 244 above the touch and 4 to its left, so the touch is set
    // that far below the wound.
    slide({wound.x + 4, wound.y - 244});
    ASSERT_EQ(probe->heldThorn(), 0);
    EXPECT_EQ(level->fetchCurrentTool(), NailToolNone);
    EXPECT_EQ(probe->forkRemover()->pictureFile(), "BackHand_fork_ Remover2.png");
    lift({wound.x + 4, wound.y - 244});

    // Thorn 0 comes out upwards: not at 55 units, at 75 it does.
    const eng::Vec2 origin = probe->forkRemover()->getPosition();
    press(origin);
    ASSERT_EQ(level->fetchCurrentTool(), NailToolForkOnThorn);
    slide({origin.x, origin.y - 40});  // downwards does not pull
    EXPECT_FLOAT_EQ(probe->thornBase(0)->getScaleY(), 1);
    slide({origin.x, origin.y + 55});
    EXPECT_FLOAT_EQ(probe->thornBase(0)->getScaleY(), 1.3f);
    EXPECT_EQ(probe->thornDone(0), 0);
    slide({origin.x, origin.y + 75});
    EXPECT_EQ(probe->thornDone(0), 1);
    EXPECT_EQ(timesPlayed(H().takeSounds(), "pin removal tool.m4a"), 1);

    // Carried onto the dish, which has come in meanwhile.
    H().wait(0.4f);
    const eng::Vec2 dish = sceneCentre(probe->dishArea());
    // The carried thorn meets the dish 229 above the touch, so the touch stays well below the
    // dish.
    slide({dish.x - 6, dish.y - 229});
    EXPECT_EQ(level->fetchCurrentTool(), NailToolNone);
    EXPECT_EQ(timesPlayed(H().takeSounds(), "putting pin on tray.m4a"), 1);
    lift({dish.x - 6, dish.y - 229});
    H().wait(0.4f);
    expectAt(probe->forkButton(), {113, 112});
    EXPECT_TRUE(isParked(probe->thornBase(0)));
    // The thorn itself is sent off to the positive side, so the parked check, which looks for
    // large negative places, cannot be used on it.
    EXPECT_GT(probe->thorn(0)->getPositionX(), 100000);

    // The remover picked again goes after the other thorns only.
    press({113, 112});
    // The same spot caught thorn 0 before. The remover staying in the hand shows that a finished
    // thorn is passed over.
    slide({wound.x + 4, wound.y - 244});
    EXPECT_EQ(level->fetchCurrentTool(), NailToolForkRemover);
    lift({wound.x + 4, wound.y - 244});
}

TEST_F(NailViewTest, SprayHealsTheScrapesUnderItsMist) {
    level->fun_Shift1_panel();  // the first panel leaves as after the towel
    probe->finishPanelTwoBut(-1);
    level->fun_Shift2_panel();
    H().wait(1.7f);
    press({131, 98});
    ASSERT_EQ(level->fetchCurrentTool(), NailToolSpray);
    // Picking up the spray puts a marker on each scrape, and a marker leaves when its scrape is
    // healed.
    for (int k = 0; k < NailView::kScrapes; ++k) expectAt(probe->scrapeMarker(k), probe->scrape(k)->getPosition());

    // The mist stands at the can plus (130, 110); 255 loses 10 a move and heals below 10.
    const eng::Vec2 first = sceneCentre(probe->scrape(0));
    // For a scrape at (400, 600) the can is held at (270, 490).
    const eng::Vec2 can{first.x - 130, first.y - 110};
    // After 25 moves 255 has come down to 5, yet the scrape is still open: healing takes one more
    // move, which finds the value already below 10.
    for (int i = 0; i < 25; ++i) slide({can.x + float(i % 2), can.y});
    EXPECT_EQ(probe->scrape(0)->getOpacity(), 5);
    EXPECT_EQ(probe->sprayDone(0), 0);
    slide(can);
    EXPECT_EQ(probe->sprayDone(0), 1);
    EXPECT_TRUE(isParked(probe->scrapeMarker(0)));

    for (int k = 1; k < NailView::kScrapes; ++k) {
        // The mist may have healed a neighbour while working on another scrape, so finished ones
        // are skipped.
        if (probe->sprayDone(k)) continue;
        const eng::Vec2 at = sceneCentre(probe->scrape(k));
        for (int i = 0; i < 30 && !probe->sprayDone(k); ++i) slide({at.x - 130 + float(i % 2), at.y - 110});
    }
    EXPECT_TRUE(probe->sprayTaskDone());
    lift({300, 300});
    H().wait(0.3f);
    expectAt(probe->sprayButton(), {131, 98});
    for (int k = 0; k < NailView::kScrapes; ++k) EXPECT_TRUE(isParked(probe->scrapeMarker(k)));
}

TEST_F(NailViewTest, CutterCutsTheBrokenNailAndIceCoolsTheSwelling) {
    level->fun_Shift1_panel();
    probe->finishPanelTwoBut(-1);
    level->fun_Shift2_panel();
    H().wait(1.7f);

    press({265, 92});
    ASSERT_EQ(level->fetchCurrentTool(), NailToolCutter);
    const eng::Vec2 mark = probe->cutterIndicatorArea()->getPosition();
    // Touching the marked area lays the cutter on the nail and takes it out of the hand, so the
    // cut itself needs a second touch.
    slide(mark);
    EXPECT_EQ(level->fetchCurrentTool(), NailToolNone);
    lift(mark);
    // Lying on the nail it waits for the cutting touch; moving does not carry it.
    const eng::Vec2 placed = probe->cutter()->getPosition();
    press(placed);
    EXPECT_EQ(level->fetchCurrentTool(), NailToolCutter);
    // Task 1 counts as done at the press, before the cut nail part has gone.
    EXPECT_TRUE(probe->thirdPanelDone(1));
    slide({placed.x + 80, placed.y + 80});
    expectAt(probe->cutter(), placed);
    lift({placed.x + 80, placed.y + 80});
    H().wait(1.1f);
    EXPECT_TRUE(isParked(probe->nailPart(3)));
    expectAt(probe->cutter(), {-1000000, -1000000});
    expectAt(H().findByTag(7777), kNextAt);

    press({434, 79});
    ASSERT_EQ(level->fetchCurrentTool(), NailToolIce);
    H().takeSounds();
    // The ice works on contact. The move away right after shows that the line is not spoken again
    // while the ice stays in the hand.
    slide(sceneCentre(probe->swelling()));
    EXPECT_TRUE(probe->thirdPanelDone(2));
    EXPECT_EQ(timesPlayed(H().takeSounds(), "nailView_oh its cool.m4a"), 1);
    slide({300, 300});
    EXPECT_EQ(timesPlayed(H().takeSounds(), "nailView_oh its cool.m4a"), 0);
    lift({300, 300});
    H().wait(0.6f);
    EXPECT_TRUE(isParked(probe->swelling()));
    // Cutter and ice were tasks 1 and 2. Task 0 is still open, so the last panel stays below at
    // -200.
    EXPECT_FALSE(probe->thirdPanelDone(0));
    EXPECT_FLOAT_EQ(probe->forkButton()->getPositionY(), -200);
}

TEST_F(NailViewTest, PanelGatesWaitForEveryTask) {
    level->fun_Shift1_panel();
    H().wait(1.7f);
    H().takeSounds();

    // Leaves only task 4 open. One open task is enough to keep the gate shut: no praise, and the
    // second panel stays where it is.
    probe->finishPanelTwoBut(4);
    level->fun_Shift2_panel();
    H().wait(1.7f);
    EXPECT_EQ(timesPlayed(H().takeSounds(), kGoodWork), 0);
    expectAt(probe->injectionButton(), {118, 116});
    EXPECT_FLOAT_EQ(probe->sprayButton()->getPositionY(), -500);

    probe->finishPanelTwoBut(-1);
    level->fun_Shift2_panel();
    EXPECT_EQ(timesPlayed(H().takeSounds(), kGoodWork), 1);
    H().wait(1.7f);
    expectAt(probe->sprayButton(), {131, 98});
    EXPECT_FLOAT_EQ(probe->injectionButton()->getPositionY(), -500);
    // The germs stop being active once the second panel has been left.
    EXPECT_FALSE(probe->germsActive());

    level->fun_Shift3_panel();
    // The third panel's tasks are still open here, so the call must pass without a sound. The same
    // call after finishing them opens the last panel.
    EXPECT_EQ(timesPlayed(H().takeSounds(), kGoodWork), 0);
    probe->finishPanelThree();
    level->fun_Shift3_panel();
    EXPECT_EQ(timesPlayed(H().takeSounds(), kGoodWork), 1);
    H().wait(1.7f);
    expectAt(probe->plasterButton(), {665, 78});
    expectAt(probe->forkButton(), {113, 112});
    EXPECT_FLOAT_EQ(probe->sprayButton()->getPositionY(), -500);
}

// On every finger the plaster, shown as laying it shows it, lies on the injured nail.
TEST_F(NailViewTest, PlasterCoversTheInjuredNailOfEveryFinger) {
    for (int finger = 0; finger < NailView::kFingers; ++finger) {
        SCOPED_TRACE("finger " + std::to_string(finger));
        restartWithInjuredFinger(finger);
        H().wait(1);
        // Only the visibility is switched, so the plaster is judged at the place the build gave it
        // for this finger.
        probe->plaster()->setVisible(true);
        expectPlasterOnTheNail();
    }
}

TEST_F(NailViewTest, TissueCreamCottonAndPlasterFinishTheLevelOnce) {
    level->fun_Shift1_panel();  // the first panel leaves as after the towel
    probe->finishPanelThree();
    level->fun_Shift3_panel();
    probe->thornsOut();
    H().wait(2.5f);  // the blood has grown
    H().takeSounds();

    // The tube waits for the blood to be wiped.
    H().tap(479, 78);
    EXPECT_EQ(level->fetchCurrentTool(), NailToolNone);

    press({260, 91});
    EXPECT_EQ(level->fetchCurrentTool(), NailToolTissue);
    slide(sceneCentre(probe->bloodSpot()));
    EXPECT_EQ(probe->tissue()->pictureFile(), "NailView_Tissue1_Blood.png");
    EXPECT_EQ(timesPlayed(H().takeSounds(), "nailView4_tissue.m4a"), 1);
    lift({300, 300});
    H().wait(0.4f);

    press({479, 78});
    ASSERT_EQ(level->fetchCurrentTool(), NailToolTube);
    EXPECT_TRUE(probe->creamTarget()->isVisible());
    const eng::Vec2 cream = sceneCentre(probe->creamTarget());
    // The cream comes out up and to the right of the touch, so the touch is held (105, 110) short
    // of the target.
    slide({cream.x - 105, cream.y - 110});
    EXPECT_EQ(level->fetchCurrentTool(), NailToolNone);
    EXPECT_EQ(timesPlayed(H().takeSounds(), "tube.m4a"), 1);
    lift({cream.x - 105, cream.y - 110});
    // During this time the cream spreads to full width, the cotton comes in and the tube goes back
    // to the tray. The cotton can be taken only after that.
    H().wait(2.4f);
    EXPECT_FLOAT_EQ(probe->creamLiquid()->getScaleX(), 1);
    expectAt(probe->plasterCotton(), {655, 299});
    expectAt(probe->tubeButton(), {479, 78});

    // The plaster waits for the cotton, which goes onto the cream.
    H().tap(665, 78);
    EXPECT_EQ(level->fetchCurrentTool(), NailToolNone);
    press(sceneCentre(probe->plasterCotton()));
    ASSERT_EQ(level->fetchCurrentTool(), NailToolPlasterCotton);
    slide(sceneCentre(probe->creamLiquid()));
    EXPECT_EQ(level->fetchCurrentTool(), NailToolNone);
    lift({300, 300});
    H().wait(0.3f);
    EXPECT_FALSE(level->isFinishShown());

    press({665, 78});
    EXPECT_EQ(level->fetchCurrentTool(), NailToolPlaster);
    EXPECT_EQ(timesPlayed(H().takeSounds(), "nailView_cover the broken nail so the germs cannot enter.m4a"), 1);
    // The plaster goes where the cotton lies. Contact ends the level at once, before the finger is
    // lifted.
    slide(sceneCentre(probe->plasterCotton()));
    EXPECT_EQ(level->fetchCurrentTool(), NailToolNone);
    EXPECT_TRUE(level->isFinishShown());
    EXPECT_TRUE(probe->plaster()->isVisible());
    EXPECT_TRUE(probe->finishParticles()->isActive());
    lift({400, 500});
    H().wait(0.4f);  // the plaster button is back on the tray
    expectPlasterOnTheNail();
    EXPECT_EQ(timesPlayed(H().takeSounds(), kGoodWork), 1);

    // The next button pulses between s and 1.1 s; a second call changes nothing.
    float smallest = 10, largest = 0;
    for (int i = 0; i < 30; ++i) {
        H().step(1);
        smallest = std::min(smallest, probe->nextButton()->getScaleX());
        largest = std::max(largest, probe->nextButton()->getScaleX());
    }
    EXPECT_NEAR(largest, 1.1f, 0.02f);
    EXPECT_NEAR(smallest, 1.0f, 0.02f);
    level->fun_ViewFinishparticle();
    EXPECT_EQ(timesPlayed(H().takeSounds(), kGoodWork), 0);
}

TEST_F(NailViewTest, VoiceLinesFollowTheDrawnNumberAndCutOffTheirLastLine) {
    enum Voice { Praise, Ouch, InjectionOuch };
    struct Case {
        Voice voice;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {Praise,
         {"Superb.m4a", "Well done.m4a", "Wow.m4a", "You are neat.m4a", "You are unique.m4a", "You tried hard.m4a"}},
        {Ouch,
         {"nailView_eeeeh !.m4a", "nailView_its hurt badly.m4a", "nailView_ouch.m4a",
          "nailView_uh - oh its painful.m4a", "oohhh no.m4a", "small Pain Aahh.m4a", "aaaaaa.m4a"}},
        {InjectionOuch, {"nailView_eeeeh !.m4a", "nailView_ouch.m4a", "aaaaaa.m4a"}},
    };
    auto speak = [this](Voice voice) {
        if (voice == Praise) level->fun_Appreciation();
        if (voice == Ouch) level->fun_Sound_Ouch();
        if (voice == InjectionOuch) level->fun_Sound_Injection_Ouch();
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            // The seed is set, one number is read, and the same seed is set again. The first draw
            // inside the spoken line then gives the same number, so the expected line can be
            // worked out beforehand.
            eng::seedRandom(seed);
            const uint32_t r = eng::arc4random();
            eng::seedRandom(seed);
            H().takeSounds();
            speak(c.voice);
            // The second call is there to make the first line get cut off. Its own file is not
            // checked, as it hangs on a later draw.
            speak(c.voice);
            // The last three: the first line, its stop, the second line.
            const std::vector<eng::AudioEvent> sounds = H().takeSounds();
            ASSERT_GE(sounds.size(), 3u);
            // The first call may also stop a line left from the round before, so the events are
            // counted from the end. The assert above keeps this unsigned subtraction from wrapping
            // round.
            const size_t first = sounds.size() - 3;
            // The order in the tables matters. A drawn 13 gives entry 1 of the six praises, entry
            // 6 of the seven cries and entry 1 of the three injection cries.
            EXPECT_EQ(sounds[first].file, c.lines[r % c.lines.size()]) << "seed " << seed;
            EXPECT_EQ(sounds[first + 1].kind, eng::AudioEvent::EffectStop);
            // The matching id shows that the stop is meant for the first line and not for some
            // other effect.
            EXPECT_EQ(sounds[first + 1].id, sounds[first].id);
            EXPECT_EQ(sounds[first + 2].kind, eng::AudioEvent::EffectPlay);
        }
    }
}

TEST_F(NailViewTest, FrameButtonsHideWhileTheOverlayIsOpen) {
    NailView_SettingOn = 1;
    H().step(1);
    EXPECT_FALSE(probe->nextButton()->isVisible());
    EXPECT_FALSE(probe->previousButton()->isVisible());
    // Asking for the settings while the flag is already set must not bring the buttons back. Only
    // clearing the flag does, one frame later.
    level->fun_Show_Settings();
    H().step(1);
    EXPECT_FALSE(probe->nextButton()->isVisible());
    NailView_SettingOn = 0;
    H().step(1);
    EXPECT_TRUE(probe->nextButton()->isVisible());
    EXPECT_TRUE(probe->previousButton()->isVisible());
}

TEST_F(NailViewTest, NextPreviousAndBackLeaveTheLevel) {
    struct Way {
        eng::Vec2 button;
        const char* leadsTo;
    };
    const Way ways[] = {{kNextAt, "NailPolish"}, {kPreviousAt, "FrontHandView"}};
    for (const Way& way : ways) {
        // Each way out leaves the level, so each one starts from a fresh scene. The fixture's
        // level and probe are not used in this test for that reason.
        eng::Director::getInstance()->replaceScene(NailView::scene());
        H().step(2);
        H().takeSounds();
        H().tap(way.button.x, way.button.y);
        EXPECT_EQ(timesPlayed(H().takeSounds(), "Button.m4a"), 1) << way.leadsTo;
        H().wait(0.3f);
        // The button's sound comes at once but the change of scene is delayed: after 0.3 s the
        // level still runs, and a second later the next scene does.
        EXPECT_EQ(H().runningSceneClass(), "NailView") << way.leadsTo;
        H().wait(1);
        EXPECT_EQ(H().runningSceneClass(), way.leadsTo);
    }

    eng::Director::getInstance()->replaceScene(NailView::scene());
    H().step(2);
    H().back();
    // The Back key works without that delay, so two frames are enough.
    H().step(2);
    EXPECT_EQ(H().runningSceneClass(), "HelloWorld");
}

TEST_F(NailViewTest, FrameButtonsAreAwayWhileAToolIsInHand) {
    H().wait(1);
    H().tap(kShowerSlot.x, kShowerSlot.y);
    // The next button was parked when the shower was chosen, so this tap falls on its empty place
    // and the level must still be running a second later.
    H().tap(kNextAt.x, kNextAt.y);
    H().wait(1);
    EXPECT_EQ(H().runningSceneClass(), "NailView");
}

}  // namespace
