/*
 * Builds a patient out of layered sprites and animates it: breathing, blinking, random faces, and
 * eyes and head that follow a touch. A build creates the sprites, then positions them and records
 * their resting points; expressions, breathing and following work from those points, so the build
 * has to come before the idle start. The host's rules choose between the chooser and level
 * pictures and set the timing of the random faces. Timers tie an expression together: a random
 * face plays, the neutral face replaces it, and then the blink loop restarts. Touch following
 * suspends breathing and random faces until the touch ends.
 */
#include "PatientCharacter.h"

#include "AppGlobals.h"
#include "ZorActions.h"
#include "ZorArray.h"
#include "ZorFrameAnimation.h"
#include "ZorImage.h"
#include "ZorLayer.h"
#include "ZorString.h"
#include "ZorTimer.h"
#include "eng/ActionsInterval.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Random.h"

namespace {

using P = PatientPart;

// The eyelid runs from frame 5 to frame 10 and back, 11 frames. At 0.1 s each plus the 3 s pause,
// one blink cycle takes 4.1 s.
constexpr int kBlinkFrames[] = {5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5};
constexpr float kBlinkFrameTime = 0.1f;
constexpr float kBlinkPause = 3;

// In design units, where the screen is 768 wide, so the new character layer starts more than a
// full screen to the left.
constexpr float kChooserLayerX = -1200;
constexpr float kChooserBackHairWidth = 1.15f;  // patient 4's back hair on the stage

// The follow factors are fractions of the distance from a part's resting point to the touch: at
// 0.2, a touch 100 points away moves an eyeball 20 points.
constexpr float kNearFaceFactor = 0.2f;
constexpr float kNearFaceBottom = 558, kNearFaceTop = 894;
constexpr float kHeadFactor = 0.01f;
constexpr float kBackHairFactor = 0.01f;
constexpr float kEarFactor = 0.005f;

constexpr float kNeutralAfterShort = 0.8f;
constexpr float kNeutralAfterLong = 1.5f;
// Must stay longer than the longest return to neutral, 1.5 s. The neutral face stops all eyelid
// actions, so a blink loop restarted before it would be cancelled.
constexpr float kBlinkResumeAfter = 1.6f;

const P kBreathingParts[] = {P::Body, P::Dress, P::Face};
const P kHairs[] = {P::BackHair, P::TopHair};
const P kEars[] = {P::LeftEar, P::RightEar};
const P kEyeWhites[] = {P::LeftEyeWhite, P::RightEyeWhite};
const P kEyelids[] = {P::LeftEyelid, P::RightEyelid};
const P kEyeballs[] = {P::LeftEyeball, P::RightEyeball};

// The decoration scene's twelve random faces and when each goes back to neutral.
struct RandomFace {
    // A plain function pointer, so the table's lambdas can't capture anything; the patient arrives
    // as the argument.
    void (*play)(PatientCharacter& patient);
    float neutralAfter;
};

// The index comes from a random number modulo 12 in playRandomOfDecoration, so adding or removing
// a row means changing that modulus too. Delays must stay below kBlinkResumeAfter.
const RandomFace kDecorationFaces[12] = {
    {[](PatientCharacter& p) { p.HappyExpression(); }, 0.8f},
    {[](PatientCharacter& p) { p.sadExpression(); }, 0.8f},
    {[](PatientCharacter& p) { p.tiredExpression(); }, 1.5f},
    {[](PatientCharacter& p) { p.HitExpression(); }, 1.0f},
    {[](PatientCharacter& p) { p.LeftEyeExpression(); }, 0.8f},
    {[](PatientCharacter& p) { p.RightEyeExpression(); }, 0.8f},
    {[](PatientCharacter& p) { p.BlinkingEyeExpression(); }, 0.8f},
    {[](PatientCharacter& p) { p.ConfusedExpression(); }, 1.5f},
    {[](PatientCharacter& p) { p.LeftEyeCloseExpression(); }, 0.8f},
    {[](PatientCharacter& p) { p.RightEyeCloseExpression(); }, 0.8f},
    {[](PatientCharacter& p) { p.NormalExpression(); }, 0.8f},
    {[](PatientCharacter& p) { p.WeiredExpression(); }, 0.8f},
};

// The placeholders are filled in the order prefix, patient number, frame number. Parts without
// numbered frames give null, which playFrames takes as nothing to play.
const char* framePicture(P part) {
    switch (part) {
        case P::Lips: return "%schar%d_lips_%d.png";
        case P::LeftEyelid: return "%schar%d_eye_ani_L_%d.png";
        case P::RightEyelid: return "%schar%d_eye_ani_R_%d.png";
        default: return nullptr;
    }
}

// Only the left eyebrow is tested for, so any other part passed in gets the right eyebrow's
// picture.
const char* browPicture(P brow) {
    return brow == P::LeftEyebrow ? "%schar%d_eyebrow_L_%d.png" : "%schar%d_eyebrow_R_%d.png";
}

// A move to a point in points.
eng::FiniteTimeAction* moveTo(float duration, eng::Vec2 to) { return ZorMoveTo::applyMove(duration, to.x, to.y); }

}  // namespace

PatientCharacter::PatientCharacter(PatientHost host) : host_(host), rules_(hostRules(host)) {}

// The blink frame arrays are allocated with new and held by this object between blinks, so they
// have to be released here.
PatientCharacter::~PatientCharacter() { releaseBlinkFrames(); }

// ---- Scale and units -------------------------------------------------------

float PatientCharacter::axesX() const { return eng::Director::getInstance()->getWinSize().width / 768.0f; }
float PatientCharacter::axesY() const { return eng::Director::getInstance()->getWinSize().height / 1024.0f; }
// Used where a picture must keep its proportions. A 640 x 1136 window gives about 0.83 across and
// 1.11 down, and a mean of about 0.97.
float PatientCharacter::meanScale() const { return (axesX() + axesY()) / 2; }

// Converts a distance from the 768 x 1024 design into window points, one axis at a time.
eng::Vec2 PatientCharacter::offset(LayoutPoint design) const { return {design.x * axesX(), design.y * axesY()}; }
eng::Vec2 PatientCharacter::offsetY(float designY) const { return {0, designY * axesY()}; }

const char* PatientCharacter::prefix() const { return rules_.form == PatientForm::Chooser ? "Level_" : ""; }

// ---- Build -----------------------------------------------------------------

void PatientCharacter::addPatientLayer(eng::Node* parent) {
    // The resting position is read back after placing the layer, because head following and the
    // end of breathing return the layer to it.
    patientLayer = ZorLayer::layerAdd(parent);
    parent->reorderChild(patientLayer, 2);
    ZorLayer::applyPosition(patientLayer, 0, 0);
    patientLayerRest = ZorLayer::fetchPosition(patientLayer);
}

// The order matters: the sprites need a layer to go into, and positioning needs the sprites. In
// the chooser form the layer is made inside fun_setCharacter instead, since it is replaced with
// every card.
void PatientCharacter::buildPatient() {
    if (rules_.form == PatientForm::Level) addPatientLayer(this);
    fun_setCharacter();
    fun_setCharacterPosition();
}

// Parts that don't belong on the patient layer still go under characterLayer in the chooser, so
// that removing that one layer takes them along.
eng::Node* PatientCharacter::sceneParent() {
    if (rules_.form == PatientForm::Chooser) return characterLayer;
    return this;
}

// The chooser rebuilds on every new card: the previous character layer goes
// with everything in it. The first build has none to remove.
void PatientCharacter::dropChooserBuild() {
    if (characterLayer) characterLayer->removeFromParentAndCleanup(true);
    characterLayer = nullptr;
    patientLayer = nullptr;
    // The sprites were children of the removed layers, so the old pointers must not outlive them.
    // The blink frames are held separately from the sprites and need their own release.
    for (eng::Sprite*& sprite : parts_) sprite = nullptr;
    releaseBlinkFrames();
}

// Mean scales both axes alike and keeps the picture's proportions; the other choice stretches it
// with the window.
void PatientCharacter::setScaleOf(eng::Sprite* sprite, PartScale scale) {
    if (scale == PartScale::Mean) {
        ZorImage::applyScale(sprite, meanScale());
    } else {
        ZorImage::applyScaleX(sprite, axesX());
        ZorImage::applyScaleY(sprite, axesY());
    }
}

eng::Sprite* PatientCharacter::makePart(const PartPicture& picture, int patient) {
    const bool chooser = rules_.form == PatientForm::Chooser;
    eng::String* name = ZorString::stringWithFormat(chooser ? picture.chooserPicture : picture.levelPicture, patient);
    eng::Sprite* sprite = ZorImage::imageAdd(ZorString::fetchstring(name));
    setScaleOf(sprite, chooser ? picture.chooserScale : picture.levelScale);
    int z = picture.z;
    // In the levels patient 4's back hair is drawn larger and above the ears.
    if (!chooser && picture.part == P::BackHair && patient == 4) {
        // This has to follow setScaleOf, whose result it overwrites: the back hair gets twice the
        // axis scale, and z becomes 1 whatever the table says.
        ZorImage::applyScaleX(sprite, 2 * axesX());
        ZorImage::applyScaleY(sprite, 2 * axesY());
        z = 1;
    }
    if (picture.anchored) ZorImage::applyAnchorPoint(sprite, picture.anchor.x, picture.anchor.y);
    eng::Node* parent = picture.parent == PartParent::Scene ? sceneParent() : patientLayer;
    parent->addChild(sprite, z);
    return sprite;
}

// The array comes back with the reference from new, so the caller has to release it. Here that
// happens through releaseBlinkFrames.
ZorArray* PatientCharacter::makeBlinkFrames(char side, int patient) const {
    ZorArray* frames = new ZorArray();
    for (int frame : kBlinkFrames)
        frames->setObject(ZorString::stringWithFormat("%schar%d_eye_ani_%c_%d.png", prefix(), patient, side, frame));
    return frames;
}

// Adds the loop without stopping what the eyelid is already running. A caller restarting the blink
// must stop the sprite first, or two loops would drive the same eyelid.
void PatientCharacter::runBlinkLoop(eng::Sprite* eyelid, ZorArray* frames) {
    if (!eyelid || !frames) return;
    eyelid->runAction(ZorRepeatForever::applyRepeatForever(ZorSequence::applySequence(
        ZorFrameAnimation::applyFrame(kBlinkFrameTime, frames), ZorDelayTime::applyDelayTime(kBlinkPause), nullptr)));
}

void PatientCharacter::releaseBlinkFrames() {
    if (leftBlinkFrames_) leftBlinkFrames_->release();
    if (rightBlinkFrames_) rightBlinkFrames_->release();
    // With both pointers cleared, a second call does nothing, which matters because both the
    // rebuild and the destructor come through here.
    leftBlinkFrames_ = rightBlinkFrames_ = nullptr;
}

// Creates the sprites for the patient in the global Character_Selection but doesn't place them;
// fun_setCharacterPosition has to follow before the resting points mean anything.
void PatientCharacter::fun_setCharacter() {
    const int patient = Character_Selection;
    if (rules_.form == PatientForm::Chooser) {
        dropChooserBuild();
        characterLayer = ZorLayer::layerAdd(this);
        reorderChild(characterLayer, 1);
        ZorLayer::applyPosition(characterLayer, kChooserLayerX * axesX(), 0);
        // The patient layer goes inside the character layer, so moving the outer layer carries the
        // whole figure.
        addPatientLayer(characterLayer);
    } else {
        // The loop below overwrites both frame pointers, so arrays from an earlier build must be
        // released first.
        releaseBlinkFrames();
        if (!patientLayer) addPatientLayer(this);
    }
    // The index doubles as the PatientPart value, so parts_, rests_ and the picture table must all
    // keep the enum's order.
    for (int i = 0; i < kPatientPartCount; ++i) {
        const PartPicture& picture = partPicture(static_cast<P>(i));
        parts_[i] = makePart(picture, patient);
        if (picture.part == P::LeftEyelid) {
            // The array is kept after the loop starts because fun_eyeResume uses it again after an
            // expression has interrupted the blink.
            leftBlinkFrames_ = makeBlinkFrames('L', patient);
            runBlinkLoop(parts_[i], leftBlinkFrames_);
        } else if (picture.part == P::RightEyelid) {
            rightBlinkFrames_ = makeBlinkFrames('R', patient);
            runBlinkLoop(parts_[i], rightBlinkFrames_);
        }
    }
}

void PatientCharacter::fun_setCharacterPosition() {
    if (!hasParts()) return;
    const int patient = Character_Selection;
    if (rules_.logsCharacter) eng::log("Your character = %d", Character_Selection);
    const bool chooser = rules_.form == PatientForm::Chooser;
    for (int i = 0; i < kPatientPartCount; ++i) {
        const P which = static_cast<P>(i);
        // Body and dress hang from the middle of their top edge, so their layout points mark that
        // spot and not the picture's centre.
        if (which == P::Body || which == P::Dress) ZorImage::applyAnchorPoint(parts_[i], 0.5f, 1);
        const LayoutPoint at = chooser ? chooserLayout(patient, which) : levelLayout(patient, which);
        ZorImage::applyPosition(parts_[i], at.x * axesX(), at.y * axesY());
    }
    if (chooser && patient == 4) ZorImage::applyScaleX(part(P::BackHair), kChooserBackHairWidth * axesX());
    // Read only after all parts are placed. Expressions use these points as their origin, so a
    // sprite moved for good by other code needs its entry updated as well.
    for (int i = 0; i < kPatientPartCount; ++i) rests_[i] = ZorImage::fetchPosition(parts_[i]);
}

// Call this once the parts are in position: the eyeballs' current places are stored as the centres
// for eye following, and a mid-glance value would shift them.
void PatientCharacter::startPatientIdle() {
    if (!hasParts()) return;
    leftEyeballRest = ZorImage::fetchPosition(part(P::LeftEyeball));
    rightEyeballRest = ZorImage::fetchPosition(part(P::RightEyeball));
    fun_HandMovement();
    if (rules_.breathesFromBuild) fun_Character_Animation();
    ZorTimer::ZorSchedule(this, schedule_selector(PatientCharacter::RandomExpression), rules_.randomPeriod);
}

// ---- Moves of one part -----------------------------------------------------

eng::Sprite* PatientCharacter::stopped(PatientPart which) {
    eng::Sprite* sprite = part(which);
    sprite->stopAllActions();
    return sprite;
}

// The target is computed from the resting point, not the current place, so interrupted moves can't
// add up to a drift.
void PatientCharacter::putAtRest(PatientPart which, eng::Vec2 shift) {
    part(which)->setPosition(restPoint(which) + shift);
}

// The part starts from wherever it is now and ends at rest plus shift. Actions already running are
// left alone, so callers stop the part first when two moves would compete.
void PatientCharacter::moveFromRest(PatientPart which, float duration, eng::Vec2 shift) {
    part(which)->runAction(moveTo(duration, restPoint(which) + shift));
}

void PatientCharacter::bounceFromRest(PatientPart which, float duration, eng::Vec2 shift) {
    part(which)->runAction(ZorEaseBounce::applyEaseBounce(moveTo(duration, restPoint(which) + shift)));
}

void PatientCharacter::easeFromRest(PatientPart which, float duration, eng::Vec2 shift) {
    part(which)->runAction(ZorEaseBackInOut::applyAction(moveTo(duration, restPoint(which) + shift)));
}

void PatientCharacter::jumpFromRest(PatientPart which, float duration, eng::Vec2 shift, float height, int jumps) {
    const eng::Vec2 to = restPoint(which) + shift;
    part(which)->runAction(ZorJumpTo::applyJump(duration, to.x, to.y, height, jumps));
}

// Builds the picture names for the selected patient and plays them once. Only lips and eyelids
// have frames here; other parts are ignored.
void PatientCharacter::playFrames(PatientPart which, const FrameRun& run) {
    const char* format = framePicture(which);
    if (!format) return;
    ZorArray* names = new ZorArray();
    for (int frame : run.frames)
        names->setObject(ZorString::stringWithFormat(format, prefix(), Character_Selection, frame));
    part(which)->runAction(ZorFrameAnimation::applyFrame(run.delay, names));
    // Drops this function's own reference, unlike the blink frames, which are held for reuse.
    names->release();
}

void PatientCharacter::changeBrow(PatientPart brow, int picture) {
    eng::String* name = ZorString::stringWithFormat(browPicture(brow), prefix(), Character_Selection, picture);
    ZorImage::imageChange(part(brow), ZorString::fetchstring(name));
}

void PatientCharacter::resetLips() {
    eng::Sprite* lips = stopped(P::Lips);
    // HappyExpression leaves the lips at 0.9 of their size, so the normal scale must be restored
    // before another face uses them.
    setScaleOf(lips, PartScale::Axes);
    putAtRest(P::Lips);
}

void PatientCharacter::resetEyeWhites(eng::Vec2 shift) {
    for (P white : kEyeWhites) {
        stopped(white)->runAction(ZorScaleTo::applyScale(0.1f, axesX(), axesY()));
        putAtRest(white, shift);
    }
}

// Doesn't stop the brows itself; the expression methods do that while changing the brow pictures,
// before they call this.
void PatientCharacter::jumpBrows(const BrowJump& jump) {
    jumpFromRest(P::LeftEyebrow, jump.duration, offset(jump.left), jump.height, jump.jumps);
    jumpFromRest(P::RightEyebrow, jump.duration, offset(jump.right), jump.height, jump.jumps);
}

// ---- Expressions -----------------------------------------------------------

void PatientCharacter::playCommon(const CommonExpression& e) {
    if (!hasParts()) return;
    stopped(P::Face)->runAction(ZorScaleTo::applyScale(0.1f, axesX(), e.faceY * axesY()));

    resetLips();
    playFrames(P::Lips, e.lips);
    // The empty shift makes the lips hop and land back on their resting point.
    jumpFromRest(P::Lips, 0.3f, {}, e.lipsJumpHeight, e.lipsJumps);

    for (P hair : kHairs) {
        stopped(hair);
        bounceFromRest(hair, 0.1f, offsetY(e.hairDy));
    }
    for (P ear : kEars) {
        stopped(ear);
        easeFromRest(ear, 0.2f, offsetY(e.earsDy));
    }
    stopped(P::Nose);
    moveFromRest(P::Nose, 0.1f, offsetY(e.noseDy));

    resetEyeWhites({});
    for (P eyelid : kEyelids) {
        stopped(eyelid);
        putAtRest(eyelid);
    }
    playFrames(P::LeftEyelid, e.leftEyelid);
    playFrames(P::RightEyelid, e.rightEyelid);

    for (P eyeball : kEyeballs) {
        // Glances change the eyeball scale, so it is set back here.
        ZorImage::applyScale(stopped(eyeball), meanScale());
        putAtRest(eyeball, offsetY(e.eyeballsDy));
    }
    // Must come after the eyeballs are stopped and placed, as stopping them would cancel the
    // roaming.
    if (e.eyeballsRoam) roamEyeballs();

    for (P brow : {P::LeftEyebrow, P::RightEyebrow}) {
        stopped(brow);
        changeBrow(brow, e.browPicture);
    }
    jumpBrows(e.brows);
}

void PatientCharacter::roamEyeballs() {
    for (P eyeball : kEyeballs) {
        const LayoutPoint* path = confusedPath(eyeball == P::LeftEyeball);
        std::vector<eng::FiniteTimeAction*> moves;
        for (int i = 0; i < kConfusedSteps; ++i)
            moves.push_back(moveTo(kConfusedStepTime, restPoint(eyeball) + offset(path[i])));
        // The sequence names five moves, so kConfusedSteps must be at least 5, and any steps
        // beyond the fifth would not be played.
        part(eyeball)->runAction(
            ZorSequence::applySequence(moves[0], moves[1], moves[2], moves[3], moves[4], nullptr));
    }
}

// The float is there so the method can serve as a timer callback; its value is ignored, and other
// methods call it directly.
void PatientCharacter::NormalExpression(float) { playCommon(commonExpression(CommonFace::Normal)); }
void PatientCharacter::sadExpression() { playCommon(commonExpression(CommonFace::Sad)); }
void PatientCharacter::tiredExpression() { playCommon(commonExpression(CommonFace::Tired)); }
void PatientCharacter::HitExpression() { playCommon(commonExpression(CommonFace::Hit)); }
void PatientCharacter::BlinkingEyeExpression() { playCommon(commonExpression(CommonFace::Blinking)); }
void PatientCharacter::ConfusedExpression() { playCommon(commonExpression(CommonFace::Confused)); }
void PatientCharacter::LeftEyeCloseExpression() { playCommon(commonExpression(CommonFace::LeftEyeClose)); }
void PatientCharacter::RightEyeCloseExpression() { playCommon(commonExpression(CommonFace::RightEyeClose)); }
void PatientCharacter::WeiredExpression() { playCommon(commonExpression(CommonFace::Weired)); }

// A smile on top of whatever the face, lips, hair, ears, nose and eyeballs are doing.
void PatientCharacter::HappyExpression() {
    if (!hasParts()) return;
    part(P::Face)->runAction(ZorScaleTo::applyScale(0.1f, axesX(), 1.05f * axesY()));

    eng::Sprite* lips = part(P::Lips);
    ZorImage::applyScaleX(lips, 0.9f * axesX());
    ZorImage::applyScaleY(lips, 0.9f * axesY());
    putAtRest(P::Lips, offsetY(5));
    playFrames(P::Lips, {{15, 16, 17}, 0.05f});
    jumpFromRest(P::Lips, 0.3f, {}, 2, 1);

    for (P hair : kHairs) bounceFromRest(hair, 0.1f, offsetY(10));
    for (P ear : kEars) easeFromRest(ear, 0.2f, offsetY(5));
    moveFromRest(P::Nose, 0.1f, offsetY(3));

    resetEyeWhites(offsetY(5));
    for (P eyelid : kEyelids) {
        // Here the blink loop is cut off, unlike the actions on the lips, hair and ears, because
        // it would compete for the same eyelid pictures.
        stopped(eyelid);
        putAtRest(eyelid, offsetY(5));
        playFrames(eyelid, {{5, 4, 3, 2, 1}, 0.01f});
    }
    for (P eyeball : kEyeballs) {
        ZorImage::applyScale(part(eyeball), meanScale());
        putAtRest(eyeball, offsetY(5));
    }
    for (P brow : {P::LeftEyebrow, P::RightEyebrow}) {
        stopped(brow);
        changeBrow(brow, 5);
        jumpFromRest(brow, 0.05f, offsetY(15), 5, 1);
    }
}

// Shared by both glances: the hair, ears, nose and lids are reset first, then one of three random
// variants sets the eyes, brows and perhaps the lips.
void PatientCharacter::playGlance(const GlanceExpression& glance) {
    if (!hasParts()) return;
    stopped(P::Face)->runAction(ZorEaseBackInOut::applyAction(ZorScaleTo::applyScale(0.1f, axesX(), 1.05f * axesY())));
    for (P hair : kHairs) {
        stopped(hair);
        bounceFromRest(hair, 0.1f, offsetY(glance.hairDy));
    }
    for (P ear : kEars) {
        stopped(ear);
        easeFromRest(ear, 0.2f, {});
    }
    stopped(P::Nose);
    moveFromRest(P::Nose, 0.1f, {});
    resetEyeWhites({});
    for (P eyelid : kEyelids) {
        stopped(eyelid);
        putAtRest(eyelid);
    }

    const GlanceVariant& v = glance.variants[eng::arc4random() % 3];
    playFrames(P::LeftEyelid, v.leftEyelid);
    playFrames(P::RightEyelid, v.rightEyelid);
    // The sideways offset can be scaled by either axis. For an x of 10 in a 640 x 1136 window,
    // that is about 8.3 points by width or 11.1 by height.
    const eng::Vec2 look{v.eyeballOffset.x * (v.offsetXByHeight ? axesY() : axesX()), v.eyeballOffset.y * axesY()};
    for (P eyeball : kEyeballs) {
        ZorImage::applyScale(stopped(eyeball), v.eyeballScale * meanScale());
        moveFromRest(eyeball, 0.1f, look);
    }
    for (P brow : {P::LeftEyebrow, P::RightEyebrow}) {
        stopped(brow);
        changeBrow(brow, 5);
    }
    jumpBrows(v.brows);

    // Without this flag the lips keep whatever the previous expression left them doing.
    if (v.lipsJump) {
        resetLips();
        playFrames(P::Lips, {{5}, 0.1f});
        jumpFromRest(P::Lips, 0.3f, {}, 5, 2);
    }
}

void PatientCharacter::LeftEyeExpression() { playGlance(leftGlance()); }
void PatientCharacter::RightEyeExpression() { playGlance(rightGlance()); }

// ---- Random expression and blinking ----------------------------------------

void PatientCharacter::playRandomOfLevels() {
    const int r = int(eng::arc4random() % 3) + 1;
    eng::log("%d", r);
    if (r == 1) RightEyeExpression();
    if (r == 2) BlinkingEyeExpression();
    if (r == 3) ConfusedExpression();
    // A return to neutral still pending from an earlier face is dropped, so the delay counts from
    // the face just started.
    ZorTimer::ZorUnschedule(this, schedule_selector(PatientCharacter::NormalExpression));
    ZorTimer::ZorScheduleOnce(this, schedule_selector(PatientCharacter::NormalExpression),
                              r == 3 ? kNeutralAfterLong : kNeutralAfterShort);
}

void PatientCharacter::playRandomOfDecoration() {
    const int r = int(eng::arc4random() % 12);
    eng::log("%d", r + 1);
    const RandomFace& face = kDecorationFaces[r];
    face.play(*this);
    ZorTimer::ZorUnschedule(this, schedule_selector(PatientCharacter::NormalExpression));
    ZorTimer::ZorScheduleOnce(this, schedule_selector(PatientCharacter::NormalExpression), face.neutralAfter);
}

// One round of the timer started in startPatientIdle. In the levels, the confused face plays at 0
// s, neutral follows at 1.5 s and blinking at 1.6 s; the shorter faces return to neutral at 0.8 s.
void PatientCharacter::RandomExpression(float) {
    if (!hasParts()) return;
    for (P white : kEyeWhites) part(white)->stopAllActions();
    if (rules_.twelveWayRandom)
        playRandomOfDecoration();
    else
        playRandomOfLevels();
    ZorTimer::ZorUnschedule(this, schedule_selector(PatientCharacter::fun_eyeResume));
    ZorTimer::ZorScheduleOnce(this, schedule_selector(PatientCharacter::fun_eyeResume), kBlinkResumeAfter);
}

void PatientCharacter::fun_eyeResume(float) {
    if (!hasParts()) return;
    // Stopping first keeps a blink loop that is still running from being doubled.
    runBlinkLoop(stopped(P::LeftEyelid), leftBlinkFrames_);
    runBlinkLoop(stopped(P::RightEyelid), rightBlinkFrames_);
}

// ---- Breathing -------------------------------------------------------------

void PatientCharacter::fun_Character_Animation() {
    if (!hasParts()) return;
    for (P which : kBreathingParts) {
        const eng::Vec2 rest = restPoint(which);
        stopped(which)->runAction(ZorRepeatForever::applyRepeatForever(
            ZorSequence::applySequence(ZorDelayTime::applyDelayTime(0.8f), moveTo(0.5f, rest + eng::Vec2(0, 3)),
                                       moveTo(1.5f, rest), nullptr)));
    }
    patientLayer->stopAllActions();
    patientLayer->runAction(ZorRepeatForever::applyRepeatForever(
        ZorSequence::applySequence(ZorDelayTime::applyDelayTime(0.8f), moveTo(0.5f, offsetY(4)),
                                   moveTo(1.5f, {0, 0}), nullptr)));
}

// Puts the parts and the layer back at once, without a move, so that head following starts from
// the resting pose.
void PatientCharacter::fun_Character_Animation_Stop() {
    if (!hasParts()) return;
    for (P which : kBreathingParts) {
        stopped(which);
        putAtRest(which);
    }
    patientLayer->stopAllActions();
    patientLayer->setPosition(patientLayerRest);
}

// ---- Follow ----------------------------------------------------------------

void PatientCharacter::followEyes(float factor) {
    if (!hasParts()) return;
    part(P::LeftEyeball)->setPosition(leftEyeballRest + (touchPoint - leftEyeballRest) * factor);
    part(P::RightEyeball)->setPosition(rightEyeballRest + (touchPoint - rightEyeballRest) * factor);
}

void PatientCharacter::fun_eyeRotateInit() { followEyes(rules_.eyeFollowFactor); }
void PatientCharacter::fun_eyeRotateStart() { followEyes(rules_.eyeFollowFactor); }
void PatientCharacter::fun_eyeRotateInit_right() { followEyes(kNearFaceFactor); }
void PatientCharacter::fun_eyeRotateStart_right() { followEyes(kNearFaceFactor); }

void PatientCharacter::fun_eyeRotateStop() {
    if (!hasParts()) return;
    stopped(P::LeftEyeball)->runAction(moveTo(0.2f, leftEyeballRest));
    stopped(P::RightEyeball)->runAction(moveTo(0.2f, rightEyeballRest));
}

// The layer leans toward the touch while the back hair and ears shift the other way, which gives
// an impression of depth. For a touch 300 points right of their resting points, the layer moves 3
// right, the hair 3 left and the ears 1.5 left. Working from rest each time keeps repeated calls
// from adding up.
void PatientCharacter::fun_faceRotateStart() {
    if (!hasParts()) return;
    patientLayer->stopAllActions();
    patientLayer->setPosition(patientLayerRest + (touchPoint - patientLayerRest) * kHeadFactor);
    const eng::Vec2 hairRest = restPoint(P::BackHair);
    stopped(P::BackHair)->setPosition(hairRest - (touchPoint - hairRest) * kBackHairFactor);
    for (P ear : kEars) {
        const eng::Vec2 rest = restPoint(ear);
        stopped(ear)->setPosition(rest - (touchPoint - rest) * kEarFactor);
    }
}

void PatientCharacter::fun_faceRotateInit() {
    if (rules_.stillHandOnTouch) fun_StopHandmovement();
    fun_Character_Animation_Stop();
    // Keeps a new random face from starting during the touch; fun_faceRotateStop schedules the
    // timer again, so the two calls belong in pairs.
    ZorTimer::ZorUnschedule(this, schedule_selector(PatientCharacter::RandomExpression));
    NormalExpression();
    // Comes last because the neutral face starts moves on the back hair and ears, which this call
    // stops and replaces with the follow positions.
    fun_faceRotateStart();
}

void PatientCharacter::fun_faceRotateStop() {
    if (!hasParts()) return;
    patientLayer->stopAllActions();
    patientLayer->runAction(moveTo(2, patientLayerRest));
    stopped(P::BackHair);
    moveFromRest(P::BackHair, 2.5f, {});
    for (P ear : kEars) {
        stopped(ear);
        moveFromRest(ear, 2.5f, {});
    }
    if (rules_.stillHandOnTouch) fun_StopHandmovement();
    ZorTimer::ZorSchedule(this, schedule_selector(PatientCharacter::RandomExpression), rules_.randomPeriod);
    fun_Character_Animation();
}

// False for hosts without the nearFacePair rule. The limits are exclusive and scale with the
// window height: 558 to 894 at 1024, 1116 to 1788 at 2048.
bool PatientCharacter::touchIsNearFace() const {
    // The band's left edge is the left eyeball's rest height, compared with the touch's x.
    return rules_.nearFacePair && touchPoint.x > leftEyeballRest.y && touchPoint.y > kNearFaceBottom * axesY() &&
           touchPoint.y < kNearFaceTop * axesY();
}

void PatientCharacter::followTouchBegan() {
    if (touchIsNearFace())
        fun_eyeRotateInit_right();
    else
        fun_eyeRotateInit();
    fun_faceRotateInit();
}

// The near-face test is repeated on each move, so the eye factor can change in the middle of a
// drag.
void PatientCharacter::followTouchMoved() {
    if (touchIsNearFace())
        fun_eyeRotateStart_right();
    else
        fun_eyeRotateStart();
    fun_faceRotateStart();
}

void PatientCharacter::followTouchEnded() {
    fun_eyeRotateStop();
    fun_faceRotateStop();
}

// ---- The hand --------------------------------------------------------------

// Rotations of the hand are absolute: the engine's RotateTo, not the toolkit's relative one.
void PatientCharacter::fun_HandMovement() {
    if (!handLayer) return;
    handLayer->stopAllActions();
    eng::FiniteTimeAction* tilt = ZorSpawn::applySpawn(eng::RotateTo::create(5, 1), moveTo(5, offsetY(10)), nullptr);
    eng::FiniteTimeAction* back = ZorSpawn::applySpawn(eng::RotateTo::create(5, -1), moveTo(5, {0, 0}), nullptr);
    handLayer->runAction(ZorRepeatForever::applyRepeatForever(
        ZorSequence::applySequence(tilt, ZorDelayTime::applyDelayTime(0.5f), back, nullptr)));
}

void PatientCharacter::fun_StopHandmovement() {
    if (!handLayer) return;
    handLayer->stopAllActions();
    // The press and shake change the layer's scale, and stopping them halfway would leave it
    // slightly shrunk. Scale and position are reset at once; the rotation eases back over 1 s.
    ZorLayer::applyScaleX(handLayer, 1);
    ZorLayer::applyScaleY(handLayer, 1);
    ZorLayer::applyPosition(handLayer, 0, 0);
    handLayer->runAction(eng::RotateTo::create(1, 0));
}

// Two quick presses of 0.2 s each, ending at the normal position and scale. The idle sway is
// cancelled and not restarted here.
void PatientCharacter::fun_HandExpression() {
    if (!handLayer) return;
    handLayer->stopAllActions();
    eng::FiniteTimeAction* press =
        ZorSpawn::applySpawn(moveTo(0.1f, offsetY(-20)), ZorScaleTo::applyScale(0.1f, 0.98f), nullptr);
    eng::FiniteTimeAction* release = ZorSpawn::applySpawn(moveTo(0.1f, {0, 0}), ZorScaleTo::applyScale(0.1f, 1), nullptr);
    handLayer->runAction(ZorRepeat::applyRepeat(ZorSequence::applySequence(press, release, nullptr), 2));
}

void PatientCharacter::fun_HandExpression_Shake() {
    if (!handLayer) return;
    // The move takes 0.05 s but the scaling 0.1 s, and a spawn lasts as long as its longest
    // action. Each swing therefore holds briefly at its end, and the three shakes take 0.6 s in
    // all.
    eng::FiniteTimeAction* out =
        ZorSpawn::applySpawn(moveTo(0.05f, {5 * axesX(), 0}), ZorScaleTo::applyScale(0.1f, 0.995f), nullptr);
    eng::FiniteTimeAction* in = ZorSpawn::applySpawn(moveTo(0.05f, {0, 0}), ZorScaleTo::applyScale(0.1f, 1), nullptr);
    handLayer->runAction(ZorRepeat::applyRepeat(ZorSequence::applySequence(out, in, nullptr), 3));
}
