// The title: background, logo and five treatment props that drop in during
// the first three seconds and then move on their own, a bird crossing the
// sky every six seconds, and the play, more-apps and sound buttons. Tapping
// the logo makes it hop and say the title. The Back key ends the app.
#pragma once

#include <string>
#include <vector>

#include "eng/Action.h"
#include "eng/Layer.h"
#include "eng/Menu.h"
#include "eng/MenuItemImage.h"
#include "eng/ParticleSystem.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"

class HelloWorld : public eng::Layer {
public:
    // The pictures, in the order they are added.
    enum Picture { Background, Logo, Spray, IceCube, Injection, Towel, Bandage, PictureCount };
    enum Button { PlayButton, MoreButton, SoundButton, ButtonCount };

    static HelloWorld* create();
    static eng::Scene* scene();
    // The pictures the title shows at once, to be decoded before it is built.
    static std::vector<std::string> pictureFiles();
    // The effects it plays as it opens, to be decoded before it is built.
    static std::vector<std::string> openingEffects();

    // Local date as yyyymmdd.
    static std::string getCurrentLocalDate();
    // Today compares greater than date, character by character.
    static bool nowAfterThisDate(const char* date);

    bool init() override;
    void keyBackClicked() override;
    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;

    void fun_resetTitle(float dt);
    void fun_PlaySounds(eng::Node* node, void* data);
    void fun_resetSpray();
    void fun_TitleObjects_Movement(float dt);
    void fun_Buttons_movement(float dt);
    void fun_BirdAction(float dt);
    void fun_SoundCheck(float dt);
    void fun_playAction(eng::Object* sender);
    void fun_MoreAction(eng::Object* sender);
    void fun_SoundAction(eng::Object* sender);
    void fun_play(float dt);
    void fun_Moree(float dt);

    HelloWorld() = default;

private:

    void addPicture(Picture picture);
    void startLogoEntrance();
    void addSprayParticles();
    void startIntro();
    void addButton(Button button);
    void addBird();
    void enterButton(Button button);
    void squash(eng::MenuItemImage* item);
    void showSoundState(const char* file);
    void storeTouch(const eng::TouchSet& touches, bool writeToLog);

    // Intro moves, one per row of the intro table.
    eng::FiniteTimeAction* sprayDrop();
    eng::FiniteTimeAction* wobble();
    eng::FiniteTimeAction* iceCubeAppear();
    eng::FiniteTimeAction* pulse();
    eng::FiniteTimeAction* injectionThrob();
    eng::FiniteTimeAction* towelRise();
    eng::FiniteTimeAction* bandageThrob();
    eng::FiniteTimeAction* throb(unsigned times, float lastDuration);

    eng::FiniteTimeAction* playSound(int data);
    // Scale to factor times the axes scale, the factor taken in double.
    eng::FiniteTimeAction* scaleToAxes(float duration, double factorX, double factorY);
    eng::FiniteTimeAction* scaleToAxes(float duration, double factor) {
        return scaleToAxes(duration, factor, factor);
    }

    float sx_ = 1, sy_ = 1, s_ = 1;  // W / 768, H / 1024 and their mean

    eng::Sprite* pictures_[PictureCount] = {};
    eng::ParticleSystem* sprayParticles_ = nullptr;
    eng::Sprite* bird_ = nullptr;
    eng::MenuItemImage* items_[ButtonCount] = {};
    eng::Menu* menus_[ButtonCount] = {};  // the more-apps pair stays null when not shown

    eng::Vec2 touchPoint_;          // latest touch, GL coordinates
    bool buttonsEntered_ = false;   // "button entry.m4a" plays on the first entrance only
    bool logoBusy_ = false;         // from a logo tap until fun_resetTitle
};
