// The nail decoration: touches, the pop-up answers and the painting.
#include <string>

#include "AppGlobals.h"
#include "NailPolish.h"
#include "NailPolishSelection.h"
#include "NailTatooSelection.h"
#include "ZorActions.h"
#include "ZorDesign.h"
#include "ZorImage.h"
#include "ZorSound.h"
#include "ZorTimer.h"
#include "eng/ActionsInstant.h"
#include "eng/Log.h"

namespace {

struct PolishColour {
    int tag;
    eng::Color3B colour;
};

// The tags are 1000 plus the number of the polish. The same number picks the brush picture in
// applyPolish, so a new row also needs a picture and a higher kPolishCount.
const PolishColour kPolishColours[] = {
    {1001, {192, 117, 51}}, {1002, {193, 62, 39}},  {1003, {201, 44, 97}},  {1004, {42, 42, 198}},
    {1005, {39, 118, 193}}, {1006, {79, 192, 51}},  {1007, {197, 200, 39}}, {1008, {200, 39, 57}},
    {1009, {117, 39, 193}}, {1010, {198, 75, 224}},
};

constexpr int kPopupZ = 700;
constexpr int kTattooCount = 12;
constexpr int kPolishCount = 10;
// Subtracted from the brush position, so the tip lies to the left of it and below.
const eng::Vec2 kTipOffset(38, 50);  // design units from the brush to the tip
// Far enough out that a parked sprite's box meets no nail and no touch.
const float kParked = -1000000;
const DesignPoint kDeleteIconShown = {83, 219};
const DesignPoint kTattooPlace = {384, 512};

void playEffect(const char* file) { ZorSound::playEffect(file); }

// Stops the previous line of a kind and plays the next one in its place.
void replaceVoice(unsigned& id, const char* file) {
    ZorSound::stopEffect(id);
    id = ZorSound::playEffect(file);
}

}  // namespace

// ---- Touch began ----------------------------------------------------------

void NailPolish::touchesBegan(const eng::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = touches.front()->getLocation();
    fun_eyeRotateInit();
    fun_faceRotateInit();
    // The touch that closes the photo is used up by it: it presses no button and selects no
    // tattoo.
    if (!photoPutAway()) pressFirstHit();
    // Comes last so that two fingers landing together put the stickers in pinch mode before the
    // first move arrives.
    tattoos.noteTouchCount(touches);
    eng::log("%f,%f", touchPoint.x, touchPoint.y);
}

// The buttons, the brush and the delete icon in this order; else a tattoo.
void NailPolish::pressFirstHit() {
    if (pressPolishButton() || pressTattooButton() || takeBrush() || pressDeleteIcon()) return;
    if (tattoos.count() > 0) tattoos.select(touchPoint);
}

bool NailPolish::photoPutAway() {
    if (photoShown == 0) return false;
    dismissPhoto();
    return true;
}

bool NailPolish::pressPolishButton() {
    if (!polishButton->boundingBox().containsPoint(touchPoint)) return false;
    playEffect("NAilPolish_Selecting any tool.m4a");
    playEffect("NAilPolish_nail polish pop up menu.m4a");
    replaceVoice(polishVoiceId, "NAilPolish_choose ur nail paint.m4a");
    addChild(NailPolishSelection::create(this, schedule_selector(NailPolish::fun_SelectedNailPolish)), kPopupZ);
    // Touches stay off while the pop-up is open, so no second one can be opened over it; the
    // answer function turns them on again.
    setTouchEnabled(false);
    // Runs the answer function repeatedly. It watches bandaidSelectionCheck and unschedules itself
    // once it has seen 0 or 1.
    ZorTimer::ZorSchedule(this, schedule_selector(NailPolish::fun_SelectedNailPolish));
    return true;
}

bool NailPolish::pressTattooButton() {
    if (!tattooButton->boundingBox().containsPoint(touchPoint)) return false;
    playEffect("NAilPolish_Selecting any tool.m4a");
    playEffect("NAilPolish_tattoo pop up menu.m4a");
    replaceVoice(tattooVoiceId, "NAilPolish_tattoo time.m4a");
    // Both lines share tattooVoiceId, so after one second the second line cuts off whatever is
    // left of the first.
    ZorTimer::ZorScheduleOnce(this, schedule_selector(NailPolish::fun_Sound_ChooseTatoo), 1.0f);
    addChild(NailTatooSelection::create(this, schedule_selector(NailPolish::fun_SelectednailTatoo)), kPopupZ);
    setTouchEnabled(false);
    return true;
}

// Only a brush on show can be taken: a put-away brush, even on its way back,
// needs a new polish.
bool NailPolish::takeBrush() {
    if (!brushReady || !brush->boundingBox().containsPoint(touchPoint)) return false;
    // Hides the settings for as long as the brush is held; putBrushAway shows them again.
    brushInHand = 1;
    fun_Hide_Settings();
    return true;
}

void NailPolish::fun_Sound_ChooseTatoo(float) { replaceVoice(tattooVoiceId, "NAilPolish_choose ur tattoo.m4a"); }

// ---- Pop-up answers -------------------------------------------------------

void NailPolish::praise() {
    // Drops the return to the normal face still pending from an earlier praise. With two praises
    // 0.6 s apart, the old timer would otherwise end the second smile after 0.4 s.
    ZorTimer::ZorUnschedule(this, schedule_selector(PatientCharacter::NormalExpression));
    HappyExpression();
    ZorTimer::ZorScheduleOnce(this, schedule_selector(PatientCharacter::NormalExpression), 1);
}

// A check of 0 means there is no choice to apply: touches come back and the polling ends. A 1
// means Bandaid_Color_Tag holds the chosen polish. With any other value the function returns and
// looks again at its next call.
void NailPolish::fun_SelectedNailPolish(float) {
    if (bandaidSelectionCheck == 0) {
        setTouchEnabled(true);
        ZorTimer::ZorUnschedule(this, schedule_selector(NailPolish::fun_SelectedNailPolish));
        return;
    }
    if (bandaidSelectionCheck != 1) return;
    praise();
    replaceVoice(polishVoiceId, "NAilPolish_wow time for nail paint.m4a");
    setTouchEnabled(true);
    bandaidSelectionCheck = 0;
    ZorTimer::ZorUnschedule(this, schedule_selector(NailPolish::fun_SelectedNailPolish));
    eng::log("%d", Bandaid_Color_Tag);
    applyPolish(Bandaid_Color_Tag);
}

// Tag 1003, for example, gives number 3: the brush takes picture 3 and the tip the colour 201, 44,
// 97. A tag outside 1001 to 1010 leaves the brush picture and the polish colour as they were.
void NailPolish::applyPolish(int tag) {
    const int number = tag - 1000;
    if (number >= 1 && number <= kPolishCount)
        ZorImage::imageChange(brush, "NailPolish_polishBrush" + std::to_string(number) + ".png");
    // The brush may still be flying home from the last use. Left running, that sequence would hide
    // and park it right after it is shown here.
    brush->stopAllActions();
    ZorImage::applyHidden(brush, false);
    brushReady = true;
    ZorImage::applyPosition(brush, 384 * sx, 512 * sy);
    const eng::Vec2 at = brush->getPosition();
    ZorImage::applyPosition(tip, at.x - kTipOffset.x * sx, at.y - kTipOffset.y * sy);
    for (const PolishColour& row : kPolishColours)
        if (row.tag == tag) polishColor = row.colour;
    ZorImage::applyColor(tip, polishColor.r, polishColor.g, polishColor.b);
    // This is the blend for colours already multiplied by their alpha: the tip's colour is added
    // in full and what lies below shows through by the remaining alpha.
    tip->setBlendFunc({eng::BlendFactor::One, eng::BlendFactor::OneMinusSrcAlpha});
}

void NailPolish::fun_SelectednailTatoo(float) {
    if (bandaidSelectionCheck == 0) {
        setTouchEnabled(true);
        return;
    }
    if (bandaidSelectionCheck != 1) return;
    ZorImage::applyPosition(deleteIcon, kDeleteIconShown.x * sx, kDeleteIconShown.y * sy);
    ZorImage::applyHidden(deleteIcon, false);
    praise();
    replaceVoice(tattooVoiceId, "NAilPolish_wow what beautiful tattoo.m4a");
    setTouchEnabled(true);
    bandaidSelectionCheck = 0;
    ZorTimer::ZorUnschedule(this, schedule_selector(NailPolish::fun_SelectednailTatoo));
    eng::log("%d", Bandaid_Color_Tag);
    const int number = Bandaid_Color_Tag - 1000;
    // Only tags 1001 to 1012 add a sticker; 1013 would get the praise and the delete icon but no
    // tattoo.
    if (number >= 1 && number <= kTattooCount)
        tattoos.add("NailTatoo_Big" + std::to_string(number) + ".png", pt(kTattooPlace.x, kTattooPlace.y));
}

// ---- Touch moved ----------------------------------------------------------

void NailPolish::touchesMoved(const eng::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = touches.front()->getLocation();
    fun_eyeRotateStart();
    fun_faceRotateStart();
    // The brush goes before a tattoo. One touch cannot start both, since pressFirstHit stops at
    // takeBrush before it looks for a sticker.
    if (brushInHand == 1) {
        moveBrushTo(touchPoint);
        paintNails();
    } else if (tattoos.selected() != 0) {
        tattoos.moveSelected(touches, touchPoint);
    }
    eng::log("%f,%f", touchPoint.x, touchPoint.y);
}

// The brush sits at the finger and the tip keeps its offset. With sx and sy at 1, a finger at
// (400, 500) puts the tip at (362, 450).
void NailPolish::moveBrushTo(eng::Vec2 point) {
    ZorImage::applyPosition(brush, point.x, point.y);
    ZorImage::applyPosition(tip, point.x - kTipOffset.x * sx, point.y - kTipOffset.y * sy);
}

// Overlapping nails can take two stamps in one move, each on its own nail; the
// sound runs while the tip stays over the nail where it started.
void NailPolish::paintNails() {
    const eng::Rect tipBox = tip->boundingBox();
    for (int i = 0; i < kNailCount; ++i) {
        // Two boxes per nail are in use: the hit area decides whether a stamp is made, the base
        // decides whether the sound plays.
        if (tipBox.intersectsRect(nailHitAreas[i]->boundingBox())) drawTexture(i);
        if (tipBox.intersectsRect(nailBases[i]->boundingBox())) {
            if (!paintingSound) {
                paintingSound = true;
                paintingSoundNail = i;
                paintingSoundId = ZorSound::playEffect("NAilPolish_nail colouring.m4a", true);
            }
        } else if (paintingSound && !tipBox.intersectsRect(nailBases[paintingSoundNail]->boundingBox())) {
            // The start nail is checked because the loop also passes nails the tip is not on. A
            // jump from nail 0 to nail 3 stops the sound at i = 0 and starts it anew at i = 3,
            // within one pass.
            stopPaintingSound();
        }
    }
}

// The tip is drawn alone, multiplied by the nail picture's alpha, and only
// what is left goes into the paint layer: no polish lands beside the nail.
void NailPolish::drawTexture(int nail) {
    if (!paint || !stampCut || nail < 0 || nail >= kNailCount) return;
    // Cleared for each stamp, or the last nail's cut would be carried into this one.
    stampCut->beginWithClear(0, 0, 0, 0);
    stampCut->drawNode(tip);
    stampCut->drawNode(nailMasks[nail].get());
    stampCut->end();
    // Begun without clearing, so that earlier strokes stay and the polish builds up.
    paint->begin();
    paint->drawNode(stampCut.get());
    paint->end();
}

void NailPolish::stopPaintingSound() {
    // Both paintNails and putBrushAway call this; the flag keeps an old sound id from being
    // stopped twice.
    if (!paintingSound) return;
    paintingSound = false;
    ZorSound::stopEffect(paintingSoundId);
}

// ---- Touch ended ----------------------------------------------------------

void NailPolish::touchesEnded(const eng::TouchSet& touches) {
    if (!touches.empty()) touchPoint = touches.front()->getLocation();
    fun_eyeRotateStop();
    fun_faceRotateStop();
    if (brushInHand == 1) putBrushAway();
    tattoos.release();
}

// The brush flies back to the polish button, then hides and is parked; the
// tip stops painting at once.
void NailPolish::putBrushAway() {
    stopPaintingSound();
    brushReady = false;
    brush->stopAllActions();
    const eng::Vec2 home = pt(kPolishButtonRest.x, kPolishButtonRest.y - I5_Height);
    // The order counts: the brush is hidden before it jumps to the parking place, and it parks
    // only after the flight, so the way back stays visible.
    ZorImage::applyAction(brush, ZorSequence::applySequence(ZorMoveTo::applyMove(kBrushFlightTime, home.x, home.y),
                                                            ZorHide::create(),
                                                            eng::Place::create(eng::Vec2(kParked, kParked)), nullptr));
    ZorImage::applyPosition(tip, kParked, kParked);
    fun_Show_Settings();
    brushInHand = 0;
}
