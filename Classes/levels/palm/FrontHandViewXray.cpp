// The second half of the palm: the germ tap that zooms onto the fingertip,
// the drill, the X-ray scanner and the bone tap that ends the level.
#include "FrontHandView.h"
#include "FrontHandViewTables.h"
#include "GermDrill.h"
#include "XrayWindow.h"
#include "ZorImage.h"
#include "ZorSound.h"
#include "ZorTimer.h"
#include "eng/ActionsComposite.h"
#include "eng/ActionsEase.h"
#include "eng/ActionsInstant.h"
#include "eng/ActionsInterval.h"
#include "eng/Animate.h"
#include "eng/Animation.h"

using namespace fronthand;

namespace {

// Waits, then takes a fixed 0.5 s to bounce to the target, so the node comes to rest at delay +
// 0.5 s. Callers rely on that sum when they stagger several buttons.
eng::FiniteTimeAction* bounceInAfter(float delay, eng::Vec2 to) {
    return eng::Sequence::create(eng::DelayTime::create(delay),
                                 eng::EaseBounceOut::create(eng::MoveTo::create(0.5f, to)), nullptr);
}

constexpr float kHop = 20;

const DrillRow kDrillRow = {{0, 140}, true, "germKiller1.mp3", true, GermDrill::kBurstTints};

}  // namespace

// ---- Zoom onto the fingertip -----------------------------------------------

// The first set is put away: no tool, no thorn, no syringe, the frame shown.
void FrontHandView::tapGerm() {
    fun_reset_ForkRemover();
    fun_resetInjection();
    endToolDrive();
    fun_Show_Settings();
    // Touches stay off for 2 s so that no tap lands on a button in flight. The zoom takes 0.5 s,
    // the last old button is down after 0.9 s and the X-ray button rests after 1.2 s.
    setTouchEnabled(false);
    ZorTimer::ZorScheduleOnce(this, schedule_selector(FrontHandView::fun_TouchEnable), 2);
    fingertipHand->stopAllActions();
    park(fingertipHand);
    fingertipHandShown = 0;

    // The target depends on the injured finger, because each fingertip needs its own layer offset
    // to stay in view at 1.5 times the size. Scale and move are two separate actions and so run
    // side by side; settleDrill undoes both by returning to scale 1 and position (0, 0).
    const DesignPoint zoom = kFingertips[injuredFinger].zoomLayer;
    handLayer->stopAllActions();
    handLayer->runAction(eng::ScaleTo::create(0.5f, 1.5f));
    handLayer->runAction(eng::MoveTo::create(0.5f, at(zoom.x, zoom.y)));

    fun_Shift_tool();
    // The id has to be kept, because moveDrill hands it on when it checks whether the last germ is
    // gone.
    germsSoundId = ZorSound::playEffect("Germs.mp3", true);
}

// The first tray drops away and the drill and the X-ray fly in.
void FrontHandView::fun_Shift_tool() {
    eng::Sprite* leaving[5] = {sprayButton, cottonButton, injectionButton, iceButton, forkButton};
    // Runs parallel to the array above: entry i must name the tray slot of leaving[i], or a button
    // would slide sideways as it drops. The start is staggered by 0.1 s, so the fork (i = 4) sets
    // off at 0.4 s and is down at 0.9 s.
    const int trayRow[5] = {kSpraySlot, kCottonSlot, kInjectionSlot, kIceSlot, kForkSlot};
    for (int i = 0; i < 5; ++i) {
        leaving[i]->stopAllActions();
        leaving[i]->runAction(bounceInAfter(0.1f * float(i), at(kTray[trayRow[i]].startX, kTrayHiddenY)));
    }
    drillButton->stopAllActions();
    GermDrill::flyIn(drillButton, 0.6f, at(kDrillSlot.x, kDrillSlot.y), kHop);
    xrayButton->stopAllActions();
    // The two delays add up: 0.5 s here and 0.2 s inside the helper, then the 0.5 s bounce.
    xrayButton->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                                bounceInAfter(0.2f, at(kXraySlot.x, kXraySlot.y)), nullptr));
    drillEnabled = 1;
}

// ---- Drill -----------------------------------------------------------------

void FrontHandView::takeDrill() {
    drillSoundId = ZorSound::playEffect("phase5_Dril.mp3");
    drillTool->stopAllActions();
    drillTool->setVisible(true);
    drillTool->setPosition(at(kDrillSlot.x, kDrillSlot.y));
    // Both frames loop until the tool's actions are stopped. The stopAllActions above keeps a
    // second take from stacking another loop on the first.
    eng::Animation* frames = eng::Animation::create(0.1f);
    frames->addSpriteFrameWithFileName("BackHand_Drill-1.png");
    frames->addSpriteFrameWithFileName("BackHand_Drill-2.png");
    drillTool->runAction(eng::RepeatForever::create(eng::Animate::create(frames)));
    drillToolTouchArea->stopAllActions();
    drillToolTouchArea->setPosition(drillTool->getPosition() + at(-5, 215));
}

bool FrontHandView::allGermsDead() const { return GermDrill::allGone(germDone, kGerms); }

void FrontHandView::moveDrill() {
    // One bundle serves both calls below, so the check for the last germ looks at the same germs
    // and flags that the move has just worked on.
    const DrillParts parts = {drillTool, drillToolTouchArea, drillBurst, germs, germDone, kGerms};
    if (GermDrill::move(parts, kDrillRow, touchPoint).burst) react(&PatientCharacter::BlinkingEyeExpression);
    if (!GermDrill::allGoneFirstTime(parts, germsPraised, germsSoundId)) return;
    taskPraise();
    // Reached when the last germ has gone. The nail parts are cleared away and the X-ray is
    // unlocked here; findBone and fun_Hide_Xray lock it again.
    for (auto& finger : nailParts)
        for (eng::Sprite* part : finger) park(part);
    xrayEnabled = 1;
    xrayButton->runAction(GermDrill::hop(kHop));
}

void FrontHandView::endDrill() { ZorSound::stopEffect(drillSoundId); }

// Every germ gone: the hand zooms back out.
void FrontHandView::settleDrill() {
    // With germs left the hand stays zoomed in, so the drill can be picked up again at the same
    // spot.
    if (!allGermsDead()) return;
    handLayer->stopAllActions();
    handLayer->runAction(eng::ScaleTo::create(0.5f, 1));
    handLayer->runAction(eng::MoveTo::create(0.5f, {0, 0}));
}

// ---- X-ray -----------------------------------------------------------------

void FrontHandView::takeXray() {
    xrayActive = 1;
    ZorTimer::ZorUnschedule(this, schedule_selector(PatientCharacter::RandomExpression));
    ZorSound::playEffect(kSelectToolSound);
    fun_Hide_Settings();
    fun_hint(7);
    xrayButton->stopAllActions();
    xrayButton->setVisible(false);
    // Hidden as well as parked: fun_Hide_Xray later moves the button back to its slot unseen and
    // shows it on arrival.
    park(xrayButton);

    xrayScreen->runAction(eng::MoveTo::create(0.5f, at(384, 512)));
    // Slides a part from wherever it is to its design position in 1 s. The three targets keep the
    // same spacing that moveScanner uses (975 - 259 = 716 for the lens, 975 - 197 = 778 for the
    // touch area), so nothing jumps when the finger takes over.
    auto slideIn = [this](eng::Sprite* node, float x, float y) {
        node->stopAllActions();
        node->runAction(eng::EaseBackOut::create(eng::MoveTo::create(1, at(x, y))));
    };
    scannerHead->setVisible(true);
    slideIn(scannerHead, 384, 975);
    scannerLens->setVisible(true);
    slideIn(scannerLens, 389, 716);
    slideIn(scannerTouchArea, 392, 778);
}

void FrontHandView::moveScanner() {
    // This runs on every move of the finger. Without the flag each move would start another sound
    // and overwrite the id that fun_Hide_Xray needs to stop it.
    if (!xraySoundPlaying) {
        xraySoundPlaying = 1;
        xraySoundId = ZorSound::playEffect("Fronthand_x-ray.m4a", true);
    }
    // The slide-in may still be running, and it would pull the parts away from the finger.
    for (eng::Sprite* part : {scannerHead, scannerLens, scannerTouchArea}) part->stopAllActions();
    scannerHead->setPositionX(touchPoint.x);
    // Lens, brush and touch area hang off the head at fixed distances. With sx and sy at 1, a
    // touch at (400, 700) puts the head there, the lens at (405, 441), the touch area at (408,
    // 503) and the brush at (405, 529).
    const float headX = scannerHead->getPositionX();
    scannerLens->setPositionX(headX + 5 * sx());
    scannerBrush->setPositionX(headX + 5 * sx());
    scannerTouchArea->setPositionX(headX + 8 * sx());
    // At or below this height the scanner keeps its last y and follows the finger sideways only,
    // so the head stays in the upper part of the screen.
    if (touchPoint.y > 575 * sy()) {
        scannerHead->setPositionY(touchPoint.y);
        const float headY = scannerHead->getPositionY();
        scannerLens->setPositionY(headY - 259 * sy());
        scannerTouchArea->setPositionY(headY - 197 * sy());
        scannerBrush->setPositionY(headY - 171 * sy());
    }
    bone->setVisible(true);
    reorderChild(bone, 5);
    // The order matters: the fresh, opaque snapshot closes the window of the previous move before
    // a new one is punched at the brush. Punching alone would leave a trail of holes, and taking
    // the snapshot last would cover the window.
    ClearTexture();
    drawTexture();
    if (meets(scannerTouchArea, boneTouchArea)) findBone();
}

// Switches from dragging to tapping: the drag ends, a hand points at the bone and tapBone becomes
// possible. The hand stands 150 design units to the left and moves 10 out and 10 back, so it
// doesn't drift however long the loop runs.
void FrontHandView::findBone() {
    endToolDrive();
    scannerTouchArea->setVisible(false);
    boneTouchArea->setVisible(false);
    const eng::Vec2 spot = boneTouchArea->getPosition();
    boneHand->stopAllActions();
    boneHand->setRotation(45);
    boneHand->setPosition({spot.x - 150 * sx(), spot.y});
    boneHand->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(0.2f, {-10 * sx(), 0}), eng::MoveBy::create(0.2f, {10 * sx(), 0}), nullptr)));
    boneTappable = 1;
    xrayEnabled = 0;
}

// A snapshot of the level without the bone, opaque everywhere.
void FrontHandView::ClearTexture() {
    std::vector<eng::Node*> nodes = XrayWindow::levelParts(this);
    nodes.insert(nodes.begin(), background);
    nodes.insert(nodes.end(), {patientLayer, handLayer, xrayScreen, bottomPanel, drillButton, xrayButton, hints[6]});
    XrayWindow::snapshot(xrayTexture, nodes);
}

// Punches the snapshot's alpha where the brush lies: the window of the scanner.
void FrontHandView::drawTexture() { XrayWindow::punch(xrayTexture, xrayScreenCopy, scannerBrush); }

void FrontHandView::tapBone() {
    boneTappable = 0;  // one finish per bone
    ZorSound::playEffect(kButtonSound);
    // The window is rebuilt after the picture change with the brush where it was left. The half
    // second before fun_Hide_Xray gives the player time to see the finished bone.
    ZorImage::imageChange(bone, "Fronthand_Bone_Done.png");
    ClearTexture();
    drawTexture();
    ZorTimer::ZorScheduleOnce(this, schedule_selector(FrontHandView::fun_Hide_Xray), 0.5f);
}

// The end of the level: the X-ray leaves and the next button pulses.
void FrontHandView::fun_Hide_Xray(float) {
    xrayActive = 0;
    nextButton->stopAllActions();
    nextButton->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(0.2f, 1.1f * s()), eng::ScaleTo::create(0.2f, s()), nullptr)));
    react(&PatientCharacter::HappyExpression);
    if (xraySoundPlaying == 1) {
        xraySoundPlaying = 0;
        ZorSound::stopEffect(xraySoundId);
    }
    levelFinishParticle->stopSystem();
    levelFinishParticle->resetSystem();
    ZorTimer::ZorScheduleOnce(this, schedule_selector(FrontHandView::fun_Appreciation), 0.5f);
    fun_Hide_hint(7);
    fun_Show_Settings();
    endToolDrive();
    xrayEnabled = 0;

    // Each part drops straight down its own column, and Place then puts it back on the centre
    // column, so a later slide-in starts from the middle.
    auto dropAway = [this](eng::Sprite* node, float x) {
        node->stopAllActions();
        node->runAction(eng::Sequence::create(eng::EaseBackIn::create(eng::MoveTo::create(0.5f, {x, kParked})),
                                              eng::Place::create({at(384, 0).x, kParked}), nullptr));
    };
    dropAway(xrayScreen, at(384, 0).x);
    dropAway(scannerHead, scannerHead->getPositionX());
    dropAway(scannerLens, scannerLens->getPositionX());
    // The brush takes the lens's x because moveScanner keeps the two in one column.
    dropAway(scannerBrush, scannerLens->getPositionX());
    xrayButton->stopAllActions();
    xrayButton->runAction(eng::Sequence::create(eng::MoveTo::create(0.5f, at(kXraySlot.x, kXraySlot.y)),
                                                eng::Show::create(), nullptr));

    // The casts give the list one common element type, which sprites and the texture would not
    // have by themselves. An entry that is null is skipped.
    for (eng::Node* node : {static_cast<eng::Node*>(boneTouchArea), static_cast<eng::Node*>(scannerTouchArea),
                            static_cast<eng::Node*>(xrayTexture)}) {
        if (!node) continue;
        node->stopAllActions();
        park(node);
    }
    boneHand->stopAllActions();
    // Moving x alone is enough, since findBone sets the full position before the hand is used
    // again.
    boneHand->setPositionX(kParked);
    bone->stopAllActions();
    // Takes back the raised order that moveScanner gave the bone.
    reorderChild(bone, 0);
    park(bone);
}
