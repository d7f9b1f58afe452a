/*
 * Builds the stage from constant tables and then lets touches, one-shot timers and action
 * sequences drive it. A card tap records the number in currentCard_ and Character_Selection, sends
 * off a patient brought in earlier, and schedules test, which rebuilds the patient and hops it in.
 * Another timer raises patientTouchable_; from then on a tap on the patient schedules the change
 * to the level. Two hidden sprites travel with characterLayer, because the hit test reads their
 * boxes and not the patient itself. Card numbers run from 1 while the arrays run from 0, so each
 * lookup subtracts one.
 */
#include "ChooseCharacterScreen.h"

#include <new>

#include "AppGlobals.h"
#include "BackButtonMotion.h"
#include "BackHandView.h"
#include "HelloWorld.h"
#include "ZorActionEffects.h"
#include "ZorActions.h"
#include "ZorButton.h"
#include "ZorButtonImage.h"
#include "ZorDesign.h"
#include "ZorImage.h"
#include "ZorNavigation.h"
#include "ZorParticle.h"
#include "ZorSound.h"
#include "ZorTimer.h"
#include "eng/ActionsInstant.h"
#include "eng/ActionsInterval.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Platform.h"
#include "eng/Random.h"

namespace {

// One patient card: where it stands, how it enters and flips, where its burst shows.
struct CardRow {
    const char* picture;
    DesignPoint position;
    // The anchor is the spot on the picture that stands at position, and the flip turns and folds
    // the card about it.
    DesignPoint anchor;
    int z;
    // Seconds from the build to the card's first flip.
    float entryDelay;
    float firstTurn;  // degrees
    bool hasRest;     // put at the resting point after a flip
    DesignPoint rest;
    DesignPoint burstOffset;
    // True only for card 4; tapCard picks the scale by it.
    bool burstXByHeight;  // the x offset is converted with H/1024
};

// Row n - 1 belongs to card n, the same order as cards_ and kVoiceLines. By the delays card 3
// enters first at 1.0 s, then 4, 2 and finally 1 at 2.5 s. Card 3 also has the highest z and so
// covers its neighbours where they overlap.
const CardRow kCards[ChooseCharacterScreen::kCardCount] = {
    {"level_character-1.png", {718, 269}, {0.9f, 0.95f}, 2, 2.5f, 10, true, {718, 249}, {-100, -100}, false},
    {"level_character-2.png", {558, 483}, {0.1f, 0.9f}, 3, 2.0f, -10, true, {558, 463}, {100, -100}, false},
    {"level_character-3.png", {641, 818}, {0.5f, 0.5f}, 4, 1.0f, -10, false, {0, 0}, {0, 0}, false},
    {"level_character-4.png", {716, 730}, {0.9f, 0.95f}, 3, 1.5f, 10, true, {716, 711}, {-100, -100}, true},
};

struct PropRow {
    const char* picture;
    DesignPoint position;
};

// These values index both kProps and props_, so their order must stay that of the rows in kProps.
enum PropIndex { kBrush, kTweezers, kInjection, kGlass };

const PropRow kProps[ChooseCharacterScreen::kPropCount] = {
    {"level_Brush.png", {85, 261}},
    {"level_Plucker.png", {194, 246}},
    {"level_injection.png", {342, 232}},
    {"level_Glass.png", {528, 261}},
};

// fun_randomEffects: the drawn number picks a card to flip and a prop to shake.
struct RandomEffectRow {
    // Counted from 1, as flipCard expects, while prop is a plain index from 0.
    int card;
    int prop;
};

// The table must keep exactly four rows, because the draw is masked to 0 to 3.
const RandomEffectRow kRandomEffects[4] = {{1, kGlass}, {2, kBrush}, {3, kTweezers}, {4, kInjection}};

// What the chosen patient says when tapped, by Character_Selection.
const char* const kVoiceLines[ChooseCharacterScreen::kCardCount] = {
    "when selected- character 1 .m4a",
    "when selected- character 2 .m4a",
    "when selected- character 3 .m4a",
    "when selected- character 4.m4a",
};

constexpr const char* kButtonSound = "Button.m4a";

constexpr DesignPoint kOffStage = {-1200, 0};
constexpr DesignPoint kFaceAreaStart = {-1200, 468};
constexpr DesignPoint kBodyAreaStart = {-1200, 1};
// The face box is anchored at its bottom edge and the body box at its top edge. On stage the face
// starts at 468 and the body ends at 492, so the two overlap by 24 units and leave no gap between
// them.
constexpr DesignPoint kFaceOnStage = {323, 468};
constexpr DesignPoint kBodyOnStage = {323, 492};
// Well past the right edge of the 768-unit wide design.
constexpr float kExitX = 2000;
constexpr DesignPoint kFaceAfterExit = {-1200, 0};
constexpr DesignPoint kBodyAfterExit = {-1200, 492};

constexpr float kHopTime = 1;
constexpr float kHopHeight = 20;  // design units of height
// Ten hops in one second make each hop 0.1 s long.
constexpr unsigned kHops = 10;

// The sum of the 1 s wait in kPatientBuildAfter and the 1 s hop in kHopTime, so the patient
// becomes touchable about when it arrives. Change the three together.
constexpr float kTouchableAfter = 2;
// As long as kHopTime, which gives the old patient time to leave before characterLayer is rebuilt
// for the new one.
constexpr float kPatientBuildAfter = 1;
constexpr float kPlayAfter = 1;
constexpr float kBackNavigateAfter = 0.3f;
constexpr float kRandomEffectsEvery = 4;
constexpr float kChooseVoiceAfter = 0.5f;

}  // namespace

ChooseCharacterScreen::ChooseCharacterScreen() : PatientCharacter(PatientHost::ChooseCharacterScreen) {}

ChooseCharacterScreen* ChooseCharacterScreen::create() { return eng::createNode<ChooseCharacterScreen>(); }

eng::Scene* ChooseCharacterScreen::scene() { return eng::Scene::createWithLayer<ChooseCharacterScreen>(); }

bool ChooseCharacterScreen::init() {
    if (!PatientCharacter::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);

    eng::openURL(HC_AD_UNIT_ID);

    // No chosen patient has hopped in yet, so the first card tap must not send one off.
    firstShowing_ = 1;
    patientTouchable_ = 0;
    currentCard_ = 0;

    // Has to come before the effects below, or it would silence them as well.
    ZorSound::stopAllEffects();
    ZorTimer::ZorScheduleOnce(this, schedule_selector(ChooseCharacterScreen::fun_ChoosecharSOund), kChooseVoiceAfter);
    ZorSound::playEffect("flip flap.m4a");

    I5_Height = 0;
    addBackground();
    fun_setCharacter();
    fun_setCharacterPosition();
    addFaceTouchArea();
    addBackButton();
    addShelfAndProps();
    addCards();
    addBodyTouchArea();
    // The last card has finished entering at 2.5 + 0.5 = 3 s, within one interval of four. That
    // matters because flipCard stops every action of a card, including an entry that is still
    // waiting.
    ZorTimer::ZorSchedule(this, schedule_selector(ChooseCharacterScreen::fun_randomEffects), kRandomEffectsEvery);
    addParticles();
    setTouchEnabled(true);
    return true;
}

// ---- Build -----------------------------------------------------------------

void ChooseCharacterScreen::addBackground() {
    background_ = ZorImage::imageAdd("level_bg.png");
    background_->setPosition(ZorDesign::toPoints({384, 512}));
    ZorDesign::applyAxesScale(background_);
    addChild(background_, 0);
}

// Hidden pictures whose boxes stand for the patient's face and body in hit tests.
void ChooseCharacterScreen::addFaceTouchArea() {
    faceTouch_ = ZorImage::imageAdd("Level_char4_face.png");
    faceTouch_->setPosition(ZorDesign::toPoints(kFaceAreaStart));
    ZorDesign::applyAxesScale(faceTouch_);
    ZorImage::applyAnchorPoint(faceTouch_, 0.5f, 0);
    ZorImage::applyHidden(faceTouch_, true);
    ZorImage::applyColor(faceTouch_, 255, 0, 0);
    addChild(faceTouch_, 5);
}

void ChooseCharacterScreen::addBodyTouchArea() {
    bodyTouch_ = ZorImage::imageAdd("Level_char1_body.png");
    bodyTouch_->setPosition(ZorDesign::toPoints(kBodyAreaStart));
    ZorDesign::applyAxesScale(bodyTouch_);
    ZorImage::applyAnchorPoint(bodyTouch_, 0.5f, 1);
    ZorImage::applyHidden(bodyTouch_, true);
    addChild(bodyTouch_, 1);
}

void ChooseCharacterScreen::addBackButton() {
    backItem_ = ZorButtonImage::imageAdd("level_back.png", "level_back.png", this,
                                         menu_selector(ChooseCharacterScreen::fun_backAction));
    // The item starts with no size, and nothing else in this file scales it, so its appearance
    // rests on the motion started below.
    ZorButtonImage::applyScale(backItem_, 0);
    backItem_->setRotation(-180);
    const eng::Vec2 at = ZorDesign::toPoints({100, 868});
    backMenu_ = ZorButton::btnAdd(backItem_, this, at.x, at.y);
    // btnAdd takes no z, so the menu's layer is set afterwards.
    reorderChild(backMenu_, 2);
    backItem_->runAction(ZorRepeatForever::applyRepeatForever(BackButtonMotion::pulse()));
}

// An invisible button over the shelf catches taps there and does nothing. It
// lets every tap through to the scene too, which answers card taps before it
// looks at the shelf: card 1 stands partly over the shelf.
void ChooseCharacterScreen::addShelfAndProps() {
    shelfItem_ = ZorButtonImage::imageAdd("level_shelf.png", "level_shelf.png", this,
                                          menu_selector(ChooseCharacterScreen::fun_ShelfAction));
    ZorDesign::applyAxesScale(shelfItem_);
    ZorButtonImage::applyColor(shelfItem_, 255, 0, 0);
    // Transparent instead of hidden: the item has to stay available to itemForTouch, which
    // touchesBegan asks about the shelf.
    ZorButtonImage::applyAlpha(shelfItem_, 0);
    const eng::Vec2 at = ZorDesign::toPoints({350, 159});
    shelfMenu_ = ZorButton::btnAdd(shelfItem_, this, at.x, at.y);
    shelfMenu_->setSwallowsTouches(false);
    reorderChild(shelfMenu_, 3);

    shelf_ = ZorImage::imageAdd("level_shelf.png");
    shelf_->setPosition(ZorDesign::toPoints({384, 159}));
    ZorDesign::applyAxesScale(shelf_);
    addChild(shelf_, 2);

    for (int i = 0; i < kPropCount; ++i) {
        props_[i] = ZorImage::imageAdd(kProps[i].picture);
        props_[i]->setPosition(ZorDesign::toPoints(kProps[i].position));
        ZorDesign::applyAxesScale(props_[i]);
        // The props share z 2 with the shelf and are added after it, which draws them in front of
        // it.
        addChild(props_[i], 2);
    }
}

// Each card grows out of nothing with its first flip, after its entry delay.
void ChooseCharacterScreen::addCards() {
    for (int number = 1; number <= kCardCount; ++number) {
        const CardRow& row = kCards[number - 1];
        eng::Sprite* sprite = ZorImage::imageAdd(row.picture);
        sprite->setPosition(ZorDesign::toPoints(row.position));
        // Zero size hides the card during its delay; the flip then scales it to the full axes
        // scale.
        ZorImage::applyScale(sprite, 0);
        ZorImage::applyAnchorPoint(sprite, row.anchor.x, row.anchor.y);
        addChild(sprite, row.z);
        cards_[number - 1] = sprite;
        sprite->runAction(
            ZorSequence::applyWithTwoActions(ZorDelayTime::applyDelayTime(row.entryDelay), cardFlip(number)));
    }
}

void ChooseCharacterScreen::addParticles() {
    burst_ = eng::ParticleSystem::create("characterSelection.plist");
    burst_->setPosition(ZorDesign::toPoints({384, 512}));
    ZorDesign::applyAxesScale(burst_);
    // Both particle systems stay quiet until resetSystem: this one on a patient tap, the small one
    // on a card tap.
    burst_->stopSystem();
    addChild(burst_, 10);

    cardBurst_ = eng::ParticleSystem::create("small_characterSelection.plist");
    // A parking place far outside the stage; tapCard moves the burst to the card before starting
    // it.
    cardBurst_->setPosition(ZorDesign::toPoints({1000000, 1321843}));
    ZorDesign::applyAxesScale(cardBurst_);
    cardBurst_->stopSystem();
    addChild(cardBurst_, 10);
}

// ---- Actions ---------------------------------------------------------------

// Folds flat while tilting, springs back with three little hops, stands upright.
eng::FiniteTimeAction* ChooseCharacterScreen::cardFlip(int number) const {
    const CardRow& row = kCards[number - 1];
    const float sx = ZorDesign::scaleX(), sy = ZorDesign::scaleY();
    // The fold takes 0.3 s and the spring 0.2 s, half a second in all. Card 1, for example, turns
    // to 10 degrees while shrinking to 5% of its height, then swings to -10 at full size.
    eng::FiniteTimeAction* fold = ZorSpawn::applyWithTwoActions(eng::RotateTo::create(0.3f, row.firstTurn),
                                                                ZorScaleTo::applyScale(0.3f, sx, 0.05f * sy));
    eng::FiniteTimeAction* spring = ZorSpawn::applySpawn(
        ZorEaseBackOut::applyAction(ZorScaleTo::applyScale(0.2f, sx, sy)), ZorJumpBy::applyJump(0.2f, 0, 0, 10, 3),
        eng::RotateTo::create(0.2f, -row.firstTurn), nullptr);
    // With no duration this sets the angle at once, removing the opposite tilt left by the spring.
    eng::FiniteTimeAction* upright = eng::RotateTo::create(0, 0);
    // Card 1 is built at y 269 and rests at 249, so its first flip lowers it by 20. Later flips
    // end on the same spot, even if an earlier one was cut in the middle of a hop.
    eng::FiniteTimeAction* settle = row.hasRest ? eng::Place::create(ZorDesign::toPoints(row.rest)) : nullptr;
    // Without a resting point the list ends at the null.
    return ZorSequence::applySequence(fold, spring, upright, settle, nullptr);
}

void ChooseCharacterScreen::flipCard(int number) {
    eng::Sprite* sprite = cards_[number - 1];
    // Two flips at once would fight over scale and angle. Cutting one is harmless to those two,
    // since a flip ends on absolute values for both.
    sprite->stopAllActions();
    sprite->runAction(cardFlip(number));
}

eng::FiniteTimeAction* ChooseCharacterScreen::hopTo(float x, float y) const {
    const eng::Vec2 to = ZorDesign::toPoints({x, y});
    // The jump has no displacement of its own and only adds the hops, while the move carries the
    // node to its target.
    return ZorSpawn::applyWithTwoActions(ZorMoveTo::applyMove(kHopTime, to.x, to.y),
                                         ZorJumpBy::applyJump(kHopTime, 0, 0, kHopHeight * ZorDesign::scaleY(), kHops));
}

// ---- Touches ---------------------------------------------------------------

void ChooseCharacterScreen::touchesBegan(const eng::TouchSet& touches) {
    // front() on an empty set is undefined, so all three touch handlers leave first.
    if (touches.empty()) return;
    touchPoint = touches.front()->getLocation();

    int hitCard = 0;
    // The loop ends at the first match, so where two cards overlap the lower number wins, whatever
    // their z.
    for (int number = 1; number <= kCardCount && !hitCard; ++number)
        if (cards_[number - 1]->boundingBox().containsPoint(touchPoint)) hitCard = number;

    if (hitCard) {
        // The order of the tests is the priority: cards, then shelf, then patient. Exactly one of
        // them can answer a touch.
        tapCard(hitCard);
    } else if (shelfMenu_->itemForTouch(touches.front())) {
        // The shelf stands in front of the patient's legs: a tap there stays on the shelf.
    } else if (touchesPatient() && patientTouchable_) {
        tapPatient();
    }
    eng::log("%f,%f", touchPoint.x, touchPoint.y);
}

void ChooseCharacterScreen::touchesMoved(const eng::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = touches.front()->getLocation();
    eng::log("%f,%f", touchPoint.x, touchPoint.y);
}

void ChooseCharacterScreen::touchesEnded(const eng::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = touches.front()->getLocation();
}

bool ChooseCharacterScreen::touchesPatient() const {
    return faceTouch_->boundingBox().containsPoint(touchPoint) || bodyTouch_->boundingBox().containsPoint(touchPoint);
}

void ChooseCharacterScreen::tapCard(int number) {
    ZorSound::playEffect(kButtonSound);
    // The click is heard for every card tap, but tapping the current card again changes nothing,
    // so its patient is not rebuilt.
    if (currentCard_ == number) return;

    const CardRow& row = kCards[number - 1];
    // With scaleX 1 and scaleY 2, an x offset of -100 stays -100 for card 1 but becomes -200 for
    // card 4.
    const float offsetX = row.burstOffset.x * (row.burstXByHeight ? ZorDesign::scaleY() : ZorDesign::scaleX());
    const eng::Vec2 cardAt = cards_[number - 1]->getPosition();
    ZorParticle::applyPosition(cardBurst_, cardAt.x + offsetX, cardAt.y + row.burstOffset.y * ZorDesign::scaleY());
    cardBurst_->resetSystem();

    ZorTimer::ZorScheduleOnce(this, schedule_selector(ChooseCharacterScreen::fun_CharacterTouchON), kTouchableAfter);
    currentCard_ = number;
    flipCard(number);
    // tapPatient later uses this shared value to index kVoiceLines, so it must stay within 1 to 4.
    Character_Selection = number;
    if (!firstShowing_) sendPatientOff();
    firstShowing_ = 0;
    ZorTimer::ZorScheduleOnce(this, schedule_selector(ChooseCharacterScreen::test), kPatientBuildAfter);
}

// The patient on the stage hops off to the right; its touch areas follow and
// then wait off screen.
void ChooseCharacterScreen::sendPatientOff() {
    // The layer's place on stage is (0, 0), so it leaves at y 0, while the touch areas keep their
    // own heights. Only the areas are put back on the left here; test positions the layer again
    // after rebuilding it.
    characterLayer->runAction(hopTo(kExitX, 0));
    faceTouch_->runAction(
        ZorSequence::applyWithTwoActions(hopTo(kExitX, kFaceOnStage.y), eng::Place::create(ZorDesign::toPoints(kFaceAfterExit))));
    bodyTouch_->runAction(
        ZorSequence::applyWithTwoActions(hopTo(kExitX, kBodyOnStage.y), eng::Place::create(ZorDesign::toPoints(kBodyAfterExit))));
}

void ChooseCharacterScreen::tapPatient() {
    // Refused when a navigation has already begun, so a second tap cannot schedule the level
    // twice.
    if (!ZorNavigation::beginNavigation()) return;
    ZorSound::playEffect(kVoiceLines[Character_Selection - 1]);
    HappyExpression();
    // Ends a hop still running on the layer, so that the single bounce has it alone.
    characterLayer->stopAllActions();
    characterLayer->runAction(
        ZorEaseBounce::applyEaseBounce(ZorJumpBy::applyJump(0.5f, 0, 0, kHopHeight * ZorDesign::scaleY(), 1)));
    ZorTimer::ZorScheduleOnce(this, schedule_selector(ChooseCharacterScreen::fun_goto_PlayArea), kPlayAfter);
    // During the second before the level opens, a card tap could otherwise swap the chosen
    // patient.
    setTouchEnabled(false);
    burst_->resetSystem();
}

// Goes straight to the title, without the wait and page turn of the on-screen back button.
void ChooseCharacterScreen::keyBackClicked() { eng::Director::getInstance()->replaceScene(HelloWorld::scene()); }

// ---- Timers ----------------------------------------------------------------

void ChooseCharacterScreen::fun_ChoosecharSOund(float) { ZorSound::playEffect("choose your patient.mp3"); }

void ChooseCharacterScreen::fun_randomEffects(float) {
    // The mask keeps the two lowest bits: a draw of 6 gives 2, which is card 3 with the tweezers.
    const RandomEffectRow& row = kRandomEffects[eng::arc4random() & 3];
    flipCard(row.card);
    eng::Sprite* prop = props_[row.prop];
    prop->stopAllActions();
    ZorActionEffects::ZorEntryAction(prop, ActionEffectShake);
}

void ChooseCharacterScreen::fun_CharacterTouchON(float) { patientTouchable_ = 1; }

// The patient of the last card tapped is built off stage and hops in.
void ChooseCharacterScreen::test(float) {
    // Rebuilding and repositioning come first, so that the hop below starts from off stage with
    // the new patient.
    fun_setCharacter();
    fun_setCharacterPosition();
    struct Arrival {
        eng::Node* node;
        DesignPoint to;
    };
    const Arrival arrivals[] = {
        {characterLayer, {0, 0}},
        {faceTouch_, kFaceOnStage},
        {bodyTouch_, kBodyOnStage},
    };
    for (const Arrival& arrival : arrivals) {
        // Actions left from the exit would pull the same node towards the right while it hops in.
        arrival.node->stopAllActions();
        arrival.node->runAction(hopTo(arrival.to.x, arrival.to.y));
    }
}

void ChooseCharacterScreen::fun_goto_PlayArea(float) {
    ZorNavigation::presentView(BackHandView::scene(), ZorTransitionPageTurnForwards, 0.2f);
}

void ChooseCharacterScreen::fun_backnavigate(float) {
    ZorNavigation::presentView(HelloWorld::scene(), ZorTransitionPageTurnForwards, 0.3f);
}

// ---- Buttons ---------------------------------------------------------------

// Leaving: nothing pending fires any more.
void ChooseCharacterScreen::fun_backAction(eng::Object*) {
    if (!ZorNavigation::beginNavigation()) return;
    // Must stand before the scheduling at the end, or it would cancel the timer that leaves the
    // screen.
    ZorTimer::ZorUnscheduleAllSelectors(this);
    ZorSound::playEffect(kButtonSound);
    // The pulse repeats forever and would otherwise go on beside the leaving motion.
    backItem_->stopAllActions();
    backItem_->runAction(ZorRepeatForever::applyRepeatForever(BackButtonMotion::leave()));
    ZorTimer::ZorScheduleOnce(this, schedule_selector(ChooseCharacterScreen::fun_backnavigate), kBackNavigateAfter);
}

void ChooseCharacterScreen::fun_ShelfAction(eng::Object*) {}
