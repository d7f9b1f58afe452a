// The touch handlers and the first tool set: tweezers, ice, syringe, cotton, spray.
#include <algorithm>
#include <cmath>

#include "FrontHandView.h"
#include "FrontHandViewTables.h"
#include "Plunger.h"
#include "SprayCan.h"
#include "ThornPull.h"
#include "ZorImage.h"
#include "ZorSound.h"
#include "ZorTimer.h"
#include "eng/ActionsComposite.h"
#include "eng/ActionsInstant.h"
#include "eng/ActionsInterval.h"
#include "eng/Animate.h"
#include "eng/Animation.h"
#include "eng/Log.h"
#include "eng/Touch.h"

using namespace fronthand;

namespace {

// Gives a first-tray slot in design units; positions set directly on a node still have to go
// through at(), as the take functions do.
DesignPoint slotOf(TrayIndex index) { return kTray[index].slot; }

using Row = ToolRow<FrontHandView>;
using F = FrontHandView;
// Common to the five tools picked up from the first tray. The holding tweezers take only the two
// "away" flags, the drill only the still face, and the plunger and scanner none of them.
constexpr unsigned kFirstSet = kFaceStillWhileHeld | kFaceFreeWhenAway | kHandStillWhileHeld | kHandFreeWhenAway;

}  // namespace

// What the core does with each tool, and this level's own steps for it. The
// plunger stays in hand until its dot is done, the scanner until the bone is found.
const Row FrontHandView::kTools[9] = {
    {.tool = TweezersSearching, .button = &F::forkButton, .nodes = {&F::forkTool, &F::forkToolTouchArea},
     .slot = kTray[kForkSlot].slot, .hint = 1, .pickSound = kSelectToolSound, .traits = kFirstSet,
     .showIndication = &F::fun_Fork_Indication_Visible, .hideIndication = &F::fun_Fork_indication_Hide,
     .pickUp = &F::takeTweezers, .drag = &F::moveTweezersSearching},
    {.tool = TweezersHolding, .button = &F::forkButton, .nodes = {&F::forkTool, &F::forkToolTouchArea},
     .slot = kTray[kForkSlot].slot, .hint = 1, .traits = kFaceFreeWhenAway | kHandFreeWhenAway,
     .hideIndication = &F::fun_Fork_indication_Hide, .drag = &F::moveTweezersHolding,
     .release = &F::endTweezersHolding},
    {.tool = IceTool, .button = &F::iceButton, .nodes = {&F::iceTool, &F::iceToolTouchArea},
     .slot = kTray[kIceSlot].slot, .hint = 2, .pickSound = kSelectToolSound, .traits = kFirstSet,
     .showIndication = &F::fun_Ice_Indication_Visible, .hideIndication = &F::fun_Ice_indication_Hide,
     .pickUp = &F::takeIce, .drag = &F::moveIce, .release = &F::fun_part1_CompleteCheck},
    {.tool = CottonTool, .button = &F::cottonButton, .nodes = {&F::cottonTool}, .slot = kTray[kCottonSlot].slot,
     .hint = 4, .pickSound = kSelectToolSound, .traits = kFirstSet,
     .showIndication = &F::fun_Blood_Indication_Visible, .hideIndication = &F::fun_Blood_indication_Hide,
     .pickUp = &F::takeCotton, .drag = &F::moveCotton, .release = &F::endCotton},
    {.tool = SprayTool, .button = &F::sprayButton, .slot = kTray[kSpraySlot].slot, .hint = 5,
     .pickSound = kSelectToolSound, .traits = kFirstSet, .showIndication = &F::fun_Injury_Indication_Visible,
     .hideIndication = &F::fun_Injury_indication_Hide, .pickUp = &F::takeSpray, .drag = &F::moveSpray,
     .release = &F::endSpray},
    {.tool = SyringeSearching, .button = &F::injectionButton, .slot = kTray[kInjectionSlot].slot, .seconds = 0.3f,
     .hint = 3, .pickSound = kSelectToolSound, .traits = kFirstSet,
     .showIndication = &F::fun_Injection_Indication_Visible, .hideIndication = &F::fun_Injection_indication_Hide,
     .pickUp = &F::takeSyringe, .drag = &F::moveSyringe, .release = &F::endSyringe},
    {.tool = PlungerTool, .traits = kStaysInHand, .drag = &F::movePlunger, .release = &F::restPlunger},
    {.tool = DrillTool, .button = &F::drillButton, .nodes = {&F::drillTool, &F::drillToolTouchArea},
     .slot = kDrillSlot, .hint = 6, .pickSound = kSelectToolSound, .traits = kFaceStillWhileHeld,
     .pickUp = &F::takeDrill, .drag = &F::moveDrill, .release = &F::endDrill, .settle = &F::settleDrill},
    {.tool = ScannerTool, .traits = kStaysInHand, .drag = &F::moveScanner},
};

// ---- Touch handlers --------------------------------------------------------

void FrontHandView::levelTouchBegan() {
    // The branches are tried in order and the first hit wins, so tweezers holding a thorn are
    // tested before the buttons they may overlap. pickUpTool takes a tool from its button, while
    // driveTool resumes one already out on the level: gripped tweezers, a placed syringe or the
    // scanner.
    if (thornHeld && hits(forkTool)) {
        driveTool(TweezersHolding);
    } else if (hits(forkButton)) {
        pickUpTool(kTools, TweezersSearching);
    } else if (hits(iceButton)) {
        pickUpTool(kTools, IceTool);
    } else if (hits(injectionButton)) {
        pickUpTool(kTools, SyringeSearching);
    } else if (plungerReady && hits(plungerTouchArea)) {
        driveTool(PlungerTool);
        // Both points start at this press, so plunger travel is measured from where the finger
        // went down and not from an earlier press.
        plungerStart = touchPoint;
        plungerLast = touchPoint;
    } else if (hits(sprayButton)) {
        pickUpTool(kTools, SprayTool);
    } else if (hits(cottonButton)) {
        pickUpTool(kTools, CottonTool);
    } else if (!drillEnabled && hits(germs[1])) {
        tapGerm();
    } else if (drillEnabled && !xrayActive && hits(drillButton)) {
        // The drill can't be taken while the X-ray is active.
        pickUpTool(kTools, DrillTool);
    } else if (xrayEnabled && hits(xrayButton)) {
        takeXray();
    } else if (xrayEnabled && hits(scannerLens)) {
        driveTool(ScannerTool);
    } else if (boneTappable && hits(boneTouchArea)) {
        tapBone();
    }
    eng::log("%f,%f", touchPoint.x, touchPoint.y);
}

void FrontHandView::levelTouchMoved() {
    // The tool in hand selects the row whose drag step runs; with TweezersHolding, for example,
    // that is moveTweezersHolding. These steps read the finger from touchPoint.
    dragTool(kTools);
    eng::log("%f,%f", touchPoint.x, touchPoint.y);
}

void FrontHandView::levelTouchEnded() { letGoOfTool(kTools); }

// The injection sound pauses only while the syringe still holds fluid.
bool FrontHandView::plungerMayRest() const { return syringeFluidTop->getScaleY() < 1; }

// ---- Taking a tool ---------------------------------------------------------

void FrontHandView::takeTweezers() {
    // The spoken line plays once per level. The other two tools' lines are stopped first so that
    // two voices don't talk over each other; takeSyringe and takeSpray do the same.
    if (!thornVoiceSaid) {
        ZorSound::stopEffect(injectionVoiceId);
        ZorSound::stopEffect(sprayVoiceId);
        thornVoiceId = ZorSound::playEffect("Fronthand_oh thorns ve got into the hand.m4a");
        thornVoiceSaid = 1;
    }
    // Cancels a syringe left waiting at a dot, since its plunger would otherwise still react to
    // touches.
    fun_resetInjection();
    reorderChild(forkTool, 10);
    forkTool->setPosition(at(kTray[kForkSlot].slot.x, kTray[kForkSlot].slot.y));
    toolPop(forkTool);
    forkTool->setPosition(touchPoint);
    forkToolTouchArea->setPosition(forkTool->getPosition() + at(-4, 234));
}

void FrontHandView::takeIce() {
    // Taking the ice abandons both two-step jobs: a gripped thorn goes back to wobbling and a
    // placed syringe returns to its tray.
    fun_reset_ForkRemover();
    fun_resetInjection();
    reorderChild(iceTool, 10);
    iceTool->setRotation(0);
    iceTool->setPosition(at(kTray[kIceSlot].slot.x, kTray[kIceSlot].slot.y));
    toolPop(iceTool);
    iceToolTouchArea->setPosition(iceTool->getPosition());
}

void FrontHandView::takeSyringe() {
    if (!injectionVoiceSaid) {
        ZorSound::stopEffect(thornVoiceId);
        ZorSound::stopEffect(sprayVoiceId);
        injectionVoiceId = ZorSound::playEffect("Fronthand_aah ha its an anticeptic injection.m4a");
        injectionVoiceSaid = 1;
    }
    fun_reset_ForkRemover();
    // The two touch areas are left out of this loop; placeAround below receives them together with
    // the pictures.
    for (eng::Sprite* part : {syringeBody, syringeFluidTop, syringeFluid, syringePlunger}) {
        part->stopAllActions();
        part->setVisible(true);
    }
    Syringe::placeAround(syringe(), at(kTray[kInjectionSlot].slot.x, kTray[kInjectionSlot].slot.y));
}

void FrontHandView::takeSpray() {
    if (!sprayVoiceSaid) {
        ZorSound::stopEffect(thornVoiceId);
        ZorSound::stopEffect(injectionVoiceId);
        sprayVoiceId = ZorSound::playEffect("Fronthand_wow sparay.m4a");
        sprayVoiceSaid = 1;
    }
    // The id is kept because endSpray stops the sound by it; a lost id would leave the spray
    // running after the can is put away.
    spraySoundId = ZorSound::playEffect("spray.m4a", true);
    fun_reset_ForkRemover();
    fun_resetInjection();
    reorderChild(sprayTool, 10);
    sprayTool->setRotation(0);
    sprayTool->setPosition(at(kTray[kSpraySlot].slot.x, kTray[kSpraySlot].slot.y));
    toolPop(sprayTool);

    const eng::Vec2 can = sprayTool->getPosition();
    // The old animation is stopped before a new endless one starts, otherwise each pick-up would
    // stack another loop on the same mist. This mist is also what moveSpray tests against the
    // scrapes.
    sprayMist2->stopAllActions();
    sprayMist2->setVisible(true);
    eng::Animation* mist = eng::Animation::create(0.1f);
    mist->addSpriteFrameWithFileName("BackHand_Spary_anim2.png");
    mist->addSpriteFrameWithFileName("BackHand_Spary_anim3.png");
    sprayMist2->runAction(eng::RepeatForever::create(eng::Animate::create(mist)));
    sprayMist1->stopAllActions();
    SprayCan::placeMists({sprayTool, sprayMist1, sprayMist2}, can);
    toolPop(sprayMist1);
}

void FrontHandView::takeCotton() {
    fun_reset_ForkRemover();
    fun_resetInjection();
    reorderChild(cottonTool, 10);
    cottonTool->setRotation(0);
    // Rubbing can leave the bloodied picture on the cotton, so each pick-up starts again with the
    // clean one.
    ZorImage::imageChange(cottonTool, "BackHand_Cotton.png");
    cottonTool->setPosition(at(kTray[kCottonSlot].slot.x, kTray[kCottonSlot].slot.y));
    toolPop(cottonTool);
    cottonToolTouchArea->setPosition(cottonTool->getPosition());
}

// ---- Putting tools away ----------------------------------------------------

void FrontHandView::fun_reset_ForkRemover() {
    park(thornPullHand);
    thornPullHand->stopAllActions();
    dish->stopAllActions();  // a slide still under way would carry it back in
    dish->setPosition({at(1500, 0).x, dish->getPositionY()});
    // Hint arrays count from 0 while the tool table counts from 1: the tweezers' hint 1 is
    // hints[0], and the syringe's hint 3 is hints[2].
    hints[0]->stopAllActions();
    hints[0]->setScaleY(0);
    // The index is -1 before the first grip and keeps its last value afterwards, so both the range
    // and the done flag are checked. A thorn already pulled out must not get its shape and wobble
    // back.
    if (heldThornIndex >= 0 && heldThornIndex < kThorns && !thornDone[heldThornIndex]) {
        thornShadows[heldThornIndex]->setScaleX(sx());
        thornShadows[heldThornIndex]->setScaleY(sy());
        thornShadows[heldThornIndex]->stopAllActions();
        startThornWobble(heldThornIndex);
    }
    // Cleared together with the phase: the next thorn has to start at the pull, and a touch on the
    // parked tweezers must not resume holding.
    thornHeld = 0;
    thornPhase = 1;
    sendOffRight(dishTouchArea);
    const DesignPoint slot = slotOf(kForkSlot);
    sendHome(forkTool, slot);
    sendHome(forkToolTouchArea, slot);
    buttonBack(forkButton, slot);
}

void FrontHandView::fun_resetInjection() {
    hints[2]->stopAllActions();
    hints[2]->setScaleY(0);
    // An unfinished dot gets its full size back. injectedDot starts at 0, so before any injection
    // this simply sets dot 0 to its normal scale.
    if (injectedDot >= 0 && injectedDot < kRedDots && !redDotDone[injectedDot]) redDots[injectedDot]->setScale(s());
    plungerReady = 0;
    injectionSoundPlaying = 0;
    endInjectionSound();
    sendSyringeToTray();
    buttonBack(injectionButton, slotOf(kInjectionSlot), 0.3f);
}

SyringeParts FrontHandView::syringe() const {
    // The order must match SyringeParts. All six are sprite pointers, so the compiler would accept
    // a swapped pair; note that movePlunger's PlungerParts lists the fluid before the fluid top.
    return {syringeBody, syringeTouchArea, syringeFluidTop, syringeFluid, syringePlunger, plungerTouchArea};
}

// Every syringe part back to its place around the tray slot, then away; the fluid full again.
void FrontHandView::sendSyringeToTray() {
    Syringe::sendHome(syringe(), slotOf(kInjectionSlot), 0.3f);
    syringeFluidTop->setScaleX(0.8f * sx());
    syringeFluidTop->setScaleY(0.1f * sy());
    syringeFluid->setScaleX(0.8f * sx());
    syringeFluid->setScaleY(sy());
}

// ---- Tweezers --------------------------------------------------------------

void FrontHandView::moveTweezersSearching() {
    forkTool->setPosition(touchPoint);
    // The touch area sits 244 design units above the finger, so thorns are found by the upper end
    // of the tweezers and not under the fingertip.
    forkToolTouchArea->setPosition(touchPoint + at(-4, 244));
    for (int i = 0; i < kThorns; ++i) {
        // Thorns already out are skipped, and the loop returns at the first match, so one drag
        // grips a single thorn even where two overlap.
        if (!thornDone[i] && meets(thornLowerBases[i], forkToolTouchArea)) {
            grabThorn(i);
            return;
        }
    }
}

// Turns the search into a grip: the tweezers snap onto the thorn, the dish slides in, and a
// pointer swings along the pull direction. The drag ends here; the pull starts with a new touch on
// the tweezers.
void FrontHandView::grabThorn(int i) {
    const ThornRow& row = ThornPull::kRows[i];
    fun_Fork_indication_Hide();
    heldThornIndex = i;
    eng::Sprite* shadow = thornShadows[i];
    shadow->stopAllActions();

    dish->runAction(eng::MoveTo::create(0.3f, at(685, 299)));
    // The touch area stops 46 units left of and 12 above the dish picture's point (639, 311
    // against 685, 299), and is moved separately because meets() tests it and not the picture.
    dishTouchArea->runAction(eng::MoveTo::create(0.3f, at(639, 311)));

    ZorImage::imageChange(forkTool, "BackHand_fork_ Remover2.png");
    // Two indexes are at work: thornSlots[i] says which candidate point this thorn was given,
    // while the grip and pointer offsets belong to the thorn number itself. pullStart is the zero
    // point for the whole pull.
    pullStart = thornCandidates[thornSlots[i]] + at(row.gripOffset.x, row.gripOffset.y);
    forkTool->setPosition(pullStart);
    forkToolTouchArea->setPosition(pullStart + at(-4, 234));

    // The pointer shows which way to pull.
    const eng::Vec2 p = shadow->getPosition();
    thornPullHand->stopAllActions();
    thornPullHand->setPosition(p + at(row.pointerOffset.x, row.pointerOffset.y));
    thornPullHand->setRotation(row.pointerRotation);
    const eng::Vec2 swing = at(row.pointerSwing.x, row.pointerSwing.y);
    thornPullHand->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(0.5f, swing), eng::MoveBy::create(0.5f, swing * -1), nullptr)));

    handLayer->reorderChild(shadow, 8);
    // The search drive ends before thornHeld is set; from then on levelTouchBegan answers a touch
    // on the tweezers with TweezersHolding.
    endToolDrive();
    thornHeld = 1;
}

void FrontHandView::moveTweezersHolding() {
    const int i = heldThornIndex;
    if (i < 0 || i >= kThorns) return;
    // Two separate ifs on purpose of flow: when pullThorn frees the thorn it sets phase 2, and
    // carryThorn runs in the same move, so the thorn follows the finger at once.
    if (thornPhase == 1) pullThorn(i);
    if (thornPhase == 2) carryThorn(i);
}

// The thorn stretches along its pull until it comes out.
void FrontHandView::pullThorn(int i) {
    const bool up = ThornPull::kRows[i].pulledUp;
    // Movement against the pull is ignored. For an upward thorn with pullStart.y at 400, a finger
    // at 400 or lower changes nothing, while 401 begins to move the tweezers, on that one axis
    // only.
    if (up ? touchPoint.y <= pullStart.y : touchPoint.x <= pullStart.x) return;
    if (up) {
        forkTool->setPositionY(touchPoint.y);
        forkToolTouchArea->setPositionY(forkTool->getPositionY() + 234 * sy());
    } else {
        forkTool->setPositionX(touchPoint.x);
        forkToolTouchArea->setPositionX(forkTool->getPositionX());
    }

    eng::Sprite* base = thornBases[i];
    eng::Sprite* shadow = thornShadows[i];
    // While stretch returns false the thorn is still in; everything below runs once, at the moment
    // it comes free.
    if (!ThornPull::stretch(base, shadow, up, ThornPull::wholeDistance(pullStart, touchPoint))) return;

    react(&PatientCharacter::HitExpression);
    fun_HandExpression();
    scheduleRandomExpression();
    ZorSound::playEffect("pin removal tool.m4a");
    fun_Sound_Ouch();
    burstAt(shadow->getPosition());
    // One round takes 0.2 seconds, shrinking to 0.7 and then growing to 1.2, and it runs twice,
    // 0.4 seconds in all. Unless cut short, it leaves the thorn at 1.2 size and tilted by -10
    // degrees.
    eng::FiniteTimeAction* shake = eng::Sequence::create(
        eng::Spawn::create(eng::ScaleTo::create(0.1f, 0.7f * sx(), 0.7f * sy()), eng::RotateTo::create(0.1f, 10),
                           nullptr),
        eng::Spawn::create(eng::ScaleTo::create(0.1f, 1.2f * sx(), 1.2f * sy()), eng::RotateTo::create(0.1f, -10),
                           nullptr),
        nullptr);
    shadow->runAction(eng::Repeat::create(shake, 2));
    base->runAction(eng::ScaleTo::create(0.2f, sx(), 0));
    thornPhase = 2;
}

void FrontHandView::carryThorn(int i) {
    park(thornPullHand);
    thornPullHand->stopAllActions();
    // The thorn counts as done from the first carried step, before it reaches the dish. That is
    // why letting go anywhere still delivers it, and why a reset no longer puts it back.
    thornDone[i] = 1;
    forkTool->setPosition(touchPoint);
    forkToolTouchArea->setPosition(touchPoint + at(-4, 234));
    eng::Sprite* shadow = thornShadows[i];
    // The carry offset is measured to the thorn's middle, so the anchor is centred before the
    // position is set.
    shadow->setAnchorPoint({0.5f, 0.5f});
    shadow->setPosition(forkTool->getPosition() + at(ThornPull::kRows[i].carryOffset.x, ThornPull::kRows[i].carryOffset.y));
    if (!meets(shadow, dishTouchArea)) return;
    putThornOnDish(i);
    putToolAway(kTools, TweezersHolding);
}

void FrontHandView::putThornOnDish(int i) {
    fun_part1_CompleteCheck();
    ZorSound::playEffect("putting pin on tray.m4a");
    ZorImage::imageChange(forkTool, "BackHand_fork_ Remover1.png");

    eng::Sprite* shadow = thornShadows[i];
    shadow->stopAllActions();
    // The thorn turns and lands on the dish in 0.1 seconds, then leaves to the right. The dish
    // waits those 0.1 seconds before it slides out. The landing point is read while the actions
    // are built, so this has to come before sendOffRight moves the touch area away.
    shadow->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::RotateBy::create(0.1f, 180), eng::MoveTo::create(0.1f, dishTouchArea->getPosition()),
                           nullptr),
        eng::MoveTo::create(0.1f, {1000000 * sx(), dishTouchArea->getPositionY()}), nullptr));
    dish->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), eng::MoveTo::create(0.1f, at(1500, 299)),
                                          nullptr));
    thornBases[i]->stopAllActions();
    park(thornBases[i]);
    park(thornLowerBases[i]);
    sendOffRight(dishTouchArea);

    thornPhase = 1;
    thornHeld = 0;

    // thornDone was already set in carryThorn, so the thorn just delivered is included and the
    // last one gets past this loop.
    for (int done : thornDone)
        if (!done) return;
    // praise() guards only its own line; this check keeps the extra spoken line from repeating as
    // well.
    if (!thornsPraised) {
        ZorSound::playEffect("Fronthand_wow tongs remove all the thorns.m4a");
        praise(thornsPraised);
    }
}

// Runs when the finger lifts. A thorn already out goes to the dish from wherever it is; one still
// stuck springs back to its normal size and wobbles, and needs a new grip.
void FrontHandView::endTweezersHolding() {
    ZorImage::imageChange(forkTool, "BackHand_fork_ Remover1.png");
    const int i = heldThornIndex;
    if (i >= 0 && i < kThorns) {
        if (thornDone[i]) {
            putThornOnDish(i);
        } else {
            thornShadows[i]->setScaleX(sx());
            thornShadows[i]->setScaleY(sy());
            startThornWobble(i);
        }
    }
    thornHeld = 0;
    sendOffRight(dishTouchArea);
    fun_part1_CompleteCheck();
}

// ---- Ice -------------------------------------------------------------------

IceRow FrontHandView::iceRow() {
    // The row is rebuilt on each call but points at the level's own arrays, so marks made through
    // it last between moves.
    return {.tool = iceTool, .touchArea = iceToolTouchArea,
            .swellings = {swellings, swellingMarkers, swellingDone, kSwellings},
            .everyTouched = true};
}

void FrontHandView::moveIce() {
    // Each index returned is a swelling that gets its reaction, spoken line and burst on this
    // move.
    for (int i : IceTool::follow(iceRow(), touchPoint)) {
        react(&PatientCharacter::HappyExpression);
        sayIceLine("aah ha ice.m4a");
        burstAt(swellings[i]->getPosition());
    }
    // This is reached on every move after the last swelling is done; the praise flag keeps it to
    // one time.
    if (iceRow().swellings.allDone()) praise(swellingsPraised);
}

// ---- Cotton ----------------------------------------------------------------

CottonRow FrontHandView::cottonRow() {
    return {.tool = cottonTool, .touchArea = cottonToolTouchArea,
            .spots = {&bloodDrop, &bloodDropMarker, &bloodDone, 1},
            .rubs = &cottonRubs, .rubsToClean = 100, .rubSound = "cotton.m4a",
            .bloodied = "BackHand_Blood-Cotton.png", .soundOn = &cottonSoundPlaying, .soundId = &cottonSoundId};
}

void FrontHandView::moveCotton() {
    // A negative result means nothing was finished on this move. The only possible index is 0, so
    // the burst can name bloodDrop directly.
    if (CottonTool::rub(cottonRow(), touchPoint) >= 0) {
        react(&PatientCharacter::HappyExpression);
        burstAt(bloodDrop->getPosition());
    }
    if (bloodDone == 1) praise(bloodPraised);
}

void FrontHandView::endCotton() {
    fun_part1_CompleteCheck();
    CottonTool::stopRubSound(cottonRow());
    // The cotton's table row lists only the picture among its nodes, so its touch area has to be
    // parked here.
    park(cottonToolTouchArea);
}

// ---- Spray -----------------------------------------------------------------

void FrontHandView::moveSpray() {
    sprayTool->setPosition(touchPoint);
    SprayCan::placeMists({sprayTool, sprayMist1, sprayMist2}, touchPoint);
    for (int i = 0; i < kScrapes; ++i) {
        if (scrapeDone[i] || !meets(scrapes[i], sprayMist2)) continue;
        const int opacity = int(scrapes[i]->getOpacity());
        // Each move with the mist on a scrape fades it by 10 and brings up the white layer by 10,
        // capped at 255. A scrape starting at 255 reaches 5 after 25 such moves, and the 26th
        // finishes it.
        if (opacity > 10) {
            scrapes[i]->setOpacity(uint8_t(opacity - 10));
            scrapeWhites[i]->setOpacity(uint8_t(std::min(255, int(scrapeWhites[i]->getOpacity()) + 10)));
        } else if (opacity < 10) {
            react(&PatientCharacter::BlinkingEyeExpression);
            burstAt(scrapes[i]->getPosition());
            scrapes[i]->setVisible(false);
            park(scrapes[i]);
            scrapeDone[i] = 1;
            scrapeWhites[i]->setOpacity(255);
            // The healed patch stays for 3 seconds, fades over 0.5, and is moved off the hand
            // after 3.5 seconds in total.
            scrapeWhites[i]->runAction(eng::Sequence::create(eng::DelayTime::create(3), eng::FadeOut::create(0.5f),
                                                             eng::Place::create(parkedPoint()), nullptr));
            scrapeMarkers[i]->stopAllActions();
            park(scrapeMarkers[i]);
        }
    }
    for (int done : scrapeDone)
        if (!done) return;
    praise(scrapesPraised);
}

// The spray's table row names no nodes, so the can and both mists are sent home here; endSyringe
// does the same for the syringe.
void FrontHandView::endSpray() {
    fun_part1_CompleteCheck();
    ZorSound::stopEffect(spraySoundId);
    SprayCan::sendHome({sprayTool, sprayMist1, sprayMist2}, slotOf(kSpraySlot), 0.2f);
}

// ---- Syringe and plunger ---------------------------------------------------

void FrontHandView::moveSyringe() {
    // The syringe follows the finger until its touch area meets an untreated dot. It then locks
    // 110 design units above that dot and the drag ends, so pressing the plunger takes a separate
    // touch.
    Syringe::placeAround(syringe(), touchPoint);
    for (int k = 0; k < kRedDots; ++k) {
        if (redDotDone[k] || !meets(redDots[k], syringeTouchArea)) continue;
        fun_Injection_indication_Hide();
        const eng::Vec2 dot = redDots[k]->getPosition();
        Syringe::placeAround(syringe(), dot + at(0, 110));
        eng::log("%f,%f", dot.x, dot.y);
        // movePlunger and finishInjection work on this dot, so it must be set before plungerReady
        // lets the plunger be touched.
        injectedDot = k;
        endToolDrive();
        plungerReady = 1;
        return;
    }
}

void FrontHandView::movePlunger() {
    const PlungerParts parts = {plungerTouchArea, syringePlunger, syringeFluid, syringeFluidTop};
    const PlungerState state = {&plungerStart, &plungerLast, &injectionSoundPlaying, nullptr};
    // move() reports true when the injection is complete; until then each drag only advances the
    // plunger and fluid.
    if (Plunger::move(*this, Plunger::kDrawnUp, parts, state, redDots[injectedDot])) finishInjection();
}

void FrontHandView::finishInjection() {
    fun_Sound_Injection_Ouch();
    react(&PatientCharacter::sadExpression);
    injectionSoundPlaying = 0;
    endInjectionSound();
    eng::Sprite* dot = redDots[injectedDot];
    burstAt(dot->getPosition());
    dot->setScale(0);
    sendSyringeToTray();
    // Marked before the loop below so that the last dot counts towards the praise; the mark also
    // stops moveSyringe from locking onto this dot again.
    redDotDone[injectedDot] = 1;
    plungerReady = 0;
    // The syringe's row is named although the plunger was in hand, because the plunger's own row
    // has no button or slot to return to.
    putToolAway(kTools, SyringeSearching);
    fun_part1_CompleteCheck();
    for (int done : redDotDone)
        if (!done) return;
    praise(redDotsPraised);
}

void FrontHandView::endSyringe() {
    injectionSoundPlaying = 0;
    sendSyringeToTray();
}
