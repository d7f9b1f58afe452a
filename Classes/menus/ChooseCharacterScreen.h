// The patient choice: four patient cards on a stage. A card tap makes its
// patient the chosen one and brings it hopping in from the left; a tap on the
// patient starts the back-of-hand level. The back button returns to the title.
#pragma once

#include "PatientCharacter.h"
#include "eng/Action.h"
#include "eng/Menu.h"
#include "eng/MenuItemImage.h"
#include "eng/ParticleSystem.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"

class ChooseCharacterScreen : public PatientCharacter {
public:
    static constexpr int kCardCount = 4;
    static constexpr int kPropCount = 4;

    ChooseCharacterScreen();

    static ChooseCharacterScreen* create();
    static eng::Scene* scene();

    bool init() override;

    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;
    void keyBackClicked() override;

    // Timers.
    void fun_ChoosecharSOund(float dt);
    void fun_randomEffects(float dt);
    void fun_CharacterTouchON(float dt);
    void test(float dt);
    void fun_goto_PlayArea(float dt);
    void fun_backnavigate(float dt);

    // Buttons.
    void fun_backAction(eng::Object* sender);
    void fun_ShelfAction(eng::Object* sender);

    // Read by tests and the scenario tool.
    eng::Sprite* card(int number) const { return cards_[number - 1]; }
    eng::Sprite* prop(int index) const { return props_[index]; }
    eng::Sprite* faceTouchArea() const { return faceTouch_; }
    eng::Sprite* bodyTouchArea() const { return bodyTouch_; }
    eng::MenuItemImage* backButton() const { return backItem_; }
    eng::ParticleSystem* burstParticles() const { return burst_; }
    eng::ParticleSystem* cardParticles() const { return cardBurst_; }
    int currentCard() const { return currentCard_; }
    bool isFirstShowing() const { return firstShowing_ != 0; }
    bool isPatientTouchable() const { return patientTouchable_ != 0; }


private:
    void addBackground();
    void addFaceTouchArea();
    void addBodyTouchArea();
    void addBackButton();
    void addShelfAndProps();
    void addCards();
    void addParticles();

    // The card flip, built fresh for one card.
    eng::FiniteTimeAction* cardFlip(int number) const;
    void flipCard(int number);
    // Together: a move to (x, y) in design units and ten hops, both over 1 s.
    eng::FiniteTimeAction* hopTo(float x, float y) const;

    void tapCard(int number);
    void tapPatient();
    void sendPatientOff();
    bool touchesPatient() const;

    unsigned char firstShowing_ = 0;
    unsigned char patientTouchable_ = 0;
    int currentCard_ = 0;

    eng::Sprite* background_ = nullptr;
    eng::Sprite* faceTouch_ = nullptr;
    eng::Sprite* bodyTouch_ = nullptr;
    eng::MenuItemImage* backItem_ = nullptr;
    eng::Menu* backMenu_ = nullptr;
    eng::MenuItemImage* shelfItem_ = nullptr;
    eng::Menu* shelfMenu_ = nullptr;
    eng::Sprite* shelf_ = nullptr;
    eng::Sprite* props_[kPropCount] = {};
    eng::Sprite* cards_[kCardCount] = {};
    eng::ParticleSystem* burst_ = nullptr;
    eng::ParticleSystem* cardBurst_ = nullptr;
};
