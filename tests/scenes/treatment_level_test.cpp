// The frame the three treatment levels share, played on each of them: the
// frame hides while a tool is in hand, one finger drives a tool while other
// fingers are ignored, and a tool put away holds nothing any more.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppGlobals.h"
#include "BackHandView.h"
#include "FrontHandView.h"
#include "Harness.h"
#include "NailView.h"
#include "eng/AssetPaths.h"
#include "eng/AudioRecord.h"
#include "eng/Director.h"
#include "eng/Random.h"
#include "treatment_level_fixture.h"

namespace {

hc::Harness& H() { return hc::Harness::instance(); }

using hc::Level;
const char* nameOf(Level level) { return hc::levelName(level); }

void down(eng::Vec2 p, int finger = 0) { hc::fingerDownStep(p, finger); }
void move(eng::Vec2 p, int finger = 0) { hc::fingerMoveStep(p, finger); }
void up(eng::Vec2 p, int finger = 0) { hc::fingerUpStep(p, finger); }

bool isParked(const eng::Node* node) { return node->getPositionX() < -1000 || node->getPositionY() < -1000; }

bool near(eng::Vec2 a, eng::Vec2 b) { return a.distance(b) < 0.5f; }

class TreatmentLevelTest : public TreatmentLevelFixture {
public:
    // The nail level's second panel (injection, water shower, dryer, drill) in its tray.
    void nailsSecondPanel() {
        nails->fun_Shift1_panel();
        H().wait(1.7f);
        H().takeSounds();
    }

    void nailsFourthPanel() {
        nails->fun_Shift1_panel();
        probe->finishPanelThree();
        nails->fun_Shift3_panel();
        H().wait(1.7f);
        H().takeSounds();
    }

    // The syringe laid on its target and its plunger pushed a little, then let go.
    void pushPlungerPartWay() {
        if (nails) {
            nailsSecondPanel();
            down({118, 116});
            const eng::Vec2 target = probe->injectionIndicator()->getPosition();
            for (int i = 1; i <= 10; ++i)
                move({118 + (target.x - 118) * float(i) / 10, 116 + (target.y - 116) * float(i) / 10});
            up(target);
            const eng::Vec2 push = probe->injectionPushArea()->getPosition();
            down(push);
            for (int i = 1; i <= 3; ++i) move({push.x, push.y - 3.0f * float(i)});
            up({push.x, push.y - 9});
            return;
        }
        down({378, 126});
        const eng::Vec2 dot = back ? back->redDots[0]->getPosition() : palm->redDots[0]->getPosition();
        move({dot.x, dot.y + 90});
        up({dot.x, dot.y + 90});
        const eng::Vec2 push = back ? back->plungerTouchArea->getPosition() : palm->plungerTouchArea->getPosition();
        down(push);
        for (int i = 1; i <= 3; ++i) move({push.x, push.y + 4.0f * float(i)});
        up({push.x, push.y + 12});
    }

    // The plunger pushed down to the end: the injection given.
    void giveInjection() {
        if (nails) {
            nailsSecondPanel();
            down({118, 116});
            const eng::Vec2 target = probe->injectionIndicator()->getPosition();
            for (int i = 1; i <= 10; ++i)
                move({118 + (target.x - 118) * float(i) / 10, 116 + (target.y - 116) * float(i) / 10});
            up(target);
            const eng::Vec2 push = probe->injectionPushArea()->getPosition();
            down(push);
            for (int i = 1; i <= 30 && !probe->injectionDone(); ++i) move({push.x, push.y - 3.0f * float(i)});
            ASSERT_TRUE(probe->injectionDone());
            up({push.x, push.y - 90});
            return;
        }
        down({378, 126});
        const eng::Vec2 dot = back ? back->redDots[0]->getPosition() : palm->redDots[0]->getPosition();
        move({dot.x, dot.y + 90});
        up({dot.x, dot.y + 90});
        const eng::Vec2 push = back ? back->plungerTouchArea->getPosition() : palm->plungerTouchArea->getPosition();
        down(push);
        for (int i = 1; i <= 60 && level->currentTool != 0; ++i) move({push.x, push.y + 2.0f * float(i)});
        up({push.x, push.y + 120});
        ASSERT_EQ(level->currentTool, 0);
    }

    eng::Sprite* plungerArea() const {
        return back ? back->plungerTouchArea : palm ? palm->plungerTouchArea : probe->injectionPushArea();
    }

};

constexpr const auto& kLevels = hc::kTreatmentLevels;

// ---- The frame -------------------------------------------------------------

TEST_F(TreatmentLevelTest, FrameIsBuiltAtTheLevelsPlaces) {
    struct Case {
        Level level;
        eng::Vec2 previous, next;
    };
    const Case cases[] = {{Level::BackHand, {221, 868}, {340, 868}},
                          {Level::Palm, {221, 868}, {340, 868}},
                          {Level::Nails, {100, 618}, {100, 738}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.level));
        start(c.level);
        EXPECT_EQ(H().findByTag(9999), level->settingsOverlay);
        EXPECT_EQ(H().findByTag(8888), level->previousMenu);
        EXPECT_EQ(H().findByTag(7777), level->nextMenu);
        EXPECT_TRUE(near(level->previousMenu->getPosition(), c.previous));
        EXPECT_TRUE(near(level->nextMenu->getPosition(), c.next));
        EXPECT_TRUE(isParked(H().findByTag(77775)));
        for (eng::Sprite* hint : level->hints) EXPECT_FLOAT_EQ(hint->getScaleY(), 0);
    }
}

// While a tool is in hand the overlay, previous and next are away: a second
// finger on next does nothing. Put down, the frame comes back in place.
TEST_F(TreatmentLevelTest, FrameIsAwayWhileAToolIsInHand) {
    struct Case {
        Level level;
        eng::Vec2 tool, next;
    };
    const Case cases[] = {{Level::BackHand, {235, 63}, {340, 868}},
                          {Level::Palm, {235, 63}, {340, 868}},
                          {Level::Nails, {521, 94}, {100, 738}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.level));
        start(c.level);
        const eng::Vec2 nextAt = level->nextMenu->getPosition();
        down(c.tool);
        ASSERT_NE(level->currentTool, 0);
        EXPECT_FALSE(level->settingsOverlay->isVisible());
        EXPECT_TRUE(isParked(level->nextMenu));
        EXPECT_TRUE(isParked(level->previousMenu));
        down(c.next, 1);
        up(c.next, 1);
        H().wait(1);
        EXPECT_EQ(H().runningScene()->getChildren().front(), level);
        up(c.tool);
        H().wait(0.4f);
        EXPECT_TRUE(level->settingsOverlay->isVisible());
        EXPECT_TRUE(level->nextButton->isVisible());
        EXPECT_TRUE(near(level->nextMenu->getPosition(), nextAt));
    }
}

TEST_F(TreatmentLevelTest, APraiseLineCutsOffThePreviousOne) {
    for (Level which : kLevels) {
        SCOPED_TRACE(nameOf(which));
        start(which);
        level->fun_Appreciation();
        const unsigned first = level->praiseVoiceId;
        level->fun_Appreciation();
        const auto sounds = H().takeSounds();
        EXPECT_NE(first, 0u);
        EXPECT_TRUE(any(sounds, eng::AudioEvent::EffectStop, first));
        EXPECT_NE(level->praiseVoiceId, first);
    }
}

// Every tray tool of every level, taken and let go: while it is in hand the
// frame is away and its button off the tray; put away, no tool is left in
// hand, the frame is back and the button is back in its place.
TEST_F(TreatmentLevelTest, PuttingEachToolAwayBringsItsButtonBack) {
    enum Tray { First, NailsPanel1, NailsPanel2, NailsPanel3, NailsPanel4 };
    struct Case {
        Level level;
        Tray tray;
        const char* tool;
        eng::Vec2 at;
        int button;  // the first tray's slot, or the nails' panel button
    };
    const Case cases[] = {
        {Level::BackHand, First, "tweezers", {104, 70}, FirstTray::Tweezers},
        {Level::BackHand, First, "ice", {235, 63}, FirstTray::Ice},
        {Level::BackHand, First, "syringe", {378, 126}, FirstTray::Syringe},
        {Level::BackHand, First, "cotton", {525, 68}, FirstTray::Cotton},
        {Level::BackHand, First, "spray", {660, 106}, FirstTray::Spray},
        {Level::Palm, First, "tweezers", {104, 80}, FirstTray::Tweezers},
        {Level::Palm, First, "ice", {235, 63}, FirstTray::Ice},
        {Level::Palm, First, "syringe", {378, 126}, FirstTray::Syringe},
        {Level::Palm, First, "cotton", {525, 68}, FirstTray::Cotton},
        {Level::Palm, First, "spray", {660, 106}, FirstTray::Spray},
        {Level::Nails, NailsPanel1, "towel", {521, 94}, 1},
        {Level::Nails, NailsPanel2, "injection", {118, 116}, 2},
        {Level::Nails, NailsPanel2, "water shower", {307, 94}, 3},
        {Level::Nails, NailsPanel2, "dryer", {475, 91}, 4},
        {Level::Nails, NailsPanel2, "drill", {625, 103}, 5},
        {Level::Nails, NailsPanel3, "spray", {131, 98}, 6},
        {Level::Nails, NailsPanel3, "cutter", {265, 92}, 7},
        {Level::Nails, NailsPanel3, "ice", {434, 79}, 8},
        {Level::Nails, NailsPanel4, "thorn remover", {113, 112}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.level)) + ", " + c.tool);
        start(c.level);
        // Each panel in turn, so that only one tray is up.
        if (c.tray >= NailsPanel2) nailsSecondPanel();
        if (c.tray >= NailsPanel3) {
            probe->finishPanelTwoBut(-1);
            nails->fun_Shift2_panel();
            H().wait(1.7f);
        }
        if (c.tray >= NailsPanel4) {
            probe->finishPanelThree();
            nails->fun_Shift3_panel();
            H().wait(1.7f);
        }
        eng::Sprite* button = nullptr;
        if (nails) {
            button = probe->panelButton(c.button);
        } else {
            eng::Sprite* const first[] = {back ? back->forkButton : palm->forkButton,
                                          back ? back->iceButton : palm->iceButton,
                                          back ? back->injectionButton : palm->injectionButton,
                                          back ? back->cottonButton : palm->cottonButton,
                                          back ? back->sprayButton : palm->sprayButton};
            button = first[c.button];
        }
        const eng::Vec2 home = button->getPosition();
        ASSERT_TRUE(button->isVisible());

        down(c.at);
        EXPECT_NE(level->currentTool, 0);
        EXPECT_FALSE(button->isVisible());
        EXPECT_FALSE(level->settingsOverlay->isVisible());
        up(c.at);
        EXPECT_EQ(level->currentTool, 0);
        H().wait(0.5f);
        EXPECT_TRUE(level->settingsOverlay->isVisible());
        EXPECT_TRUE(level->nextButton->isVisible());
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(near(button->getPosition(), home));
        for (size_t n = 0; n < level->hints.size(); ++n) EXPECT_FLOAT_EQ(level->hints[n]->getScaleY(), 0) << n;
    }
}

// ---- One finger drives a tool ----------------------------------------------

// A second finger on another tray button while a tool is in hand is ignored:
// the tool stays in hand, the other button stays on the tray, and once the
// first finger lifts both can be taken again.
TEST_F(TreatmentLevelTest, ASecondFingerTakesNoOtherTool) {
    struct Case {
        Level level;
        const char* tool;
        eng::Vec2 first, second;
        int secondTool;
    };
    const Case cases[] = {
        {Level::BackHand, "ice", {235, 63}, {525, 68}, BackHandView::Cotton},
        {Level::BackHand, "cotton", {525, 68}, {660, 106}, BackHandView::Spray},
        {Level::BackHand, "spray", {660, 106}, {378, 126}, BackHandView::Injection},
        {Level::BackHand, "syringe", {378, 126}, {235, 63}, BackHandView::Ice},
        {Level::BackHand, "tweezers", {104, 45}, {235, 63}, BackHandView::Ice},
        {Level::Palm, "ice", {235, 63}, {525, 68}, FrontHandView::CottonTool},
        {Level::Palm, "cotton", {525, 68}, {660, 106}, FrontHandView::SprayTool},
        {Level::Palm, "spray", {660, 106}, {378, 126}, FrontHandView::SyringeSearching},
        {Level::Palm, "syringe", {378, 126}, {235, 63}, FrontHandView::IceTool},
        {Level::Palm, "tweezers", {104, 80}, {235, 63}, FrontHandView::IceTool},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.level)) + ", " + c.tool);
        start(c.level);
        down(c.first);
        const int tool = level->currentTool;
        ASSERT_NE(tool, 0);
        move({700, 150});
        down(c.second, 1);
        EXPECT_EQ(level->currentTool, tool);
        move({300, 300}, 1);
        move({710, 160});
        up({300, 300}, 1);
        EXPECT_EQ(level->currentTool, tool);
        up({710, 160});
        H().wait(0.5f);
        EXPECT_EQ(level->currentTool, 0);

        down(c.second);
        EXPECT_EQ(level->currentTool, c.secondTool);
        up(c.second);
        H().wait(0.5f);
        down(c.first);
        EXPECT_EQ(level->currentTool, tool);
        up(c.first);
    }

    // On the nails, a second finger on the shower button brings no shower head.
    start(Level::Nails);
    down({521, 94});
    down({241, 70}, 1);
    up({241, 70}, 1);
    H().wait(0.6f);
    EXPECT_TRUE(isParked(probe->showerHead()) || probe->showerHead()->getPositionY() > 1024);
    EXPECT_TRUE(probe->showerButton()->isVisible());
    up({521, 94});
}

// A second finger while a thorn is carried leaves the carry alone: the thorn
// still reaches the dish.
TEST_F(TreatmentLevelTest, ASecondFingerDuringAThornCarryIsIgnored) {
    for (Level which : {Level::BackHand, Level::Palm}) {
        SCOPED_TRACE(nameOf(which));
        start(which);
        eng::Sprite* lower = back ? back->thornLowerBases[0] : palm->thornLowerBases[0];
        down({104, 70});
        move({lower->getPositionX() + 4, lower->getPositionY() - 244});
        ASSERT_EQ(back ? int(back->thornHeld) : int(palm->thornHeld), 1);
        eng::Sprite* tweezers = back ? back->forkTool : palm->forkTool;
        up(tweezers->getPosition());
        const eng::Vec2 grip = tweezers->getPosition();
        down(grip);
        move({grip.x, grip.y + 100});
        ASSERT_EQ(back ? back->thornDone[0] : palm->thornDone[0], 1);
        const int carrying = level->currentTool;
        down({235, 63}, 1);  // the ice button
        EXPECT_EQ(level->currentTool, carrying);
        up({235, 63}, 1);
        H().wait(0.4f);
        eng::Sprite* dishArea = back ? back->dishTouchArea : palm->dishTouchArea;
        // The back of the hand carries the thorn at the tweezers' tip, the palm at the finger.
        const eng::Vec2 dish = dishArea->getPosition() + (back ? eng::Vec2(4, -234) : eng::Vec2(0, 0));
        move(dish);
        EXPECT_EQ(level->currentTool, 0);
        EXPECT_EQ(back ? int(back->thornHeld) : int(palm->thornHeld), 0);
        up(dish);
    }
}

// ---- Putting a tool away clears it -----------------------------------------

// The thorn tool put away while it holds a thorn: touched on its way home it
// holds nothing and pulls nothing.
TEST_F(TreatmentLevelTest, ThornToolOnItsWayHomeHoldsNothing) {
    for (Level which : kLevels) {
        SCOPED_TRACE(nameOf(which));
        start(which);
        eng::Sprite* tool = nullptr;
        int thorn = 0;
        if (nails) {
            nailsFourthPanel();
            down({113, 112});
            const eng::Rect box = probe->thornArea(0)->boundingBox();
            const eng::Vec2 wound = probe->thornArea(0)->getParent()->convertToWorldSpace({box.midX(), box.midY()});
            move({wound.x + 4, wound.y - 244});
            ASSERT_EQ(probe->heldThorn(), 0);
            up({wound.x + 4, wound.y - 244});
            tool = probe->forkRemover();
            const eng::Vec2 grip = tool->getPosition();
            down(grip);
            ASSERT_EQ(level->currentTool, NailToolForkOnThorn);
            up(grip);  // no pull: the remover flies home
        } else {
            eng::Sprite* lower = back ? back->thornLowerBases[thorn] : palm->thornLowerBases[thorn];
            down({104, 70});
            move({lower->getPositionX() + 4, lower->getPositionY() - 244});
            tool = back ? back->forkTool : palm->forkTool;
            up(tool->getPosition());
            down({235, 63});  // the ice puts the tweezers away
            up({235, 63});
        }
        H().step(2);
        const eng::Vec2 flying = tool->getPosition();
        ASSERT_FALSE(isParked(tool));
        down(flying);
        const int holding = back ? int(BackHandView::TweezersWithThorn)
                            : palm ? int(FrontHandView::TweezersHolding)
                                   : int(NailToolForkOnThorn);
        EXPECT_NE(level->currentTool, holding);
        move({flying.x, flying.y + 50});
        move({flying.x + 50, flying.y + 100});
        up({flying.x + 50, flying.y + 100});
        if (back) {
            EXPECT_EQ(back->thornHeld, 0);
            EXPECT_EQ(back->thornDone[thorn], 0);
            EXPECT_GT(back->dishTouchArea->getPositionX(), 768);
        } else if (palm) {
            EXPECT_EQ(palm->thornHeld, 0);
            EXPECT_EQ(palm->thornDone[thorn], 0);
            EXPECT_GT(palm->dishTouchArea->getPositionX(), 768);
        } else {
            EXPECT_EQ(probe->heldThorn(), -1);
            EXPECT_EQ(probe->thornDone(thorn), 0);
            EXPECT_FLOAT_EQ(probe->thornBase(thorn)->getScaleY(), 1);
        }
    }
}

// The syringe sent home right after the injection: a touch where the plunger
// flies gives no plunger, and no second injection.
TEST_F(TreatmentLevelTest, PlungerOnItsWayHomeGivesNoSecondInjection) {
    for (Level which : kLevels) {
        SCOPED_TRACE(nameOf(which));
        start(which);
        giveInjection();
        H().step(2);
        H().takeSounds();
        const eng::Vec2 flying = plungerArea()->getPosition();
        down(flying);
        EXPECT_EQ(level->currentTool, 0);
        for (int i = 1; i <= 30; ++i) move({flying.x, flying.y + (nails ? -3.0f : 3.0f) * float(i)});
        up(flying);
        const auto sounds = H().takeSounds();
        EXPECT_FALSE(std::any_of(sounds.begin(), sounds.end(), [](const eng::AudioEvent& e) {
            return e.kind == eng::AudioEvent::EffectPlay && e.file == "backhand_injection.m4a";
        }));
    }
}

// A paused injection sound is stopped when the syringe is put away, and the
// drag clock no longer pauses it.
TEST_F(TreatmentLevelTest, PuttingTheSyringeAwayStopsItsPausedSound) {
    struct Case {
        Level level;
        eng::Vec2 other;  // a tool whose pick-up puts the syringe away
    };
    const Case cases[] = {{Level::BackHand, {235, 63}}, {Level::Palm, {235, 63}}, {Level::Nails, {307, 94}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.level));
        start(c.level);
        pushPlungerPartWay();
        const unsigned sound = level->injectionSoundId;
        ASSERT_NE(sound, 0u);
        EXPECT_EQ(level->injectionSoundPaused, 1);
        H().takeSounds();
        down(c.other);
        ASSERT_NE(level->currentTool, 0);
        EXPECT_TRUE(any(H().takeSounds(), eng::AudioEvent::EffectStop, sound));
        EXPECT_EQ(level->injectionSoundId, 0u);
        move({c.other.x + 5, c.other.y + 5});
        H().wait(1);  // the drag clock runs while the finger rests
        EXPECT_FALSE(any(H().takeSounds(), eng::AudioEvent::EffectPause, sound));
        up({c.other.x + 5, c.other.y + 5});
    }
}

// The nails: the syringe laid on the finger, then another tool of the panel
// taken: the germs answer the finger again.
TEST_F(TreatmentLevelTest, NailsSyringePutAwayLetsTheGermsBePulled) {
    start(Level::Nails);
    nailsSecondPanel();
    down({118, 116});
    const eng::Vec2 target = probe->injectionIndicator()->getPosition();
    for (int i = 1; i <= 10; ++i) move({118 + (target.x - 118) * float(i) / 10, 116 + (target.y - 116) * float(i) / 10});
    up(target);
    ASSERT_TRUE(probe->plungerEnabled());
    down({307, 94});  // the water shower
    up({307, 94});
    H().wait(0.5f);
    EXPECT_FALSE(probe->injectionHeld());
    EXPECT_FALSE(probe->plungerEnabled());
    const eng::Rect box = probe->pullGerm(0)->boundingBox();
    const eng::Vec2 germ = probe->pullGerm(0)->getParent()->convertToWorldSpace({box.midX(), box.midY()});
    down(germ);
    EXPECT_EQ(level->currentTool, NailToolGermPull);
    up(germ);
}

// ---- Steps one level has -----------------------------------------------------

// The back of the hand: after the tenth stitch is cut, more scissor moves
// change nothing; the end of the step ran once.
TEST_F(TreatmentLevelTest, BackHandLastCutEndsTheStepOnce) {
    start(Level::BackHand);
    for (int& done : back->thornDone) done = 1;
    for (int& done : back->swellingDone) done = 1;
    for (int& done : back->scrapeDone) done = 1;
    for (int& done : back->redDotDone) done = 1;
    for (int& done : back->bloodDone) done = 1;
    back->zoomState = 1;
    back->fun_HAndZoom();
    H().wait(2.2f);
    for (int k = 0; k < BackHandView::kStitches; ++k) back->threadPieces[k]->setVisible(true);
    back->fun_DisableTools();
    back->scissorsEnabled = 1;
    H().takeSounds();
    down({660, 106});
    ASSERT_EQ(back->currentTool, BackHandView::Scissors);
    for (int k = 0; k < BackHandView::kStitches; ++k) {
        const eng::Vec2 stitch = back->stitchTouchAreas[k]->getPosition();
        move({stitch.x - 85, stitch.y - 60});
        ASSERT_EQ(back->stitchCut[k], 1) << k;
    }
    std::vector<size_t> running;
    for (eng::Sprite* piece : back->threadPieces) running.push_back(piece->numberOfRunningActions());
    const size_t cutRunning = back->zoomCut->numberOfRunningActions();
    for (int i = 0; i < 5; ++i) move({300.0f + float(i), 300});
    for (int k = 0; k < BackHandView::kStitches; ++k)
        EXPECT_EQ(back->threadPieces[k]->numberOfRunningActions(), running[size_t(k)]) << k;
    EXPECT_EQ(back->zoomCut->numberOfRunningActions(), cutRunning);
    up({304, 300});
    H().wait(2.5f);
    EXPECT_EQ(back->levelFinished, 1);
}

// The palm: work left over at the germ tap is put away. The hand stays
// zoomed and still, no first-set button comes back, the pointing hand stays
// away, and the face no longer follows the lost touch.
TEST_F(TreatmentLevelTest, PalmGermTapPutsTheFirstSetAway) {
    struct Case {
        const char* name;
        std::function<void(TreatmentLevelTest&)> leave;
    };
    const Case cases[] = {
        {"a thorn grabbed",
         [](TreatmentLevelTest& t) {
             const eng::Vec2 lower = t.palm->thornLowerBases[0]->getPosition();
             down({104, 70});
             move({lower.x + 4, lower.y - 244});
             up(t.palm->forkTool->getPosition());
             ASSERT_EQ(t.palm->thornHeld, 1);
         }},
        {"a plunger half pushed", [](TreatmentLevelTest& t) { t.pushPlungerPartWay(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(Level::Palm);
        c.leave(*this);
        const eng::Vec2 plungerWas = palm->plungerTouchArea->getPosition();
        const eng::Vec2 tweezersWas = palm->forkTool->getPosition();
        const eng::Vec2 germ = palm->germs[1]->getPosition();
        down(germ);  // the germ tap; its touch end is lost while touch is off
        up(germ);
        H().wait(2.2f);
        EXPECT_EQ(palm->currentTool, FrontHandView::NoTool);
        EXPECT_EQ(palm->thornHeld, 0);
        EXPECT_EQ(palm->plungerReady, 0);
        EXPECT_TRUE(palm->settingsOverlay->isVisible());
        EXPECT_FLOAT_EQ(palm->handLayer->getScaleX(), 1.5f);
        EXPECT_EQ(palm->handLayer->numberOfRunningActions(), 0u);

        // Touches where the old tools were take nothing; the tray stays the second one.
        for (eng::Vec2 p : {plungerWas, tweezersWas}) {
            down(p);
            EXPECT_EQ(palm->currentTool, FrontHandView::NoTool);
            move({p.x, p.y + 150});
            up({p.x, p.y + 150});
        }
        H().wait(0.5f);
        for (eng::Sprite* button :
             {palm->forkButton, palm->iceButton, palm->injectionButton, palm->cottonButton, palm->sprayButton})
            EXPECT_TRUE(button->getPositionY() < -100 || !button->isVisible());
        EXPECT_TRUE(isParked(palm->fingertipHand));
        EXPECT_FLOAT_EQ(palm->handLayer->getScaleX(), 1.5f);
        EXPECT_EQ(palm->handLayer->numberOfRunningActions(), 0u);
        EXPECT_EQ(palm->drivingFinger(), TreatmentLevel::kNoFinger);
    }
}

}  // namespace

// ---- Leaving -----------------------------------------------------------------

// Next and previous turn the level away as the child last saw it: the turning
// page is a still of the level's last frame, upright and in place, and the level
// itself has ended under it.
TEST_F(TreatmentLevelTest, NextAndPreviousTurnTheLevelAwayAsItWasLastSeen) {
    for (Level which : kLevels) {
        for (bool next : {true, false}) {
            SCOPED_TRACE(std::string(nameOf(which)) + (next ? ", next" : ", previous"));
            start(which);
            H().wait(0.5f);
            eng::Scene* levelScene = H().runningScene();
            eng::MenuItemImage* button = next ? level->nextButton : level->previousButton;
            const eng::Size size = button->getContentSize();
            const eng::Vec2 centre = button->convertToWorldSpace({size.width / 2, size.height / 2});
            H().tap(centre.x, centre.y);
            std::vector<eng::Color4B> lastSeen;
            for (int frame = 0; frame < 60 && H().runningScene() == levelScene; ++frame) {
                lastSeen = H().boxPixels(0, 0, 768, 1024);
                H().step(1);
            }
            ASSERT_NE(H().runningScene(), levelScene) << "the page turn has started";
            EXPECT_LT(hc::shareDiffering(lastSeen, H().boxPixels(0, 0, 768, 1024), 24), 0.05f);
            H().wait(0.5f);
        }
    }
}
