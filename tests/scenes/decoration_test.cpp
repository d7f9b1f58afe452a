// The nail decoration played as a child would: a polish from the pop-up painted
// on the nails, tattoos dragged, mirrored and pinched, the picture saved on the
// way to the drawing page, the photo flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AppGlobals.h"
#include "Design.h"
#include "Harness.h"
#include "NailPolish.h"
#include "decoration_fixture.h"
#include "eng/AudioRecord.h"
#include "eng/Menu.h"
#include "eng/Texture.h"
#include "eng/TextureCache.h"
#include "menus_fixture.h"

namespace {

using namespace decoration_test;

// Where the pop-ups show their pictures, by picture number from 1.
const eng::Vec2 kPolishAt[10] = {{392, 758}, {302, 608}, {482, 608}, {212, 458}, {392, 458},
                                 {572, 458}, {122, 308}, {302, 308}, {482, 308}, {662, 308}};
// Four columns 150 apart and three rows 200 apart, filled left to right from the top, so tattoo 5
// is index 4, at (150, 500).
const eng::Vec2 kTattooAt[12] = {{150, 700}, {300, 700}, {450, 700}, {600, 700}, {150, 500}, {300, 500},
                                 {450, 500}, {600, 500}, {150, 300}, {300, 300}, {450, 300}, {600, 300}};
const eng::Vec2 kPolishButton(241, 90);
const eng::Vec2 kTattooButton(521, 94);
// Centre of the 768 by 1024 view. A chosen brush appears here, and a new tattoo is placed at the
// same point.
const eng::Vec2 kBrushShown(384, 512);
// Brush position minus tip position. To bring the tip to (392, 766) the finger must go to (430,
// 816), because the brush's position is what follows the finger.
const eng::Vec2 kTipOffset(38, 50);
const char* const kColouring = "NAilPolish_nail colouring.m4a";

// Reports the first matching play. When there is none, looped keeps its old value, so the caller
// has to initialise it.
bool played(const std::vector<eng::AudioEvent>& sounds, const std::string& file, bool* looped = nullptr) {
    for (const eng::AudioEvent& e : sounds)
        if (e.kind == eng::AudioEvent::EffectPlay && e.file == file) {
            if (looped) *looped = e.loop;
            return true;
        }
    return false;
}

// A stop is matched by the id of its play, so a test first needs idOf on the batch of sounds that
// holds the play.
bool stoppedId(const std::vector<eng::AudioEvent>& sounds, unsigned id) {
    return std::any_of(sounds.begin(), sounds.end(),
                       [id](const eng::AudioEvent& e) { return e.kind == eng::AudioEvent::EffectStop && e.id == id; });
}

// Gives the id of the first play of the file, or 0 if it was not played. Assert played() first, so
// that 0 is not taken for a real id.
unsigned idOf(const std::vector<eng::AudioEvent>& sounds, const std::string& file) {
    for (const eng::AudioEvent& e : sounds)
        if (e.kind == eng::AudioEvent::EffectPlay && e.file == file) return e.id;
    return 0;
}

// Each test starts on a newly built scene with the tool buttons in place and no recorded sounds
// left over from the build.
class NailPolishTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(hc::Harness::instance().boot()); }

    void SetUp() override {
        // The result is dropped here. TearDown calls it again and expects 0.
        menus_test::newlyMissingAssets();
        eng::Director::getInstance()->replaceScene(NailPolish::scene());
        harness().step(2);
        // The scene owns the layer. After a test replaces the scene this pointer must be fetched
        // again or no longer followed.
        layer = runningLayer<NailPolish>();
        ASSERT_NE(layer, nullptr);
        harness().wait(1);  // the tool buttons have come in
        // Empties the record, so that played() in a test can't match a sound made during the
        // build.
        harness().takeSounds();
    }

    void TearDown() override { EXPECT_EQ(menus_test::newlyMissingAssets(), 0) << "the pack lacks a file"; }

    static hc::Harness& harness() { return hc::Harness::instance(); }

    // Takes n from 1 to 10, since the table is read at n - 1. The waits let the pop-up open and
    // then close before the next touch. Sounds stay in the record for the caller to take.
    void choosePolish(int n) {
        harness().tap(kPolishButton.x, kPolishButton.y);
        harness().wait(0.3f);
        harness().tap(kPolishAt[n - 1].x, kPolishAt[n - 1].y);
        harness().wait(1.5f);
    }

    // The same sequence as choosePolish, for n from 1 to 12. The new tattoo lands in the centre of
    // the view, where the next touch can take it.
    void chooseTattoo(int n) {
        harness().tap(kTattooButton.x, kTattooButton.y);
        harness().wait(0.3f);
        harness().tap(kTattooAt[n - 1].x, kTattooAt[n - 1].y);
        harness().wait(1.5f);
    }

    // Takes the brush where it is shown and drags it so that the tip ends at tip.
    void paintTowards(eng::Vec2 tip, int steps = 20) {
        // For the tip target (392, 766) the finger goes from (384, 512) to (430, 816), which in 20
        // steps is (2.3, 15.2) a frame. At step 10 it is at (407, 664), with the tip at (369,
        // 614).
        const eng::Vec2 from = kBrushShown, to = tip + kTipOffset;
        // The finger is still down when this method returns, so a caller can check the held brush.
        // The caller lifts it.
        harness().down(from.x, from.y);
        harness().step(1);
        // Counting from 1 up to steps makes the last share exactly 1, so the stroke ends on the
        // target and not one step short of it.
        for (int i = 1; i <= steps; ++i) {
            const eng::Vec2 at = from + (to - from) * (float(i) / float(steps));
            harness().move(at.x, at.y);
            harness().step(1);
        }
    }

    // Reads the paint texture itself, not the screen, so the hand underneath doesn't count. Alpha
    // 0 means that nothing was painted at that point.
    eng::Color4B paintAt(eng::Vec2 p) const { return pixelOf(layer->paintLayer(), int(p.x), int(p.y)); }

    NailPolish* layer = nullptr;
};

TEST_F(NailPolishTest, BuildShowsToolsAndKeepsTheDeleteIconAndCameraAway) {
    EXPECT_NE(layer->getChildByTag(9999), nullptr) << "settings overlay";
    eng::Node* deleteIcon = harness().findByTag(77776);
    ASSERT_NE(deleteIcon, nullptr);
    EXPECT_FALSE(deleteIcon->isVisible());
    // Hidden and also parked past the left edge. It moves to x 83 once a tattoo exists.
    EXPECT_EQ(deleteIcon->getPosition(), eng::Vec2(-200, 219));
    eng::Node* camera = harness().findByTag(77775);
    ASSERT_NE(camera, nullptr);
    EXPECT_GT(camera->getPositionY(), 80000) << "the camera stands far above the screen";
    EXPECT_EQ(layer->brushHeld(), 0);
    EXPECT_EQ(layer->stickers().count(), 0);
    // This is the spot where a chosen brush would stand, so the tap would take it if it could be
    // taken already.
    harness().tap(kBrushShown.x, kBrushShown.y);
    EXPECT_EQ(layer->brushHeld(), 0) << "no brush before a polish is chosen";
}

TEST_F(NailPolishTest, ChosenPolishPaintsTheNailsWhereTheTipMeetsAHitArea) {
    choosePolish(3);
    std::vector<eng::AudioEvent> sounds = harness().takeSounds();
    EXPECT_TRUE(played(sounds, "NAilPolish_wow time for nail paint.m4a"));
    eng::Sprite* brush = layer->brushSprite();
    EXPECT_TRUE(brush->isVisible());
    EXPECT_EQ(brush->getPosition(), kBrushShown);
    EXPECT_EQ(brush->pictureFile(), "NailPolish_polishBrush3.png");
    EXPECT_EQ(layer->polishColour(), eng::Color3B(201, 44, 97));

    // Up from below the nail to the middle of nail 3's hit area.
    const eng::Vec2 nail3(392, 766), halfway(369, 614);
    // With the default 20 steps the tip is exactly at halfway on step 10, so the missing paint
    // there is a result of the hit areas and not of a skipped point.
    paintTowards(nail3);
    EXPECT_EQ(layer->brushHeld(), 1);
    const eng::Color4B painted = paintAt(nail3);
    EXPECT_TRUE(near(painted, {201, 44, 97})) << int(painted.r) << "," << int(painted.g) << "," << int(painted.b);
    EXPECT_EQ(painted.a, 255);
    EXPECT_EQ(paintAt(halfway).a, 0) << "over the hand but no nail: no paint";
    EXPECT_EQ(paintAt({200, 300}).a, 0);
    sounds = harness().takeSounds();
    bool looped = false;
    // Asserted, not just expected, because idOf below would give 0 without this play and the stop
    // check would then look for the wrong id.
    ASSERT_TRUE(played(sounds, kColouring, &looped));
    EXPECT_TRUE(looped);
    const unsigned colouringId = idOf(sounds, kColouring);
    EXPECT_TRUE(layer->getChildByTag(9999)->isVisible() == false) << "the overlay hides while the brush is held";

    // The finger is lifted where it stands, at the tip plus the offset, so the lift adds no
    // further movement.
    const eng::Vec2 lifted = nail3 + kTipOffset;
    harness().up(lifted.x, lifted.y);
    harness().step(1);
    EXPECT_TRUE(stoppedId(harness().takeSounds(), colouringId));
    EXPECT_EQ(layer->brushHeld(), 0);
    EXPECT_TRUE(layer->getChildByTag(9999)->isVisible());
    // Longer than the 0.3 s flight home, after which the brush is hidden.
    harness().wait(0.5f);
    EXPECT_FALSE(brush->isVisible());
    harness().tap(241, 20);
    harness().tap(kBrushShown.x, kBrushShown.y);
    EXPECT_EQ(layer->brushHeld(), 0) << "painting again needs a new choice";
}

// Released, the brush flies back to the polish button in 0.3 s, then hides and
// is parked; a touch on it during the flight does not take it again.
TEST_F(NailPolishTest, ReleasedBrushFliesBackToThePolishButtonAndCannotBeTakenOnTheWay) {
    choosePolish(5);
    const eng::Vec2 nail3(392, 766), lifted = nail3 + kTipOffset, home(241, 50);
    paintTowards(nail3);
    harness().up(lifted.x, lifted.y);
    harness().step(1);
    eng::Sprite* brush = layer->brushSprite();
    ASSERT_TRUE(brush->isVisible()) << "on its way back";

    // About 789 points lie between (430, 816) and (241, 50). The extra 1 lets the first comparison
    // pass even if the brush has not moved yet.
    float lastDistance = lifted.distance(home) + 1;
    for (int f = 0; f < 8; ++f) {
        const float distance = brush->getPosition().distance(home);
        // Strictly less on each frame, so a brush that pauses or turns aside on its way fails
        // here.
        EXPECT_LT(distance, lastDistance) << "frame " << f;
        lastDistance = distance;
        harness().step(1);
    }
    // Half way: the child sees the brush where it flies.
    const eng::Vec2 at = brush->getPosition();
    const eng::Color3B polish(39, 118, 193);
    // Share of pixels in a 60 by 80 box around the brush whose colour is close to polish 5. The
    // brush has moved from its usual place, so the box is built from its present position.
    const float shown = harness().boxSummary(at.x - 30, at.y - 40, 60, 80, polish, 30).nearShare;
    // The same box drawn without the brush gives the share that the background contributes.
    // Comparing the two shows that the brush itself is drawn, even if something behind it has a
    // similar colour.
    const float bare =
        hc::summarize(harness().boxPixelsWithout(brush, at.x - 30, at.y - 40, 60, 80), polish, 30).nearShare;
    EXPECT_GT(shown, bare + 0.05f) << "drawn in flight";

    harness().tap(at.x, at.y);
    EXPECT_EQ(layer->brushHeld(), 0) << "not taken during the flight";
    // A brush taken by the tap would now jump to this point, which is where the finger had dragged
    // it earlier.
    harness().move(nail3.x + kTipOffset.x, nail3.y + kTipOffset.y);
    harness().step(1);
    EXPECT_NE(brush->getPosition(), nail3 + kTipOffset) << "it does not follow the finger";

    harness().wait(0.25f);
    EXPECT_FALSE(brush->isVisible());
    // Parked far away as well as hidden, with no action left that could move it back.
    EXPECT_EQ(brush->getPosition(), eng::Vec2(-1000000, -1000000));
    EXPECT_EQ(brush->numberOfRunningActions(), 0u);
}

// Strokes across every nail and well beyond its edges: in the saved picture the
// polish shows on the nails and nowhere else.
TEST_F(NailPolishTest, PolishColoursTheNailsOnlyInTheSavedPicture) {
    // With the old file gone, the picture read further down must come from this run's save.
    removeSavedPicture();
    choosePolish(4);
    const eng::Color3B polish(42, 42, 198);
    // The hand keeps still, so that the nails' places below match the picture.
    layer->handLayer->stopAllActions();
    // Stopping the actions leaves the hand wherever its movement had brought it, so position and
    // rotation are also set back to 0.
    layer->handLayer->setPosition(0, 0);
    layer->handLayer->setRotation(0);

    // Where the nail pictures stand, used to build the mask. The hit areas in the next table are
    // centred a few points away, so the strokes use that table and the mask uses this one.
    const eng::Vec2 centres[NailPolish::kNailCount] = {{150, 403}, {255, 725}, {391, 766}, {513, 710}, {609, 608}};
    const eng::Vec2 hitCentres[NailPolish::kNailCount] = {
        {154, 406}, {258, 725}, {392, 766}, {516, 708}, {611, 605}};
    harness().down(kBrushShown.x, kBrushShown.y);
    harness().step(1);
    auto tipTo = [&](eng::Vec2 tip) {
        harness().move(tip.x + kTipOffset.x, tip.y + kTipOffset.y);
        harness().step(1);
    };
    // One cross for each nail: 15 tip positions from -70 to 70 across, then 15 up and down. The
    // ends lie outside the nail on purpose, so that spilled polish would be found.
    for (const eng::Vec2& c : hitCentres) {
        for (float d = -70; d <= 70; d += 10) tipTo(c + eng::Vec2(d, 0));
        for (float d = -70; d <= 70; d += 10) tipTo(c + eng::Vec2(0, d));
    }
    harness().up(kBrushShown.x, kBrushShown.y);
    harness().wait(0.5f);
    // Checked again after the strokes, since a hand that had moved by the time of the save would
    // shift the nails against the mask.
    ASSERT_EQ(layer->handLayer->getPosition(), eng::Vec2(0, 0));
    ASSERT_EQ(layer->handLayer->getRotation(), 0);

    harness().tap(321, 868);
    harness().wait(1.05f);
    ASSERT_EQ(harness().runningSceneClass(), "Design");
    ASSERT_TRUE(showSavedPicture());
    const std::vector<eng::Color4B> saved = harness().boxPixels(0, 0, 768, 1024);

    // The nails alone, where the scene puts them, over black.
    eng::Scene* nails = eng::Scene::create();
    // Each picture is placed by its centre at the same point as in the game, so that pixel i of
    // the mask and pixel i of the saved picture are the same place.
    for (int i = 0; i < NailPolish::kNailCount; ++i) {
        eng::Sprite* nail = eng::Sprite::create("NailPolish_Nail" + std::to_string(i + 1) + "_1.png");
        nail->setPosition(centres[i]);
        nails->addChild(nail);
    }
    eng::Director::getInstance()->replaceScene(nails);
    harness().step(1);
    const std::vector<eng::Color4B> mask = harness().boxPixels(0, 0, 768, 1024);
    // The loop below uses one index for both arrays, so they must be equally long.
    ASSERT_EQ(saved.size(), mask.size());

    int onNails = 0, beside = 0;
    for (size_t i = 0; i < saved.size(); ++i) {
        // Each channel may differ by 20, so red and green from 22 to 62 with blue from 178 to 218
        // count as polish. This allows for blending and shading.
        if (!near(saved[i], polish, 20)) continue;
        // The mask is drawn over black, so any colour at all means nail, including its soft edges.
        const bool onNail = mask[i].r + mask[i].g + mask[i].b > 0;
        ++(onNail ? onNails : beside);
    }
    // Without this lower bound an unpainted picture would pass, as it has no polish beside the
    // nails either.
    EXPECT_GT(onNails, 2000) << "the nails are painted";
    EXPECT_EQ(beside, 0) << "polish beside the nails";
}

TEST_F(NailPolishTest, SecondPolishPaintsInItsColourAndEarlierPaintKeepsItsOwn) {
    const eng::Vec2 nail3(392, 766), nail4(516, 708);
    choosePolish(3);
    paintTowards(nail3);
    harness().up(nail3.x + kTipOffset.x, nail3.y + kTipOffset.y);
    harness().step(1);

    // Drops the sounds of the first choice, so that the count below covers the second one alone.
    harness().takeSounds();
    choosePolish(6);
    const std::vector<eng::AudioEvent> sounds = harness().takeSounds();
    EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(),
                            [](const eng::AudioEvent& e) {
                                return e.kind == eng::AudioEvent::EffectPlay &&
                                       e.file == "NAilPolish_wow time for nail paint.m4a";
                            }),
              1)
        << "a second pop-up beside the hidden first one answers once";
    EXPECT_EQ(layer->brushSprite()->pictureFile(), "NailPolish_polishBrush6.png");
    EXPECT_EQ(layer->paintTip()->getColor(), eng::Color3B(79, 192, 51));
    paintTowards(nail4);
    // A second finger moves elsewhere: the brush stays with the first.
    const eng::Vec2 held = nail4 + kTipOffset;
    // Finger 1 goes down and moves while finger 0 still holds the brush. If touches were not told
    // apart by id, the brush would jump to it.
    fingerDown(1, 700, 300);
    harness().step(1);
    fingerMove(1, 650, 250);
    harness().step(1);
    EXPECT_EQ(layer->brushSprite()->getPosition(), held);
    fingerUp(1, 650, 250);
    harness().step(1);
    harness().up(held.x, held.y);
    harness().step(1);

    // Both nails are read from the same paint texture, after the change of brush, so a new choice
    // neither clears nor recolours what is there.
    EXPECT_TRUE(near(paintAt(nail3), {201, 44, 97}));
    EXPECT_TRUE(near(paintAt(nail4), {79, 192, 51}));
}

TEST_F(NailPolishTest, TattooIsAddedDraggedMirroredAndStopsFollowingDownwardsBelowTheTray) {
    chooseTattoo(2);
    EXPECT_TRUE(played(harness().takeSounds(), "NAilPolish_wow what beautiful tattoo.m4a"));
    ASSERT_EQ(layer->stickers().count(), 1);
    // Tattoos are found by tag. The first one gets 999999 and the next 1000000.
    auto* tattoo = dynamic_cast<eng::Sprite*>(harness().findByTag(999999));
    ASSERT_NE(tattoo, nullptr);
    EXPECT_EQ(tattoo->pictureFile(), "NailTatoo_Big2.png");
    EXPECT_EQ(tattoo->getPosition(), eng::Vec2(384, 512));
    EXPECT_FLOAT_EQ(tattoo->getScaleX(), 0.6f);
    EXPECT_EQ(tattoo->getZOrder(), 9);
    eng::Node* deleteIcon = harness().findByTag(77776);
    EXPECT_TRUE(deleteIcon->isVisible());
    EXPECT_EQ(deleteIcon->getPosition(), eng::Vec2(83, 219));

    harness().down(384, 512);
    harness().step(1);
    // The selection is the tag of the held tattoo, with 0 for none.
    EXPECT_EQ(layer->stickers().selected(), 999999);
    harness().move(450, 600);
    harness().step(1);
    EXPECT_EQ(tattoo->getPosition(), eng::Vec2(450, 600));
    // The mirror follows the direction of the last move: 384 to 450 turns it on, 450 to 420 turns
    // it off again.
    EXPECT_TRUE(tattoo->isFlipX()) << "moving right";
    EXPECT_EQ(tattoo->getZOrder(), 10);
    harness().move(420, 620);
    harness().step(1);
    EXPECT_FALSE(tattoo->isFlipX()) << "moving left";
    // The finger goes to y 200, under the limit of 305, so the tattoo takes the new x of 300 but
    // keeps its y of 620.
    harness().move(300, 200);
    harness().step(1);
    EXPECT_EQ(tattoo->getPosition(), eng::Vec2(300, 620)) << "below y 305 only x follows";
    harness().up(300, 200);
    harness().step(1);
    EXPECT_EQ(layer->stickers().selected(), 0);
    // A move after the lift must not reach the tattoo, because nothing is selected any more.
    harness().move(500, 500);
    harness().step(1);
    EXPECT_EQ(tattoo->getPosition(), eng::Vec2(300, 620));

    // Two overlapping tattoos: the newer one is taken.
    chooseTattoo(5);
    // The older tattoo is at (300, 620) and the new one at (384, 512). This point is about midway
    // between them, so it lies on both.
    harness().down(340, 565);
    harness().step(1);
    EXPECT_EQ(layer->stickers().selected(), 1000000);
    harness().up(340, 565);
    harness().step(1);
}

// The first finger holds the tattoo; the second lands 100 points to its right
// and moves to each distance in turn, one move each. However fast the fingers
// go, the tattoo stays between 0.6 s and s (here s = 1).
TEST_F(NailPolishTest, PinchHoldsATattooBetweenSixTenthsOfSAndS) {
    struct Case {
        const char* name;
        // The distance between the fingers after each move. It is 100 before the first one.
        std::vector<float> distances;
        float scale;
    };
    // The expected scale is 0.6 times the last distance over 100, kept within 0.6 and 1. So 150
    // gives 0.9, 120 gives 0.72, 300 would give 1.8 and is held at 1, and 95 would give 0.57 and
    // is held at 0.6.
    const Case cases[] = {
        {"a little spread", {105}, 0.63f},
        {"a spread", {150}, 0.9f},
        {"a fast spread", {300}, 1.0f},
        {"on past the ceiling", {300, 310}, 1.0f},
        {"a spread and a little pinch", {150, 120}, 0.72f},
        {"a fast pinch", {150, 3}, 0.6f},
        {"fingers within 0.6 points", {150, 0.4f}, 0.6f},
        {"a pinch below the floor", {95}, 0.6f},
    };
    chooseTattoo(1);
    auto* tattoo = dynamic_cast<eng::Sprite*>(harness().findByTag(999999));
    ASSERT_NE(tattoo, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one tattoo, so the scale left by the case before has to be undone. Its
        // position needs no reset, since a pinch does not move it.
        tattoo->setScale(0.6f);  // as added
        harness().down(384, 512);
        harness().step(1);
        fingerDown(1, 484, 512);  // off the tattoo: the selection stays
        harness().step(1);
        ASSERT_EQ(layer->stickers().selected(), 999999);
        for (float d : c.distances) {
            // Both fingers stay at y 512, so the distance between them is exactly d.
            fingerMove(1, 384 + d, 512);
            harness().step(1);
        }
        // Mode 2 is the pinch. Mode 1 is what it returns to when a finger is lifted.
        EXPECT_EQ(layer->stickers().mode(), 2);
        EXPECT_EQ(tattoo->getPosition(), eng::Vec2(384, 512)) << "a pinch does not drag";
        EXPECT_NEAR(tattoo->getScaleX(), c.scale, 2e-3);
        EXPECT_FLOAT_EQ(tattoo->getScaleX(), tattoo->getScaleY());

        const float lastX = 384 + c.distances.back();
        fingerUp(1, lastX, 512);
        harness().step(1);
        EXPECT_EQ(layer->stickers().selected(), 0) << "lifting one finger ends the pinch";
        EXPECT_EQ(layer->stickers().mode(), 1);
        // The first finger is still down after the pinch has ended. It is lifted here so that the
        // next case starts with no touches.
        harness().up(384, 512);
        harness().step(1);
    }
}

TEST_F(NailPolishTest, DeleteIconBuildsTheSceneAfresh) {
    chooseTattoo(3);
    ASSERT_EQ(layer->stickers().count(), 1);
    harness().tap(83, 219);
    EXPECT_TRUE(played(harness().takeSounds(), "Button.m4a"));
    harness().wait(0.3f);
    // The tap replaced the whole scene, so the new layer has to be fetched. The old pointer is
    // compared below but not followed.
    NailPolish* fresh = runningLayer<NailPolish>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, layer);
    EXPECT_EQ(fresh->stickers().count(), 0);
    EXPECT_EQ(harness().findByTag(999999), nullptr);
    EXPECT_FALSE(harness().findByTag(77776)->isVisible());
}

TEST_F(NailPolishTest, NextSavesThePictureWithoutOverlayAndButtonsAndOpensTheDrawingPage) {
    removeSavedPicture();
    chooseTattoo(4);
    // What the two corners show without the overlay and the buttons.
    const eng::Vec2 overlayAt(100, 868), previousAt(221, 868), tattooAt(384, 512);
    // The colours are read with the overlay and buttons hidden, which is the view the saved
    // picture should match.
    layer->fun_Hide_Settings();
    const eng::Color4B bareOverlay = harness().pixelAt(overlayAt.x, overlayAt.y);
    const eng::Color4B barePrevious = harness().pixelAt(previousAt.x, previousAt.y);
    const eng::Color4B tattoo = harness().pixelAt(tattooAt.x, tattooAt.y);
    layer->fun_Show_Settings();
    // If these two points looked the same with and without the controls, the comparisons at the
    // end would prove nothing.
    ASSERT_FALSE(harness().pixelAt(overlayAt.x, overlayAt.y) == bareOverlay) << "the overlay shows on screen";
    ASSERT_FALSE(harness().pixelAt(previousAt.x, previousAt.y) == barePrevious);

    harness().tap(321, 868);
    // The file is already written at this time, while the drawing page needs about another half
    // second to open.
    harness().wait(0.55f);
    PngHeader header;
    ASSERT_TRUE(readPngHeader(savedPicturePath(), &header));
    EXPECT_EQ(header.width, 768u);
    EXPECT_EQ(header.height, 1024u);
    EXPECT_EQ(header.colourType, 2) << "RGB without alpha";
    // The save works through this temporary path, and a finished save leaves nothing there.
    EXPECT_FALSE(std::filesystem::exists(savedPicturePath() + ".tmp"));

    harness().wait(0.5f);
    ASSERT_EQ(harness().runningSceneClass(), "Design");
    Design* page = runningLayer<Design>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->backgroundSprite()->pictureFile(), savedPicturePath());
    // Compares red, green and blue with a tolerance of 6 each. Alpha is left out, as the saved
    // picture has none.
    auto close = [](eng::Color4B a, eng::Color4B b) { return near(a, {b.r, b.g, b.b}, 6); };
    EXPECT_TRUE(close(harness().pixelAt(overlayAt.x, overlayAt.y), bareOverlay));
    EXPECT_TRUE(close(harness().pixelAt(previousAt.x, previousAt.y), barePrevious));
    EXPECT_TRUE(close(harness().pixelAt(tattooAt.x, tattooAt.y), tattoo)) << "the tattoo is in the picture";
}

// Whatever control shows at next stays out of the picture: the polish and
// tattoo buttons, a chosen but unused brush, the delete icon.
TEST_F(NailPolishTest, NextLeavesEveryToolControlOutOfThePicture) {
    removeSavedPicture();
    chooseTattoo(4);
    harness().down(384, 512);  // the tattoo out of the brush's way
    harness().move(600, 700);
    harness().up(600, 700);
    harness().step(1);
    // The brush is chosen after the tattoo has been moved away, so that it stands in the centre
    // uncovered and is not picked up.
    choosePolish(2);
    struct Control {
        const char* name;
        eng::Sprite* sprite;
        eng::Color3B colour;  // its own colour in the pack
    };
    const Control controls[] = {
        {"polish button", layer->polishButtonSprite(), {240, 98, 146}},
        {"tattoo button", layer->tattooButtonSprite(), {255, 179, 0}},
        {"brush", layer->brushSprite(), {193, 62, 39}},
        {"delete icon", layer->deleteIconSprite(), {239, 154, 154}},
    };
    std::vector<eng::Rect> boxes;
    for (const Control& c : controls) {
        // The boxes are copied now, while the scene is alive. After the page turn the later loops
        // use just these boxes and the names and colours, not the sprites.
        const eng::Rect box = c.sprite->boundingBox();
        boxes.push_back(box);
        const float shown =
            harness().boxSummary(box.minX(), box.minY(), box.size.width, box.size.height, c.colour, 12).nearShare;
        // Proves that the colour can be found in this box at all. The saved picture must then have
        // less than 0.01 of it in the same place.
        EXPECT_GT(shown, 0.04f) << c.name << " shows on screen";
    }

    eng::Scene* polishScene = harness().runningScene();
    harness().tap(321, 868);
    harness().wait(0.45f);
    // Stops at the first frame on which another scene is running. The bound of 30 frames keeps a
    // page turn that never starts from hanging the test.
    for (int frame = 0; frame < 30 && harness().runningScene() == polishScene; ++frame) harness().step(1);
    ASSERT_NE(harness().runningScene(), polishScene) << "the page turn has started";
    // The scene has ended; the page that turns away shows the controls again after the picture.
    for (size_t i = 0; i < boxes.size(); ++i) {
        const eng::Rect& box = boxes[i];
        EXPECT_GT(harness()
                      .boxSummary(box.minX(), box.minY(), box.size.width, box.size.height, controls[i].colour, 12)
                      .nearShare,
                  0.04f)
            << controls[i].name << " shows on the turning page";
    }
    // Lets the page turn finish before the next line puts a scene of its own in place.
    harness().wait(0.5f);
    ASSERT_TRUE(showSavedPicture());
    for (size_t i = 0; i < boxes.size(); ++i) {
        const eng::Rect& box = boxes[i];
        const float saved = harness()
                                .boxSummary(box.minX(), box.minY(), box.size.width, box.size.height,
                                            controls[i].colour, 12)
                                .nearShare;
        EXPECT_LT(saved, 0.01f) << controls[i].name << " is in the picture";
    }
}

TEST_F(NailPolishTest, NextHandsOverTheNewPictureAndNoStaleOneEvenWhenTheSaveFails) {
    const struct { const char* name; bool saveFails; } cases[] = {{"save works", false}, {"save fails", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Director::getInstance()->replaceScene(NailPolish::scene());
        harness().step(2);
        layer = runningLayer<NailPolish>();
        ASSERT_NE(layer, nullptr);
        harness().wait(1);
        // The copy below refuses to overwrite an existing file, so any earlier picture must be
        // removed first.
        removeSavedPicture();
        // An earlier run's picture, pink all over, and a cached picture the next button must not drop.
        std::filesystem::copy_file(eng::resolveAssetPath("Btn_Color_Bg.png"), savedPicturePath());
        // Held by the game, so only a cache emptied whole would lose it.
        eng::Ref<eng::Texture> kept = eng::TextureCache::instance().addImage("Background_Drawing.png");
        std::error_code ignored;
        // Clears what an interrupted run may have left at the temporary path. The error code form
        // does not throw if removal fails.
        std::filesystem::remove_all(savedPicturePath() + ".tmp", ignored);
        // A directory at the temporary path keeps the save from opening a file there, which makes
        // it fail without touching folder permissions.
        if (c.saveFails) std::filesystem::create_directory(savedPicturePath() + ".tmp");
        layer->fun_Hide_Settings();
        const eng::Color4B centre = harness().pixelAt(384, 600);
        layer->fun_Show_Settings();
        // The stale picture is (252, 228, 236) all over. The centre must look different, or the
        // later check could not tell the new picture from the old.
        ASSERT_FALSE(near(centre, {0xfc, 0xe4, 0xec}));

        harness().tap(321, 868);
        harness().wait(1.05f);
        ASSERT_EQ(harness().runningSceneClass(), "Design");
        Design* page = runningLayer<Design>();
        ASSERT_NE(page, nullptr);
        // This holds for the failed save too. There is no file at that path then, so the picture
        // shown can't have been read from the disk.
        EXPECT_EQ(page->backgroundSprite()->pictureFile(), savedPicturePath());
        EXPECT_TRUE(near(harness().pixelAt(384, 600), {centre.r, centre.g, centre.b}, 6)) << "this run's picture";
        // Compares the texture object itself. If the cache had been emptied and the file loaded
        // again, the pointer would differ.
        EXPECT_EQ(eng::TextureCache::instance().textureForKey("Background_Drawing.png"), kept.get());
        PngHeader header;
        if (c.saveFails) {
            EXPECT_FALSE(std::filesystem::exists(savedPicturePath())) << "the stale picture is gone";
        } else {
            ASSERT_TRUE(readPngHeader(savedPicturePath(), &header));
            EXPECT_EQ(header.width, 768u);
        }
        // The directory must go before the next test, whose save would otherwise fail as well.
        std::filesystem::remove_all(savedPicturePath() + ".tmp", ignored);
    }
}

TEST_F(NailPolishTest, PreviousLeadsToTheNailLevelAndBackToTheTitle) {
    harness().tap(221, 868);
    harness().wait(1);
    EXPECT_EQ(harness().runningSceneClass(), "NailView");

    // The first half has left the nail decoration, so the Back key is tried on a new scene. The
    // layer member is not updated and must not be used after this.
    eng::Director::getInstance()->replaceScene(NailPolish::scene());
    harness().step(2);
    harness().back();
    harness().step(2);
    EXPECT_EQ(harness().runningSceneClass(), "HelloWorld");
}

TEST_F(NailPolishTest, CameraShowsAFramedPhotoWithShareButtonsUntilTheNextTouch) {
    removeSavedPicture();
    auto* cameraMenu = dynamic_cast<eng::Menu*>(harness().findByTag(77775));
    ASSERT_NE(cameraMenu, nullptr);
    // Called directly, because the camera button stands far above the screen and no tap can reach
    // it.
    layer->fun_cameraAction();
    EXPECT_TRUE(layer->photoIsShown());
    EXPECT_TRUE(std::filesystem::exists(savedPicturePath()));
    ASSERT_NE(layer->photoSprite(), nullptr);
    EXPECT_FALSE(cameraMenu->isTouchEnabled());
    harness().wait(0.5f);
    EXPECT_TRUE(played(harness().takeSounds(), "Camera Click.mp3"));
    // Three seconds have now passed since the photo was taken, enough for every share button to
    // have grown to full size.
    harness().wait(2.5f);
    for (int i = 0; i < NailPolish::ShareButtonCount; ++i)
        EXPECT_NEAR(layer->shareButton(NailPolish::ShareButton(i))->getScaleX(), 1.0f, 1e-3);

    // Any touch puts the photo away at once. The tap must not also select something underneath, as
    // the check on the selection shows.
    harness().tap(600, 600);
    EXPECT_FALSE(layer->photoIsShown());
    EXPECT_EQ(layer->photoSprite(), nullptr);
    EXPECT_EQ(layer->stickers().selected(), 0);
    harness().wait(1);
    EXPECT_FLOAT_EQ(layer->shareButton(NailPolish::Save)->getScaleX(), 0);
    EXPECT_FALSE(cameraMenu->isTouchEnabled()) << "not before 1.5 s";
    // Brings the total to 1.6 s, so the two checks enclose the moment at 1.5 s when the camera is
    // enabled again.
    harness().wait(0.6f);
    EXPECT_TRUE(cameraMenu->isTouchEnabled());

    // A second photo after the first was put away, and one taken while shown.
    layer->fun_cameraAction();
    // Taken while the first photo is still up, so it has to replace that one. The count below
    // would be 2 if both stayed.
    layer->fun_cameraAction();
    harness().wait(0.3f);
    int photos = 0;
    for (eng::Node* child : layer->getChildren())
        if (child->pictureFile() == savedPicturePath()) ++photos;
    EXPECT_EQ(photos, 1);

    // Put away during the flight: the buttons not grown yet stay at 0.
    harness().tap(600, 600);
    EXPECT_EQ(layer->photoSprite(), nullptr);
    // As long as the buttons needed to grow in the first round, so a growth still pending from the
    // cancelled photo would show by now.
    harness().wait(3);
    for (int i = 0; i < NailPolish::ShareButtonCount; ++i)
        EXPECT_FLOAT_EQ(layer->shareButton(NailPolish::ShareButton(i))->getScaleX(), 0);
}

}  // namespace
