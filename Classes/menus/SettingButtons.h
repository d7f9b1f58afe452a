// The settings panel in the top-left corner of every level and of the nail
// decoration. Closed it shows one settings button; a press unfolds home, sound
// and menu under it and the next press folds them away. Home leads to the
// title, menu to the patient choice, sound switches music and effects for the
// whole run. Share renders the host into "Image_Save.png" and pushes the share
// screen; it stands far above the screen at scale 0, out of a player's reach.
//
// Hosts add it with tag 9999 and hide the whole layer while a tool is in hand.
#pragma once

#include "eng/Layer.h"
#include "eng/Menu.h"
#include "eng/MenuItemImage.h"
#include "eng/Scene.h"

class SettingButtons : public eng::Layer {
public:
    static constexpr int kTag = 9999;

    enum Item { SettingsBtn, HomeBtn, SoundBtn, MenuBtn, ShareBtn, ItemCount };
    enum Target { NoTarget = 0, TitleTarget = 1, ChoiceTarget = 2, ShareTarget = 3 };

    static SettingButtons* create();
    static eng::Scene* scene();

    // Item presses.
    void fun_SettingAction(eng::Object* sender = nullptr);
    void fun_HomeAction(eng::Object* sender = nullptr);
    void fun_MenuAction(eng::Object* sender = nullptr);
    void fun_SoundAction(eng::Object* sender = nullptr);
    void fun_ShareAction(eng::Object* sender = nullptr);

    // Timers; the elapsed time is not used.
    void fun_SoundCheck(float dt);
    void fun_settingTouchOn(float dt);
    void fun_settingTouchOff(float dt);
    void fun_Navigate(float dt);

    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;

    int fetchOpen() const { return settingOpen; }
    int fetchNavigationTarget() const { return navigationTarget; }
    eng::MenuItemImage* itemImage(Item item) const { return itemImages[item]; }
    eng::Menu* itemMenu(Item item) const { return itemMenus[item]; }

    SettingButtons() = default;
    bool init() override;

private:
    void fun_setSettings();
    // The turn-and-flatten spin every item press shows, after delay seconds.
    void runPressSpin(Item item, float turn, float targetScale, float delay);
    void unfold();
    void fold();
    void setFoldingMenusTouch(bool enabled);
    void showSoundImage(const char* file);
    void saveHostPicture();
    void navigateAfterPress(Target target);
    void storeTouch(const eng::TouchSet& touches);

    int settingOpen = 0;
    int navigationTarget = NoTarget;
    float meanScale = 1;
    eng::MenuItemImage* itemImages[ItemCount] = {};
    eng::Menu* itemMenus[ItemCount] = {};
    eng::Vec2 touchPoint;
};
