// Build of the nail level, its frame (settings, previous and next, Back key),
// the four panel slides, the finish and the two tool resets.
#include "NailView.h"
#include "Syringe.h"

#include <iterator>

#include "AppGlobals.h"
#include "FrontHandView.h"
#include "NailPolish.h"
#include "ZorActions.h"
#include "ZorArray.h"
#include "ZorImage.h"
#include "ZorLayer.h"
#include "ZorSound.h"
#include "ZorTimer.h"
#include "eng/Director.h"
#include "eng/Platform.h"

namespace {

const char* const kPraiseLines[] = {"Superb.m4a",        "Well done.m4a",      "Wow.m4a",
                                    "You are neat.m4a", "You are unique.m4a", "You tried hard.m4a"};
// The 6 is the length of kPraiseLines and must change with it. The 3 counts ticks of the 0.2 s
// drag clock, so a plunger's sound pauses after about 0.6 s without a move.
const LevelFrameRow kFrame = {{100, 618}, {100, 738}, kPraiseLines, 6, 3};
constexpr float kSlideTime = 0.5f;
// Head start for the panel going out. With four buttons the slowest starts at 0.4 s and is down at
// 0.9 s; the first new button starts at 0.7 + 0.1 = 0.8 s, so the two panels overlap by only a
// tenth of a second.
constexpr float kSlideInLead = 0.7f;
constexpr float kSlideStagger = 0.1f;
constexpr float kPanelOutY = -500;
constexpr int kFrameZ = 500;
constexpr const char* kGoodWorkLine = "nailView_thank you doctor you did good work.m4a";

// The fourteen tray buttons, panel by panel.
struct PanelButtonRow {
    const char* picture;
    float x;
    float startY;  // design units; the first panel starts below the screen in screen units
    DesignPoint tray;
};

// The row order is shared: panelButton and addPanelButtons list the same buttons by the same
// index, and kPanels cuts the rows into runs. A row added or moved here must be added or moved in
// all three.
const PanelButtonRow kPanelButtons[] = {
    {"Nail_btn_Shower.png", 241, 0, {241, 70}},
    {"Nail_btn_Rumal.png", 521, 0, {521, 94}},
    {"BackHand_btn_Injection.png", 118, -500, {118, 116}},
    {"btn_Water-Shower.png", 307, -500, {307, 94}},
    {"btn_Water_Dry.png", 475, -500, {475, 91}},
    {"BackHand_btn_Drill.png", 625, -500, {625, 103}},
    {"BackHand_btn_Spary.png", 131, -500, {131, 98}},
    {"btn_Cutter.png", 265, -500, {265, 92}},
    {"BackHand_btn_Ice.png", 434, -500, {434, 79}},
    {"Fronthand_btn_X-Ray-Machine.png", 629, -500, {629, 89}},
    {"BackHand_btn_fork-Remover.png", 113, -200, {113, 112}},
    {"NailView_Tissu-Box.png", 260, -500, {260, 91}},
    {"NailView_Tube.png", 479, -500, {479, 78}},
    {"NailView_Patto.png", 665, -500, {665, 78}},
};

// First button and button count of each panel (1 to 4).
struct PanelRange {
    int first;
    int count;
};
// Row 0 is an empty panel, so that panel numbers index the table directly: panel 3 is {6, 4}, rows
// 6 to 9, from the spray to the X-ray machine.
const PanelRange kPanels[5] = {{0, 0}, {0, 2}, {2, 4}, {6, 4}, {10, 4}};

}  // namespace

NailView::NailView() : TreatmentLevel(PatientHost::NailView, kFrame) {}

NailView::~NailView() {
    // The level gives up its own reference to each frame array; one that is null is skipped.
    for (ZorArray* frames : {dryerFrames, drillFrames, drillEffectFrames, sprayFrames})
        if (frames) frames->release();
}

NailView* NailView::create() { return eng::createNode<NailView>(); }

eng::Scene* NailView::scene() { return eng::Scene::createWithLayer<NailView>(); }

// The order of the steps matters: handLayer must exist before pictures go on it, fun_SettingCheck
// needs the buttons that addFrame makes, and fun_First_Panel moves the first panel's buttons,
// which must be there by then.
bool NailView::init() {
    if (!PatientCharacter::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    eng::openURL(HC_AD_UNIT_ID);
    ZorSound::stopAllEffects();

    NailView_SettingOn = 0;
    // addPanelButtons reads winSize for the first panel, so it is set before any tool is built.
    winSize = eng::Director::getInstance()->getWinSize();

    xrayMask = addPictureAt(this, "XRay_Part2.png", 15, {616, kParked});
    setAxesScale(xrayMask);
    // Zero keeps the brush's own pixels out, and OneMinusSrcAlpha scales what is already there: an
    // alpha of 1 becomes 0 under an opaque brush pixel and 0.5 under a half-clear one.
    xrayMask->setBlendFunc({eng::BlendFactor::Zero, eng::BlendFactor::OneMinusSrcAlpha});
    xrayMask->setVisible(false);  // never on screen: it only punches the X-ray texture

    I5_Height = 0;
    background = addPictureAt(this, "Background_Ipad.png", 0, {384, 512});
    buildPatient();
    bottomPanel = addPictureAt(this, "BackHand_Bottom_Panel.png", 4, {384, 512});

    handLayer = ZorLayer::layerAdd(this);
    reorderChild(handLayer, 3);
    // At 0, 0 the hand layer shares the level's coordinates, so a design point means the same
    // place on both.
    ZorLayer::applyPosition(handLayer, 0, 0);
    handPicture = addPictureAt(handLayer, "FrontHand.png", 1, {380, 412});

    fun_Set_Hint();

    addFrame();

    fun_set_Injury();
    fun_setFork();
    fun_Set_NailInjury();
    set_HandWaterDrops();

    handDust = addPictureAt(handLayer, "Hand_Dust.png", 1, {380, 479});

    addFinishParticles();
    showerWater = addParticles("shower_new2.plist", {kParked, kParked}, 10);
    waterParticles = addParticles("BathView_WaterParticle.plist", {kParked, kParked}, 25);

    fun_SetTools();
    fun_First_Panel();
    fun_SettingCheck();

    startPatientIdle();
    // The direct call above sets the buttons at once; from here the timer repeats the check, so a
    // change of NailView_SettingOn shows without anyone calling it.
    ZorTimer::ZorSchedule(this, schedule_selector(NailView::fun_SettingCheck));
    addFrameExtras();
    setTouchEnabled(true);
    return true;
}

// ---- Build helpers ---------------------------------------------------------

float NailView::axesX() const { return ZorDesign::scaleX(); }
float NailView::axesY() const { return ZorDesign::scaleY(); }
float NailView::meanScale() const { return ZorDesign::meanScale(); }

// Each axis gets its own screen factor, so a picture may stretch. The scale is set, not multiplied
// onto the old one, which is why the resets can call this to bring a node back to normal size.
void NailView::setAxesScale(eng::Node* node, float factor) {
    node->setScaleX(axesX() * factor);
    node->setScaleY(axesY() * factor);
}

// A picture scaled by the screen factors, parked, on parent at z.
eng::Sprite* NailView::addPicture(eng::Node* parent, const char* file, int z) {
    return addPictureAt(parent, file, z, {kParked, kParked});
}

eng::Sprite* NailView::addPictureAt(eng::Node* parent, const char* file, int z, DesignPoint at) {
    eng::Sprite* picture = ZorImage::imageAdd(file);
    place(picture, at);
    setAxesScale(picture);
    parent->addChild(picture, z);
    return picture;
}

eng::ParticleSystem* NailView::addParticles(const char* plist, DesignPoint at, int z) {
    eng::ParticleSystem* particles = eng::ParticleSystem::create(plist);
    place(particles, at);
    setAxesScale(particles);
    // Stopped before it joins the level, so it emits nothing until it is restarted.
    particles->stopSystem();
    addChild(particles, z);
    return particles;
}

// Pictures the settings overlay's share action looks for by tag; unseen here.
void NailView::addFrameExtras() {
    eng::Sprite* deleteMark = addPictureAt(this, "Tivelo_delete.png", kFrameZ, {100000000, 1000000});
    deleteMark->setVisible(false);
    deleteMark->setTag(77776);

    eng::Sprite* indicator = addPicture(this, "Backhand_indicator_hand.png", 15);
    indicator->setVisible(false);
    indicator->setTag(75757);

    eng::Sprite* smallIndicator = addPicture(this, "Backhand_indicator_hand.png", 7);
    // One even scale replaces the two that addPicture set, so this hand keeps its proportions on
    // any screen.
    smallIndicator->setScale(meanScale());
    smallIndicator->setVisible(false);
    smallIndicator->setTag(57575);
}

// ---- Node helpers ----------------------------------------------------------

void NailView::place(eng::Node* node, DesignPoint at) { node->setPosition(ZorDesign::toPoints(at)); }

// Takes screen points as they are, where place converts from design units.
void NailView::placeAt(eng::Node* node, eng::Vec2 points) { node->setPosition(points); }

// ---- Panels ----------------------------------------------------------------

eng::Sprite* NailView::panelButton(int index) const {
    // The list is made anew from the members on each call, so it gives the buttons as they are
    // now. The index is that of kPanelButtons, 0 to 13, and is not checked.
    eng::Sprite* const buttons[] = {showerButton, towelButton,   injectionButton,   waterShowerButton, dryerButton,
                                    drillButton,  sprayButton,   cutterButton,      iceButton,         xrayButton,
                                    forkRemoverButton, tissueButton, tubeButton, plasterButton};
    return buttons[index];
}

// Works through pointers to the members, so the loop can fill them: panel 2 is {2, 4}, so i runs
// from 2 to 5 and sets injectionButton to drillButton. A panel must be added before it slides,
// since panelButton reads these members.
void NailView::addPanelButtons(int panel) {
    eng::Sprite** const members[] = {&showerButton, &towelButton,       &injectionButton, &waterShowerButton,
                                     &dryerButton,  &drillButton,       &sprayButton,     &cutterButton,
                                     &iceButton,    &xrayButton,        &forkRemoverButton, &tissueButton,
                                     &tubeButton,   &plasterButton};
    const PanelRange range = kPanels[panel];
    for (int i = range.first; i < range.first + range.count; ++i) {
        const PanelButtonRow& row = kPanelButtons[i];
        eng::Sprite* button = addPicture(this, row.picture, 5);
        if (panel == 1)
            button->setPosition(row.x * axesX(), winSize.height / 1024.0f - 500);
        else
            place(button, {row.x, row.startY});
        *members[i] = button;
    }
}

// The button's x is in points; dividing by axesX gives design units again for toPoints, so the
// button drops straight down from where it stands. Actions still running are stopped first, or
// they would pull against the slide.
void NailView::slideOut(eng::Sprite* button, float delay) {
    button->stopAllActions();
    button->runAction(ZorSequence::applySequence(
        ZorDelayTime::applyDelayTime(delay),
        ZorEaseBounceIn::applyEaseBounceIn(
            eng::MoveTo::create(kSlideTime, ZorDesign::toPoints({button->getPositionX() / axesX(), kPanelOutY}))),
        nullptr));
}

// Without the lead the first wait is 0 s: the opening panel has no other panel to wait for.
void NailView::slideIn(eng::Sprite* button, DesignPoint tray, float delay, bool withLead) {
    button->stopAllActions();
    button->runAction(ZorSequence::applySequence(
        ZorDelayTime::applyDelayTime(withLead ? kSlideInLead : 0), ZorDelayTime::applyDelayTime(delay),
        ZorEaseBounceOut::applyEaseBounceOut(eng::MoveTo::create(kSlideTime, ZorDesign::toPoints(tray))), nullptr));
}

// The shower starts at 0.1 s and the towel at 0.2 s, so both are in place at 0.7 s.
void NailView::fun_First_Panel() {
    const PanelRange range = kPanels[1];
    for (int i = 0; i < range.count; ++i)
        slideIn(panelButton(range.first + i), kPanelButtons[range.first + i].tray, kSlideStagger * float(i + 1),
                false);
}

// The panel going out leaves last button first; the one coming in enters first button first.
void NailView::swapPanels(int outPanel, int inPanel) {
    // The delay counts down as i goes up: of four buttons, i = 0 waits 0.4 s and i = 3 waits 0.1
    // s.
    const PanelRange out = kPanels[outPanel];
    for (int i = 0; i < out.count; ++i) slideOut(panelButton(out.first + i), kSlideStagger * float(out.count - i));
    const PanelRange in = kPanels[inPanel];
    for (int i = 0; i < in.count; ++i)
        slideIn(panelButton(in.first + i), kPanelButtons[in.first + i].tray, kSlideStagger * float(i + 1), true);
}

// Tests no flag itself, so the caller decides when the first panel's work is over. It is meant to
// run once: germsSound keeps the id of one looping sound only.
void NailView::fun_Shift1_panel() {
    swapPanels(1, 2);
    germsActive = 1;
    germsSound = ZorSound::playEffect("Germs.mp3", true);
}

void NailView::fun_Shift2_panel() {
    // Four buttons but five conditions: the germs must be gone as well. Until all hold the call
    // does nothing, so it can be tried after any one of the tasks.
    if (!injectionDone || !waterShowerDone || !dryerDone || !drillDone || !germsRemoved) return;
    ZorSound::playEffect(kGoodWorkLine);
    swapPanels(2, 3);
    // fun_resetInjection reads this flag to keep the injection button from returning among the
    // third panel's buttons.
    thirdPanelUp = 1;
    germsActive = 0;
    for (int j = 0; j < kFingerDrops; ++j) {
        fingerDropState[j] = 1;
        // Stopped before it is hidden and parked, since an action still running could change its
        // opacity or position again.
        fingerDrops[j]->stopAllActions();
        fingerDrops[j]->setOpacity(0);
        park(fingerDrops[j]);
    }
}

void NailView::fun_Shift3_panel() {
    // A single unset flag ends the call, so the tasks may be finished in any order.
    for (unsigned char done : thirdPanelDone)
        if (!done) return;
    ZorSound::playEffect(kGoodWorkLine);
    swapPanels(3, 4);
}

void NailView::fun_ViewFinishparticle() {
    for (unsigned char done : fourthPanelDone)
        if (!done) return;
    // Later calls find all flags still set; this one keeps the line, the particles and the
    // button's pulse from starting again.
    if (finishShown) return;
    // The plaster's voice is cut off so that it does not talk over the closing line.
    stopSound(plasterVoice);
    ZorSound::playEffect(kGoodWorkLine);
    finishShown = 1;
    restartParticles(levelFinishParticle);
    const float s = meanScale();
    nextButton->stopAllActions();
    // The scales are absolute, hence the factor s: the button swings between its normal size and
    // 1.1 times that, 0.2 s each way, until its actions are stopped.
    nextButton->runAction(ZorRepeatForever::applyRepeatForever(ZorSequence::applySequence(
        ZorScaleTo::applyScale(0.2f, 1.1f * s), ZorScaleTo::applyScale(0.2f, s), nullptr)));
}

// ---- Frame -----------------------------------------------------------------

void NailView::fun_SettingCheck(float) {
    const bool show = NailView_SettingOn == 0;
    previousButton->setVisible(show);
    nextButton->setVisible(show);
}

// A press leaves the level: nothing of it may run meanwhile.
void NailView::navigationPressed() { unscheduleAllSelectors(); }

eng::Scene* NailView::nextScene() { return NailPolish::scene(); }

eng::Scene* NailView::previousScene() { return FrontHandView::scene(); }

// ---- Resets ----------------------------------------------------------------

// The syringe put away holds nothing: not laid, no plunger, no sound.
void NailView::fun_resetInjection() {
    injectionHeld = 0;
    plungerEnabled = 0;
    injectionSoundStarted = 0;
    endInjectionSound();
    hints[2]->stopAllActions();
    hints[2]->setScaleX(axesX());
    // The hint is closed by flattening it: the width stays at full size and only the height goes
    // to 0. fun_hint counts from 1 and this vector from 0, so hints[2] is hint 3.
    hints[2]->setScaleY(0);

    sendInjectionHome();
    // Back to full size, whatever scale the injection left it at, so the next one starts with a
    // full syringe.
    setAxesScale(injectionLiquid);
    // The 0.3 s matches the parts' way home, so the button shows as they vanish. Once the third
    // panel is up the second is off the screen, and its button must stay there.
    if (thirdPanelUp == 0) buttonBack(injectionButton, {118, 116}, 0.3f);
}

// Every part of the syringe slides into its slot in the tray, then is put away.
void NailView::sendInjectionHome() {
    Syringe::sendHome({injectionBarrel, injectionNeedleArea, injectionLiquid, injectionPlungerHead, injectionPlunger,
                       injectionPushArea},
                      {118, 116}, 0.3f);
}

// The remover holds no thorn: the next pull needs it set on one again.
void NailView::letGoOfThorn() {
    // -1 stands for no thorn; the range test in fun_reset_ForkRemover relies on it before it
    // indexes thorns.
    heldThorn = -1;
    thornPullState = 1;
}

void NailView::fun_reset_ForkRemover() {
    dish->stopAllActions();
    // The design is 1024 units high, so at 1500 the dish waits above the top edge; its x is left
    // alone.
    dish->setPositionY(1500 * axesY());

    hints[10]->stopAllActions();
    hints[10]->setScaleX(axesX());
    hints[10]->setScaleY(0);

    // Until a thorn has been under the remover there is none to put back.
    if (heldThorn >= 0 && heldThorn < kThorns && !thornDone[heldThorn]) {
        // A thorn not yet pulled out goes back to its normal size and wiggles again, while one
        // already done is left as it is.
        thorns[heldThorn]->stopAllActions();
        setAxesScale(thorns[heldThorn]);
        restartThornWiggle(heldThorn);
    }
    // Comes after the test above, because it clears heldThorn: called earlier, the thorn would
    // never be put back.
    letGoOfThorn();
    // The slot repeats the remover's row in kPanelButtons and must change with it. Picture, touch
    // area and button all take 0.2 s, so the button appears just as the tool is hidden.
    sendHome(forkRemover, {113, 112}, 0.2f);
    sendHome(forkRemoverArea, {113, 112}, 0.2f);
    buttonBack(forkRemoverButton, {113, 112}, 0.2f);
}
