// The nail decoration after the nail level: the patient above the treated hand
// with five bare nails. The polish pop-up gives a brush that paints the nails
// where it passes; the tattoo pop-up adds stickers. The next button saves the
// decorated hand as "Image_Save.png" and opens the drawing page, the previous
// button goes back to the nail level, the delete icon starts afresh.
//
// The camera flow (a framed photo with share buttons) is built as well; its
// button stands far above the screen.
#pragma once

#include <array>

#include "PatientCharacter.h"
#include "Sticker.h"
#include "ZorDesign.h"
#include "eng/Menu.h"
#include "eng/MenuItemImage.h"
#include "eng/ParticleSystem.h"
#include "eng/RenderTexture.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"

class NailPolish : public PatientCharacter {
public:
    static constexpr int kNailCount = 5;
    // Where the polish button comes to rest; a put-away brush flies back there.
    static constexpr DesignPoint kPolishButtonRest = {241, 50};
    static constexpr float kBrushFlightTime = 0.3f;
    enum ShareButton { Facebook, Twitter, Email, Save, ShareButtonCount };

    NailPolish();
    static NailPolish* create() { return eng::createNode<NailPolish>(); }
    static eng::Scene* scene() { return eng::Scene::createWithLayer<NailPolish>(); }

    bool init() override;

    // Build.
    void fun_Set_Nail();
    void fun_Set_Tools();

    // Pop-up answers; the elapsed time is not used.
    void fun_SelectedNailPolish(float dt);
    void fun_SelectednailTatoo(float dt);
    void fun_Sound_ChooseTatoo(float dt);

    // One stamp of the paint tip into the paint layer, clipped to the nail (0 to 4).
    void drawTexture(int nail);

    void fun_Hide_Settings();
    void fun_Show_Settings();
    // Around the saved picture: every control hidden, then each one as it was.
    void hideControlsForPicture();
    void showControlsAfterPicture();

    // Navigation.
    void fun_NextAction(eng::Object* sender = nullptr);
    void fun_PreviousAction(eng::Object* sender = nullptr);
    void fun_gotoNextView(float dt);
    void fun_gotoPrevView(float dt);
    void fun_deleteAction(float dt);

    // Camera and share buttons.
    void fun_cameraAction(eng::Object* sender = nullptr);
    void fun_CameraSound(float dt);
    void ReorderPhoto();
    void Display_ShareButton();
    void fun_CameraOn(float dt);
    void fun_facebookAction(eng::Object* sender = nullptr);
    void fun_twitterAction(eng::Object* sender = nullptr);
    void fun_EmailAction(eng::Object* sender = nullptr);
    void fun_SaveAction(eng::Object* sender = nullptr);

    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;
    void keyBackClicked() override;

    // Read by the tests.
    const Sticker& stickers() const { return tattoos; }
    eng::Color3B polishColour() const { return polishColor; }
    int brushHeld() const { return brushInHand; }
    bool paintingSoundOn() const { return paintingSound; }
    bool photoIsShown() const { return photoShown != 0; }
    eng::RenderTexture* paintLayer() const { return paint; }
    eng::Sprite* paintTip() const { return tip; }
    eng::Sprite* brushSprite() const { return brush; }
    eng::Sprite* polishButtonSprite() const { return polishButton; }
    eng::Sprite* tattooButtonSprite() const { return tattooButton; }
    eng::Sprite* deleteIconSprite() const { return deleteIcon; }
    eng::Sprite* photoSprite() const { return photo; }
    eng::MenuItemImage* shareButton(ShareButton which) const { return shareButtons[which]; }

private:
    // Build steps.
    void addBackdrop();
    void addHandLayer();
    void addNavigation();
    void addCameraFlow();
    void addDeleteIcon();
    void addHandMarkers();
    eng::MenuItemImage* addImageButton(const char* file, eng::SEL_MenuHandler press, eng::Menu** menu, float x,
                                       float y, float scale, int z, int tag);

    // Touch began, in order.
    bool photoPutAway();
    void pressFirstHit();
    bool pressPolishButton();
    bool pressTattooButton();
    bool takeBrush();
    bool pressDeleteIcon();
    void praise();

    // Painting.
    void moveBrushTo(eng::Vec2 point);
    void paintNails();
    void putBrushAway();
    void stopPaintingSound();
    void applyPolish(int tag);

    // Camera flow.
    void takePhoto();
    void flyPhotoIn();
    void growShareButtons();
    void shrinkShareButtons();
    void dismissPhoto();

    eng::Vec2 pt(float x, float y) const { return {x * sx, y * sy}; }
    eng::Node* hostScene() { return getParent(); }

    eng::Size winSize;
    float sx = 1, sy = 1, s = 1;
    int brushInHand = 0;
    bool brushReady = false;  // shown after a polish choice, until it is put away
    bool paintingSound = false;
    unsigned paintingSoundId = 0;
    int paintingSoundNail = 0;
    Sticker tattoos{Sticker::kTattoo};
    eng::Color3B polishColor{0, 0, 0};
    unsigned polishVoiceId = 0;
    unsigned tattooVoiceId = 0;
    unsigned char photoShown = 0;

    eng::Vec2 nailCentres[kNailCount];
    eng::Sprite* nailBases[kNailCount] = {};
    eng::Sprite* nailHitAreas[kNailCount] = {};
    eng::Sprite* nailTops[kNailCount] = {};
    eng::RenderTexture* paint = nullptr;
    // Where one stamp is cut to a nail's shape before it goes into the paint
    // layer; and per nail its picture, which keeps the stamp only where it is opaque.
    eng::Ref<eng::RenderTexture> stampCut;
    eng::Ref<eng::Sprite> nailMasks[kNailCount];
    eng::Sprite* tip = nullptr;
    eng::Sprite* brush = nullptr;
    eng::Sprite* polishButton = nullptr;
    eng::Sprite* tattooButton = nullptr;
    eng::Sprite* deleteIcon = nullptr;

    eng::MenuItemImage* previousButton = nullptr;
    eng::MenuItemImage* nextButton = nullptr;
    eng::MenuItemImage* cameraButton = nullptr;
    eng::Menu* previousMenu = nullptr;
    eng::Menu* nextMenu = nullptr;
    eng::Menu* cameraMenu = nullptr;

    eng::MenuItemImage* shareButtons[ShareButtonCount] = {};
    eng::Menu* shareMenus[ShareButtonCount] = {};
    eng::Sprite* photoFrame = nullptr;
    eng::Sprite* flash = nullptr;
    eng::Sprite* colourBackdrop = nullptr;
    eng::ParticleSystem* praiseParticles = nullptr;
    eng::Sprite* photo = nullptr;  // null once removed

    // The tool controls the saved picture leaves out, and whether each showed.
    static constexpr int kToolControlCount = 4;
    std::array<eng::Node*, kToolControlCount> toolControls() const;
    bool toolControlShown[kToolControlCount] = {};
};
