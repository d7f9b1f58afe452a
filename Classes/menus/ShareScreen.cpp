/*
 * Builds the share screen from two tables, one for the buttons and one for the props, each row
 * giving a start, an end and an anchor in design coordinates. Once the entry is over, a repeating
 * timer wiggles a random button and shakes the prop paired with it. A press runs the same wiggle
 * and then calls the row's hook. The row number ties the parts together: tables, stored pointers
 * and press handlers share it. Leaving claims the navigation, stops timers and the pulse, and pops
 * the scene.
 */
#include "ShareScreen.h"

#include <new>

#include "AppGlobals.h"
#include "BackButtonMotion.h"
#include "ZorActionEffects.h"
#include "ZorActions.h"
#include "ZorButton.h"
#include "ZorButtonImage.h"
#include "ZorDesign.h"
#include "ZorImage.h"
#include "ZorNavigation.h"
#include "ZorShare.h"
#include "ZorSound.h"
#include "ZorTimer.h"
#include "eng/ActionsInterval.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Random.h"

namespace {

// A share button: its menu slides from `from` to `to` after the entry spin;
// the wiggle tilts it to firstTurn, then to secondTurn.
struct ShareButtonRow {
    const char* picture;
    DesignPoint from, to;
    // The corner of the picture that sits at the menu position and about which the button grows
    // and tilts. The rows use four different corners, so the buttons spread outwards from a common
    // middle: {1, 0} places a picture up and to the left.
    DesignPoint anchor;
    float firstTurn, secondTurn;
    void (*hook)();
    eng::SEL_MenuHandler press;
    // Index into props_, which follows the row order of kProps.
    int prop;  // the prop that shakes when this button wiggles at random
};

// clang-format off
const ShareButtonRow kShareButtons[ShareScreen::kShareButtonCount] = {
    {"share_facebook.png", {385, 438}, {326, 481}, {1, 0}, -10, 10, ZorShare::ZorFacebook,
     menu_selector(ShareScreen::fun_FaceBookAction), 3},
    {"share_twitter.png", {358, 427}, {427, 487}, {0, 0}, 10, -10, ZorShare::ZorTwitter,
     menu_selector(ShareScreen::fun_TwitterAction), 2},
    {"share_email.png", {406, 531}, {359, 481}, {1, 1}, -10, 10, ZorShare::ZorEmail,
     menu_selector(ShareScreen::fun_EmailAction), 0},
    {"share_save.png", {346, 529}, {412, 497}, {0, 1}, 10, -10, ZorShare::ZorSaveImageInAlbum,
     menu_selector(ShareScreen::fun_SaveAction), 1},
};
// clang-format on

// A prop slides from `from` to `to` after its delay.
struct PropRow {
    const char* picture;
    DesignPoint from, to;
    DesignPoint anchor;
    float delay;
};

// Start points and anchors work together to keep a prop out of sight at first. The first row has
// its right edge at x = 0, so the whole picture lies left of the screen; the third has its top
// edge at y = 0 and lies below it.
const PropRow kProps[ShareScreen::kPropCount] = {
    {"level_shower1.png", {0, 794}, {193, 924}, {1, 1}, 0},
    {"level_shower2.png", {0, 272}, {80, 460}, {1, 1}, 0.5f},
    {"level_shower3.png", {543, 0}, {544, 177}, {0.5f, 1}, 1.0f},
    {"level_tube.png", {765, 540}, {720, 711}, {0, 1}, 1.5f},
};

constexpr const char* kButtonSound = "Button.m4a";
// Must stay longer than the entry. The last prop waits 1.5 s and slides for 0.5 s, so it rests
// after 2 s; a random effect before that would stop it on its way.
constexpr float kRandomEffectsEvery = 3;

// Two turns while growing to 0.8, then full size.
eng::FiniteTimeAction* shareButtonEntry() {
    const float sx = ZorDesign::scaleX(), sy = ZorDesign::scaleY();
    // Lasts 1 + 0.5 s, the same as the wait and slide of the menu in addShareButtons, so each
    // button reaches full size just as it arrives.
    return ZorSequence::applyWithTwoActions(
        ZorSpawn::applyWithTwoActions(ZorRotateBy::applyRotate(1, 720),
                                      ZorScaleTo::applyScale(1, 0.8f * sx, 0.8f * sy)),
        ZorScaleTo::applyScale(0.5f, sx, sy));
}

}  // namespace

ShareScreen* ShareScreen::create() { return eng::createNode<ShareScreen>(); }

eng::Scene* ShareScreen::scene() { return eng::Scene::createWithLayer<ShareScreen>(); }

bool ShareScreen::init() {
    if (!eng::Layer::init()) return false;
    I5_Height = 0;
    addBackground();
    addBackButton();
    addShareButtons();
    addProps();
    // Started after the buttons and props exist, because the callback uses both pointer arrays
    // without a null check.
    ZorTimer::ZorSchedule(this, schedule_selector(ShareScreen::fun_randomEffects), kRandomEffectsEvery);
    setTouchEnabled(true);
    return true;
}

// ---- Build -----------------------------------------------------------------

void ShareScreen::addBackground() {
    background_ = ZorImage::imageAdd("share_bg.png");
    background_->setPosition(ZorDesign::toPoints({384, 512}));
    ZorDesign::applyAxesScale(background_);
    addChild(background_, 1);
}

void ShareScreen::addBackButton() {
    backItem_ =
        ZorButtonImage::imageAdd("share_back.png", "share_back.png", this, menu_selector(ShareScreen::fun_backAction));
    // At scale 0 the item cannot be seen until the pulse action below changes its scale.
    ZorButtonImage::applyScale(backItem_, 0);
    backItem_->setRotation(-180);
    const eng::Vec2 at = ZorDesign::toPoints({367, 876});
    backMenu_ = ZorButton::btnAdd(backItem_, this, at.x, at.y);
    reorderChild(backMenu_, 2);
    backItem_->runAction(ZorRepeatForever::applyRepeatForever(BackButtonMotion::pulse()));
}

void ShareScreen::addShareButtons() {
    for (int i = 0; i < kShareButtonCount; ++i) {
        const ShareButtonRow& row = kShareButtons[i];
        eng::MenuItemImage* item = ZorButtonImage::imageAdd(row.picture, row.picture, this, row.press);
        ZorButtonImage::applyScale(item, 0);
        ZorButtonImage::applyAnchorPoint(item, row.anchor.x, row.anchor.y);
        const eng::Vec2 from = ZorDesign::toPoints(row.from);
        eng::Menu* menu = ZorButton::btnAdd(item, this, from.x, from.y);
        reorderChild(menu, 2);
        item->runAction(shareButtonEntry());
        const eng::Vec2 to = ZorDesign::toPoints(row.to);
        // The slide runs on the menu while the spin runs on the item. A press during the entry
        // makes wiggle stop the item's actions, but the menu still reaches its place.
        menu->runAction(
            ZorSequence::applyWithTwoActions(ZorDelayTime::applyDelayTime(1), ZorMoveTo::applyMove(0.5f, to.x, to.y)));
        shareItems_[i] = item;
        shareMenus_[i] = menu;
    }
}

void ShareScreen::addProps() {
    for (int i = 0; i < kPropCount; ++i) {
        const PropRow& row = kProps[i];
        eng::Sprite* sprite = ZorImage::imageAdd(row.picture);
        sprite->setPosition(ZorDesign::toPoints(row.from));
        ZorDesign::applyAxesScale(sprite);
        ZorImage::applyAnchorPoint(sprite, row.anchor.x, row.anchor.y);
        addChild(sprite, 2);
        const eng::Vec2 to = ZorDesign::toPoints(row.to);
        sprite->runAction(
            ZorSequence::applyWithTwoActions(ZorDelayTime::applyDelayTime(row.delay),
                                             ZorEaseBackOut::applyAction(ZorMoveTo::applyMove(0.5f, to.x, to.y))));
        props_[i] = sprite;
    }
}

// ---- Effects ---------------------------------------------------------------

// Folds flat while tilting, springs back with three little hops, stands upright.
void ShareScreen::wiggle(int index) {
    const ShareButtonRow& row = kShareButtons[index];
    const float sx = ZorDesign::scaleX(), sy = ZorDesign::scaleY();
    // Turns and scales are absolute targets, so the wiggle ends at full size and upright from
    // whatever state it starts in. Row 0 tilts to -10 in 0.3 s, swings to 10 in 0.2 s, then snaps
    // to 0.
    eng::FiniteTimeAction* fold = ZorSpawn::applyWithTwoActions(eng::RotateTo::create(0.3f, row.firstTurn),
                                                                ZorScaleTo::applyScale(0.3f, sx, 0.05f * sy));
    eng::FiniteTimeAction* spring = ZorSpawn::applySpawn(
        ZorEaseBackOut::applyAction(ZorScaleTo::applyScale(0.2f, sx, sy)), ZorJumpBy::applyJump(0.2f, 0, 0, 10, 3),
        eng::RotateTo::create(0.2f, row.secondTurn), nullptr);
    eng::MenuItemImage* item = shareItems_[index];
    // Ends an entry spin or earlier wiggle first; two running actions would both set scale and
    // rotation in the same frame.
    item->stopAllActions();
    item->runAction(ZorSequence::applySequence(fold, spring, eng::RotateTo::create(0, 0), nullptr));
}

void ShareScreen::fun_randomEffects(float) {
    // The mask keeps the two lowest bits, giving 0 to 3 with equal chance: 6 becomes 2. It fits a
    // table of exactly four buttons and must change if rows are added or removed.
    const int index = int(eng::arc4random() & 3);
    wiggle(index);
    // The pairing comes from the button's row: index 0 wiggles the first button and shakes prop 3,
    // the tube.
    eng::Sprite* sprite = props_[kShareButtons[index].prop];
    sprite->stopAllActions();
    ZorActionEffects::ZorEntryAction(sprite, ActionEffectShake);
}

// ---- Buttons ---------------------------------------------------------------

void ShareScreen::pressShare(int index) {
    ZorSound::playEffect(kButtonSound);
    wiggle(index);
    kShareButtons[index].hook();
}

void ShareScreen::fun_FaceBookAction(eng::Object*) { pressShare(0); }
void ShareScreen::fun_TwitterAction(eng::Object*) { pressShare(1); }
void ShareScreen::fun_EmailAction(eng::Object*) { pressShare(2); }
void ShareScreen::fun_SaveAction(eng::Object*) { pressShare(3); }

void ShareScreen::fun_backAction(eng::Object*) {
    // A refused claim ends here, so a repeated tap does not reach popView a second time.
    if (!ZorNavigation::beginNavigation()) return;
    ZorSound::playEffect(kButtonSound);
    // Keeps fun_randomEffects from starting new wiggles while the screen is on its way out.
    ZorTimer::ZorUnscheduleAllSelectors(this);
    // The pulse repeats forever and would otherwise run beside the leaving motion on the same
    // item.
    backItem_->stopAllActions();
    backItem_->runAction(ZorRepeatForever::applyRepeatForever(BackButtonMotion::leave()));
    // Returns to the scene below, the counterpart of the pushView in SettingButtons::fun_Navigate.
    ZorNavigation::popView();
}

// ---- Touches ---------------------------------------------------------------

void ShareScreen::touchesBegan(const eng::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint_ = touches.front()->getLocation();
    eng::log("%f,%f", touchPoint_.x, touchPoint_.y);
}

void ShareScreen::touchesMoved(const eng::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint_ = touches.front()->getLocation();
    eng::log("%f,%f", touchPoint_.x, touchPoint_.y);
}

// Stores the last point without logging it, unlike the began and moved handlers.
void ShareScreen::touchesEnded(const eng::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint_ = touches.front()->getLocation();
}
