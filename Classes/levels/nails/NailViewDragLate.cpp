// Dragging the tools of panels 3 and 4: spray, cutter, ice, the X-ray viewer,
// the fork remover and its thorn, tissue, cream tube, plaster cotton, plaster.
#include <cmath>

#include "NailView.h"
#include "SprayCan.h"
#include "ThornPull.h"
#include "ZorActions.h"
#include "ZorImage.h"
#include "ZorSound.h"
#include "ZorTimer.h"

namespace {


// The offsets are added in points, so callers scale them by axesX and axesY first.
eng::Vec2 offsetFrom(const eng::Node* node, float dx, float dy) {
    return {node->getPositionX() + dx, node->getPositionY() + dy};
}

// Where the tube goes to squeeze the cream out, by injured finger.
struct TubeRow {
    // Both points are in design units: the first is where the tube is placed, the second how far
    // it then moves while squeezing.
    DesignPoint at;
    DesignPoint squeeze;
};
// For finger 1 the tube is placed at (187, 580) and moves by (-50, 50), ending at (137, 630).
constexpr TubeRow kTubeRows[NailView::kFingers] = {
    {{73, 300}, {-50, 0}}, {{187, 580}, {-50, 50}}, {{307, 617}, {-20, 50}}, {{420, 551}, {-10, 50}},
    {{506, 448}, {-8, 50}},
};

// Waits, then moves; used to line up nodes that must start at the same moment.
eng::FiniteTimeAction* moveAfter(float delay, float duration, eng::Vec2 to) {
    return ZorSequence::applySequence(ZorDelayTime::applyDelayTime(delay), eng::MoveTo::create(duration, to), nullptr);
}

}  // namespace

// ---- Panel 3 ---------------------------------------------------------------

void NailView::dragSpray() {
    placeAt(spray, touchPoint);
    SprayCan::placeMists({spray, sprayMist1, sprayMist2}, touchPoint);
    for (int j = 0; j < kScrapes; ++j) {
        // The second mist is the one that treats. There is no break, so one move can work on
        // several scrapes.
        if (sprayDone[j] || !meets(sprayScrapes[j], sprayMist2)) continue;
        const int a = int(sprayScrapes[j]->getOpacity());
        // Each contact takes 10 from the scrape and gives 10 to the healed skin beneath the same
        // index. From 255 the scrape reaches 5 after 25 contacts, and the next one heals it.
        if (a > 10) {
            sprayScrapes[j]->setOpacity(uint8_t(a - 10));
            // Clamped before the cast: 250 + 10 would otherwise wrap round to 4 in eight bits.
            sprayHealed[j]->setOpacity(uint8_t(std::min(255, int(sprayHealed[j]->getOpacity()) + 10)));
        } else if (a < 10) {
            healScrape(j);
        }
    }
    for (int done : sprayDone)
        if (!done) return;
    if (sprayPraised) return;
    sprayPraised = 1;
    taskPraise();
    patientShows(&PatientCharacter::HappyExpression, 1);
    thirdPanelDone[0] = 1;
}

void NailView::healScrape(int scrape) {
    // The burst needs the scrape's position, so it comes before the scrape is parked.
    burstAt(sprayScrapes[scrape]->getPosition());
    sprayScrapes[scrape]->stopAllActions();
    sprayScrapes[scrape]->setVisible(false);
    park(sprayScrapes[scrape]);
    sprayDone[scrape] = 1;
    eng::Sprite* healed = sprayHealed[scrape];
    healed->stopAllActions();
    // Brings the healed skin to full opacity whatever the steps had reached. It stays for 3
    // seconds, fades in half a second and is then parked.
    healed->setOpacity(255);
    healed->runAction(ZorSequence::applySequence(ZorDelayTime::applyDelayTime(3), ZorFadeOut::applyFadeOut(0.5f),
                                                 eng::Place::create(parkedPoint()), nullptr));
    sprayMarkers[scrape]->stopAllActions();
    park(sprayMarkers[scrape]);
}

void NailView::dragCutter() {
    // Dragging only sets the cutter in place; once it has snapped onto the indicator, further
    // moves leave it there.
    if (cutterPlaced) return;
    placeAt(cutter, touchPoint);
    placeAt(cutterArea, touchPoint);
    if (!meets(cutterArea, cutterIndicatorArea)) return;
    endToolDrive();
    cutterPlaced = 1;
    cutterIndicator->setVisible(false);
    cutter->setPosition(cutterIndicator->getPosition());
}

// One swelling, which fades out under the ice.
IceRow NailView::iceRow() {
    // The row describes a list of swellings, here of length one, so it takes the addresses of the
    // single members. Progress is written to iceApplied and outlives the row, which is rebuilt for
    // each move.
    return {.tool = ice, .touchArea = iceArea, .swellings = {&swelling, nullptr, &iceApplied, 1}, .fades = true};
}

void NailView::dragIce() {
    // An empty result means there is nothing to praise in this move.
    if (IceTool::follow(iceRow(), touchPoint).empty()) return;
    ZorSound::playEffect("Ice.m4a");
    ZorSound::playEffect("nailView_oh its cool.m4a");
    taskPraise();
    patientShows(&PatientCharacter::BlinkingEyeExpression, 1);
    thirdPanelDone[2] = 1;
}

void NailView::dragXray() {
    // The sound loops, so it is started by the first move only; its id is kept for stopping it.
    if (xraySoundStarted == 0) {
        xraySoundStarted = 1;
        xraySound = ZorSound::playEffect("Fronthand_x-ray.m4a", true);
    }
    xrayViewer->setPositionX(touchPoint.x);
    xrayDarkMask->setPositionX(xrayViewer->getPositionX() + 5 * axesX());
    xrayMask->setPositionX(xrayViewer->getPositionX() + 5 * axesX());
    xrayArea->setPositionX(xrayViewer->getPositionX() + 8 * axesX());
    // Below 575 design units the viewer keeps its last height but still follows sideways. Mask,
    // dark mask and area are placed from the viewer, so they stay aligned with it in both cases.
    if (touchPoint.y > 575 * axesY()) {
        xrayViewer->setPositionY(touchPoint.y);
        xrayDarkMask->setPositionY(xrayViewer->getPositionY() - 259 * axesY());
        xrayArea->setPositionY(xrayViewer->getPositionY() - 197 * axesY());
        xrayMask->setPositionY(xrayViewer->getPositionY() - 171 * axesY());
    }
    bone->setVisible(true);
    reorderChild(bone, 5);
    // The texture is cleared and drawn again on each move, after the mask has its new position;
    // without the clearing, earlier pictures would stay in it.
    ClearTexture();
    drawTexture();
    if (!meets(xrayArea, boneArea)) return;
    // The bone is found: the drag ends and both areas are hidden.
    endToolDrive();
    xrayArea->setVisible(false);
    boneArea->setVisible(false);
    xrayIndicatorHand->stopAllActions();
    xrayIndicatorHand->setRotation(45);
    // The hand points from 150 units left of the bone and swings 10 units to either side.
    const eng::Vec2 at = offsetFrom(boneArea, -150 * axesX(), 0);
    placeAt(xrayIndicatorHand, at);
    xrayIndicatorHand->runAction(ZorRepeatForever::applyRepeatForever(ZorSequence::applySequence(
        eng::MoveTo::create(0.2f, {at.x - 10 * axesX(), at.y}), eng::MoveTo::create(0.2f, {at.x + 10 * axesX(), at.y}),
        nullptr)));
    // This records the find only; thirdPanelDone[3] is not set by this method.
    boneFound = 1;
    xrayAvailable = 0;
}

// ---- Panel 4 ---------------------------------------------------------------

void NailView::dragForkRemover() {
    placeAt(forkRemover, touchPoint);
    // The gripping area sits at the far end of the remover, 244 units above its position.
    placeAt(forkRemoverArea, offsetFrom(forkRemover, -4 * axesX(), 244 * axesY()));
    for (int i = 0; i < kThorns; ++i) {
        if (thornDone[i] || !meets(thornAreas[i], forkRemoverArea)) continue;
        setRemoverOnThorn(i);
        // Only one thorn can be gripped, so the first match by index wins where areas overlap.
        return;
    }
}

void NailView::setRemoverOnThorn(int thorn) {
    // The rows are indexed like the thorns, each giving the grip, the pointer and the pull
    // direction for its thorn.
    const ThornRow& grip = ThornPull::kRows[thorn];
    thornCryVoice = ZorSound::playEffect("nailView_uh-huh-huh ( crying ).m4a");
    fun_Fork_indication_Hide();
    heldThorn = thorn;
    thorns[thorn]->stopAllActions();

    dish->stopAllActions();
    // The dish and its area are separate nodes and must be moved together, since carryThorn tests
    // the thorn against the area.
    dish->runAction(eng::MoveTo::create(0.3f, ZorDesign::toPoints({655, 299})));
    dishArea->stopAllActions();
    dishArea->runAction(eng::MoveTo::create(0.3f, ZorDesign::toPoints({639, 311})));

    ZorImage::imageChange(forkRemover, "BackHand_fork_ Remover2.png");
    const eng::Vec2 thornAt = thorns[thorn]->getPosition();
    placeAt(forkRemover, {thornAt.x + grip.gripOffset.x * axesX(), thornAt.y + grip.gripOffset.y * axesY()});
    // Taken after the remover has snapped onto the thorn, so the pull is measured from the grip
    // and not from where the finger happened to be.
    thornPullOrigin = forkRemover->getPosition();

    thornIndicatorHand->stopAllActions();
    const eng::Vec2 start = {thornAt.x + grip.pointerOffset.x * axesX(),
                             thornAt.y + grip.pointerOffset.y * axesY()};
    placeAt(thornIndicatorHand, start);
    thornIndicatorHand->setRotation(grip.pointerRotation);
    const eng::Vec2 swing = {grip.pointerSwing.x * axesX(), grip.pointerSwing.y * axesY()};
    // The pointer swings between start + swing and start - swing, half a second each way, along
    // the row's own direction.
    const eng::Vec2 one = start + swing;
    const eng::Vec2 other = start - swing;
    thornIndicatorHand->runAction(ZorRepeatForever::applyRepeatForever(ZorSequence::applySequence(
        eng::MoveTo::create(0.5f, one), eng::MoveTo::create(0.5f, other), nullptr)));

    thorns[thorn]->getParent()->reorderChild(thorns[thorn], 8);
    // This ends the approach; pulling the gripped thorn is a stage of its own, handled by
    // dragForkOnThorn.
    endToolDrive();
}

void NailView::dragForkOnThorn() {
    const int i = heldThorn;
    if (i < 0) return;
    const bool vertical = ThornPull::kRows[i].pulledUp;
    // A remover caught on its way back to the tray holds no thorn to pull.
    if (thornPullState == 1 && thornDone[i] == 0) {
        // Only a finger beyond the origin pulls: above it for thorns pulled up, to its right for
        // the others. Moves the other way change nothing.
        const bool pulling = vertical ? touchPoint.y > thornPullOrigin.y : touchPoint.x > thornPullOrigin.x;
        if (pulling) pullThorn(i);
    }
    // Not an else branch: pullThorn may have just set state 2, and the freed thorn then jumps to
    // the finger within the same move.
    if (thornPullState == 2) carryThorn(i);
    // carryThorn marks a thorn as soon as it is loose, so the praise for the last one comes before
    // it reaches the dish.
    for (int done : thornDone)
        if (!done) return;
    if (thornsPraised) return;
    ZorSound::playEffect("nailView_yes i'm strong.m4a");
    thornsPraised = 1;
    taskPraise();
    fourthPanelDone[0] = 1;
}

void NailView::pullThorn(int i) {
    const bool vertical = ThornPull::kRows[i].pulledUp;
    // The remover slides along the pull direction only, so it cannot drift sideways off the thorn.
    if (vertical) {
        forkRemover->setPositionY(touchPoint.y);
        forkRemoverArea->setPositionY(forkRemover->getPositionY() + 234 * axesY());
    } else {
        forkRemover->setPositionX(touchPoint.x);
        forkRemoverArea->setPositionX(forkRemover->getPositionX());
    }

    const int pulled = ThornPull::wholeDistance(thornPullOrigin, touchPoint);
    // False means that the thorn still holds, and the pull ends here for this move. What follows
    // runs once per thorn, because state 2 keeps dragForkOnThorn from calling this method again.
    if (!ThornPull::stretch(thornBases[i], thorns[i], vertical, pulled)) return;
    stopSound(thornCryVoice);
    ZorSound::playEffect("pin removal tool.m4a");
    fun_Sound_Ouch();
    patientShows(&PatientCharacter::HitExpression, 1);
    scheduleRandomExpression();
    fun_HandExpression();
    burstAt(thorns[i]->getPosition());
    thorns[i]->stopAllActions();
    const float nx = axesX(), ny = axesY();
    eng::FiniteTimeAction* shake = ZorSequence::applySequence(
        ZorSpawn::applySpawn(ZorScaleTo::applyScale(0.1f, 0.7f * nx, 0.7f * ny), eng::RotateTo::create(0.1f, 10),
                             nullptr),
        ZorSpawn::applySpawn(ZorScaleTo::applyScale(0.1f, 1.2f * nx, 1.2f * ny), eng::RotateTo::create(0.1f, -10),
                             nullptr),
        nullptr);
    // Each shake shrinks to 0.7 and grows to 1.2 while tilting 10 degrees each way; two of them
    // take 0.4 seconds.
    thorns[i]->runAction(ZorRepeat::applyRepeat(shake, 2));
    thornBases[i]->stopAllActions();
    // The base loses its height, as if the skin closed where the thorn was.
    thornBases[i]->runAction(ZorScaleTo::applyScale(0.2f, nx, 0));
    thornPullState = 2;
}

void NailView::carryThorn(int i) {
    thornIndicatorHand->stopAllActions();
    park(thornIndicatorHand);
    // Set again on each move while carrying, which is harmless; it also keeps dragForkRemover from
    // gripping this thorn again.
    thornDone[i] = 1;
    placeAt(forkRemover, touchPoint);
    placeAt(forkRemoverArea, offsetFrom(forkRemover, -4 * axesX(), 234 * axesY()));
    thorns[i]->setAnchorPoint({0.5f, 0.5f});
    const DesignPoint carry = ThornPull::kRows[i].carryOffset;
    placeAt(thorns[i], offsetFrom(forkRemoverArea, carry.x * axesX(), carry.y * axesY()));
    if (!meets(thorns[i], dishArea)) return;

    toolTouchOn = 1;
    ZorSound::playEffect("putting pin on tray.m4a");
    ZorImage::imageChange(forkRemover, "BackHand_fork_ Remover1.png");
    const eng::Vec2 dishAreaAt = dishArea->getPosition();
    thorns[i]->stopAllActions();
    // The thorn turns over while dropping to the dish in 0.1 seconds, then shoots far off to the
    // right.
    thorns[i]->runAction(ZorSequence::applySequence(
        ZorSpawn::applySpawn(eng::RotateBy::create(0.1f, 180), eng::MoveTo::create(0.1f, dishAreaAt), nullptr),
        eng::MoveTo::create(0.1f, {1000000 * axesX(), dishAreaAt.y}), nullptr));
    dish->stopAllActions();
    // The delay equals the thorn's drop, so the dish leaves only after the thorn has landed.
    dish->runAction(moveAfter(0.1f, 0.1f, ZorDesign::toPoints({1500, 299})));
    thornBases[i]->stopAllActions();
    // The base and the touch area stay behind on the hand and have to be parked separately.
    park(thornBases[i]);
    thornAreas[i]->stopAllActions();
    park(thornAreas[i]);
    letGoOfThorn();
    putToolAway(kTools, NailToolForkOnThorn);
}

// The tissue takes the blood at its first touch; its target marker goes.
CottonRow NailView::tissueRow() {
    // One blood spot with its marker and flag, passed as a list of length one. The tissue changes
    // to the bloodied picture.
    return {.tool = tissue, .touchArea = tissueArea, .spots = {&bloodSpot, &tissueTarget, &bloodWiped, 1},
            .areaTouches = true, .bloodied = "NailView_Tissue1_Blood.png"};
}

void NailView::dragTissue() {
    // A negative result means that no spot was wiped in this move.
    if (CottonTool::rub(tissueRow(), touchPoint) < 0) return;
    ZorSound::playEffect("nailView4_tissue.m4a");
    burstAt(bloodSpot->getPosition());
    taskPraise();
    patientShows(&PatientCharacter::HappyExpression, 1);
    fourthPanelDone[1] = 1;
}

void NailView::dragTube() {
    placeAt(tube, touchPoint);
    placeAt(tubeArea, {touchPoint.x + 105 * axesX(), touchPoint.y + 110 * axesY()});
    if (!meets(tubeArea, creamTarget)) return;

    patientShows(&PatientCharacter::tiredExpression, 1);
    ZorSound::playEffect("tube.m4a");
    // The finger loses the tube here, and the rest plays by timed actions. Parking the area and
    // the target keeps the cream from being applied twice.
    endToolDrive();
    tubeArea->stopAllActions();
    park(tubeArea);
    creamTarget->stopAllActions();
    park(creamTarget);

    // injuredFinger starts at -1 and must have been chosen (0 to 4) before the tube can be used.
    const TubeRow& row = kTubeRows[injuredFinger];
    tube->stopAllActions();
    place(tube, row.at);
    // The tube pauses for half a second, then moves while the cream grows: both steps run from 0.5
    // to 1.0 seconds.
    tube->runAction(ZorSequence::applySequence(
        ZorDelayTime::applyDelayTime(0.5f),
        eng::MoveBy::create(0.5f, {row.squeeze.x * axesX(), row.squeeze.y * axesY()}), nullptr));
    creamLiquid->stopAllActions();
    creamLiquid->runAction(ZorSequence::applySequence(ZorDelayTime::applyDelayTime(0.5f),
                                                      ZorScaleTo::applyScale(0.5f, axesX(), axesY()), nullptr));
    const eng::Vec2 tubeSlot = ZorDesign::toPoints({479, 78});
    // Runs beside the squeeze started above, so its delay has to outlast that one. The tube leaves
    // at 1.5 seconds, reaches its slot at 1.7, is hidden and parked.
    tube->runAction(ZorSequence::applySequence(ZorDelayTime::applyDelayTime(1.5f), eng::MoveTo::create(0.2f, tubeSlot),
                                               ZorHide::create(), eng::Place::create(parkedPoint()),
                                               nullptr));
    tubeButton->stopAllActions();
    // The button makes the same trip in the same time and is shown on arrival, just as the tube
    // disappears.
    tubeButton->runAction(ZorSequence::applySequence(ZorDelayTime::applyDelayTime(1.5f),
                                                     eng::MoveTo::create(0.2f, tubeSlot), ZorShow::create(), nullptr));
    const eng::Vec2 tray = ZorDesign::toPoints({655, 299});
    dish->stopAllActions();
    // Starts when the tube is back at 1.7 seconds. The cotton gets the same delay, duration and
    // goal, so it arrives lying on the dish.
    dish->runAction(moveAfter(1.7f, 0.5f, tray));
    plasterCotton->stopAllActions();
    plasterCotton->runAction(moveAfter(1.7f, 0.5f, tray));
    ZorTimer::ZorScheduleOnce(this, schedule_selector(NailView::fun_ResetToolFinishParticle), 1);
    fun_Show_Settings();
    fun_ViewFinishparticle();
}

void NailView::dragPlasterCotton() {
    placeAt(plasterCotton, touchPoint);
    if (!meets(plasterCotton, creamLiquid)) return;
    cottonPlaced = 1;
    endToolDrive();
    dish->stopAllActions();
    dish->runAction(ZorEaseBackOut::applyAction(eng::MoveTo::create(0.5f, ZorDesign::toPoints({2000, 299}))));
    plasterCotton->stopAllActions();
    const DesignPoint nail = nailPoints[injuredFinger];
    // The cotton sits slightly off the nail's point, higher for finger 0 (+20) and lower for the
    // others (-10).
    const DesignPoint shift = injuredFinger == 0 ? DesignPoint{10, 20} : DesignPoint{10, -10};
    place(plasterCotton, {nail.x + shift.x, nail.y + shift.y});
    burstAt(plasterCotton->getPosition());
    patientShows(&PatientCharacter::RightEyeExpression, 1);
    fun_Hide_hint(14);
    // The cotton must be in place before the plaster: dragPlaster tests the plaster against it.
    plasterEnabled = 1;
    fourthPanelDone[2] = 1;
    toolTouchOn = 1;
}

void NailView::dragPlaster() {
    // The button itself is dragged here; the plaster on the finger is a separate node that appears
    // on contact.
    placeAt(plasterButton, touchPoint);
    if (!meets(plasterButton, plasterCotton)) return;
    endToolDrive();
    plaster->stopAllActions();
    plaster->setVisible(true);
    // The plaster stays for 2 seconds and then shrinks away within 0.2.
    plaster->runAction(ZorSequence::applySequence(ZorDelayTime::applyDelayTime(2), ZorScaleTo::applyScale(0.2f, 0),
                                                  nullptr));
    plasterButton->stopAllActions();
    plasterButton->runAction(eng::MoveTo::create(0.3f, ZorDesign::toPoints({665, 78})));
    // Cream, cotton and all parts of the injured nail are taken away at the moment the plaster
    // appears, so they are gone when it shrinks.
    for (eng::Sprite* node : {creamLiquid, plasterCotton}) {
        node->stopAllActions();
        park(node);
    }
    for (eng::Sprite* nailPart : nailParts[injuredFinger]) {
        nailPart->stopAllActions();
        park(nailPart);
    }
    taskPraise();
    patientShows(&PatientCharacter::HappyExpression, 1);
    fun_Show_Settings();
    // Set before fun_ViewFinishparticle is called below, as the finish depends on the tasks of the
    // last panel.
    fourthPanelDone[3] = 1;
    fun_Hide_hint(14);
    fun_ViewFinishparticle();
    toolTouchOn = 1;
}
