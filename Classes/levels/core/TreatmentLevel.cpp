/*
 * Runs what the treatment levels share: touches, the settings frame, hints, the tray, markers,
 * praise and the tool machine. One finger drives at a time; its point is stored in touchPoint
 * before the follow and level hooks run, so hit tests and tools read the current place. takeTool
 * and sendToolHome are the two ends of a tool's use, steered by the tool's trait bits, with
 * currentTool at 0 in between. A drag clock counts ticks once the finger moves and pauses the
 * injection sound when the plunger has rested too long.
 */
#include "TreatmentLevel.h"

#include <iterator>

#include "HelloWorld.h"
#include "PressSpin.h"
#include "SettingButtons.h"
#include "SettingsFrame.h"
#include "ZorActions.h"
#include "ZorButton.h"
#include "ZorButtonImage.h"
#include "ZorImage.h"
#include "ZorNavigation.h"
#include "ZorSound.h"
#include "ZorTimer.h"
#include "eng/Director.h"
#include "eng/Random.h"

namespace {

constexpr int kFrameZ = 500;
constexpr int kPageTurn = 14;
constexpr float kPageTurnTime = 0.2f;
constexpr float kSceneChangeAfter = 0.5f;
constexpr float kPraiseAfter = 0.5f;
constexpr float kClockEvery = 0.2f;
constexpr float kRandomExpressionEvery = 12;
constexpr float kMarkerPulse = 0.2f;

const char* const kOuchLines[] = {"nailView_eeeeh !.m4a",  "nailView_its hurt badly.m4a",
                                  "nailView_ouch.m4a",     "nailView_uh - oh its painful.m4a",
                                  "oohhh no.m4a",          "small Pain Aahh.m4a",
                                  "aaaaaa.m4a"};
const char* const kInjectionOuchLines[] = {"nailView_eeeeh !.m4a", "nailView_ouch.m4a", "aaaaaa.m4a"};

void sayOneOf(const char* const* lines, int count, unsigned& lastId) {
    // An empty list must leave here, since the remainder below would divide by zero.
    if (count <= 0) return;
    // Cuts off the previous line of the same kind, so two of them do not overlap; id 0 means none
    // was played.
    if (lastId) ZorSound::stopEffect(lastId);
    lastId = ZorSound::playEffect(lines[eng::arc4random() % unsigned(count)]);
}

// Unrolls (or rolls up) with a small swing and three hops.
eng::FiniteTimeAction* hintRoll(float scaleX, float scaleY) {
    // Both directions first squash the hint to 5% of its height in 0.3 s, then take 0.2 s to reach
    // the given scale: the design scale unrolls it, 0 and 0 make it vanish. The last, zero-length
    // turn sets the hint straight again after the 10 degree swing.
    const float sx = ZorDesign::scaleX(), sy = ZorDesign::scaleY();
    return ZorSequence::applySequence(
        ZorSpawn::applySpawn(eng::RotateTo::create(0.3f, -10), ZorScaleTo::applyScale(0.3f, sx, 0.05f * sy), nullptr),
        ZorSpawn::applySpawn(ZorEaseBackOut::applyAction(ZorScaleTo::applyScale(0.2f, scaleX, scaleY)),
                             ZorJumpBy::applyJump(0.2f, 0, 0, 10, 3), eng::RotateTo::create(0.2f, 10), nullptr),
        eng::RotateTo::create(0, 0), nullptr);
}

}  // namespace

TreatmentLevel::TreatmentLevel(PatientHost host, const LevelFrameRow& frame) : PatientCharacter(host), frame_(frame) {}

TreatmentLevel::~TreatmentLevel() {
    // Gives back the references addFinishParticles took; null pointers are passed over.
    for (eng::ParticleSystem* particle : {miniFinishParticle, taskFinishParticle, levelFinishParticle})
        if (particle) particle->release();
}

// ---- Touch dispatch --------------------------------------------------------

const eng::Touch* TreatmentLevel::drivingTouchIn(const eng::TouchSet& touches) const {
    // Matches by finger id, so moves and ends of other fingers come back as null and are ignored
    // by the callers.
    for (const eng::Touch* touch : touches)
        if (touch->getID() == drivingFinger_) return touch;
    return nullptr;
}

void TreatmentLevel::touchesBegan(const eng::TouchSet& touches) {
    if (touches.empty()) return;
    // A second down of the driving finger means its end was lost: a new touch.
    const eng::Touch* touch = drivingTouchIn(touches);
    if (!touch && drivingFinger_ != kNoFinger) return;  // another finger while one drives
    if (!touch) touch = touches.front();
    drivingFinger_ = touch->getID();
    touchPoint = touch->getLocation();
    restDragClock();
    followTouchBegan();
    levelTouchBegan();
}

void TreatmentLevel::touchesMoved(const eng::TouchSet& touches) {
    const eng::Touch* touch = drivingTouchIn(touches);
    if (!touch) return;
    touchPoint = touch->getLocation();
    followTouchMoved();
    // The clock starts with the first move, not with the touch. The flag is set even when the
    // level wants no clock, so dragClockWanted is asked once and not on each move.
    if (!dragClockOn) {
        dragClockOn = 1;
        if (dragClockWanted()) ZorTimer::ZorSchedule(this, schedule_selector(TreatmentLevel::fun_Clock), kClockEvery);
    }
    levelTouchMoved();
}

void TreatmentLevel::touchesEnded(const eng::TouchSet& touches) {
    const eng::Touch* touch = drivingTouchIn(touches);
    if (!touch) return;
    // Cleared before the hooks run: if one of them disables touch, setTouchEnabled finds no
    // driving finger and does not end the follow a second time.
    drivingFinger_ = kNoFinger;
    touchPoint = touch->getLocation();
    restDragClock();
    followTouchEnded();
    levelTouchEnded();
}

void TreatmentLevel::touchesCancelled(const eng::TouchSet& touches) { touchesEnded(touches); }

void TreatmentLevel::setTouchEnabled(bool enabled) {
    // Disabling touch in the middle of a drag ends the follow here, because the finger's later end
    // no longer matches a driving finger. levelTouchEnded is not called on this path.
    if (!enabled && drivingFinger_ != kNoFinger) {
        drivingFinger_ = kNoFinger;
        restDragClock();
        followTouchEnded();
    }
    PatientCharacter::setTouchEnabled(enabled);
}

// Tick counts restart from zero together, so their difference in fun_Clock stays meaningful for
// the next drag.
void TreatmentLevel::restDragClock() {
    dragTicks = 0;
    dragClockOn = 0;
    lastPlungerTick = 0;
    ZorTimer::ZorUnschedule(this, schedule_selector(TreatmentLevel::fun_Clock));
}

void TreatmentLevel::fun_Clock(float) {
    ++dragTicks;
    // With restingTicks at 2 and the last plunger move at tick 5, ticks 6 and 7 pass and tick 8
    // pauses the sound, if the level agrees the plunger may rest.
    if (dragTicks - lastPlungerTick <= frame_.restingTicks || !plungerMayRest()) return;
    if (injectionSoundId) ZorSound::pauseEffect(injectionSoundId);
    // Plunger::playSound reads this flag and resumes the sound on the next counted move.
    injectionSoundPaused = 1;
}

void TreatmentLevel::endInjectionSound() {
    // A paused sound is stopped for good, while one still playing is left to run out; either way
    // its id is forgotten.
    if (injectionSoundId && injectionSoundPaused) ZorSound::stopEffect(injectionSoundId);
    injectionSoundId = 0;
    injectionSoundPaused = 0;
}

void TreatmentLevel::keyBackClicked() { eng::Director::getInstance()->replaceScene(HelloWorld::scene()); }

void TreatmentLevel::fun_TouchEnable(float) { setTouchEnabled(true); }

// ---- Frame -----------------------------------------------------------------

void TreatmentLevel::addFrame() {
    SettingButtons* overlay = SettingButtons::create();
    addChild(overlay, kFrameZ, SettingButtons::kTag);
    settingsOverlay = overlay;

    // Member pointers let one loop fill the menu and item fields of each button.
    struct ButtonRow {
        const char* picture;
        eng::SEL_MenuHandler action;
        DesignPoint at;
        int tag;
        eng::Menu* TreatmentLevel::*menu;
        eng::MenuItemImage* TreatmentLevel::*item;
    };
    const ButtonRow rows[] = {
        {"setting_PRIVIOS.png", menu_selector(TreatmentLevel::fun_PreviousAction), frame_.previousAt, 8888,
         &TreatmentLevel::previousMenu, &TreatmentLevel::previousButton},
        {"setting_NEXT.png", menu_selector(TreatmentLevel::fun_NextAction), frame_.nextAt, 7777,
         &TreatmentLevel::nextMenu, &TreatmentLevel::nextButton},
        // The camera of the level frame; no treatment level shows it.
        {"Quenby_camera.png", nullptr, {kParked, kParked}, 77775, &TreatmentLevel::cameraMenu,
         &TreatmentLevel::cameraButton},
    };
    for (const ButtonRow& row : rows) {
        // A row without an action gets a button image with no callback.
        eng::MenuItemImage* item = row.action ? ZorButtonImage::imageAdd(row.picture, row.picture, this, row.action)
                                              : ZorButtonImage::imageAdd(row.picture, row.picture);
        ZorButtonImage::applyScale(item, ZorDesign::meanScale());
        const eng::Vec2 at = ZorDesign::toPoints(row.at);
        eng::Menu* menu = ZorButton::btnAdd(item, this, at.x, at.y);
        reorderChild(menu, kFrameZ);
        menu->setTag(row.tag);
        this->*row.menu = menu;
        this->*row.item = item;
    }
}

// Hidden while a tool is in hand: the overlay, and previous and next away
// from the finger.
void TreatmentLevel::fun_Hide_Settings() {
    SettingsFrame::setShown(settingsOverlay, {previousButton, nextButton}, false);
    // Hiding covers the buttons, parking covers their menus, so fun_Show_Settings has to undo
    // both.
    for (eng::Menu* menu : {previousMenu, nextMenu})
        if (menu) park(menu);
}

void TreatmentLevel::fun_Show_Settings() {
    SettingsFrame::setShown(settingsOverlay, {previousButton, nextButton}, true);
    // Positions come from the frame row again, as parking overwrote them.
    if (previousMenu) previousMenu->setPosition(ZorDesign::toPoints(frame_.previousAt));
    if (nextMenu) nextMenu->setPosition(ZorDesign::toPoints(frame_.nextAt));
}

void TreatmentLevel::pressNavigation(eng::MenuItemImage* button, float turn, eng::SEL_SCHEDULE then) {
    // When navigation is refused, the press has no effect at all: no sound, no spin, no scene
    // change.
    if (!ZorNavigation::beginNavigation()) return;
    ZorSound::playEffect("Button.m4a");
    navigationPressed();
    button->runAction(PressSpin::create(turn, ZorDesign::meanScale()));
    // The half second leaves time for the sound and the spin to be noticed before the scene goes.
    ZorTimer::ZorScheduleOnce(this, then, kSceneChangeAfter);
}

void TreatmentLevel::fun_NextAction(eng::Object*) {
    pressNavigation(nextButton, 180, schedule_selector(TreatmentLevel::fun_gotoNextView));
}

void TreatmentLevel::fun_PreviousAction(eng::Object*) {
    pressNavigation(previousButton, -180, schedule_selector(TreatmentLevel::fun_gotoPrevView));
}

void TreatmentLevel::fun_gotoNextView(float) { ZorNavigation::presentView(nextScene(), kPageTurn, kPageTurnTime); }

void TreatmentLevel::fun_gotoPrevView(float) {
    ZorNavigation::presentView(previousScene(), kPageTurn, kPageTurnTime);
}

// ---- Hints -----------------------------------------------------------------

void TreatmentLevel::addHints(const HintRow* rows, int count, DesignPoint at) {
    // Sized up front because hints are stored by index: hint number n of the tools sits at n - 1.
    hints.assign(size_t(count), nullptr);
    for (int n = 0; n < count; ++n) {
        eng::Sprite* hint = ZorImage::imageAdd(rows[n].picture);
        hint->setPosition(ZorDesign::toPoints(at));
        hint->setScaleX(ZorDesign::scaleX());
        // Starts rolled up at zero height; with the anchor at the top middle, fun_hint unrolls it
        // downward from a fixed top edge.
        hint->setScaleY(0);
        hint->setAnchorPoint({0.5f, 1});
        addChild(hint, rows[n].z);
        hints[size_t(n)] = hint;
    }
}

// ---- Tray ------------------------------------------------------------------

eng::Sprite* TreatmentLevel::addTrayButton(const TrayRow& row, int z) {
    eng::Sprite* button = ZorImage::imageAdd(row.picture);
    button->setPosition(ZorDesign::toPoints({row.startX, kTrayBelowY}));
    button->setScaleX(ZorDesign::scaleX());
    button->setScaleY(ZorDesign::scaleY());
    addChild(button, z);
    // With a delay of 1 the button lands on its slot 1.5 s after this call. A delay of 0 or less
    // leaves it waiting below the screen for the level to bring in.
    if (row.delay > 0)
        button->runAction(ZorSequence::applySequence(
            ZorDelayTime::applyDelayTime(row.delay),
            ZorEaseBounceOut::applyEaseBounceOut(eng::MoveTo::create(0.5f, ZorDesign::toPoints(row.slot))), nullptr));
    return button;
}

void TreatmentLevel::fun_hint(int n) {
    // Numbers count from 1: with three hints, 3 uses index 2, while 0 and 4 do nothing. A tool row
    // left at its default hint 0 therefore shows none.
    if (n < 1 || n > int(hints.size())) return;
    hints[size_t(n - 1)]->stopAllActions();
    hints[size_t(n - 1)]->runAction(hintRoll(ZorDesign::scaleX(), ZorDesign::scaleY()));
}

void TreatmentLevel::fun_Hide_hint(int n) {
    if (n < 1 || n > int(hints.size())) return;
    // An unrolling still under way would fight the roll-up over the same scale.
    hints[size_t(n - 1)]->stopAllActions();
    hints[size_t(n - 1)]->runAction(hintRoll(0, 0));
}

// ---- Markers ---------------------------------------------------------------

void TreatmentLevel::pulseMarkers(eng::Sprite* const* markers, eng::Sprite* const* targets, const int* done,
                                  int count, float low, float high, eng::Vec2 shift) {
    for (int i = 0; i < count; ++i) {
        // Markers of treated targets are left as they are, neither pulsed nor parked here.
        if (done[i]) continue;
        // The pulse never ends by itself, so without this a second call would run two on one
        // marker.
        markers[i]->stopAllActions();
        markers[i]->setPosition(targets[i]->getPosition() + shift);
        markers[i]->runAction(ZorRepeatForever::applyRepeatForever(ZorSequence::applySequence(
            ZorScaleTo::applyScale(kMarkerPulse, low), ZorScaleTo::applyScale(kMarkerPulse, high), nullptr)));
    }
}

void TreatmentLevel::parkMarkers(eng::Sprite* const* markers, int count) {
    for (int i = 0; i < count; ++i) stopAndPark(markers[i]);
}

// ---- Praise and voices -----------------------------------------------------

void TreatmentLevel::addFinishParticles() {
    miniFinishParticle = stoppedParticle("BackHand_MiniActionFinish2.plist", {kParked, kParked}, 6);
    taskFinishParticle = stoppedParticle("SimpleTAskFinishStars2.plist", {384, 512}, 6);
    levelFinishParticle = stoppedParticle("new_ViewFinish_Par.plist", {384, -5}, 6);
    // The extra reference keeps the pointers valid even if a particle leaves the layer; the
    // destructor releases it.
    for (eng::ParticleSystem* particle : {miniFinishParticle, taskFinishParticle, levelFinishParticle})
        particle->retain();
}

eng::ParticleSystem* TreatmentLevel::stoppedParticle(const char* plist, DesignPoint at, int z) {
    eng::ParticleSystem* particle = eng::ParticleSystem::create(plist);
    particle->setScaleX(ZorDesign::scaleX());
    particle->setScaleY(ZorDesign::scaleY());
    particle->setPosition(ZorDesign::toPoints(at));
    // Stopped from the start, so no stars fly until taskPraise or burstAt resets a particle.
    particle->stopSystem();
    addChild(particle, z);
    return particle;
}

void TreatmentLevel::taskPraise() {
    // Stop and reset together restart the stars from the beginning, even when the last praise is
    // still running.
    taskFinishParticle->stopSystem();
    taskFinishParticle->resetSystem();
    ZorTimer::ZorScheduleOnce(this, schedule_selector(TreatmentLevel::fun_Appreciation), kPraiseAfter);
}

void TreatmentLevel::burstAt(eng::Vec2 at) {
    miniFinishParticle->setPosition(at);
    miniFinishParticle->stopSystem();
    miniFinishParticle->resetSystem();
}

void TreatmentLevel::patientShows(void (PatientCharacter::*expression)(), float seconds) {
    // Cancels the return to the normal face left from an earlier expression, which would otherwise
    // cut the new one short.
    ZorTimer::ZorUnschedule(this, schedule_selector(PatientCharacter::NormalExpression));
    (this->*expression)();
    ZorTimer::ZorScheduleOnce(this, schedule_selector(PatientCharacter::NormalExpression), seconds);
}

void TreatmentLevel::scheduleRandomExpression() {
    ZorTimer::ZorSchedule(this, schedule_selector(PatientCharacter::RandomExpression), kRandomExpressionEvery);
}

void TreatmentLevel::fun_Appreciation(float) { sayOneOf(frame_.praiseLines, frame_.praiseCount, praiseVoiceId); }

void TreatmentLevel::fun_Sound_Ouch() { sayOneOf(kOuchLines, int(std::size(kOuchLines)), ouchVoiceId); }

void TreatmentLevel::fun_Sound_Injection_Ouch() {
    sayOneOf(kInjectionOuchLines, int(std::size(kInjectionOuchLines)), injectionOuchVoiceId);
}

// ---- Moves -----------------------------------------------------------------

eng::Vec2 TreatmentLevel::parkedPoint() { return ZorDesign::toPoints({kParked, kParked}); }

void TreatmentLevel::park(eng::Node* node) { node->setPosition(parkedPoint()); }

void TreatmentLevel::stopAndPark(eng::Node* node) {
    // Must come before parking: a move still running would carry the node away from the parked
    // point.
    node->stopAllActions();
    park(node);
}

void TreatmentLevel::sendHome(eng::Node* node, DesignPoint slot, float seconds) {
    // The node flies, hides and is then parked, so it ends up invisible and has to be shown again
    // at its next use, as toolPop does.
    node->stopAllActions();
    node->runAction(ZorSequence::applySequence(eng::MoveTo::create(seconds, ZorDesign::toPoints(slot)),
                                               ZorHide::create(), eng::Place::create(parkedPoint()), nullptr));
}

// Moves add up in the engine: a return already under way is replaced, not doubled.
void TreatmentLevel::buttonBack(eng::Node* button, DesignPoint slot, float seconds) {
    button->stopAllActions();
    // A button hidden by takeTool travels from the parked point unseen and appears only when it is
    // on its slot.
    button->runAction(ZorSequence::applySequence(eng::MoveTo::create(seconds, ZorDesign::toPoints(slot)),
                                                 ZorShow::create(), nullptr));
}

void TreatmentLevel::toolPop(eng::Node* node) {
    const float sx = ZorDesign::scaleX(), sy = ZorDesign::scaleY();
    node->setVisible(true);
    // Swells to 110% and settles at the design scale, 0.2 s in all; the absolute scales mean that
    // repeated pops do not add up.
    node->runAction(ZorSequence::applySequence(ZorScaleTo::applyScale(0.1f, 1.1f * sx, 1.1f * sy),
                                               ZorScaleTo::applyScale(0.1f, sx, sy), nullptr));
}

void TreatmentLevel::sendOffRight(eng::Node* node) {
    node->stopAllActions();
    // Only x changes, so the node keeps its height.
    node->setPositionX(ZorDesign::toPoints({1500, 0}).x);
}

bool TreatmentLevel::hits(const eng::Node* node) const {
    const eng::Rect box = node->boundingBox();
    // The size test makes a node shrunk to zero scale impossible to hit, even with the finger
    // exactly on its point.
    return box.size.width > 0 && box.size.height > 0 && box.containsPoint(touchPoint);
}

bool TreatmentLevel::meets(const eng::Node* a, const eng::Node* b) {
    return a->boundingBox().intersectsRect(b->boundingBox());
}

// ---- The tool machine ------------------------------------------------------

void TreatmentLevel::takeTool(const ToolPlaces& tool) {
    if (tool.pickSound) ZorSound::playEffect(tool.pickSound);
    // With kTakenBefore, an earlier tap already hid the button and showed the hint, so both steps
    // are skipped.
    if (tool.button && !(tool.traits & kTakenBefore)) {
        tool.button->stopAllActions();
        tool.button->setVisible(false);
        park(tool.button);
    }
    if (tool.traits & kFaceStillWhileHeld)
        ZorTimer::ZorUnschedule(this, schedule_selector(PatientCharacter::RandomExpression));
    fun_Hide_Settings();
    if (!(tool.traits & kTakenBefore)) fun_hint(tool.hint);
    if (tool.traits & kHandStillWhileHeld) fun_StopHandmovement();
    // From here currentTool names the tool in hand, until endToolDrive sets it back to 0.
    driveTool(tool.tool);
}

// Putting a tool away, once for every tool of every level.
void TreatmentLevel::sendToolHome(const ToolPlaces& tool) {
    if (!(tool.traits & kFrameStaysAway)) fun_Show_Settings();
    fun_Hide_hint(tool.hint);
    for (eng::Sprite* node : tool.nodes)
        if (node) sendHome(node, tool.slot, tool.seconds);
    // The button returns in the same time as the tool's nodes fly home, so it appears as they
    // vanish.
    if (tool.button && !(tool.traits & kButtonBackByLevel)) buttonBack(tool.button, tool.slot, tool.seconds);
    // The trait only asks for the swaying; the level can still hold the hand still through
    // handMayMove.
    if ((tool.traits & kHandFreeWhenAway) && handMayMove()) fun_HandMovement();
    if (tool.traits & kFaceFreeWhenAway) scheduleRandomExpression();
    endToolDrive();
}

void TreatmentLevel::driveTool(int tool) { currentTool = tool; }

void TreatmentLevel::endToolDrive() { currentTool = 0; }

void TreatmentLevel::restPlunger() {
    // Pauses at once, without waiting for the resting ticks, and leaves the same flag as
    // fun_Clock, so the sound can be resumed the same way.
    if (injectionSoundId) ZorSound::pauseEffect(injectionSoundId);
    injectionSoundPaused = 1;
}

bool TreatmentLevel::sayIceLine(const char* line) {
    // While the gate is closed nothing is played and the caller gets false. It opens again after
    // one second, so cooling several swellings quickly gives one line instead of a pile of voices.
    if (iceVoiceGate) return false;
    ZorSound::playEffect("Ice.m4a");
    ZorSound::playEffect(line);
    iceVoiceGate = 1;
    ZorTimer::ZorScheduleOnce(this, schedule_selector(TreatmentLevel::fun_resetIceSound), 1);
    return true;
}

void TreatmentLevel::fun_resetIceSound(float) { iceVoiceGate = 0; }
