// The drawing page at the end of the game's path: the child paints over the
// picture the nail decoration saved, in 22 colours, a rainbow or an eraser,
// with 12 brush shapes, and drops clip-art stickers from two strips. Five tabs
// switch the strip shown; the fifth clears the page. The home button leads to
// the title.
#pragma once

#include <vector>

#include "Sticker.h"
#include "eng/Layer.h"
#include "eng/MenuItemImage.h"
#include "eng/RenderTexture.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"

class ZorScroll;
class ZorScrollingMenu;

class Design : public eng::Layer {
public:
    static constexpr int kPaintItems = 24;
    static constexpr int kBrushes = 12;
    static constexpr int kClipArts = 10;
    static constexpr int kTabs = 5;

    ~Design() override;
    static Design* create() { return eng::createNode<Design>(); }
    static eng::Scene* scene() { return eng::Scene::createWithLayer<Design>(); }

    bool init() override;

    // Item presses.
    void Paint1_Menu_Touch(eng::Object* item);
    void Brush_Menu_Touch(eng::Object* item);
    void Buttons_Menu_Touch(eng::Object* item);
    void Stickers_Menu_Touch(eng::Object* item);
    void Scrolling_Menu_Touch(eng::Object* item);

    void Hide_All_Panel();
    void Change_Color_Scheduler();

    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;
    void keyBackClicked() override;

    // Read by the tests.
    const Sticker& stickers() const { return clipArt; }
    eng::Sprite* backgroundSprite() const { return background; }
    eng::RenderTexture* canvasTexture() const { return canvas; }
    eng::Sprite* brushSprite() const { return brush; }
    eng::Color3B currentColour() const { return currentColor; }
    eng::Color3B rainbowColour() const { return rainbowColor; }
    int rainbowIsOn() const { return rainbowOn; }
    int tab() const { return currentTab; }

private:
    void addBackground();
    void addCanvasAndBrush();
    void addPanels();
    void addStrips();
    ZorScroll* addStrip(const std::vector<eng::MenuItemImage*>& items);
    std::vector<eng::MenuItemImage*> paintItems(bool forTouch);
    std::vector<eng::MenuItemImage*> numberedItems(const char* format, int count, int firstTag,
                                                   eng::SEL_MenuHandler press);
    void addTabs();
    void showStrip(ZorScroll* strip);
    void addClipArt(const char* format, int number);
    void hop(eng::MenuItemImage* item);

    void stampAt(eng::Vec2 point);
    void stroke(eng::Vec2 from, eng::Vec2 to);
    void clearPage();

    eng::Size winSize;
    float sx = 1, sy = 1, s = 1;
    eng::Vec2 touchPoint;
    eng::Sprite* background = nullptr;
    eng::RenderTexture* canvas = nullptr;
    eng::Sprite* brush = nullptr;
    eng::Color3B currentColor{255, 0, 0};
    int rainbowOn = 0;
    eng::Color3B rainbowColor{255, 0, 0};
    int rainbowPhase = 1;
    Sticker clipArt{Sticker::kClipArt};
    int currentTab = 1;
    eng::Sprite* homeButton = nullptr;
    std::vector<eng::MenuItemImage*> displayItems;  // Paint1
    std::vector<eng::MenuItemImage*> touchItems;    // Paint2
    ZorScrollingMenu* tabMenu = nullptr;
};
