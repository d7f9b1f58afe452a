// The drill and the plunger, played on every level that has them: a drilled
// germ fades a move at a time and bursts, the germs all gone are praised
// once, the plunger counts only onward moves, rests and goes on, the child
// sees its fluid move, and the whole push gives one injection.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BackHandView.h"
#include "FrontHandView.h"
#include "Harness.h"
#include "NailView.h"
#include "eng/AssetPaths.h"
#include "eng/AudioRecord.h"
#include "treatment_level_fixture.h"

namespace {

hc::Harness& H() { return hc::Harness::instance(); }

using hc::Level;

// The tool numbers every level gives its drill and its plunger.
constexpr int kDrillTool = 8, kPlungerTool = 7;

void down(eng::Vec2 p) { hc::fingerDownStep(p); }
void move(eng::Vec2 p) { hc::fingerMoveStep(p); }
void up(eng::Vec2 p) { hc::fingerUpStep(p); }

bool isParked(const eng::Node* node) { return node->getPositionX() < -1000 || node->getPositionY() < -1000; }

int timesPlayed(const std::vector<eng::AudioEvent>& sounds, const std::string& file) {
    return int(std::count_if(sounds.begin(), sounds.end(), [&](const eng::AudioEvent& e) {
        return e.kind == eng::AudioEvent::EffectPlay && e.file == file;
    }));
}

class DrillAndPlungerTest : public TreatmentLevelFixture {
public:
    // ---- The drill ----

    // Played up to the tray that holds the drill.
    void bringTheDrill() {
        if (back) {
            std::fill(std::begin(back->thornDone), std::end(back->thornDone), 1);
            std::fill(std::begin(back->swellingDone), std::end(back->swellingDone), 1);
            std::fill(std::begin(back->scrapeDone), std::end(back->scrapeDone), 1);
            std::fill(std::begin(back->redDotDone), std::end(back->redDotDone), 1);
            std::fill(std::begin(back->bloodDone), std::end(back->bloodDone), 1);
            back->zoomState = 1;
            back->fun_HAndZoom();
            H().wait(2.2f);
        } else if (palm) {
            H().tap(palm->germs[1]->getPositionX(), palm->germs[1]->getPositionY());
            H().wait(2.2f);
        } else {
            nails->fun_Shift1_panel();
            H().wait(1.7f);
        }
        H().takeSounds();
    }

    eng::Vec2 drillSlot() const { return back ? eng::Vec2(104, 110) : palm ? eng::Vec2(219, 117) : eng::Vec2(625, 103); }
    int germCount() const { return back ? BackHandView::kGermGroups : palm ? FrontHandView::kGerms : NailView::kDrillGerms; }
    eng::Sprite* germ(int g) const { return back ? back->bigGerms[g] : palm ? palm->germs[g] : probe->drillGerm(g); }
    int gone(int g) const { return back ? back->bigGermHits[g] : palm ? palm->germDone[g] : probe->drillGermDone(g); }
    eng::Sprite* burst() const { return back ? back->drillBurst : palm ? palm->drillBurst : probe->drillEffect(); }
    unsigned germsLoop() const { return back ? back->germsSoundId : palm ? palm->germsSoundId : probe->germsLoop(); }
    int germsPraised() const { return back ? back->germsPraised : palm ? palm->germsPraised : probe->drillPraised(); }

    // The finger that puts the drill's bit on the germ.
    eng::Vec2 fingerOn(int g) const {
        const eng::Vec2 at = germ(g)->getPosition();
        if (back) return {at.x + 5, at.y - 215};
        if (palm) return palm->handLayer->convertToWorldSpace({at.x, at.y - 140});
        return {at.x, at.y - 215};
    }

    // Drilling moves a point apart, as a working hand makes.
    void drill(int g, int moves) {
        const eng::Vec2 on = fingerOn(g);
        for (int i = 0; i < moves; ++i) move({on.x + float(i % 2), on.y});
    }

    // ---- The plunger ----

    // The syringe laid where its plunger may be worked.
    void laySyringe() {
        if (nails) {
            nails->fun_Shift1_panel();
            H().wait(1.7f);
            down({118, 116});
            const eng::Vec2 target = probe->injectionIndicator()->getPosition();
            for (int i = 1; i <= 10; ++i)
                move({118 + (target.x - 118) * float(i) / 10, 116 + (target.y - 116) * float(i) / 10});
            up(target);
            ASSERT_TRUE(probe->plungerEnabled());
        } else {
            down({378, 126});
            const eng::Vec2 dot = (back ? back->redDots[0] : palm->redDots[0])->getPosition();
            move({dot.x, dot.y + 90});
            up({dot.x, dot.y + 90});
            ASSERT_EQ(back ? int(back->syringeInDot) : int(palm->plungerReady), 1);
        }
        H().takeSounds();
    }

    // The level started, its syringe laid and its plunger touched: where.
    eng::Vec2 touchThePlunger(Level which) {
        start(which);
        laySyringe();
        const eng::Vec2 push = pushArea()->getPosition();
        down(push);
        EXPECT_EQ(level->currentTool, kPlungerTool);
        return push;
    }

    eng::Sprite* pushArea() const {
        return back ? back->plungerTouchArea : palm ? palm->plungerTouchArea : probe->injectionPushArea();
    }
    eng::Sprite* fluid() const {
        return back ? back->syringeFluidTop : palm ? palm->syringeFluidTop : probe->injectionLiquid();
    }
    eng::Sprite* barrel() const {
        return back ? back->syringeBody : palm ? palm->syringeBody : probe->injectionBarrel();
    }
    // Up for the syringes that fill, down for the one that empties.
    float onward() const { return nails ? -1.0f : 1.0f; }
    eng::Vec2 along(eng::Vec2 from, float points) const { return {from.x, from.y + onward() * points}; }

};

// ---- The drill -------------------------------------------------------------

// Each drilled move takes 10 from the lowest germ under the bit and from no
// other; the fading goes on where it stopped when the drill comes back, and
// the germ bursts at 5: in the germ's colour, with the kill sound where the
// level has one, and both are gone soon after.
TEST_F(DrillAndPlungerTest, ADrilledGermFadesAMoveAtATimeAndBursts) {
    for (Level which : hc::kTreatmentLevels) {
        SCOPED_TRACE(hc::levelName(which));
        start(which);
        bringTheDrill();
        down(drillSlot());
        ASSERT_EQ(level->currentTool, kDrillTool);
        drill(0, 10);
        EXPECT_EQ(germ(0)->getOpacity(), 155);
        for (int g = 1; g < germCount(); ++g) EXPECT_EQ(germ(g)->getOpacity(), 255) << g;
        up(fingerOn(0));
        H().wait(0.4f);

        down(drillSlot());
        ASSERT_EQ(level->currentTool, kDrillTool);
        drill(0, 15);
        EXPECT_EQ(germ(0)->getOpacity(), 5);
        EXPECT_EQ(gone(0), 0);
        H().takeSounds();
        move(fingerOn(0));
        EXPECT_EQ(gone(0), 1);
        EXPECT_EQ(germ(0)->getOpacity(), 0);
        for (int g = 1; g < germCount(); ++g) EXPECT_EQ(gone(g), 0) << g;
        EXPECT_EQ(timesPlayed(H().takeSounds(), "germKiller1.mp3"), nails ? 0 : 1);
        const eng::Color3B tint = burst()->getColor();
        EXPECT_EQ(int(tint.r), 131);
        EXPECT_EQ(int(tint.g), 137);
        EXPECT_EQ(int(tint.b), 128);
        EXPECT_LT(burst()->getPosition().distance(germ(0)->getPosition()), 0.5f);
        H().wait(0.6f);
        EXPECT_TRUE(isParked(germ(0)));
        EXPECT_TRUE(isParked(burst()));
        up(fingerOn(0));
    }
}

// The last germ gone ends the germs' loop and is praised once; more drilling
// praises no more.
TEST_F(DrillAndPlungerTest, TheGermsAllGoneArePraisedOnce) {
    for (Level which : hc::kTreatmentLevels) {
        SCOPED_TRACE(hc::levelName(which));
        start(which);
        bringTheDrill();
        const unsigned loop = germsLoop();
        ASSERT_NE(loop, 0u);
        down(drillSlot());
        ASSERT_EQ(level->currentTool, kDrillTool);
        for (int g = 0; g < germCount(); ++g) {
            for (int i = 0; i < 30 && !gone(g); ++i) drill(g, 1);
            ASSERT_EQ(gone(g), 1) << g;
        }
        EXPECT_EQ(germsPraised(), 1);
        EXPECT_TRUE(any(H().takeSounds(), eng::AudioEvent::EffectStop, loop));
        H().wait(0.6f);
        const unsigned praise = level->praiseVoiceId;
        EXPECT_NE(praise, 0u);
        for (int i = 0; i < 5; ++i) move({300.0f + float(i), 300});
        H().wait(0.6f);
        EXPECT_EQ(level->praiseVoiceId, praise);
        EXPECT_FALSE(any(H().takeSounds(), eng::AudioEvent::EffectStop, loop));
        up({304, 300});
    }
}

// ---- The plunger -----------------------------------------------------------

// A move back changes nothing but where the next move counts from; the
// plunger never goes back past where it was touched.
TEST_F(DrillAndPlungerTest, ThePlungerCountsOnlyOnwardMoves) {
    for (Level which : hc::kTreatmentLevels) {
        SCOPED_TRACE(hc::levelName(which));
        const eng::Vec2 push = touchThePlunger(which);
        const float fill = fluid()->getScaleY();

        move(along(push, -10));
        EXPECT_FLOAT_EQ(pushArea()->getPositionY(), push.y);
        EXPECT_FLOAT_EQ(fluid()->getScaleY(), fill);
        EXPECT_EQ(timesPlayed(H().takeSounds(), "backhand_injection.m4a"), 0);

        move(along(push, 6));
        EXPECT_FLOAT_EQ(pushArea()->getPositionY(), along(push, 6).y);
        EXPECT_NE(fluid()->getScaleY(), fill);
        EXPECT_EQ(timesPlayed(H().takeSounds(), "backhand_injection.m4a"), 1);

        move(along(push, 3));  // back: nothing moves
        EXPECT_FLOAT_EQ(pushArea()->getPositionY(), along(push, 6).y);
        move(along(push, 5));  // onward from there
        EXPECT_FLOAT_EQ(pushArea()->getPositionY(), along(push, 5).y);

        move(along(push, -20));
        move(along(push, -10));  // onward, but still behind where it was touched
        EXPECT_FLOAT_EQ(pushArea()->getPositionY(), along(push, 5).y);
        EXPECT_EQ(timesPlayed(H().takeSounds(), "backhand_injection.m4a"), 0);
        up(along(push, -10));
    }
}

// Resting the finger pauses the plunger's sound; the next onward move
// resumes it, and the plunger stays in hand after the touch.
TEST_F(DrillAndPlungerTest, ARestingPlungerPausesItsSoundAndGoesOn) {
    for (Level which : hc::kTreatmentLevels) {
        SCOPED_TRACE(hc::levelName(which));
        const eng::Vec2 push = touchThePlunger(which);
        move(along(push, 4));
        move(along(push, 8));
        const unsigned sound = level->injectionSoundId;
        ASSERT_NE(sound, 0u);
        H().takeSounds();
        H().wait(1);  // more than the level's resting ticks without a move
        EXPECT_TRUE(any(H().takeSounds(), eng::AudioEvent::EffectPause, sound));
        EXPECT_EQ(level->injectionSoundPaused, 1);
        move(along(push, 12));
        EXPECT_TRUE(any(H().takeSounds(), eng::AudioEvent::EffectResume, sound));
        EXPECT_EQ(level->injectionSoundPaused, 0);
        up(along(push, 12));
        EXPECT_EQ(level->currentTool, kPlungerTool);
    }
}

// Through the barrel's clear window the child sees the orange fluid rise in
// a syringe that fills and sink in the one that empties, move after move.
TEST_F(DrillAndPlungerTest, TheFluidShownMovesWithThePlunger) {
    const eng::Color3B orange(255, 167, 38);
    for (Level which : hc::kTreatmentLevels) {
        SCOPED_TRACE(hc::levelName(which));
        const eng::Vec2 push = touchThePlunger(which);
        auto fluidShown = [&] {
            const eng::Rect box = barrel()->boundingBox();
            return H().boxSummary(box.minX(), box.minY(), box.size.width, box.size.height, orange, 30).nearShare;
        };
        std::vector<float> shares = {fluidShown()};
        // The emptying fluid sinks under the plunger's head before the syringe is empty.
        const float step = nails ? 3 : 5;
        const int moves = nails ? 8 : 12;
        for (int k = 1; k <= moves; ++k) {
            move(along(push, step * float(k)));
            shares.push_back(fluidShown());
        }
        ASSERT_EQ(level->currentTool, kPlungerTool) << "still pushing";
        if (nails) {
            EXPECT_GT(shares.front(), 0.03f) << "full at first";
            for (size_t i = 1; i < shares.size(); ++i) EXPECT_LT(shares[i], shares[i - 1]) << "move " << i;
        } else {
            EXPECT_LT(shares.front(), 0.01f) << "nothing drawn yet";
            for (size_t i = 5; i < shares.size(); ++i) EXPECT_GT(shares[i], shares[i - 1]) << "move " << i;
            EXPECT_GT(shares.back(), 0.03f);
        }
        up(along(push, step * float(moves)));
    }
}

// Worked to the end the plunger gives one injection: one plunger sound, one
// ouch, the treated place marked, the syringe put away with its hint, the
// frame back and its button back.
TEST_F(DrillAndPlungerTest, ThePlungerWorkedToTheEndGivesOneInjection) {
    for (Level which : hc::kTreatmentLevels) {
        SCOPED_TRACE(hc::levelName(which));
        const eng::Vec2 push = touchThePlunger(which);
        for (int i = 1; i <= 60 && level->currentTool == kPlungerTool; ++i) move(along(push, 2.0f * float(i)));
        EXPECT_EQ(level->currentTool, 0);
        // The syringe is put away at once, the finger still down: the frame is back.
        EXPECT_TRUE(level->settingsOverlay->isVisible());
        EXPECT_TRUE(level->nextButton->isVisible());
        const auto sounds = H().takeSounds();
        EXPECT_EQ(timesPlayed(sounds, "backhand_injection.m4a"), 1);
        EXPECT_EQ(timesPlayed(sounds, "nailView_eeeeh !.m4a") + timesPlayed(sounds, "nailView_ouch.m4a") +
                      timesPlayed(sounds, "aaaaaa.m4a"),
                  1);
        if (back) {
            EXPECT_EQ(back->redDotDone[back->syringeDot], 1);
            EXPECT_TRUE(isParked(back->redDots[back->syringeDot]));
        } else if (palm) {
            EXPECT_EQ(palm->redDotDone[palm->injectedDot], 1);
            EXPECT_TRUE(isParked(palm->redDotMarkers[palm->injectedDot]));
        } else {
            EXPECT_TRUE(probe->injectionDone());
            EXPECT_TRUE(probe->injectionMark()->isVisible());
        }
        up(along(push, 120));
        H().wait(0.4f);
        EXPECT_TRUE(isParked(barrel()));
        eng::Sprite* button = back ? back->injectionButton : palm ? palm->injectionButton : probe->injectionButton();
        EXPECT_TRUE(button->isVisible());
        EXPECT_LT(button->getPosition().distance(nails ? eng::Vec2(118, 116) : eng::Vec2(378, 126)), 0.5f);
        H().wait(0.2f);
        EXPECT_FLOAT_EQ(level->hints[2]->getScaleY(), 0) << "the syringe's hint rolled up";
        // Past the hand's straightening at the pick-up, it sways again.
        H().wait(1);
        if (!nails) {
            EXPECT_GT(level->handLayer->numberOfRunningActions(), 0u) << "the hand sways again";
        }
    }
}

}  // namespace
