/*
 * Builds a row of menu buttons from one table and runs the folding, sound, navigation and share
 * behaviour behind them. settingOpen decides whether a press on the settings button unfolds or
 * folds, and timers switch the touch state of the other menus to match. Home, menu and share
 * presses first claim the navigation, then store a target that fun_Navigate reads half a second
 * later. The sound state lives outside the layer in status_sound, so the sound picture is brought
 * in line with it once after building and again at each switch.
 */
#include "SettingButtons.h"

#include <iterator>
#include <new>
#include <vector>

#include "AppGlobals.h"
#include "ChooseCharacterScreen.h"
#include "HelloWorld.h"
#include "PressSpin.h"
#include "ShareScreen.h"
#include "ZorActions.h"
#include "ZorButton.h"
#include "ZorButtonImage.h"
#include "ZorNavigation.h"
#include "ZorSound.h"
#include "ZorTimer.h"
#include "eng/Director.h"
#include "eng/Platform.h"
#include "eng/RenderTexture.h"
#include "eng/TextureCache.h"

namespace {

const char* const kSoundOnImage = "setting_SOUJND ON.png";
const char* const kSoundOffImage = "setting_SOUND OFF.png";

struct ItemLayout {
    const char* file;
    float x, y;
    int z;
    bool shownWhenBuilt;  // scale s and touch on; the others start at 0 and off
    eng::SEL_MenuHandler press;
};

// Rows keep the order of the Item enum, because fun_setSettings uses the row number as the index
// into itemImages and itemMenus. The falling z values put the settings button above the items that
// unfold from under it.
const ItemLayout kLayout[SettingButtons::ItemCount] = {
    {"setting_SETTING.png", 100, 868, 50, true, menu_selector(SettingButtons::fun_SettingAction)},
    {"setting_HOME.png", 100, 738, 49, false, menu_selector(SettingButtons::fun_HomeAction)},
    {kSoundOnImage, 100, 618, 48, false, menu_selector(SettingButtons::fun_SoundAction)},
    {"setting_MENU.png", 100, 498, 47, false, menu_selector(SettingButtons::fun_MenuAction)},
    {"setting_SHARE.png", 100, 378000, 46, false, menu_selector(SettingButtons::fun_ShareAction)},
};

// The items under the settings button, in the order they unfold.
const SettingButtons::Item kFoldingItems[] = {SettingButtons::HomeBtn, SettingButtons::SoundBtn,
                                              SettingButtons::MenuBtn};
// Seconds before each spin starts, matched by position with kFoldingItems. The loops take their
// length from kFoldingItems alone, so both arrays must grow together.
const float kFoldingDelays[] = {0.1f, 0.2f, 0.3f};

// Children of the host that stay out of the shared picture.
const int kHiddenInPicture[] = {8888, 7777, 77775, 77776, 75757, 57575};

// The last folding item waits 0.3 s and spins for 0.5 s, so it is at rest after 0.8 s, before
// touches come on at 1 s.
constexpr float kTouchOnDelay = 1.0f;
// Equals the 0.3 s and 0.2 s phases of an undelayed PressSpin, so the pressed button finishes its
// spin before the scene changes.
constexpr float kNavigateDelay = 0.5f;
constexpr float kPressTurn = -180;

void playClick() { ZorSound::playEffect("Button.m4a"); }

}  // namespace

SettingButtons* SettingButtons::create() { return eng::createNode<SettingButtons>(); }

eng::Scene* SettingButtons::scene() { return eng::Scene::createWithLayer<SettingButtons>(); }

bool SettingButtons::init() {
    if (!eng::Layer::init()) return false;
    // Must be set before fun_setSettings, which adds it to the y of each row.
    I5_Height = 0;
    navigationTarget = NoTarget;
    settingOpen = 0;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // One uniform scale from the mean of both axis ratios: a 1536 by 1536 window gives (2 + 1.5) /
    // 2 = 1.75.
    meanScale = (win.width / 768 + win.height / 1024) / 2;
    fun_setSettings();
    // The table builds the sound button with its "on" picture; this check swaps it when
    // status_sound is 0. It needs itemImages filled, so it is scheduled after the build.
    ZorTimer::ZorScheduleOnce(this, schedule_selector(SettingButtons::fun_SoundCheck), 0);
    return true;
}

void SettingButtons::fun_setSettings() {
    for (int i = 0; i < ItemCount; ++i) {
        const ItemLayout& row = kLayout[i];
        eng::MenuItemImage* image = ZorButtonImage::imageAdd(row.file, row.file, this, row.press);
        ZorButtonImage::applyScale(image, row.shownWhenBuilt ? meanScale : 0);
        eng::Menu* menu = ZorButton::btnAdd(image, this, row.x, row.y + I5_Height);
        reorderChild(menu, row.z);
        // An item at scale 0 is invisible but its menu still exists, so touch is switched off
        // separately until unfold has run.
        if (!row.shownWhenBuilt) ZorButton::applyTouchEnabled(menu, false);
        itemImages[i] = image;
        itemMenus[i] = menu;
    }
}

// targetScale is the size the item keeps afterwards: meanScale leaves it shown, 0 leaves it folded
// away.
void SettingButtons::runPressSpin(Item item, float turn, float targetScale, float delay) {
    // A press during a spin runs beside it: the hops add up and each returns to rest.
    ZorButtonImage::applyAction(itemImages[item], PressSpin::create(turn, targetScale, delay));
}

void SettingButtons::fun_SettingAction(eng::Object*) {
    playClick();
    if (settingOpen == 0)
        unfold();
    else if (settingOpen == 1)
        fold();
}

// The state changes at once while the animation and the touch switch lag behind, so a second press
// during the unfolding already counts as a fold.
void SettingButtons::unfold() {
    settingOpen = 1;
    NailView_SettingOn = 1;
    runPressSpin(SettingsBtn, 180, meanScale, 0);
    for (size_t i = 0; i < std::size(kFoldingItems); ++i)
        runPressSpin(kFoldingItems[i], 180, meanScale, kFoldingDelays[i]);
    // Dropping a touch-on still waiting from an earlier unfold makes the full second count from
    // this press.
    ZorTimer::ZorUnschedule(this, schedule_selector(SettingButtons::fun_settingTouchOn));
    ZorTimer::ZorScheduleOnce(this, schedule_selector(SettingButtons::fun_settingTouchOn), kTouchOnDelay);
}

void SettingButtons::fold() {
    settingOpen = 0;
    NailView_SettingOn = 0;
    runPressSpin(SettingsBtn, -180, meanScale, 0);
    for (size_t i = 0; i < std::size(kFoldingItems); ++i) runPressSpin(kFoldingItems[i], -180, 0, kFoldingDelays[i]);
    // Folding within a second of unfolding leaves a touch-on pending. Without this cancel it would
    // fire later and enable menus whose items have shrunk to nothing.
    ZorTimer::ZorUnschedule(this, schedule_selector(SettingButtons::fun_settingTouchOn));
    ZorTimer::ZorUnschedule(this, schedule_selector(SettingButtons::fun_settingTouchOff));
    // Zero delay, unlike the touch-on: the items should stop reacting while they shrink, not
    // after.
    ZorTimer::ZorScheduleOnce(this, schedule_selector(SettingButtons::fun_settingTouchOff), 0);
}

void SettingButtons::setFoldingMenusTouch(bool enabled) {
    for (Item item : {HomeBtn, SoundBtn, ShareBtn, MenuBtn}) ZorButton::applyTouchEnabled(itemMenus[item], enabled);
}

void SettingButtons::fun_settingTouchOn(float) { setFoldingMenusTouch(true); }

void SettingButtons::fun_settingTouchOff(float) { setFoldingMenusTouch(false); }

// Callers have already claimed the navigation, so the stored target is not replaced by another
// button's press before the timer reads it.
void SettingButtons::navigateAfterPress(Target target) {
    navigationTarget = target;
    ZorTimer::ZorScheduleOnce(this, schedule_selector(SettingButtons::fun_Navigate), kNavigateDelay);
}

void SettingButtons::fun_HomeAction(eng::Object*) {
    // A refused claim drops the whole press, with no click, spin or change of target.
    if (!ZorNavigation::beginNavigation()) return;
    playClick();
    runPressSpin(HomeBtn, kPressTurn, meanScale, 0);
    navigateAfterPress(TitleTarget);
}

void SettingButtons::fun_MenuAction(eng::Object*) {
    if (!ZorNavigation::beginNavigation()) return;
    playClick();
    runPressSpin(MenuBtn, kPressTurn, meanScale, 0);
    navigateAfterPress(ChoiceTarget);
}

// The next scene is built only when the timer fires, not at the press. Sharing pushes its scene
// because ShareScreen leaves with popView and so needs this one underneath; the other targets are
// presented with a page turn.
void SettingButtons::fun_Navigate(float) {
    switch (navigationTarget) {
        case TitleTarget:
            ZorNavigation::presentView(HelloWorld::scene(), ZorTransitionPageTurnForwards, 0.2f);
            break;
        case ChoiceTarget:
            ZorNavigation::presentView(ChooseCharacterScreen::scene(), ZorTransitionPageTurnForwards, 0.2f);
            break;
        case ShareTarget:
            ZorNavigation::pushView(ShareScreen::scene());
            break;
        default:
            break;
    }
}

// Both states get the same picture, otherwise holding the button down would show the previous
// sound state.
void SettingButtons::showSoundImage(const char* file) {
    ZorButtonImage::changeNormalImage(itemImages[SoundBtn], file);
    ZorButtonImage::changeSelectedImage(itemImages[SoundBtn], file);
}

void SettingButtons::fun_SoundCheck(float) {
    if (status_sound == 1)
        showSoundImage(kSoundOnImage);
    else if (status_sound == 0)
        showSoundImage(kSoundOffImage);
}

void SettingButtons::fun_SoundAction(eng::Object*) {
    runPressSpin(SoundBtn, kPressTurn, meanScale, 0);
    ZorSound::playEffect("button.m4a");
    if (status_sound == 1) {
        showSoundImage(kSoundOffImage);
        ZorSound::pauseMusic();
        ZorSound::applyEffectsVolume(0);
        status_sound = 0;
    } else if (status_sound == 0) {
        showSoundImage(kSoundOnImage);
        ZorSound::resumeMusic();
        ZorSound::applyEffectsVolume(1);
        // The music may have been silenced by a trip to the background.
        ZorSound::applyMusicVolume(1);
        // Played after the effects volume is back at 1; a click started while it was 0 could not
        // confirm that sound is on.
        playClick();
        status_sound = 1;
    }
}

void SettingButtons::fun_ShareAction(eng::Object*) {
    if (!ZorNavigation::beginNavigation()) return;
    playClick();
    runPressSpin(ShareBtn, kPressTurn, meanScale, 0);
    // Rendered during the press, before the half-second timer starts, so the file has been written
    // by the time the share screen is built.
    saveHostPicture();
    navigateAfterPress(ShareTarget);
}

// Hides the panel and the tagged children, draws the host into a texture, writes it to disk and
// then restores everything. The panel is itself a child of the host, so without the hiding its
// buttons would appear in the picture.
void SettingButtons::saveHostPicture() {
    eng::Node* host = getParent();
    for (eng::Menu* menu : itemMenus) ZorButton::applyHidden(menu, true);
    // Each child hidden for the picture gets back the visibility it had.
    struct Hidden {
        eng::Node* node;
        bool wasVisible;
    };
    std::vector<Hidden> hidden;
    for (int tag : kHiddenInPicture) {
        // Without a parent there is no host: nothing is collected here and nothing is drawn below.
        eng::Node* child = host ? host->getChildByTag(tag) : nullptr;
        if (!child) continue;
        hidden.push_back({child, child->isVisible()});
        child->setVisible(false);
    }

    eng::TextureCache::instance().removeAllTextures();
    eng::TextureCache::purge();

    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const eng::Size pixels = eng::Director::getInstance()->getWinSizeInPixels();
    // A failed creation skips only the drawing and saving; the restoring after this block still
    // runs, so the screen does not stay stripped.
    if (eng::RenderTexture* picture = eng::RenderTexture::create(int(pixels.width), int(pixels.height))) {
        picture->setPosition(win.width / 2, win.height / 2);
        picture->begin();
        // Drawing lands in the texture only between begin and end, and saving has to follow end.
        if (host) picture->drawNode(host);
        picture->end();
        picture->saveToFile(eng::writableFolder() + "Image_Save.png");
    }

    for (eng::Menu* menu : itemMenus) ZorButton::applyHidden(menu, false);
    for (const Hidden& h : hidden) h.node->setVisible(h.wasVisible);
}

void SettingButtons::storeTouch(const eng::TouchSet& touches) {
    // An empty set keeps the last point, as front() on an empty container is undefined.
    if (!touches.empty()) touchPoint = touches.front()->getLocation();
}

void SettingButtons::touchesBegan(const eng::TouchSet& touches) { storeTouch(touches); }

void SettingButtons::touchesMoved(const eng::TouchSet& touches) { storeTouch(touches); }

void SettingButtons::touchesEnded(const eng::TouchSet& touches) { storeTouch(touches); }
