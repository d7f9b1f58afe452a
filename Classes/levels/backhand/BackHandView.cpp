// The build of the back-of-hand level: frame, patient, hand, tray and tools.
#include "BackHandView.h"

#include "AppGlobals.h"
#include "ZorActions.h"
#include "ZorDesign.h"
#include "ZorImage.h"
#include "ZorLayer.h"
#include "ZorSound.h"
#include "eng/Director.h"

namespace {

const char* const kPraiseLines[] = {"Expectional.m4a", "Great.m4a", "Phenomenal.m4a", "Right on.m4a",
                                    "you are so kind.m4a"};
const LevelFrameRow kFrame = {{221, 868}, {340, 868}, kPraiseLines, 5, 1};

// The first tray flies in; the second waits below the screen until the zoom.
struct TrayButtonRow {
    // A pointer to member: the table names the field and addTrayButtons fills it in the level
    // being built.
    eng::Sprite* BackHandView::*button;
    TrayRow row;
};

// The first five rows come from FirstTray, the same table the slot constants in the header read,
// so button and slot cannot drift apart. A button field without a row here stays null.
const TrayButtonRow kTray[] = {
    {&BackHandView::forkButton, FirstTray::kRows[FirstTray::Tweezers]},
    {&BackHandView::iceButton, FirstTray::kRows[FirstTray::Ice]},
    {&BackHandView::injectionButton, FirstTray::kRows[FirstTray::Syringe]},
    {&BackHandView::cottonButton, FirstTray::kRows[FirstTray::Cotton]},
    {&BackHandView::sprayButton, FirstTray::kRows[FirstTray::Spray]},
    {&BackHandView::drillButton, {"BackHand_btn_Drill.png", 84, 0, {}}},
    {&BackHandView::needleButton, {"BackHand_btn_Niddle.png", 252, 0, {}}},
    {&BackHandView::cotton2Button, {"BackHand_btn_Cotton.png", 378, 0, {}}},
    {&BackHandView::bandageButton, {"BackHand_btn_Bandage.png", 457, 0, {}}},
    {&BackHandView::scissorsButton, {"BackHand_btn_Scissors.png", 649, 0, {}}},
};

// The pictures that follow the finger, and their hidden hit areas; parked on the level.
struct ToolPictureRow {
    // Also a pointer to member, filled by the loop in addToolPictures.
    eng::Sprite* BackHandView::*tool;
    const char* picture;
    int z;
    // A hidden picture still has a box, so touches() and hits() work on it as on a visible one.
    bool hidden;
};

// Each field the lines after the loop in addToolPictures touch needs its row here, or they would
// follow a null pointer. One touch picture serves all the hidden areas but the plunger's.
const ToolPictureRow kToolPictures[] = {
    {&BackHandView::forkTool, "BackHand_fork_ Remover1.png", 6, false},
    {&BackHandView::forkToolTouchArea, "Fork-remover_Touch.png", 6, true},
    {&BackHandView::iceTool, "BackHand_Ice.png", 6, false},
    {&BackHandView::iceToolTouchArea, "Fork-remover_Touch.png", 6, true},
    {&BackHandView::cottonTool, "BackHand_Cotton.png", 6, false},
    {&BackHandView::cottonToolTouchArea, "Fork-remover_Touch.png", 6, true},
    {&BackHandView::sprayTool, "BackHand_Spary.png", 7, false},
    {&BackHandView::sprayMist1, "BackHand_Spary_anim1.png", 7, false},
    {&BackHandView::sprayMist2, "BackHand_Spary_anim2.png", 8, false},
    {&BackHandView::syringeBody, "BackHand_Injection_part1.png", 8, false},
    {&BackHandView::syringeTouchArea, "Fork-remover_Touch.png", 8, true},
    {&BackHandView::syringePlunger, "BackHand_Injection_part2.png", 6, false},
    {&BackHandView::plungerTouchArea, "BackHand_Injection_pushTouch.png", 6, true},
    {&BackHandView::syringeFluid, "BackHand_Injection_part3.png", 7, false},
    {&BackHandView::syringeFluidTop, "BackHand_Injection_part4.png", 6, false},
    {&BackHandView::drillTool, "BackHand_Drill-1.png", 6, false},
    {&BackHandView::drillToolTouchArea, "Fork-remover_Touch.png", 6, true},
    {&BackHandView::drillBurst, "BackHand_Drill_Anim1.png", 6, false},
};

}  // namespace

BackHandView::BackHandView() : TreatmentLevel(PatientHost::BackHandView, kFrame) {}

BackHandView::~BackHandView() {
    // init() can return before the particle is made, so the pointer may still be null. The release
    // pairs with the retain in init().
    if (threadParticle) threadParticle->release();
}

BackHandView* BackHandView::create() { return eng::createNode<BackHandView>(); }

eng::Scene* BackHandView::scene() { return eng::Scene::createWithLayer<BackHandView>(); }

bool BackHandView::init() {
    // If the patient cannot be built, nothing below runs and the picture fields stay null.
    if (!PatientCharacter::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    // Silences effects still sounding from the screen before.
    ZorSound::stopAllEffects();

    heldThorn = -1;
    thornPullReady = 1;
    winSize = eng::Director::getInstance()->getWinSize();
    // The scales must be set before the first picture is added: pt() and picture() multiply by
    // them, and until here they are 1.
    sx = ZorDesign::scaleX();
    sy = ZorDesign::scaleY();
    s = ZorDesign::meanScale();
    I5_Height = 0;

    background = picture(this, "Background_Ipad.png", 384, 512, 0);
    buildPatient();
    bottomPanel = picture(this, "BackHand_Bottom_Panel.png", 384, 512 - I5_Height, 4);
    handLayer = ZorLayer::layerAdd(this);
    // Gives the layer its place in the drawing order: 3 is above the background at 0 and below the
    // bottom panel at 4 and the tool pictures at 6 to 8.
    reorderChild(handLayer, 3);
    ZorLayer::applyPosition(handLayer, 0, 0);
    handPicture = picture(handLayer, "BackHand_Hand.png", 427, 414, 1);

    fun_createHandZoom();
    // Needs handLayer, since the dish and its hit area become children of it.
    fun_Set_Tools();
    fun_HAndZoom();
    fun_setFork();
    fun_setRed_Injury();
    fun_set_RedDots();
    fun_set_Injury();
    fun_set_CutWithGerms();
    fun_Set_Hint();

    addFrame();

    indicatorHand = parkedPicture(this, "Backhand_indicator_hand.png", 15);
    indicatorHand->setTag(75757);

    addFinishParticles();
    threadParticle = stoppedParticle("Backhand_DoriParticle.plist", {kParked, kParked}, 6);
    // The extra reference keeps the particle alive even when it is taken out of the tree, so the
    // field stays usable until the destructor.
    threadParticle->retain();

    startPatientIdle();  // eyeball rests, random expression every 12 s, breathing, hand sway

    deletePicture = picture(this, "Tivelo_delete.png", 100000000, 1000000, 500);
    deletePicture->setVisible(false);
    deletePicture->setTag(77776);

    spareIndicatorHand = parkedPicture(this, "Backhand_indicator_hand.png", 7);
    // Replaces the separate sx and sy from parkedPicture() with one mean scale, so the hand keeps
    // its proportions.
    spareIndicatorHand->setScale(s);
    spareIndicatorHand->setVisible(false);
    spareIndicatorHand->setTag(57575);

    setTouchEnabled(true);
    return true;
}

// ---- Build helpers ---------------------------------------------------------

eng::Vec2 BackHandView::pt(float x, float y) const { return {x * sx, y * sy}; }

// A picture scaled (sx, sy) at a design point.
eng::Sprite* BackHandView::picture(eng::Node* parent, const char* file, float x, float y, int z) {
    // The parent keeps the sprite alive; the returned pointer is a plain one, good while the
    // sprite stays in the tree. Callers that need another anchor, scale or visibility set it
    // afterwards, over the values given here.
    eng::Sprite* sprite = ZorImage::imageAdd(file);
    sprite->setPosition(pt(x, y));
    // The same factors as in pt(), so pictures that touch on the design page still touch on a
    // stretched screen.
    sprite->setScaleX(sx);
    sprite->setScaleY(sy);
    parent->addChild(sprite, z);
    return sprite;
}

eng::Sprite* BackHandView::parkedPicture(eng::Node* parent, const char* file, int z) {
    return picture(parent, file, kParked, kParked, z);
}

// ---- The tray --------------------------------------------------------------

void BackHandView::fun_Set_Tools() {
    addTrayButtons();
    addToolPictures();
}

void BackHandView::addTrayButtons() {
    // Has to come before the anchor below, as forkButton is null until the loop has passed its
    // row.
    for (const TrayButtonRow& row : kTray) this->*row.button = addTrayButton(row.row);
    // With the anchor at a fifth of the height, most of the picture stands above its slot point.
    forkButton->setAnchorPoint({0.5f, 0.2f});
}

void BackHandView::addToolPictures() {
    dish = picture(handLayer, "BackHand_Dish.png", 1500, 299, 3);
    // The hit area has the x of the dish and lies 12 design units higher. Both must be moved
    // together with this offset, or a thorn would be tested against the wrong place.
    dishTouchArea = picture(handLayer, "Fork-remover_Touch.png", 1500, 311, 3);
    // Overrides the scale from picture(): twice the width and height makes the dish easier to hit.
    dishTouchArea->setScaleX(2 * sx);
    dishTouchArea->setScaleY(2 * sy);
    dishTouchArea->setVisible(false);

    for (const ToolPictureRow& row : kToolPictures) {
        eng::Sprite* tool = parkedPicture(this, row.picture, row.z);
        tool->setVisible(!row.hidden);
        this->*row.tool = tool;
    }
    // Puts the tool's position in the lower part of the picture, so most of it stands above the
    // point it is placed at.
    forkTool->setAnchorPoint({0.5f, 0.3f});
    // A quarter turn swaps the width and height of the box that the overlap tests use.
    syringeTouchArea->setRotation(90);
    plungerTouchArea->setScaleY(2 * sy);
    plungerTouchArea->setColor({250, 0, 0});
    syringeFluid->setScaleX(0.8f * sx);
    // Anchored at its bottom edge, the fluid can change height through its y scale while its base
    // stays in place. The fluid top below is set up the same way, at a tenth of the height.
    syringeFluid->setAnchorPoint({0.5f, 0});
    syringeFluidTop->setScaleX(0.8f * sx);
    syringeFluidTop->setScaleY(0.1f * sy);
    syringeFluidTop->setAnchorPoint({0.5f, 0});
    drillTool->setAnchorPoint({0.5f, 0.3f});
    drillToolTouchArea->setRotation(90);
    // Runs from the build on, even while the mist is parked. park() leaves the flicker going, but
    // stopAndPark() would end it and the mist would then show a still picture.
    sprayMist2->runAction(
        ZorRepeatForever::applyRepeatForever(frames({"BackHand_Spary_anim2.png", "BackHand_Spary_anim3.png"}, 0.1f)));
}
