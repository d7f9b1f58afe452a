// The tool machine at the two ends of a touch: what a touch-down picks up and
// what a touch-up puts back.
#include "NailView.h"
#include "SprayCan.h"
#include "ZorActions.h"
#include "ZorArray.h"
#include "ZorFrameAnimation.h"
#include "ZorImage.h"
#include "ZorSound.h"
#include "ZorTimer.h"
#include "eng/Log.h"
#include "eng/Random.h"
#include "eng/Touch.h"

namespace {

// The shower button and the towel use this sound; the table's other rows with a pick sound, and
// the X-ray button, use the later one.
constexpr const char* kFirstPanelPick = "nailView1_Selecting any tool.m4a";
constexpr const char* kLaterPanelPick = "nailView2_Selecting any tool.m4a";

// Tray slots, where each tool returns.
constexpr DesignPoint kShowerSlot = {241, 70}, kTowelSlot = {521, 94}, kInjectionSlot = {118, 116},
                      kWaterShowerSlot = {307, 94}, kDryerSlot = {475, 91}, kDrillSlot = {625, 103},
                      kSpraySlot = {131, 98}, kCutterSlot = {265, 92}, kIceSlot = {434, 79},
                      kForkSlot = {113, 112}, kTissueSlot = {260, 91}, kTubeSlot = {479, 78},
                      kPlasterSlot = {665, 78};

// The offset is added as it stands, in points and without design scaling, so the result goes to
// placeAt, while place takes design points such as the tray slots. A shower head at point (384,
// 941) with the offset (-8, -115) gives (376, 826).
eng::Vec2 offsetFrom(const eng::Node* node, float dx, float dy) {
    return {node->getPositionX() + dx, node->getPositionY() + dy};
}

}  // namespace

// What the core does with each tool, and this level's own steps for it, most
// run once the tool is on its way home. The plunger, the germ pull, the X-ray and
// the plaster's cotton are not put away by a lifted finger: their own steps end them.
namespace {
using Row = ToolRow<NailView>;
using N = NailView;
}  // namespace

// Rows with a settle step leave the putting away to the shared core; a release step replaces that
// and does its own ending. The fork row and the fork-on-thorn row share button, nodes, slot and
// hint because it is the same sprite in two states; the second has no pick-up step, since it is
// entered by driveTool with the fork already out. Hint 10 is absent here because pickXray shows it
// and fun_Hide_Xray hides it.
const Row NailView::kTools[18] = {
    // The shower button's tap took the button and showed the hint.
    {.tool = NailToolShowerHead, .button = &N::showerButton, .slot = kShowerSlot, .seconds = 0.3f, .hint = 1,
     .traits = kTakenBefore, .pickUp = &N::pickShowerHead, .drag = &N::dragShowerHead,
     .settle = &N::releaseShowerHead},
    {.tool = NailToolTowel, .button = &N::towelButton, .nodes = {&N::towel}, .slot = kTowelSlot, .seconds = 0.3f,
     .hint = 2, .pickSound = kFirstPanelPick, .pickUp = &N::pickTowel, .drag = &N::dragTowel,
     .settle = &N::releaseTowel},
    {.tool = NailToolWaterShower, .button = &N::waterShowerButton, .nodes = {&N::waterShower},
     .slot = kWaterShowerSlot, .seconds = 0.3f, .hint = 4, .pickSound = kLaterPanelPick,
     .pickUp = &N::pickWaterShower, .drag = &N::dragWaterShower, .settle = &N::releaseWaterShower},
    {.tool = NailToolDryer, .button = &N::dryerButton, .nodes = {&N::dryer}, .slot = kDryerSlot, .seconds = 0.3f,
     .hint = 5, .pickSound = kLaterPanelPick, .pickUp = &N::pickDryer, .drag = &N::dragDryer,
     .settle = &N::releaseDryer},
    // The button comes back only while the second panel is up.
    {.tool = NailToolInjection, .button = &N::injectionButton, .nodes = {&N::injectionBarrel},
     .slot = kInjectionSlot, .seconds = 0.3f, .hint = 3, .pickSound = kLaterPanelPick,
     .traits = kButtonBackByLevel, .pickUp = &N::pickInjection, .drag = &N::dragInjection,
     .settle = &N::releaseInjection},
    {.tool = NailToolPlunger, .traits = kStaysInHand, .drag = &N::dragPlunger, .release = &N::restPlunger},
    {.tool = NailToolDrill, .button = &N::drillButton, .nodes = {&N::drill, &N::drillArea}, .slot = kDrillSlot,
     .hint = 6, .pickSound = kLaterPanelPick, .pickUp = &N::pickDrill, .drag = &N::dragDrill,
     .settle = &N::releaseDrill},
    {.tool = NailToolGermPull, .traits = kStaysInHand, .drag = &N::dragGerm, .release = &N::releaseGerm},
    {.tool = NailToolSpray, .button = &N::sprayButton, .slot = kSpraySlot, .hint = 7, .pickSound = kLaterPanelPick,
     .showIndication = &N::fun_Injury_Indication_Visible, .hideIndication = &N::fun_Injury_indication_Hide,
     .pickUp = &N::pickSpray, .drag = &N::dragSpray, .settle = &N::releaseSpray},
    {.tool = NailToolCutter, .button = &N::cutterButton, .nodes = {&N::cutter, &N::cutterArea}, .slot = kCutterSlot,
     .seconds = 0.3f, .hint = 8, .pickSound = kLaterPanelPick, .pickUp = &N::pickCutter, .drag = &N::dragCutter,
     .settle = &N::releaseCutter},
    {.tool = NailToolIce, .button = &N::iceButton, .nodes = {&N::ice, &N::iceArea}, .slot = kIceSlot,
     .seconds = 0.3f, .hint = 9, .pickSound = kLaterPanelPick, .pickUp = &N::pickIce, .drag = &N::dragIce,
     .settle = &N::releaseIce},
    {.tool = NailToolXray, .traits = kStaysInHand, .drag = &N::dragXray},
    {.tool = NailToolForkRemover, .button = &N::forkRemoverButton, .nodes = {&N::forkRemover, &N::forkRemoverArea},
     .slot = kForkSlot, .hint = 11, .pickSound = kLaterPanelPick, .showIndication = &N::fun_Fork_Indication_Visible,
     .hideIndication = &N::fun_Fork_indication_Hide, .pickUp = &N::pickForkRemover, .drag = &N::dragForkRemover,
     .settle = &N::releaseForkRemover},
    {.tool = NailToolForkOnThorn, .button = &N::forkRemoverButton, .nodes = {&N::forkRemover, &N::forkRemoverArea},
     .slot = kForkSlot, .hint = 11, .hideIndication = &N::fun_Fork_indication_Hide, .drag = &N::dragForkOnThorn,
     .release = &N::releaseForkOnThorn},
    // The tissue's tray button stays on the tray while the tissue is in hand.
    {.tool = NailToolTissue, .nodes = {&N::tissue}, .slot = kTissueSlot, .hint = 12, .pickSound = kLaterPanelPick,
     .pickUp = &N::pickTissue, .drag = &N::dragTissue, .settle = &N::releaseTissue},
    {.tool = NailToolTube, .button = &N::tubeButton, .nodes = {&N::tube}, .slot = kTubeSlot, .hint = 13,
     .pickSound = kLaterPanelPick, .pickUp = &N::pickTube, .drag = &N::dragTube, .settle = &N::releaseTube},
    {.tool = NailToolPlasterCotton, .traits = kStaysInHand, .drag = &N::dragPlasterCotton,
     .release = &N::releasePlasterCotton},
    // The plaster is its own button: it is carried, and slides back to its slot.
    {.tool = NailToolPlaster, .hint = 14, .pickSound = kLaterPanelPick, .pickUp = &N::pickPlaster,
     .drag = &N::dragPlaster, .settle = &N::releasePlaster},
};

// ---- Shared steps ----------------------------------------------------------

void NailView::stopSound(unsigned id) const {
    // Zero stands for a sound that has not been started, so callers can pass a stored id without
    // testing it first.
    if (id) ZorSound::stopEffect(id);
}

// The flag belongs to a tool, not to a sound file: the shower and the water shower share one voice
// file but hold separate flags, so it can be heard once for each. The id is written only on the
// call that plays, so later calls leave the earlier id in place.
void NailView::playFirst(int& flag, const char* file, unsigned* id) {
    if (flag) return;
    flag = 1;
    const unsigned played = ZorSound::playEffect(file);
    if (id) *id = played;
}

// Actions are stopped before parking, because a slide still running would carry the button back
// towards the tray.
void NailView::pickButton(eng::Sprite* button) {
    button->stopAllActions();
    button->setVisible(false);
    park(button);
}

// The touch-up steps stop emission, so a system used a second time has to be reset before it emits
// again.
void NailView::restartParticles(eng::ParticleSystem* particles) {
    particles->stopSystem();
    particles->resetSystem();
}

// Rebuilds the whole syringe from the barrel's position, in points, so the parts keep their
// distances. A barrel at (118, 116) puts the needle area at (118, 16) and the push area at (118,
// 238). The two areas are left out of showParts because they serve hit tests and are not pictures
// to show.
void NailView::placeInjectionAround(eng::Vec2 barrel, bool showParts) {
    placeAt(injectionBarrel, barrel);
    placeAt(injectionNeedleArea, {barrel.x, barrel.y - 100});
    placeAt(injectionLiquid, {barrel.x - 1, barrel.y - 53});
    placeAt(injectionPlungerHead, {barrel.x, barrel.y + 10});
    placeAt(injectionPlunger, {barrel.x, barrel.y + 22});
    placeAt(injectionPushArea, {barrel.x, barrel.y + 122});
    if (showParts)
        for (eng::Sprite* part : {injectionBarrel, injectionLiquid, injectionPlungerHead, injectionPlunger})
            part->setVisible(true);
}

// The unused float lets this serve as a timer callback. Hint 13 is the one the tube's row shows.
void NailView::fun_ResetToolFinishParticle(float) {
    taskPraise();
    fun_Hide_hint(13);
}

// ---- Touch-down ------------------------------------------------------------

void NailView::levelTouchBegan() {
    // Both chains see the same touch-down: the first one's result is not consulted here. A new
    // tool added to either chain needs a check that its condition cannot hold together with one in
    // the other.
    pickFromFirstChain();
    pickFromSecondChain();
    eng::log("%f,%f", touchPoint.x, touchPoint.y);
}

// Returns whether a row acted (or the germ row ended the chain).
bool NailView::pickFromFirstChain() {
    const eng::Vec2 p = touchPoint;
    // Order matters in this chain, as the first row that matches ends it. The comma form runs the
    // void step and then returns true.
    if (hits(showerButton)) return pickShowerButton(), true;
    if (hits(showerHead)) return pickUpTool(kTools, NailToolShowerHead), true;
    // pickShowerButton raises showerHeadWaiting, so the towel stays out of reach until that count
    // is back at zero.
    if (hits(towelButton) && showerHeadWaiting == 0) return pickUpTool(kTools, NailToolTowel), true;
    if (hits(waterShowerButton)) return pickUpTool(kTools, NailToolWaterShower), true;
    if (hits(dryerButton)) return pickUpTool(kTools, NailToolDryer), true;
    if (hits(injectionButton)) return pickUpTool(kTools, NailToolInjection), true;
    // The plunger is part of the syringe already on screen, so it is driven without a pick-up.
    // Start and last both take the touch point, which makes the first drag measure its travel from
    // here and not from an earlier push.
    if (hits(injectionPushArea) && plungerEnabled) {
        driveTool(NailToolPlunger);
        plungerStart = plungerLast = p;
        return true;
    }
    if (hits(drillButton)) return pickUpTool(kTools, NailToolDrill), true;
    // While germs are active and the injection is not in hand, this row ends the chain even when
    // no germ was hit. The spray, cutter, ice, X-ray and bone rows below therefore cannot be
    // reached during the germ stage.
    if (germsActive == 1 && injectionHeld == 0) {
        for (int i = 0; i < kPullGerms; ++i) {
            // Germs already dealt with are passed over, and a germ still held blocks taking
            // another until releaseGerm clears germHeld.
            if (!hits(pullGerms[i]) || germDone[i] != 0 || germHeld != 0) continue;
            driveTool(NailToolGermPull);
            // The idle motion is stopped before the position is read, so the recorded origin is
            // where the germ stays until the finger moves it.
            pullGerms[i]->stopAllActions();
            germPullOrigin = pullGerms[i]->getPosition();
            germHeld = 1;
            heldGerm = i;
            // The dish slides in for the germ to be dropped into; releaseGerm sends it away again
            // if the germ was not pulled out.
            dish->runAction(eng::MoveTo::create(0.5f, ZorDesign::toPoints({655, 299})));
            break;
        }
        return true;
    }
    // toolTouchOn is the lock for the tray buttons from here on: pickSpray and the pick steps
    // after it clear it, and the matching release steps set it again. Without it a second tool
    // could be taken while one is still in hand. A new tool that clears the flag has to set it on
    // every way out, or these buttons stay dead.
    if (hits(sprayButton) && toolTouchOn) return pickUpTool(kTools, NailToolSpray), true;
    if (hits(cutterButton) && toolTouchOn) return pickUpTool(kTools, NailToolCutter), true;
    // A second touch on a cutter already set in place makes the cut. This row does not test
    // toolTouchOn, because pickCutter has cleared it by then.
    if (hits(cutter) && cutterPlaced) return cutNail(), true;
    if (hits(iceButton) && toolTouchOn) return pickUpTool(kTools, NailToolIce), true;
    if (hits(xrayButton) && xrayAvailable && toolTouchOn) return pickXray(), true;
    // pickXray brings the scanner's mask into view, and dragging it is a drive of its own that a
    // lifted finger does not put away. The stage ends through tapBone, whose timer calls
    // fun_Hide_Xray, and that clears xrayAvailable.
    if (hits(xrayDarkMask) && xrayAvailable) {
        driveTool(NailToolXray);
        return true;
    }
    if (hits(boneArea) && boneFound) return tapBone(), true;
    return false;
}

void NailView::pickFromSecondChain() {
    // heldThorn is an index, negative when no thorn is gripped. A fork that grips one is tested
    // before the fork's tray button, so the touch resumes the pull instead of starting a new
    // pick-up.
    if (hits(forkRemover) && heldThorn >= 0) {
        driveTool(NailToolForkOnThorn);
    } else if (hits(forkRemoverButton) && toolTouchOn) {
        pickUpTool(kTools, NailToolForkRemover);
    } else if (hits(tissueButton) && toolTouchOn) {
        pickUpTool(kTools, NailToolTissue);
    } else if (hits(tubeButton) && toolTouchOn && bloodWiped == 1 && thornsPraised == 1) {
        pickUpTool(kTools, NailToolTube);
    } else if (hits(plasterCotton) && cottonPlaced == 0) {
        // The cotton's row has neither a pick sound nor a pick-up step, so both are done here
        // before the drag begins.
        ZorSound::playEffect("Button.m4a");
        driveTool(NailToolPlasterCotton);
        toolPop(plasterCotton);
    } else if (hits(plasterButton) && plasterEnabled && toolTouchOn) {
        pickUpTool(kTools, NailToolPlaster);
    }
}

// The shower is taken in two touches. This one hides the button and slides the head into view; the
// next, on the head itself, starts the water through pickShowerHead. That is why the sound and
// hint are handled here and the head's row carries kTakenBefore.
void NailView::pickShowerButton() {
    showerHeadWaiting = 1;
    playFirst(showerVoiceFirst, "nailView_wipe off the water.m4a");
    ZorSound::playEffect(kFirstPanelPick);
    fun_Hide_Settings();
    fun_hint(1);
    pickButton(showerButton);
    showerHead->stopAllActions();
    showerHead->runAction(ZorEaseBackOut::applyAction(eng::MoveTo::create(0.5f, ZorDesign::toPoints({384, 941}))));
}

void NailView::pickShowerHead() {
    // The looped sound's id is kept because releaseShowerHead has to stop it; the second sound
    // plays once and needs no id.
    showerSound = ZorSound::playEffect("Shower.mp3", true);
    ZorSound::playEffect("hhhhmmmmmm.m4a");
    restartParticles(waterParticles);
    placeAt(waterParticles, offsetFrom(showerHead, -8, -115));
    placeAt(showerSprayArea, offsetFrom(showerHead, -8, -78));
}

void NailView::pickTowel() {
    towelSound = ZorSound::playEffect("nailView1_cloth rub.m4a", true);
    // A slide home from the last touch may still be running, and it would pull the towel away from
    // the slot it is now placed in.
    towel->stopAllActions();
    place(towel, kTowelSlot);
    towel->setVisible(true);
}

void NailView::pickWaterShower() {
    fun_resetInjection();
    waterShowerSound = ZorSound::playEffect("Shower.mp3", true);
    // The voice's id is stored so that the dryer, the injection and the drill can cut it short
    // when they are taken.
    playFirst(waterShowerVoiceFirst, "nailView_wipe off the water.m4a", &waterShowerVoice);
    waterShower->setVisible(true);
    place(waterShower, kWaterShowerSlot);
    restartParticles(showerWater);
    place(showerWater, {395, 190});
    showerWater->setVisible(true);
}

void NailView::pickDryer() {
    fun_resetInjection();
    stopSound(waterShowerVoice);
    stopSound(drillVoice);
    dryerSound = ZorSound::playEffect("nailView2_steam spray.m4a", true);
    dryer->setVisible(true);
    place(dryer, kDryerSlot);
    // The air animation repeats forever, so the previous one is stopped first; otherwise a second
    // pick would run two frame loops on the same sprite.
    dryerAir->stopAllActions();
    dryerAir->runAction(
        ZorRepeatForever::applyRepeatForever(ZorFrameAnimation::applyFrame(0.1f, dryerFrames)));
    dryerAir->setVisible(true);
    placeAt(dryerAir, offsetFrom(dryer, 132, 183));
}

void NailView::pickInjection() {
    stopSound(waterShowerVoice);
    stopSound(drillVoice);
    // Closes the germ row in pickFromFirstChain until releaseInjection clears it, so a touch meant
    // for the syringe cannot grab a germ.
    injectionHeld = 1;
    // releaseInjection sends the parts home with separate slides, so each of them must be stopped
    // before the syringe is put together again.
    for (eng::Sprite* part : {injectionBarrel, injectionNeedleArea, injectionLiquid, injectionPlungerHead,
                              injectionPlunger, injectionPushArea})
        part->stopAllActions();
    placeInjectionAround(ZorDesign::toPoints(kInjectionSlot), true);
    injectionIndicator->setVisible(true);
}

void NailView::pickDrill() {
    fun_resetInjection();
    drillLoopSound = ZorSound::playEffect("phase5_Dril.mp3", true);
    // playFirst tests the same flag, but the outer test is needed too: the other tool's voice
    // should be cut only when this one is about to speak. The spray, ice, tissue, tube and plaster
    // follow the same pattern.
    if (!drillVoiceFirst) {
        stopSound(waterShowerVoice);
        playFirst(drillVoiceFirst, "nailView_crap off the unwanted germs.m4a", &drillVoice);
    }
    drill->stopAllActions();
    place(drill, kDrillSlot);
    drill->setVisible(true);
    drill->runAction(ZorRepeatForever::applyRepeatForever(ZorFrameAnimation::applyFrame(0.1f, drillFrames)));
    placeAt(drillArea, offsetFrom(drill, -5, 215));
}

void NailView::pickSpray() {
    toolTouchOn = 0;
    if (!sprayVoiceFirst) {
        stopSound(iceVoice);
        playFirst(sprayVoiceFirst, "nailView_medicinal spray.m4a", &sprayVoice);
    }
    spraySound = ZorSound::playEffect("spray.m4a", true);
    reorderChild(spray, 10);
    spray->setRotation(0);
    place(spray, kSpraySlot);
    spray->setVisible(true);
    toolPop(spray);
    sprayMist2->setVisible(true);
    sprayMist2->stopAllActions();
    sprayMist2->runAction(ZorRepeatForever::applyRepeatForever(ZorFrameAnimation::applyFrame(0.1f, sprayFrames)));
    // The mists are separate sprites, so they are set around the can here, in points, and sent
    // home together with it in releaseSpray.
    SprayCan::placeMists({spray, sprayMist1, sprayMist2}, ZorDesign::toPoints(kSpraySlot));
    sprayMist1->setVisible(true);
    toolPop(sprayMist1);
}

void NailView::pickCutter() {
    toolTouchOn = 0;
    cutterIndicator->setVisible(true);
    place(cutter, kCutterSlot);
    place(cutterArea, kCutterSlot);
    cutter->setVisible(true);
}

// The nail piece that the cutter takes off is the injured finger's last part.
void NailView::cutNail() {
    toolTouchOn = 1;
    fun_Sound_Ouch();
    // Making the cutter the driven tool again lets the coming touch-up run releaseCutter, which
    // then finds cutterPlaced and thirdPanelDone[1] set, tidies the indicator and moves the panel
    // on.
    driveTool(NailToolCutter);
    eng::Sprite* piece = nailParts[injuredFinger][kNailParts - 1];
    burstAt(piece->getPosition());
    piece->stopAllActions();
    // The fall and the full turn both last 1 s inside one spawned step, so the piece is parked
    // only when both are over. Its x is kept, so it drops straight down to below the bottom edge.
    piece->runAction(ZorSequence::applySequence(
        ZorSpawn::applySpawn(eng::MoveTo::create(1, {piece->getPositionX(), -200 * axesY()}),
                             eng::RotateBy::create(1, 360), nullptr),
        eng::Place::create(parkedPoint()), nullptr));
    cutter->setRotation(5);
    taskPraise();
    patientShows(&PatientCharacter::HitExpression, 1);
    // The entries stand for the third panel's tasks: 0 the spray, 1 the cutter, 2 the ice and 3
    // the X-ray. Each task's ending step looks at its own entry before or while asking for the
    // panel shift.
    thirdPanelDone[1] = 1;
}

void NailView::pickIce() {
    toolTouchOn = 0;
    if (!iceVoiceFirst) {
        stopSound(sprayVoice);
        playFirst(iceVoiceFirst, "nailView_i think i need an ice.m4a", &iceVoice);
    }
    ice->setVisible(true);
    ice->setRotation(0);
    place(ice, kIceSlot);
    place(iceArea, kIceSlot);
}

void NailView::pickXray() {
    // No touch-up step sets this again for the X-ray; fun_Hide_Xray does, so the tray stays locked
    // for the whole scan.
    toolTouchOn = 0;
    ZorSound::playEffect(kLaterPanelPick);
    fun_Hide_Settings();
    fun_hint(10);
    pickButton(xrayButton);
    xrayBackground->runAction(eng::MoveTo::create(0.5f, ZorDesign::toPoints({384, 512})));
    xrayViewer->setVisible(true);
    xrayViewer->runAction(ZorEaseBackOut::applyAction(eng::MoveTo::create(1, ZorDesign::toPoints({384, 975}))));
    xrayDarkMask->runAction(ZorEaseBackOut::applyAction(eng::MoveTo::create(1, ZorDesign::toPoints({389, 716}))));
    xrayArea->runAction(ZorEaseBackOut::applyAction(eng::MoveTo::create(1, ZorDesign::toPoints({392, 778}))));
    // The thorns and the injured finger's nail are hidden for the scan. fun_Hide_Xray shows
    // exactly the same sprites again, so a sprite added to one list belongs in the other.
    for (int i = 0; i < kThorns; ++i) {
        thorns[i]->setVisible(false);
        thornBases[i]->setVisible(false);
    }
    for (eng::Sprite* nailPart : nailParts[injuredFinger]) nailPart->setVisible(false);
}

void NailView::tapBone() {
    ZorSound::playEffect("Button.m4a");
    ZorImage::imageChange(bone, "Fronthand_Bone_Done.png");
    // The bone's new picture is set first, then the scene is copied afresh and the window cut into
    // the copy. Cutting before copying would lose the hole under the new snapshot.
    ClearTexture();
    drawTexture();
    // The half second leaves the finished bone in view before the scanner goes away.
    ZorTimer::ZorScheduleOnce(this, schedule_selector(NailView::fun_Hide_Xray), 0.5f);
}

void NailView::pickForkRemover() {
    toolTouchOn = 0;
    forkRemover->stopAllActions();
    reorderChild(forkRemover, 10);
    // Unlike the tools that start at their tray slot, the fork appears under the finger. Its touch
    // area sits well above it: a touch at (300, 200) puts the area at (296, 434).
    placeAt(forkRemover, touchPoint);
    forkRemover->setVisible(true);
    toolPop(forkRemover);
    placeAt(forkRemoverArea, offsetFrom(forkRemover, -4, 234));
}

void NailView::pickTissue() {
    toolTouchOn = 0;
    if (!tissueVoiceFirst) {
        stopSound(plasterVoice);
        stopSound(tubeVoice);
        playFirst(tissueVoiceFirst, "nailView_its bleeding.m4a", &tissueVoice);
    }
    tissue->stopAllActions();
    reorderChild(tissue, 10);
    tissue->setRotation(0);
    ZorImage::imageChange(tissue, "NailView_Tissue1.png");
    place(tissue, kTissueSlot);
    tissue->setVisible(true);
    toolPop(tissue);
    place(tissueArea, kTissueSlot);
    // The target lies 20 points below the blood spot and pulses between 0.8 and 1 times the mean
    // scale until releaseTissue stops it.
    placeAt(tissueTarget, offsetFrom(bloodSpot, 0, -20));
    const float s = meanScale();
    tissueTarget->stopAllActions();
    tissueTarget->runAction(ZorRepeatForever::applyRepeatForever(ZorSequence::applySequence(
        ZorScaleTo::applyScale(0.2f, 0.8f * s), ZorScaleTo::applyScale(0.2f, s), nullptr)));
}

void NailView::pickTube() {
    toolTouchOn = 0;
    if (!tubeVoiceFirst) {
        stopSound(plasterVoice);
        stopSound(tissueVoice);
        playFirst(tubeVoiceFirst, "nailView_apply an anticeptic cream.m4a", &tubeVoice);
    }
    place(tube, kTubeSlot);
    tube->setVisible(true);
    // The touch area starts 105 to the right of the tube's slot and 110 above it in design units,
    // so a change to kTubeSlot needs the same shift here.
    place(tubeArea, {584, 188});
    const float s = meanScale();
    creamTarget->stopAllActions();
    creamTarget->setVisible(true);
    creamTarget->runAction(ZorRepeatForever::applyRepeatForever(ZorSequence::applySequence(
        ZorScaleTo::applyScale(0.2f, 0.8f * s), ZorScaleTo::applyScale(0.2f, s), nullptr)));
}

void NailView::pickPlaster() {
    toolTouchOn = 0;
    // The fork may still be lying out from the thorn stage, so it is put away before the plaster
    // is carried over the hand.
    fun_reset_ForkRemover();
    if (!plasterVoiceFirst) {
        stopSound(tubeVoice);
        stopSound(tissueVoice);
        playFirst(plasterVoiceFirst, "nailView_cover the broken nail so the germs cannot enter.m4a", &plasterVoice);
    }
    toolPop(plasterButton);
}

// ---- Touch-up --------------------------------------------------------------

void NailView::levelTouchEnded() { letGoOfTool(kTools); }

// A lifted plaster cotton drops onto the dish.
void NailView::releasePlasterCotton() {
    // The cotton's row is marked kStaysInHand, so its own step has to end the drive. The settle
    // steps of the ordinary rows make no such call.
    endToolDrive();
    plasterCotton->runAction(eng::MoveTo::create(0.3f, ZorDesign::toPoints({655, 299})));
}

void NailView::releaseShowerHead() {
    stopSound(showerSound);
    waterParticles->stopSystem();
    place(waterParticles, {384, kParked});
    showerSprayArea->setVisible(false);
    showerSprayArea->runAction(eng::MoveTo::create(0.3f, ZorDesign::toPoints({384, kParked})));
    showerHead->runAction(eng::MoveTo::create(0.3f, ZorDesign::toPoints({384, 2000})));
}

void NailView::releaseTowel() {
    stopSound(towelSound);
    park(towelArea);
    // The flag is cleared at once so that the panel shifts a single time. Touch is switched off
    // for the 2 s of the change, because a tool picked up meanwhile could be left in hand on a
    // panel that is leaving.
    if (handDropsWiped == 1) {
        handDropsWiped = 0;
        setTouchEnabled(false);
        ZorTimer::ZorScheduleOnce(this, schedule_selector(NailView::fun_TouchEnable), 2);
        fun_Shift1_panel();
    }
}

void NailView::releaseWaterShower() {
    stopSound(waterShowerSound);
    showerWater->stopSystem();
    park(showerWater);
    sendHome(waterShowerArea, {458, 228}, 0.3f);
    // Called without a test here and for the dryer, injection and drill, whereas the spray, cutter
    // and ice ask for their shift only when their entry in thirdPanelDone is set.
    fun_Shift2_panel();
}

void NailView::releaseDryer() {
    stopSound(dryerSound);
    sendHome(dryerAir, {607, 274}, 0.3f);
    sendHome(dryerArea, {607, 274}, 0.3f);
    fun_Shift2_panel();
}

void NailView::releaseInjection() {
    injectionIndicator->setVisible(false);
    park(injectionArea);
    // sendHome takes design units but the part offsets are in points. The slot is therefore turned
    // into points, the offset added, and the sum divided by the axis scale. On a vertical scale of
    // 2, the liquid's -53 counts as -26.5 design units.
    const eng::Vec2 slot = ZorDesign::toPoints(kInjectionSlot);
    struct PartRow {
        eng::Sprite* part;
        float dx, dy;
    };
    const PartRow parts[] = {{injectionNeedleArea, 0, -100}, {injectionLiquid, -1, -53},
                             {injectionPlungerHead, 0, 10},  {injectionPlunger, 0, 22},
                             {injectionPushArea, 0, 0}};
    for (const PartRow& row : parts)
        sendHome(row.part, {(slot.x + row.dx) / axesX(), (slot.y + row.dy) / axesY()}, 0.3f);
    if (thirdPanelUp == 0) buttonBack(injectionButton, kInjectionSlot, 0.3f);
    // From here the germ row in pickFromFirstChain can answer again.
    injectionHeld = 0;
    fun_Shift2_panel();
}

void NailView::releaseDrill() {
    stopSound(drillLoopSound);
    // The nail cleaner has a sound of its own beside the drill's loop. Clearing the flag keeps a
    // later release from stopping an id that is already finished.
    if (nailCleanerOn) {
        stopSound(nailCleanerSound);
        nailCleanerOn = 0;
    }
    fun_Shift2_panel();
}

void NailView::releaseGerm() {
    eng::Sprite* germ = pullGerms[heldGerm];
    // A germ not yet pulled out gives a short squeeze, takes up its idle motion again, and the
    // dish leaves. One that is done and torn off drops into the dish and may move the panel on.
    // One that is done but not torn takes neither path and only has the held state cleared.
    if (germDone[heldGerm] == 0) {
        germ->stopAllActions();
        const float s = meanScale();
        germ->runAction(ZorSequence::applySequence(ZorScaleTo::applyScale(0.1f, 0.8f * s),
                                                   ZorScaleTo::applyScale(0.1f, 0.5f * s),
                                                   ZorScaleTo::applyScale(0.1f, s), nullptr));
        restartGermIdle(heldGerm);
        slideDishAway();
    } else if (germTorn) {
        dropGermInDish(germ);
        fun_Shift2_panel();
    }
    endToolDrive();
    germHeld = 0;
    germTorn = 0;
}

void NailView::releaseSpray() {
    toolTouchOn = 1;
    stopSound(spraySound);
    SprayCan::sendHome({spray, sprayMist1, sprayMist2}, kSpraySlot, 0.2f);
    if (thirdPanelDone[0]) fun_Shift3_panel();
}

void NailView::releaseCutter() {
    toolTouchOn = 1;
    // A cutter that was set in place no longer needs its indicator, which is parked with its area.
    // Otherwise the indicator is only hidden, and the next pickCutter shows it again.
    if (cutterPlaced) {
        park(cutterIndicator);
        park(cutterIndicatorArea);
        cutterPlaced = 0;
    }
    cutterIndicator->setVisible(false);
    if (thirdPanelDone[1]) fun_Shift3_panel();
}

void NailView::releaseIce() {
    toolTouchOn = 1;
    if (thirdPanelDone[2]) fun_Shift3_panel();
}

void NailView::releaseForkRemover() {
    toolTouchOn = 1;
    park(thornIndicatorHand);
}

void NailView::releaseForkOnThorn() {
    toolTouchOn = 1;
    ZorImage::imageChange(forkRemover, "BackHand_fork_ Remover1.png");
    const eng::Vec2 dishAreaAt = dishArea->getPosition();
    // A thorn goes into the dish only when it is marked done and the pull has reached state 2. A
    // thorn that is not done gets its normal scale and its wiggle back, so it can be gripped
    // again.
    if (heldThorn >= 0 && thornDone[heldThorn] == 1 && thornPullState == 2) {
        ZorSound::playEffect("putting pin on tray.m4a");
        eng::Sprite* thorn = thorns[heldThorn];
        thorn->stopAllActions();
        // The turn takes 0.1 s and the move 0.3 s, so the spawned step lasts 0.3 s. The thorn then
        // rushes sideways at the dish's height, far beyond the screen.
        thorn->runAction(ZorSequence::applySequence(
            ZorSpawn::applySpawn(eng::RotateBy::create(0.1f, 180), eng::MoveTo::create(0.3f, dishAreaAt), nullptr),
            eng::MoveTo::create(0.1f, {1000000 * axesX(), dishAreaAt.y}), nullptr));
        park(thornBases[heldThorn]);
        park(thornAreas[heldThorn]);
        thornPullState = 1;
    } else if (heldThorn >= 0 && thornDone[heldThorn] == 0) {
        thorns[heldThorn]->stopAllActions();
        setAxesScale(thorns[heldThorn]);
        restartThornWiggle(heldThorn);
    }
    park(thornIndicatorHand);
    // heldThorn is read as an index up to this point, so letting go has to follow the branches
    // above.
    letGoOfThorn();
    dish->stopAllActions();
    // The 0.3 s delay matches the thorn's move, so the dish waits until the thorn has landed and
    // both leave in the same 0.1 s.
    dish->runAction(ZorSequence::applySequence(ZorDelayTime::applyDelayTime(0.3f),
                                               eng::MoveTo::create(0.1f, ZorDesign::toPoints({1500, 299})), nullptr));
    fun_ViewFinishparticle();
}

void NailView::releaseTissue() {
    toolTouchOn = 1;
    buttonBack(tissueButton, kTissueSlot, 0.2f);
    park(tissueArea);
    // pickTissue's pulse repeats forever, so it is ended here before the target is parked.
    // releaseTube does the same for the cream target.
    tissueTarget->stopAllActions();
    park(tissueTarget);
    fun_ViewFinishparticle();
}

void NailView::releaseTube() {
    toolTouchOn = 1;
    park(tubeArea);
    creamTarget->stopAllActions();
    creamTarget->setVisible(false);
    fun_ViewFinishparticle();
}

void NailView::releasePlaster() {
    toolTouchOn = 1;
    plasterButton->runAction(eng::MoveTo::create(0.3f, ZorDesign::toPoints(kPlasterSlot)));
    fun_ViewFinishparticle();
}
