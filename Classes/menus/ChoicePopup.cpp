/*
 * Shows a board of pictures to choose from, driven by a ChoiceBoard table that sets the files,
 * places and behaviour. init builds the background, board, pictures and close button, then lets
 * the pictures grow in. A tap on a picture stores its tag in Bandaid_Color_Tag, and both that tap
 * and the close button lead to fold, whose timer ends in HideLayer. The host learns the result
 * through the shared bandaidSelectionCheck flag, raised at the tap or at the hiding as the table
 * says, and through an optional callback.
 */
#include "ChoicePopup.h"

#include <cstdio>

#include "AppGlobals.h"
#include "HelloWorld.h"
#include "ZorActions.h"
#include "ZorButton.h"
#include "ZorButtonImage.h"
#include "ZorMemoryManagement.h"
#include "ZorNavigation.h"
#include "ZorSound.h"
#include "ZorTimer.h"
#include "eng/Director.h"
#include "eng/Log.h"

namespace {

constexpr int kCloseX = 693, kCloseY = 833;
const eng::Vec2 kParking(10000, 10000);

void playClick() { ZorSound::playEffect("Button.m4a"); }

}  // namespace

bool ChoicePopup::init() {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    if (board.backKeyLeadsToTitle) setKeypadEnabled(true);
    I5_Height = 0;
    // An answer left by a pop-up closed within its fold must not reach this host.
    bandaidSelectionCheck = 0;
    // Serves as a counter while the pictures are built: addPicture gives each one the current
    // value and adds one. Ten pictures starting at 1001 get 1001 to 1010 and leave the counter at
    // 1011.
    Bandaid_Color_Tag = kFirstTag;

    winSize = eng::Director::getInstance()->getWinSize();
    // Positions are given for a 768 x 1024 design and stretched separately per axis; these factors
    // must be set before the add functions below use them.
    sx = winSize.width / 768;
    sy = winSize.height / 1024;

    addBackground();
    addBoard();
    bandAidCreate();
    growPicturesIn();
    // Undoes the counting, so that closing without a choice reports kFirstTag, which is also the
    // tag of the first picture.
    Bandaid_Color_Tag = kFirstTag;
    return true;
}

void ChoicePopup::setHostCallback(eng::Node* host, eng::SEL_SCHEDULE onHidden) {
    hostTarget = host;
    hostCallback = onHidden;
}

void ChoicePopup::addBackground() {
    backgroundBtn = ZorButtonImage::imageAdd("bandage_bg.png", "bandage_bg.png", this,
                                             menu_selector(ChoicePopup::mainbgAction));
    ZorButtonImage::applyScaleX(backgroundBtn, sx);
    ZorButtonImage::applyScaleY(backgroundBtn, sy);
    backgroundMenu = ZorButton::btnAdd(backgroundBtn, this, winSize.width / 2, winSize.height / 2);
}

void ChoicePopup::addBoard() {
    boardBtn = ZorButtonImage::imageAdd("bandage_Bord.png", "bandage_Bord.png", this,
                                        menu_selector(ChoicePopup::bandaidPlateAction));
    ZorButtonImage::applyScale(boardBtn, (sx + sy) / 2);
    boardMenu = ZorButton::btnAdd(boardBtn, this, winSize.width / 2, winSize.height / 2);
}

void ChoicePopup::bandAidCreate() {
    // Numbers start at 1 and match the file names, while positions are indexed from 0. Picture 8
    // of the bandages therefore sits at positions[7], (250, 300), and the order of that list
    // decides which picture goes where.
    for (int number = 1; number <= int(board.positions.size()); ++number) addPicture(number);
    addCloseButton();
}

void ChoicePopup::addPicture(int number) {
    char file[128];
    // The format must take exactly one int. A name longer than 127 characters would be cut off.
    std::snprintf(file, sizeof file, board.pictureFormat, number);
    eng::MenuItemImage* item =
        ZorButtonImage::imageAdd(file, file, this, menu_selector(ChoicePopup::bandAidColorAction));
    // Pictures start at scale zero and far off the screen; growPicturesIn brings them to their
    // places and sizes.
    ZorButtonImage::applyScaleX(item, 0);
    ZorButtonImage::applyScaleY(item, 0);
    item->setRotation(board.pictureRotation);
    if (board.logsEachPicture) eng::log("%d", Bandaid_Color_Tag);
    ZorButtonImage::applyTag(item, Bandaid_Color_Tag);
    ++Bandaid_Color_Tag;
    eng::Menu* menu = ZorButton::btnAdd(item, this);
    ZorButton::applyPosition(menu, kParking.x, kParking.y);
    // Both lists grow together, so index i means the same picture in each; growPicturesIn needs
    // this to match menus with positions.
    pictures.push_back(item);
    pictureMenus.push_back(menu);
}

void ChoicePopup::addCloseButton() {
    closeBtn = ZorButtonImage::imageAdd("Bandage_Close_Btn.png", "Bandage_Close_Btn.png", this,
                                        menu_selector(ChoicePopup::bandAidCloseAction));
    ZorButtonImage::applyScale(closeBtn, (sx + sy) / 2);
    closeMenu = ZorButton::btnAdd(closeBtn, this, kCloseX * sx, (kCloseY + I5_Height) * sy);
    // A single wiggle to absolute angles once the board is up.
    ZorButtonImage::applyAction(closeBtn, ZorSequence::applySequence(
                                              ZorDelayTime::applyDelayTime(0.5f), eng::RotateTo::create(0.2f, 10),
                                              eng::RotateTo::create(0.2f, -10), eng::RotateTo::create(0.2f, 0),
                                              nullptr));
}

void ChoicePopup::growPicturesIn() {
    for (eng::MenuItemImage* item : pictures) {
        item->stopAllActions();
        ZorButtonImage::applyAction(item, ZorScaleTo::applyScale(0.2f, sx, sy));
    }
    for (size_t i = 0; i < pictureMenus.size(); ++i) {
        const eng::Vec2 at = board.positions[i];
        ZorButton::applyPosition(pictureMenus[i], at.x * sx, (at.y + I5_Height) * sy);
    }
}

void ChoicePopup::bandAidColorAction(eng::Object* item) {
    playClick();
    const int tag = static_cast<eng::Node*>(item)->getTag();
    eng::log("Test --> %d", tag);
    Bandaid_Color_Tag = tag;
    // With answersAtTap the host can react while the board is still folding; otherwise HideLayer
    // raises the flag once the layer is about to vanish. The tag is already stored in both cases.
    if (board.answersAtTap) bandaidSelectionCheck = 1;
    fold();
}

void ChoicePopup::bandAidCloseAction(eng::Object*) {
    playClick();
    fold();
}

// The pictures are gone after 0.8 s (four steps of 0.2 s) and the close button after 0.5 s. The
// board waits 1 s so that it doesn't shrink away beneath them.
void ChoicePopup::fold() {
    for (eng::MenuItemImage* item : pictures) foldPicture(item);
    ZorButtonImage::applyAction(closeBtn, ZorScaleTo::applyScale(0.5f, 0));
    ZorButtonImage::applyAction(boardBtn, ZorSequence::applyWithTwoActions(ZorDelayTime::applyDelayTime(1.0f),
                                                                          ZorScaleTo::applyScale(0.4f, 0)));
    // A second fold keeps the first timer: the layer hides 1.3 s after the first.
    ZorTimer::ZorScheduleOnce(this, schedule_selector(ChoicePopup::HideLayer), kHideDelay);
}

void ChoicePopup::foldPicture(eng::MenuItemImage* item) {
    // Stops a growth that may still be running, which would work against the shrinking. The turns
    // of 25, -50 and 25 cancel out, so the picture wiggles and ends at its starting angle.
    item->stopAllActions();
    ZorButtonImage::applyAction(
        item, ZorSequence::applySequence(ZorRotateBy::applyRotate(0.2f, 25), ZorRotateBy::applyRotate(0.2f, -50),
                                         ZorRotateBy::applyRotate(0.2f, 25), ZorScaleTo::applyScale(0.2f, 0),
                                         nullptr));
}

void ChoicePopup::HideLayer(float) {
    if (!board.answersAtTap) bandaidSelectionCheck = 1;
    setVisible(false);
    // The callback needs both a target and a selector and is optional. It is scheduled on the
    // host, not called from here, and it comes in both answer modes. The layer itself is hidden,
    // not removed.
    if (hostTarget && hostCallback) ZorTimer::ZorScheduleOnce(hostTarget, hostCallback, 0);
}

// Background and board are buttons with empty handlers, so a tap on them neither chooses a picture
// nor closes the pop-up.
void ChoicePopup::mainbgAction(eng::Object*) {}

void ChoicePopup::bandaidPlateAction(eng::Object*) {}

void ChoicePopup::keyBackClicked() {
    if (board.backKeyLeadsToTitle) ZorNavigation::presentView(HelloWorld::scene());
}

void ChoicePopup::storeTouch(const eng::TouchSet& touches) {
    // Follows the first touch alone; an empty set leaves the last known point in place.
    if (!touches.empty()) touchPoint = touches.front()->getLocation();
}

void ChoicePopup::touchesBegan(const eng::TouchSet& touches) {
    storeTouch(touches);
    ZorMemoryManagement::releaseUnusedImageCatch();
    if (board.logsTouches) eng::log("%f,%f", touchPoint.x, touchPoint.y);
}

void ChoicePopup::touchesMoved(const eng::TouchSet& touches) {
    storeTouch(touches);
    if (board.logsTouches) eng::log("%f,%f", touchPoint.x, touchPoint.y);
}

void ChoicePopup::touchesEnded(const eng::TouchSet& touches) {
    storeTouch(touches);
    eng::log("--->  X : %3.0f  Y : %3.0f", touchPoint.x, touchPoint.y);
}
