// Four share buttons and four sliding bathroom props over a background,
// pushed over the running scene; its back button pops it again. Every 3 s
// one button wiggles and one prop shakes.
#pragma once

#include "eng/Layer.h"
#include "eng/Menu.h"
#include "eng/MenuItemImage.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"

class ShareScreen : public eng::Layer {
public:
    static constexpr int kShareButtonCount = 4;  // facebook, twitter, e-mail, save
    static constexpr int kPropCount = 4;

    static ShareScreen* create();
    static eng::Scene* scene();

    bool init() override;

    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;

    void fun_FaceBookAction(eng::Object* sender);
    void fun_TwitterAction(eng::Object* sender);
    void fun_EmailAction(eng::Object* sender);
    void fun_SaveAction(eng::Object* sender);
    void fun_backAction(eng::Object* sender);
    void fun_randomEffects(float dt);

    // Read by tests and the scenario tool.
    eng::MenuItemImage* shareButton(int index) const { return shareItems_[index]; }
    eng::Menu* shareMenu(int index) const { return shareMenus_[index]; }
    eng::MenuItemImage* backButton() const { return backItem_; }
    eng::Sprite* prop(int index) const { return props_[index]; }
    eng::Vec2 lastTouch() const { return touchPoint_; }


private:
    void addBackground();
    void addBackButton();
    void addShareButtons();
    void addProps();
    void wiggle(int index);
    void pressShare(int index);

    eng::Sprite* background_ = nullptr;
    eng::MenuItemImage* backItem_ = nullptr;
    eng::Menu* backMenu_ = nullptr;
    eng::MenuItemImage* shareItems_[kShareButtonCount] = {};
    eng::Menu* shareMenus_[kShareButtonCount] = {};
    eng::Sprite* props_[kPropCount] = {};
    eng::Vec2 touchPoint_;
};
