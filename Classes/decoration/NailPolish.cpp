// The nail decoration: build, settings switch and navigation.
#include "NailPolish.h"

#include <cstdio>

#include "AppGlobals.h"
#include "Design.h"
#include "HelloWorld.h"
#include "PressSpin.h"
#include "NailView.h"
#include "SettingButtons.h"
#include "SettingsFrame.h"
#include "ZorActions.h"
#include "ZorButton.h"
#include "ZorButtonImage.h"
#include "ZorDesign.h"
#include "ZorImage.h"
#include "ZorLayer.h"
#include "ZorNavigation.h"
#include "ZorSound.h"
#include "ZorTimer.h"
#include "eng/Director.h"
#include "eng/Platform.h"
#include "eng/Image.h"
#include "eng/RenderTexture.h"
#include "eng/Texture.h"
#include "eng/TextureCache.h"

namespace {

// Saves the picture for the drawing page and hands it over in memory, under the
// saved file's name in the texture cache, as the file looks: over black. An
// earlier run's picture never stands in: without a new picture the old file goes.
void handOverPicture(const eng::Image* image) {
    // Design::addBackground looks the picture up under this same string, so the two must stay
    // equal.
    const std::string path = eng::writableFolder() + "Image_Save.png";
    eng::TextureCache::instance().removeTextureForKey(path);
    // If only the saving fails, the file is removed but the picture still reaches the drawing page
    // through the cache.
    if (!image || !image->saveToFile(path, false)) std::remove(path.c_str());
    if (!image) return;
    std::vector<uint8_t> opaque = image->pixels();
    // Works on a copy, so the image itself keeps its alpha. Pixel k has its alpha at byte 4k + 3;
    // a premultiplied {100, 0, 0, 128} becomes {100, 0, 0, 255}, which is that pixel over black.
    for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
    eng::TextureCache::instance().addImageWithKey(
        path, eng::Texture::createFromPixels(opaque.data(), image->width(), image->height(), true));
}

// Places are in the 768 x 1024 design space. The hit area has its own centre and scale because it
// reuses the nail's base picture at a smaller size.
struct NailLayout {
    DesignPoint centre;
    DesignPoint hitCentre;
    float hitScaleX, hitScaleY;  // of sx and sy
};

// Entry i belongs to the pictures numbered i + 1, so the order here must follow the file names.
const NailLayout kNails[NailPolish::kNailCount] = {
    {{150, 403}, {154, 406}, 0.4f, 0.3f},  {{255, 725}, {258, 725}, 0.45f, 0.47f},
    {{391, 766}, {392, 766}, 0.23f, 0.5f}, {{513, 710}, {516, 708}, 0.15f, 0.5f},
    {{609, 608}, {611, 605}, 0.1f, 0.45f},
};

// Order inside the hand layer: the paint lies over the nail's base and under its top picture. The
// cut hand at 10 covers all three.
constexpr int kNailBaseZ = 3, kPaintZ = 4, kNailTopZ = 5;
constexpr int kPreviousTag = 8888, kNextTag = 7777, kDeleteTag = 77776;
// Above the settings overlay, which is added at 400.
constexpr int kNavigationZ = 500;
constexpr float kNavigateDelay = 0.5f;
constexpr float kDeleteDelay = 0.2f;
constexpr float kPageTurnTime = 0.2f;
const DesignPoint kTattooButtonRest = {521, 94};
// Far off screen on any window, so it is mostly used without scaling.
const DesignPoint kParked = {-1000000, -1000000};

void playClick() { ZorSound::playEffect("Button.m4a"); }

std::string numberedFile(const char* pattern, int number) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

}  // namespace

NailPolish::NailPolish() : PatientCharacter(PatientHost::NailPolish) {}

// The order counts: the scales are needed by every part, and the hand layer must exist before
// fun_Set_Nail hangs the nails, the tip and the paint in it.
bool NailPolish::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    ZorSound::stopAllEffects();
    winSize = eng::Director::getInstance()->getWinSize();
    sx = winSize.width / 768;
    sy = winSize.height / 1024;
    s = (sx + sy) / 2;
    // Must be set before the backdrop and the tools are placed, as both subtract it from their y.
    I5_Height = 0;
    tattoos.setHost(this);

    addBackdrop();
    buildPatient();
    addHandLayer();
    fun_Set_Nail();
    addChild(SettingButtons::create(), 400, SettingButtons::kTag);
    addNavigation();
    addCameraFlow();
    fun_Set_Tools();
    startPatientIdle();
    addDeleteIcon();
    addHandMarkers();
    setTouchEnabled(true);
    return true;
}

void NailPolish::addBackdrop() {
    eng::Sprite* background = ZorImage::imageAdd(this, "Background_Ipad.png", 384 * sx, 512 * sy);
    ZorDesign::applyAxesScale(background);
    eng::Sprite* panel = ZorImage::imageAdd(this, "BackHand_Bottom_Panel.png", 384 * sx, (512 - I5_Height) * sy);
    ZorDesign::applyAxesScale(panel);
    // One above the hand layer at 3 and one below the tool buttons at 5.
    reorderChild(panel, 4);
}

void NailPolish::addHandLayer() {
    handLayer = ZorLayer::layerAdd(this);
    reorderChild(handLayer, 3);
    // With the layer at the origin, a place inside it has the same coordinates as on the page.
    ZorLayer::applyPosition(handLayer, 0, 0);
    eng::Sprite* hand = ZorImage::imageAdd(handLayer, "NailPolish_New-Hand.png", 380 * sx, 405 * sy);
    ZorDesign::applyAxesScale(hand);
    eng::Sprite* cut = ZorImage::imageAdd(handLayer, "NailPolish_New-Hand_Cut.png", 380 * sx, 405 * sy);
    ZorDesign::applyAxesScale(cut);
    // Keeps this part of the hand in front of nails and paint.
    handLayer->reorderChild(cut, 10);
}

// Makes four sprites for each nail: the base, a hidden hit area, a mask and the top. Base, mask
// and top share one centre and scale, so they cover each other exactly; changing one alone would
// shift the paint's edge against the nail. The tip and the two pictures for painting follow once
// for all nails.
void NailPolish::fun_Set_Nail() {
    for (int i = 0; i < kNailCount; ++i) {
        const NailLayout& nail = kNails[i];
        nailCentres[i] = pt(nail.centre.x, nail.centre.y);
        const std::string baseFile = numberedFile("NailPolish_Nail%d_1.png", i + 1);
        const std::string topFile = numberedFile("NailPolish_Nail%d_2.png", i + 1);

        nailBases[i] = ZorImage::imageAdd(baseFile);
        ZorDesign::applyAxesScale(nailBases[i]);
        ZorImage::applyPosition(nailBases[i], nailCentres[i].x, nailCentres[i].y);
        handLayer->addChild(nailBases[i], kNailBaseZ);

        // The base picture again, shrunk and moved to lie within the nail. Nail 1 uses 0.4 of sx
        // and 0.3 of sy around {154, 406}. It is hidden, as only its area is of use.
        nailHitAreas[i] = ZorImage::imageAdd(baseFile);
        ZorImage::applyHidden(nailHitAreas[i], true);
        ZorImage::applyPosition(nailHitAreas[i], nail.hitCentre.x * sx, nail.hitCentre.y * sy);
        ZorImage::applyScaleX(nailHitAreas[i], nail.hitScaleX * sx);
        ZorImage::applyScaleY(nailHitAreas[i], nail.hitScaleY * sy);
        handLayer->addChild(nailHitAreas[i], kNailBaseZ);

        // The mask is given no parent, so unlike the other three it is kept in an owning handle.
        nailMasks[i] = ZorImage::imageAdd(baseFile);
        ZorDesign::applyAxesScale(nailMasks[i].get());
        ZorImage::applyPosition(nailMasks[i].get(), nailCentres[i].x, nailCentres[i].y);
        // Drawing the mask adds no colour; it multiplies what is already there by the mask's
        // alpha. Paint stays where the alpha is 1, is halved at 0.5 and vanishes at 0.
        nailMasks[i]->setBlendFunc({eng::BlendFactor::Zero, eng::BlendFactor::SrcAlpha});

        nailTops[i] = ZorImage::imageAdd(topFile);
        ZorDesign::applyAxesScale(nailTops[i]);
        ZorImage::applyPosition(nailTops[i], nailCentres[i].x, nailCentres[i].y);
        handLayer->addChild(nailTops[i], kNailTopZ);
    }

    // Parked far below the screen at z -1, so it is not seen as a child of the layer.
    tip = ZorImage::imageAdd("NailPolish_Brush.png");
    ZorImage::applyPosition(tip, 384 * sx, kParked.y);
    ZorImage::applyScaleX(tip, 0.5f * sx);
    ZorImage::applyScaleY(tip, 0.5f * sy);
    ZorImage::applyColor(tip, 255, 0, 0);
    handLayer->addChild(tip, -1);

    // Bottom-left at the hand layer's origin: the picture's space is the layer's.
    paint = eng::RenderTexture::create(int(sx * 768), int(sy * 1024));
    if (paint) {
        paint->setAnchorPoint({0.5f, 0.5f});
        paint->setPosition(384 * sx, 512 * sy);
        handLayer->addChild(paint, kPaintZ);
    }
    // Same size and centre as the paint, so a point has the same coordinates in both. It is not
    // added to the layer and therefore not drawn with it. Like the paint it may be null.
    stampCut = eng::RenderTexture::create(int(sx * 768), int(sy * 1024));
    if (stampCut) stampCut->setPosition(384 * sx, 512 * sy);
}

// Both buttons start below the screen at -500 * sy, wait, and bounce up to their rest places in
// half a second. The tattoo button waits 0.2 seconds instead of 0.1, so it arrives second.
void NailPolish::fun_Set_Tools() {
    polishButton = ZorImage::imageAdd(this, "btn_Nailpolish.png", kPolishButtonRest.x * sx, -500 * sy);
    ZorDesign::applyAxesScale(polishButton);
    // The rest place fixes the point a fifth of the way up the picture, not its middle, so the
    // anchor and kPolishButtonRest belong together.
    ZorImage::applyAnchorPoint(polishButton, 0.5f, 0.2f);
    reorderChild(polishButton, 5);
    ZorImage::applyAction(polishButton,
                          ZorSequence::applySequence(
                              ZorDelayTime::applyDelayTime(0.1f),
                              ZorEaseBounceOut::applyEaseBounceOut(ZorMoveTo::applyMove(
                                  0.5f, kPolishButtonRest.x * sx, (kPolishButtonRest.y - I5_Height) * sy)),
                              nullptr));

    tattooButton = ZorImage::imageAdd(this, "btn_Tatto.png", kTattooButtonRest.x * sx, -500 * sy);
    ZorDesign::applyAxesScale(tattooButton);
    reorderChild(tattooButton, 5);
    ZorImage::applyAction(tattooButton,
                          ZorSequence::applySequence(
                              ZorDelayTime::applyDelayTime(0.2f),
                              ZorEaseBounceOut::applyEaseBounceOut(ZorMoveTo::applyMove(
                                  0.5f, kTattooButtonRest.x * sx, (kTattooButtonRest.y - I5_Height) * sy)),
                              nullptr));

    brush = ZorImage::imageAdd(this, "NailPolish_polishBrush1.png", kParked.x, kParked.y);
    ZorDesign::applyAxesScale(brush);
    reorderChild(brush, 50);
}

// Gives back two things: the item as the result and the menu around it through the pointer. The
// item takes the scale and later the press animation; the menu carries the position, z and tag.
eng::MenuItemImage* NailPolish::addImageButton(const char* file, eng::SEL_MenuHandler press, eng::Menu** menu,
                                               float x, float y, float scale, int z, int tag) {
    eng::MenuItemImage* button = ZorButtonImage::imageAdd(file, file, this, press);
    ZorButtonImage::applyScale(button, scale);
    *menu = ZorButton::btnAdd(button, this, x, y);
    reorderChild(*menu, z);
    ZorButton::applyTag(*menu, tag);
    return button;
}

// Both buttons are kept as members because the press handlers spin them and the settings switch
// shows and hides them.
void NailPolish::addNavigation() {
    previousButton = addImageButton("setting_PRIVIOS.png", menu_selector(NailPolish::fun_PreviousAction),
                                    &previousMenu, 221 * sx, 868 * sy, s, kNavigationZ, kPreviousTag);
    nextButton = addImageButton("paint.png", menu_selector(NailPolish::fun_NextAction), &nextMenu, 321 * sx,
                                868 * sy, s, kNavigationZ, kNextTag);
}

// Starts both hidden and left of the screen, so showing it takes a new position as well as
// visibility.
void NailPolish::addDeleteIcon() {
    deleteIcon = ZorImage::imageAdd(this, "Tivelo_delete.png", -200 * sx, 219 * sy);
    ZorImage::applyScale(deleteIcon, s);
    ZorImage::applyHidden(deleteIcon, true);
    reorderChild(deleteIcon, kNavigationZ);
    ZorImage::applyTag(deleteIcon, kDeleteTag);
}

// Nothing in this scene shows them; the shared picture leaves them out by tag.
void NailPolish::addHandMarkers() {
    eng::Sprite* first = ZorImage::imageAdd("Backhand_indicator_hand.png");
    ZorImage::applyPosition(first, kParked.x, kParked.y);
    ZorDesign::applyAxesScale(first);
    ZorImage::applyHidden(first, true);
    addChild(first, 15, 75757);
    eng::Sprite* second = ZorImage::imageAdd("Backhand_indicator_hand.png");
    ZorImage::applyPosition(second, kParked.x, kParked.y);
    ZorImage::applyScale(second, s);
    ZorImage::applyHidden(second, true);
    addChild(second, 7, 57575);
}

// ---- Settings overlay and navigation buttons ------------------------------

void NailPolish::fun_Hide_Settings() {
    // Must name the same buttons as fun_Show_Settings, or one hidden here would not come back.
    SettingsFrame::setShown(getChildByTag(SettingButtons::kTag), {nextButton, previousButton, cameraButton}, false);
}

void NailPolish::fun_Show_Settings() {
    SettingsFrame::setShown(getChildByTag(SettingButtons::kTag), {nextButton, previousButton, cameraButton}, true);
}

// On the drawing page a control in the picture would look like a button that
// does nothing: the polish and tattoo buttons, the brush and the delete icon
// go too.
std::array<eng::Node*, NailPolish::kToolControlCount> NailPolish::toolControls() const {
    // The order here is the index into toolControlShown, shared by the hiding and the showing
    // function.
    return {polishButton, tattooButton, brush, deleteIcon};
}

void NailPolish::hideControlsForPicture() {
    fun_Hide_Settings();
    const auto controls = toolControls();
    for (int i = 0; i < kToolControlCount; ++i) {
        // The state is noted before hiding, since not every control is on show: the delete icon
        // starts hidden and must stay so afterwards. Calling this twice without
        // showControlsAfterPicture in between would record all four as hidden.
        toolControlShown[i] = controls[i] && controls[i]->isVisible();
        if (controls[i]) controls[i]->setVisible(false);
    }
}

void NailPolish::showControlsAfterPicture() {
    // A null control is skipped here as it was when hiding, where it was noted as not shown.
    fun_Show_Settings();
    const auto controls = toolControls();
    for (int i = 0; i < kToolControlCount; ++i)
        if (controls[i]) controls[i]->setVisible(toolControlShown[i]);
}

// ---- Navigation -----------------------------------------------------------

void NailPolish::fun_NextAction(eng::Object*) {
    // A refused press ends here, before the sound, the spin and the timer, so one change of scene
    // is not scheduled on top of another.
    if (!ZorNavigation::beginNavigation()) return;
    playClick();
    ZorButtonImage::applyAction(nextButton, PressSpin::create(180, s));
    // The change of scene waits half a second, which leaves time for the spin to be seen.
    ZorTimer::ZorScheduleOnce(this, schedule_selector(NailPolish::fun_gotoNextView), kNavigateDelay);
}

// Draws the whole scene into a picture, hands it over and turns the page to the drawing page. If
// the render texture cannot be made, image stays null: the old picture is dropped, and the drawing
// page still opens, with its standard background.
void NailPolish::fun_gotoNextView(float) {
    eng::Image* image = nullptr;
    if (eng::RenderTexture* picture = eng::RenderTexture::create(int(winSize.width), int(winSize.height))) {
        hideControlsForPicture();
        picture->begin();
        if (eng::Node* scene = hostScene()) picture->drawNode(scene);
        picture->end();
        // The controls come back within the same call, as soon as the drawing is closed.
        showControlsAfterPicture();
        image = picture->newImage();
    }
    // Has to come before Design::scene(), because the drawing page looks for the picture while it
    // is being built.
    handOverPicture(image);
    // Can be let go at this point: handOverPicture has saved the file and built the texture from
    // its own copy of the pixels.
    if (image) image->release();
    ZorNavigation::presentView(Design::scene(), ZorTransitionPageTurnForwards, kPageTurnTime);
}

// Mirrors fun_NextAction with the spin reversed, but takes no picture on the way.
void NailPolish::fun_PreviousAction(eng::Object*) {
    if (!ZorNavigation::beginNavigation()) return;
    playClick();
    ZorButtonImage::applyAction(previousButton, PressSpin::create(-180, s));
    ZorTimer::ZorScheduleOnce(this, schedule_selector(NailPolish::fun_gotoPrevView), kNavigateDelay);
}

void NailPolish::fun_gotoPrevView(float) {
    ZorNavigation::presentView(NailView::scene(), ZorTransitionPageTurnForwards, kPageTurnTime);
}

// Deleting replaces the page with a new one of the same kind, whose nails, paint and tattoos are
// built afresh.
void NailPolish::fun_deleteAction(float) { eng::Director::getInstance()->replaceScene(NailPolish::scene()); }

// Tests the stored touchPoint, so the caller must have set it for this touch. The result tells
// whether the touch was used up.
bool NailPolish::pressDeleteIcon() {
    if (!deleteIcon->boundingBox().containsPoint(touchPoint)) return false;
    // Still true when navigation is refused: the finger is on the icon, so the touch must not go
    // on to something else.
    if (!ZorNavigation::beginNavigation()) return true;
    playClick();
    ZorTimer::ZorScheduleOnce(this, schedule_selector(NailPolish::fun_deleteAction), kDeleteDelay);
    return true;
}

void NailPolish::keyBackClicked() { eng::Director::getInstance()->replaceScene(HelloWorld::scene()); }
