// The drawing page: build, strips, tabs and item presses.
#include "Design.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "AppGlobals.h"
#include "ZorActions.h"
#include "ZorButtonImage.h"
#include "ZorDesign.h"
#include "ZorImage.h"
#include "ZorScroll.h"
#include "ZorScrollingMenu.h"
#include "ZorSound.h"
#include "eng/Array.h"
#include "eng/Director.h"
#include "eng/Platform.h"
#include "eng/TextureCache.h"

namespace {

// Colours of the pencils, items 3 to 24 of the paint strips.
const eng::Color3B kPencilColours[Design::kPaintItems - 2] = {
    {235, 0, 0},     {89, 100, 0},    {100, 150, 236}, {122, 0, 0},     {208, 28, 112},  {235, 138, 0},
    {231, 182, 1},   {227, 206, 100}, {0, 0, 0},       {120, 236, 50},  {32, 0, 236},    {30, 146, 146},
    {38, 170, 208},  {135, 36, 132},  {177, 0, 236},   {147, 40, 10},   {235, 36, 132},  {185, 133, 57},
    {222, 191, 163}, {230, 231, 131}, {122, 123, 124}, {38, 43, 26},
};

// Paint items count from 1, and the pencils follow these two. Pencil n has its colour at index n -
// 3: item 3 is {235, 0, 0} and item 24 is index 21, the last of the 22.
constexpr int kEraser = 1, kRainbow = 2;
// A tag is the strip's base plus the item number, and each press handler subtracts its own base
// again: tag 2005 is paint item 5, tag 103 is tab 3.
constexpr int kPaintTag = 2000, kBrushTag = 1000, kButtonsTag = 3000, kStickersTag = 4000, kTabTag = 100;
constexpr int kClearTab = 5;
const DesignPoint kStripPlace = {100, 190};
const DesignPoint kClipArtRest = {370, 450};
constexpr float kClipArtSlide = 0.5f;
const eng::Vec2 kFarAway(54665464.0f, 6465465856.0f);  // points, where cleared stickers go
constexpr int kHomeZ = 10;

void playClick() { ZorSound::playEffect("Button.m4a"); }

int tagOf(eng::Object* item) { return static_cast<eng::Node*>(item)->getTag(); }

// The format must hold exactly one %d. A name longer than 127 characters would be cut, not
// overflow the buffer.
std::string numbered(const char* format, int n) {
    char file[128];
    std::snprintf(file, sizeof file, format, n);
    return file;
}

// The picture handed over in memory, else the saved file when it decodes; the
// cache logs one line for a file that is there but cannot be read.
bool savedPictureReady(const std::string& saved) {
    // The nail decoration stores its picture in the cache under this same path, so after a normal
    // change of scene the file is not read at all.
    if (eng::TextureCache::instance().textureForKey(saved)) return true;
    // With an error code to fill, exists() answers false on a file system error instead of
    // throwing.
    std::error_code ignored;
    return std::filesystem::exists(saved, ignored) && eng::TextureCache::instance().addImageDecoded(saved) != nullptr;
}

}  // namespace

// The scales come first because every part is placed with them. The strips must be built before
// Hide_All_Panel and showStrip, which reach them through the shared pointers that addStrips sets.
// The page opens with the two paint strips, matching currentTab's starting value of 1.
bool Design::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    winSize = eng::Director::getInstance()->getWinSize();
    sx = winSize.width / 768;
    sy = winSize.height / 1024;
    // The mean of both scales, for pictures that must keep their proportions: a 1536 x 1024 window
    // gives sx 2, sy 1 and s 1.5.
    s = (sx + sy) / 2;
    clipArt.setHost(this);

    addBackground();
    addCanvasAndBrush();
    addPanels();
    addStrips();
    Hide_All_Panel();
    showStrip(Paint1_Button_Panel_Menu);
    showStrip(Paint2_Button_Panel_Menu);
    return true;
}

// The parent check matters when another page has already stored its own strips in these globals:
// those have a different parent and are left alone.
Design::~Design() {
    // The settings must not point at strips that go with this page.
    for (ZorScroll** strip : {&Paint1_Button_Panel_Menu, &Paint2_Button_Panel_Menu, &Brush_Button_Panel_Menu,
                              &Buttons_Button_Panel_Menu, &Stickers_Button_Panel_Menu})
        if (*strip && (*strip)->getParent() == this) *strip = nullptr;
}

void Design::addBackground() {
    // This must be the same string that handOverPicture builds in the nail decoration, since it
    // serves both as file path and as cache key.
    const std::string saved = eng::writableFolder() + "Image_Save.png";
    // A picture that cannot be decoded falls back like a missing one.
    background = ZorImage::imageAdd(savedPictureReady(saved) ? saved : std::string("Background_Drawing.png"));
    ZorImage::applyPosition(background, winSize.width / 2, winSize.height / 2);
    addChild(background);
}

void Design::addCanvasAndBrush() {
    // One canvas unit is one window point, so touch locations can be used as brush positions
    // unchanged. The canvas may be null; clearPage, stampAt and stroke check for that and then do
    // nothing with it.
    canvas = eng::RenderTexture::create(int(winSize.width), int(winSize.height));
    if (canvas) {
        canvas->setPosition(winSize.width / 2, winSize.height / 2);
        addChild(canvas);
    }
    // Never shown: only its stamps into the canvas are seen.
    brush = ZorImage::imageAdd("Main_Brush_1.png");
    // The brush is stretched by both scales separately, so its stamps follow the layout's
    // distortion on a window that is not 3:4.
    ZorImage::applyScaleX(brush, sx);
    ZorImage::applyScaleY(brush, sy);
    ZorImage::applyColor(brush, 255, 0, 0);
    addChild(brush, -1);
}

void Design::addPanels() {
    // The y values are in the 768 x 1024 design space and are scaled when the panel is placed.
    for (const auto& [file, y] : {std::pair{"Mainpanel.png", 64.0f}, std::pair{"panel_down.png", 189.0f}}) {
        eng::Sprite* panel = ZorImage::imageAdd(this, file, 384 * sx, y * sy);
        ZorImage::applyScaleX(panel, 1.2f * sx);
        ZorImage::applyScaleY(panel, 1.15f * sy);
    }
    homeButton = ZorImage::imageAdd(this, "Home_More.png", 680 * sx, 750 * sy);
    ZorImage::applyScale(homeButton, s);
    reorderChild(homeButton, kHomeZ);
}

// ---- Strips ---------------------------------------------------------------

ZorScroll* Design::addStrip(const std::vector<eng::MenuItemImage*>& items) {
    // Scales the items, gathers them in the engine's array and builds a horizontal strip from it.
    // All strips share one place, which is why a tab has to hide the others before it shows its
    // own. The padding is cut to a whole number: sx 1.25 gives 12.
    eng::Array* array = eng::Array::create();
    for (eng::MenuItemImage* item : items) {
        ZorButtonImage::applyScaleX(item, sx);
        ZorButtonImage::applyScaleY(item, sy);
        array->addObject(item);
    }
    ZorScroll* strip = ZorScroll::create(array, int(10 * sx), {kStripPlace.x * sx, kStripPlace.y * sy},
                                         SlideDirectionHorizontal);
    // A strip that could not be created is returned as null and stored so; Hide_All_Panel and
    // showStrip skip it.
    if (strip) addChild(strip);
    return strip;
}

// Paint1 shows the coloured pencils; Paint2 over it takes the taps.
std::vector<eng::MenuItemImage*> Design::paintItems(bool forTouch) {
    // Both versions hold the same 24 items in the same order, so item n of one strip belongs to
    // item n of the other. Only the touch version gets a press handler and tags; only the display
    // version gets the pencil colours.
    std::vector<eng::MenuItemImage*> items;
    for (int n = 1; n <= kPaintItems; ++n) {
        const char* file = n == kEraser    ? "eraser.png"
                           : n == kRainbow ? "multicolor.png"
                           : forTouch      ? "pencil-icon02.png"
                                           : "pencil-icon01.png";
        eng::MenuItemImage* item = forTouch
                                       ? ZorButtonImage::imageAdd(file, file, this, menu_selector(Design::Paint1_Menu_Touch))
                                       : ZorButtonImage::imageAdd(file, file);
        if (forTouch) ZorButtonImage::applyTag(item, kPaintTag + n);
        if (!forTouch && n > kRainbow) {
            currentColor = kPencilColours[n - 3];
            ZorButtonImage::applyColor(item, currentColor.r, currentColor.g, currentColor.b);
        }
        items.push_back(item);
    }
    return items;
}

std::vector<eng::MenuItemImage*> Design::numberedItems(const char* format, int count, int firstTag,
                                                       eng::SEL_MenuHandler press) {
    // Builds items 1 to count, where the number picks both the picture and the tag. The handler
    // gets the number back by subtracting firstTag, so both must belong to the same strip.
    std::vector<eng::MenuItemImage*> items;
    for (int n = 1; n <= count; ++n) {
        const std::string file = numbered(format, n);
        eng::MenuItemImage* item = ZorButtonImage::imageAdd(file, file, this, press);
        ZorButtonImage::applyTag(item, firstTag + n);
        items.push_back(item);
    }
    return items;
}

// The paint items are also kept in two lists, because a press has to animate the matching item in
// both strips. The other strips need no such list: their handlers work from the tag alone.
void Design::addStrips() {
    displayItems = paintItems(false);
    Paint1_Button_Panel_Menu = addStrip(displayItems);
    touchItems = paintItems(true);
    Paint2_Button_Panel_Menu = addStrip(touchItems);
    addTabs();
    Brush_Button_Panel_Menu =
        addStrip(numberedItems("Main_Brush_%d.png", kBrushes, kBrushTag, menu_selector(Design::Brush_Menu_Touch)));
    Buttons_Button_Panel_Menu = addStrip(numberedItems("Category1_Clip_Art_%d.png", kClipArts, kButtonsTag,
                                                       menu_selector(Design::Buttons_Menu_Touch)));
    Stickers_Button_Panel_Menu = addStrip(numberedItems("Category2_Clip_Art_%d.png", kClipArts, kStickersTag,
                                                        menu_selector(Design::Stickers_Menu_Touch)));
}

void Design::addTabs() {
    eng::Array* tabs = eng::Array::create();
    // Gives tags 101 to 105; Scrolling_Menu_Touch turns them back into tabs 1 to 5.
    for (int n = 1; n <= kTabs; ++n) {
        const std::string file = numbered("Mainpanel_%d_paint.png", n);
        eng::MenuItemImage* item =
            ZorButtonImage::imageAdd(file, file, this, menu_selector(Design::Scrolling_Menu_Touch));
        ZorButtonImage::applyScaleX(item, sx);
        ZorButtonImage::applyScaleY(item, sy);
        ZorButtonImage::applyTag(item, kTabTag + n);
        tabs->addObject(item);
    }
    tabMenu = ZorScrollingMenu::createWithArray(tabs);
    tabMenu->alignItemsHorizontallyWithPadding(35 * sx);
    tabMenu->setPosition(384 * sx, 65 * sy);
    addChild(tabMenu);
}

// Hiding a strip and switching off its touches are separate calls, and both are needed because the
// strips lie on the same place. The position is reset too, so a strip does not come back where it
// was last scrolled to.
void Design::Hide_All_Panel() {
    for (ZorScroll* strip : {Brush_Button_Panel_Menu, Paint1_Button_Panel_Menu, Paint2_Button_Panel_Menu,
                             Buttons_Button_Panel_Menu, Stickers_Button_Panel_Menu}) {
        if (!strip) continue;
        strip->applyHidden(true);
        strip->touchOff(true);
        strip->resetPosition();
    }
}

void Design::showStrip(ZorScroll* strip) {
    if (!strip) return;
    strip->applyHidden(false);
    strip->touchOff(false);
}

// ---- Presses --------------------------------------------------------------

void Design::Scrolling_Menu_Touch(eng::Object* item) {
    playClick();
    const int n = tagOf(item) - kTabTag;
    // Clearing is handled before any strip is hidden, so the strip on show and currentTab stay as
    // they were.
    if (n == kClearTab) {
        clearPage();
        return;
    }
    if (n < 1 || n > 4) return;
    Hide_All_Panel();
    // The paint tab needs both strips: one is seen, the other receives the taps.
    if (n == 1) {
        showStrip(Paint1_Button_Panel_Menu);
        showStrip(Paint2_Button_Panel_Menu);
    }
    if (n == 2) showStrip(Brush_Button_Panel_Menu);
    if (n == 3) showStrip(Buttons_Button_Panel_Menu);
    if (n == 4) showStrip(Stickers_Button_Panel_Menu);
    currentTab = n;
}

// The stickers stay in the scene with their tags, far outside the screen.
void Design::clearPage() {
    if (canvas) canvas->clear(0, 0, 0, 0);
    // The number of stickers does not drop here, so touchesBegan goes on asking clipArt for a
    // selection after the page was cleared.
    for (int k = 0; k < clipArt.count(); ++k)
        if (eng::Sprite* sticker = clipArt.sticker(k)) sticker->setPosition(kFarAway);
}

// The two moves cancel out: 25 * sy up in 0.15 seconds, then the same distance down in no time, so
// the item ends where it started. The closing nullptr ends the argument list.
void Design::hop(eng::MenuItemImage* item) {
    ZorButtonImage::applyAction(item, ZorSequence::applySequence(ZorJumpBy::applyJump(0.15f, 0, 25 * sy, 15, 1),
                                                                 ZorJumpBy::applyJump(0, 0, -25 * sy, 15, 1),
                                                                 nullptr));
}

void Design::Paint1_Menu_Touch(eng::Object* item) {
    playClick();
    const int n = tagOf(item) - kPaintTag;
    // Must come before the lists are indexed with n - 1; a tag outside 1 to 24 has no item there.
    if (n < 1 || n > kPaintItems) return;
    // The visible item and the one that takes its taps hop together, so they stay on top of each
    // other.
    hop(displayItems[size_t(n - 1)]);
    hop(touchItems[size_t(n - 1)]);
    rainbowOn = n == kRainbow ? 1 : 0;
    // Eraser and rainbow leave currentColor alone. Item 5, for example, takes index 2, {100, 150,
    // 236}.
    if (n > kRainbow) currentColor = kPencilColours[n - 3];
    // The colour is set for the eraser as well, where it has no effect: its source factor is Zero,
    // so only the brush's alpha counts. A brush alpha of 0.25 leaves 75 percent of the paint below
    // it.
    ZorImage::applyColor(brush, currentColor.r, currentColor.g, currentColor.b);
    // The eraser takes paint away where the brush is opaque.
    if (n == kEraser)
        brush->setBlendFunc({eng::BlendFactor::Zero, eng::BlendFactor::OneMinusSrcAlpha});
    else
        brush->setBlendFunc({eng::BlendFactor::One, eng::BlendFactor::OneMinusSrcAlpha});
}

// A new texture brings back the texture's own blend: an eraser paints again.
void Design::Brush_Menu_Touch(eng::Object* item) {
    playClick();
    const int n = tagOf(item) - kBrushTag;
    if (n < 1 || n > kBrushes) return;
    // When there is no frame for the picture, the brush keeps its present shape and blend.
    if (eng::SpriteFrame* picture = eng::TextureCache::instance().pictureFrame(numbered("Main_Brush_%d.png", n)))
        brush->setDisplayFrame(picture);
}

void Design::Buttons_Menu_Touch(eng::Object* item) {
    playClick();
    addClipArt("Category1_Clip_Art_%d.png", tagOf(item) - kButtonsTag);
}

void Design::Stickers_Menu_Touch(eng::Object* item) {
    playClick();
    addClipArt("Category2_Clip_Art_%d.png", tagOf(item) - kStickersTag);
}

// Shared by both clip-art strips; the format chooses the picture set. A number outside 1 to 10
// adds nothing.
void Design::addClipArt(const char* format, int number) {
    if (number < 1 || number > kClipArts) return;
    // The sticker starts where the menu last fired an item and slides to the rest place in half a
    // second. Every sticker gets the same rest place, so new ones land on any that were not moved
    // away.
    eng::Sprite* sticker = clipArt.add(numbered(format, number), {getposX, getposY});
    if (sticker)
        ZorImage::applyAction(sticker, ZorMoveTo::applyMove(kClipArtSlide, kClipArtRest.x * sx, kClipArtRest.y * sy));
}
