// The board the child picks one picture from: the bandage colours, the nail
// polishes and the tattoos. A full-screen background takes every touch while
// the board is shown. A picture tap stores its tag (1000 + n for picture n) in
// Bandaid_Color_Tag and folds the board; 1.3 s after the fold started the
// layer hides and its host learns of it: through bandaidSelectionCheck, and
// through the call-back the host handed over, if any. The pop-up is never
// removed; a host that needs another choice builds a new one.
#pragma once

#include <vector>

#include "eng/Layer.h"
#include "eng/Menu.h"
#include "eng/MenuItemImage.h"
#include "eng/Scene.h"

// What tells one board from another.
struct ChoiceBoard {
    const char* pictureFormat;         // %d is the picture number, 1 to N
    std::vector<eng::Vec2> positions;  // design units, by picture number from 1
    float pictureRotation;             // degrees, when built
    bool logsEachPicture;              // "%d" with its tag while building
    bool answersAtTap;                 // the flag rises at the tap, else when the layer hides
    bool backKeyLeadsToTitle;
    bool logsTouches;                  // "%f,%f" on touch began and moved
};

class ChoicePopup : public eng::Layer {
public:
    static constexpr int kFirstTag = 1001;
    static constexpr float kHideDelay = 1.3f;

    // Called once, on the frame after the layer hides. The host owns the pop-up.
    void setHostCallback(eng::Node* host, eng::SEL_SCHEDULE onHidden);

    void bandAidColorAction(eng::Object* item);
    // The close button: a click and the fold.
    void bandAidCloseAction(eng::Object* sender = nullptr);
    void HideLayer(float dt);
    void mainbgAction(eng::Object* sender);
    void bandaidPlateAction(eng::Object* sender);

    void keyBackClicked() override;
    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;

    size_t pictureCount() const { return pictures.size(); }
    eng::MenuItemImage* picture(size_t index) const { return pictures[index]; }

protected:
    explicit ChoicePopup(const ChoiceBoard& board) : board(board) {}
    bool init() override;
    void bandAidCreate();

    template <class Popup>
    static Popup* createPopup() {
        Popup* popup = new Popup();
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    template <class Popup>
    static eng::Scene* sceneWith() {
        eng::Scene* scene = eng::Scene::create();
        if (Popup* popup = Popup::create()) scene->addChild(popup);
        return scene;
    }

private:
    void addBackground();
    void addBoard();
    void addPicture(int number);
    void addCloseButton();
    void growPicturesIn();
    // The board folds away and the layer hides 1.3 s later; no sound of its own.
    void fold();
    void foldPicture(eng::MenuItemImage* item);
    void storeTouch(const eng::TouchSet& touches);

    const ChoiceBoard& board;
    eng::Size winSize;
    float sx = 1, sy = 1;
    eng::MenuItemImage* backgroundBtn = nullptr;
    eng::Menu* backgroundMenu = nullptr;
    eng::MenuItemImage* boardBtn = nullptr;
    eng::Menu* boardMenu = nullptr;
    std::vector<eng::MenuItemImage*> pictures;
    std::vector<eng::Menu*> pictureMenus;
    eng::MenuItemImage* closeBtn = nullptr;
    eng::Menu* closeMenu = nullptr;
    eng::Vec2 touchPoint;
    eng::Node* hostTarget = nullptr;
    eng::SEL_SCHEDULE hostCallback = nullptr;
};
