// The tray buttons and every tool the child carries, built parked or at their
// start points; the tool machine moves them.
#include <initializer_list>

#include "NailView.h"
#include "ZorActions.h"
#include "ZorArray.h"
#include "ZorFrameAnimation.h"
#include "ZorImage.h"
#include "ZorString.h"
#include "eng/Random.h"

namespace {

constexpr DesignPoint kInjectionPoints[NailView::kFingers] = {
    {243, 560}, {361, 711}, {460, 738}, {539, 695}, {571, 652}};
constexpr DesignPoint kCutterPoints[NailView::kFingers] = {{65, 319}, {174, 632}, {309, 670}, {430, 616}, {523, 510}};
constexpr DesignPoint kPlasterPoints[NailView::kFingers] = {
    {206, 399}, {291, 671}, {404, 712}, {515, 665}, {595, 570}};

// Where the cream lies on each finger and how it is turned.
struct CreamRow {
    float rotation;
    DesignPoint at;
};
constexpr CreamRow kCream[NailView::kFingers] = {
    {-40, {200, 425}}, {0, {307, 703}}, {20, {430, 730}}, {30, {541, 666}}, {40, {625, 558}}};

// Indexed by bone number, which starts at 1; entry 0 only fills the unused place.
constexpr DesignPoint kBoneSpots[5] = {{0, 0}, {288, 389}, {316, 615}, {416, 639}, {507, 609}};

// A frame list of picture names; the caller owns one reference.
ZorArray* frameList(std::initializer_list<const char*> names) {
    // The name is released only after the array has taken it, which leaves the array holding the
    // string.
    ZorArray* frames = new ZorArray();
    for (const char* name : names) {
        eng::String* text = ZorString::string(name);
        frames->setObject(text);
        text->release();
    }
    return frames;
}

eng::Action* forever(float delay, const ZorArray* frames) {
    return ZorRepeatForever::applyRepeatForever(ZorFrameAnimation::applyFrame(delay, frames));
}

}  // namespace

// Needs fun_Set_NailInjury to have run: the syringe, cutter, X-ray, cream and plaster all read
// injuredFinger while being built.
void NailView::fun_SetTools() {
    addPanelButtons(1);
    addShowerAndTowel();
    addPanelButtons(2);
    addSyringe();
    addWaterShowerAndDryer();
    addDrillAndDish();
    addPanelButtons(3);
    addSprayCutterIce();
    addXrayNodes();
    addPanelButtons(4);
    addForkRemoverAndTissue();
    addTubeAndPlaster();
}

void NailView::addShowerAndTowel() {
    showerHead = addPictureAt(this, "MOve_Shower.png", 10, {384, 2000});
    showerHead->setAnchorPoint({0.5f, 0.1f});
    showerSpray = addPictureAt(this, "Move_Shower_Particle.png", 11, {376, kParked});
    // Anchored at its top edge, the spray hangs down from its position. The touch area below has
    // the same anchor and start, so the two can be given equal positions.
    showerSpray->setAnchorPoint({0.5f, 1});
    showerSprayArea = addPictureAt(this, "Move_Shower_Particle_Touch.png", 11, {376, kParked});
    showerSprayArea->setAnchorPoint({0.5f, 1});
    showerSprayArea->setColor({255, 0, 0});
    showerSprayArea->setVisible(false);
    towel = addPicture(this, "Move_Towel.png", 10);
    towelArea = addPicture(this, "Touch_1.png", 10);
    towelArea->setVisible(false);
}

void NailView::addSyringe() {
    // The barrel is on layer 8, the plunger head on 7, and the plunger and liquid on 6, so the
    // barrel covers the moving parts.
    injectionBarrel = addPicture(this, "BackHand_Injection_part1.png", 8);
    injectionArea = addPicture(this, "Touch_1.png", 8);
    injectionArea->setVisible(false);
    injectionNeedleArea = addPicture(this, "Fork-remover_Touch.png", 8);
    injectionNeedleArea->setRotation(90);
    injectionNeedleArea->setVisible(false);
    injectionPlunger = addPicture(this, "BackHand_Injection_part2.png", 6);
    injectionPushArea = addPicture(this, "BackHand_Injection_pushTouch.png", 6);
    injectionPushArea->setScaleY(2 * axesY());
    injectionPushArea->setColor({250, 0, 0});
    injectionPushArea->setVisible(false);
    injectionPlungerHead = addPicture(this, "BackHand_Injection_part3.png", 7);
    injectionPlungerHead->setScaleX(0.95f * axesX());
    injectionPlungerHead->setAnchorPoint({0.5f, 0});
    injectionLiquid = addPicture(this, "BackHand_Injection_part4.png", 6);
    // With the anchor on the bottom edge, a change of vertical scale moves only the liquid's upper
    // end.
    injectionLiquid->setAnchorPoint({0.5f, 0});

    for (int k = 0; k < kFingers; ++k) injectionPoints[k] = kInjectionPoints[k];
    injectionIndicator = addPictureAt(this, "Injection-Indicator.png", 5, injectionPoints[injuredFinger]);
    injectionIndicator->setOpacity(150);
    injectionIndicator->setRotation(-15);
    injectionIndicator->setVisible(false);
    // Takes the same point as the indicator; if one moves, the other has to follow.
    injectionTargetArea = addPictureAt(this, "Touch_1.png", 5, injectionPoints[injuredFinger]);
    injectionTargetArea->setVisible(false);
}

void NailView::addWaterShowerAndDryer() {
    waterShower = addPicture(this, "Move_Water-Shower.png", 8);
    waterShower->setAnchorPoint({0.7f, 0.9f});
    waterShowerArea = addPicture(this, "Fork-remover_Touch.png", 9);
    waterShowerArea->setVisible(false);

    // These drops go into the hand layer, unlike the shower and dryer around them, so they move
    // with the hand.
    addFingerDrops();

    dryer = addPicture(this, "Move_Water-Dry.png", 8);
    dryer->setAnchorPoint({0.9f, 0.9f});
    dryerAir = addPicture(this, "Water_Dryer_Partical1.png", 9);
    dryerFrames = frameList({"Water_Dryer_Partical1.png", "Water_Dryer_Partical2.png", "Water_Dryer_Partical3.png",
                             "Water_Dryer_Partical4.png", "Water_Dryer_Partical5.png"});
    // Five frames of 0.05 seconds make a quarter-second loop. It starts here and runs on even
    // while the dryer is not in use.
    dryerAir->runAction(forever(0.05f, dryerFrames));
    dryerArea = addPicture(this, "Touch_1.png", 9);
    dryerArea->setVisible(false);
}

void NailView::addFingerDrops() {
    const float s = meanScale();
    for (int j = 0; j < kFingerDrops; ++j) {
        const double u = double(eng::arc4random()) / 4294967295.0;
        // The drops get a size but no place or motion yet; fun_Fingure_WaterDropsAction supplies
        // both.
        fingerDrops[j] = addPicture(handLayer, "Hand_Water-Drop.png", 3);
        fingerDrops[j]->setScale(s * float(0.4 + 0.4 * u));
        fingerDropState[j] = 0;
    }
}

void NailView::addDrillAndDish() {
    drill = addPicture(this, "BackHand_Drill-1.png", 6);
    drill->setAnchorPoint({0.5f, 0.3f});
    drillFrames = frameList({"BackHand_Drill-1.png", "BackHand_Drill-2.png"});
    // The drill is a child of the level, but its touch area and effect belong to the hand layer.
    // Their positions are in different spaces once that layer is moved or scaled.
    drillArea = addPicture(handLayer, "Fork-remover_Touch.png", 6);
    drillArea->setRotation(90);
    drillArea->setVisible(false);
    drillEffect = addPicture(handLayer, "BackHand_Drill_Anim1.png", 6);
    // Anim1 is only the starting picture; the frame list holds 2 to 4, so a loop made from it does
    // not return to Anim1.
    drillEffectFrames = frameList({"BackHand_Drill_Anim2.png", "BackHand_Drill_Anim3.png", "BackHand_Drill_Anim4.png"});
    dish = addPictureAt(handLayer, "BackHand_Dish.png", 5, {1000, 299});
}

void NailView::addSprayCutterIce() {
    spray = addPicture(this, "BackHand_Spary.png", 7);
    sprayMist1 = addPicture(this, "BackHand_Spary_anim1.png", 7);
    sprayMist2 = addPicture(this, "BackHand_Spary_anim2.png", 8);
    sprayFrames = frameList({"BackHand_Spary_anim2.png", "BackHand_Spary_anim3.png"});
    // The list begins with the picture the sprite already shows, so the endless loop starts
    // without a visible change.
    sprayMist2->runAction(forever(0.1f, sprayFrames));

    cutter = addPicture(this, "Move_Cutter.png", 8);
    cutterArea = addPicture(this, "Fork-remover_Touch.png", 8);
    cutterArea->setVisible(false);
    for (int k = 0; k < kFingers; ++k) cutterPoints[k] = kCutterPoints[k];
    cutterIndicator = addPictureAt(this, "Move_Cutter_Indicator.png", 7, cutterPoints[injuredFinger]);
    cutterIndicator->setVisible(false);
    // Shares the indicator's point on the injured finger, so the two must be changed together.
    cutterIndicatorArea = addPictureAt(this, "Fork-remover_Touch.png", 7, cutterPoints[injuredFinger]);
    cutterIndicatorArea->setVisible(false);

    ice = addPicture(this, "BackHand_Ice.png", 7);
    iceArea = addPicture(this, "Fork-remover_Touch.png", 7);
    iceArea->setVisible(false);
}

void NailView::addXrayNodes() {
    // The layers on the level stack as background 3, its copy 5, bone 6 and render texture 7.
    // Changing one number can hide the bone or the texture.
    xrayBackground = addPictureAt(this, "Xray_bg.png", 3, {384, -1500});
    xrayBackgroundCopy = addPictureAt(this, "Xray_bg.png", 5, {384, -1500});
    xrayDarkMask = addPictureAt(handLayer, "XRay_Part2_black.png", 3, {389, kParked});
    xrayDarkMask->setAnchorPoint({0.5f, 0.25f});
    xrayDarkMask->setVisible(false);

    const uint32_t r = eng::arc4random();
    // Fingers 0 to 2 have a bone picture of their own, 1 to 3. Fingers 3 and 4 take any of the
    // four: with r = 6, r & 3 is 2 and bone 3 is shown.
    boneNumber = injuredFinger <= 2 ? injuredFinger + 1 : int(r & 3) + 1;
    bone = addPictureAt(this, ZorString::stringWithFormat("Fronthand_Bone%d.png", boneNumber)->getCString(), 6,
                        {380, 479});
    bone->setVisible(false);
    // The bone picture has one fixed place, but the spot to find depends on its number: bone 2 has
    // it at (316, 615).
    boneArea = addPictureAt(this, "small_Touch.png", 6, kBoneSpots[boneNumber]);
    boneArea->setScale(meanScale());
    boneArea->setVisible(false);

    xrayTexture = eng::RenderTexture::create(int(winSize.width), int(winSize.height));
    // Creation can fail and leave a null pointer, so any other use of xrayTexture needs the same
    // check.
    if (xrayTexture) {
        place(xrayTexture, {384, 512});
        xrayTexture->setAnchorPoint({0.5f, 0.5f});
        // Blends with straight alpha: the texture's colour is multiplied by its alpha as it is
        // drawn.
        xrayTexture->getSprite()->setBlendFunc({eng::BlendFactor::SrcAlpha, eng::BlendFactor::OneMinusSrcAlpha});
        addChild(xrayTexture, 7);
    }

    xrayViewer = addPictureAt(handLayer, "XRay_Part1.png", 10, {384, kParked});
    // The viewer and the dark mask share this anchor but start 5 units apart in x, 384 against
    // 389, an offset to keep in mind when moving them together.
    xrayViewer->setAnchorPoint({0.5f, 0.25f});
    xrayArea = addPictureAt(handLayer, "small_Touch.png", 10, {392, kParked});
    setAxesScale(xrayArea, 3);
    xrayArea->setVisible(false);
    xrayIndicatorHand = addPicture(this, "Backhand_indicator_hand.png", 15);
}

void NailView::addForkRemoverAndTissue() {
    forkRemover = addPicture(this, "BackHand_fork_ Remover1.png", 6);
    forkRemover->setAnchorPoint({0.5f, 0.3f});
    forkRemoverArea = addPicture(this, "Fork-remover_Touch.png", 6);
    forkRemoverArea->setVisible(false);
    // The dish's touch area is a separate node with its own start point, so moving the dish does
    // not bring it along.
    dishArea = addPictureAt(handLayer, "Fork-remover_Touch.png", 3, {1500, 311});
    setAxesScale(dishArea, 2);
    dishArea->setVisible(false);

    tissue = addPicture(this, "NailView_Tissue1.png", 6);
    tissueArea = addPicture(this, "Fork-remover_Touch.png", 6);
    tissueArea->setVisible(false);
    tissueTarget = addPicture(this, "Touch_3.png", 7);
    tissueTarget->setScale(meanScale());
}

void NailView::addTubeAndPlaster() {
    tube = addPicture(this, "Tube.png", 6);
    tubeArea = addPicture(this, "small_Touch.png", 6);
    tubeArea->setColor({0, 0, 255});
    tubeArea->setVisible(false);

    const CreamRow& cream = kCream[injuredFinger];
    creamLiquid = addPictureAt(handLayer, "Tube-liquid.png", 5, cream.at);
    creamLiquid->setScale(0);
    // The cream starts at scale 0 and is anchored at its bottom right corner, so it grows and
    // turns from that corner, which lies at the finger's table point.
    creamLiquid->setAnchorPoint({1, 0});
    creamLiquid->setRotation(cream.rotation);
    // The target sits on the nail, not where the cream lies: for finger 1 that is (255, 730)
    // against (307, 703).
    creamTarget = addPictureAt(handLayer, "Touch_3.png", 6, nailPoints[injuredFinger]);
    creamTarget->setVisible(false);

    plasterCotton = addPictureAt(handLayer, "NailView_Patto_Cotton.png", 6, {2000, 299});
    for (int k = 0; k < kFingers; ++k) plasterPoints[k] = kPlasterPoints[k];
    // Layer 7 puts the plaster over the cotton on 6 and the cream on 5. It is already in its final
    // place for the injured finger, so showing it needs no move.
    plaster = addPictureAt(handLayer, ZorString::stringWithFormat("NailView_Patto-%d.png", injuredFinger + 1)->getCString(),
                           7, plasterPoints[injuredFinger]);
    plaster->setVisible(false);
}
