/*
 * Builds the front-hand treatment level and scatters its injuries, so that a new game differs from
 * the last. init lays down the background, patient and hand first, then the tools, then the
 * injuries, which are children of the hand layer and need it to exist. Thorns, swellings, red dots
 * and scrapes take their places from drawSlots, while one finger is drawn at random for the broken
 * nail, germs and blood. The done flags zeroed during the build are shared: the marker methods
 * hand them on, and fun_part1_CompleteCheck reads them to decide when to point at the fingertip.
 * Leaving the scene stops the looped sounds by their stored ids.
 */
#include "FrontHandView.h"

#include <cstdio>

#include "AppGlobals.h"
#include "BackHandView.h"
#include "FrontHandViewTables.h"
#include "GermDrill.h"
#include "ThornPull.h"
#include "NailView.h"
#include "ZorDesign.h"
#include "ZorImage.h"
#include "ZorLayer.h"
#include "ZorSound.h"
#include "ZorTimer.h"
#include "eng/ActionsComposite.h"
#include "eng/ActionsEase.h"
#include "eng/ActionsInstant.h"
#include "eng/ActionsInterval.h"
#include "eng/Animate.h"
#include "eng/Animation.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Random.h"

using namespace fronthand;

namespace {

const LevelFrameRow kFrame = {{221, 868}, {340, 868}, kPraiseLines, 5, 1};
constexpr int kScrapeZ = 3;

}  // namespace

FrontHandView::FrontHandView() : TreatmentLevel(PatientHost::FrontHandView, kFrame) {}

FrontHandView::~FrontHandView() = default;

FrontHandView* FrontHandView::create() { return eng::createNode<FrontHandView>(); }

eng::Scene* FrontHandView::scene() { return eng::Scene::createWithLayer<FrontHandView>(); }

bool FrontHandView::init() {
    if (!PatientCharacter::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    // Silences effects still playing from the scene before, whose ids this level does not hold.
    ZorSound::stopAllEffects();
    I5_Height = 0;

    scannerBrush = addPicture(this, "XRay_Part2.png", 616, kParked, 15);
    ZorDesign::applyAxesScale(scannerBrush);
    // The source counts for nothing and the destination is multiplied by one minus the brush's
    // alpha. An opaque brush pixel thus erases the texture beneath it, and one at half alpha
    // leaves half.
    scannerBrush->setBlendFunc({eng::BlendFactor::Zero, eng::BlendFactor::OneMinusSrcAlpha});
    scannerBrush->setVisible(false);  // never on screen: it only punches the X-ray texture

    background = addPicture(this, "Background_Ipad.png", 384, 512, 0);
    ZorDesign::applyAxesScale(background);

    buildPatient();

    bottomPanel = addPicture(this, "BackHand_Bottom_Panel.png", 384, 512, 4);
    ZorDesign::applyAxesScale(bottomPanel);

    // Created before the tool and injury steps below, which add sprites to it and would otherwise
    // have no parent to use.
    handLayer = ZorLayer::layerAdd(this);
    reorderChild(handLayer, 3);
    ZorLayer::applyPosition(handLayer, 0, 0);
    handPicture = addPicture(handLayer, "FrontHand.png", 381, 413, 1);
    ZorDesign::applyAxesScale(handPicture);

    fun_Set_Tools();
    fun_setFork();
    fun_Set_Hint();
    fun_set_RedDots();
    fun_setRed_Injury();
    fun_set_Injury();
    fun_Set_NailInjury();

    addFrame();

    // Stays parked until fun_part1_CompleteCheck places it below the injured fingertip.
    fingertipHand = addPicture(this, kPointerHand, kParked, kParked, 7);
    fingertipHand->setScale(s());
    fingertipHand->setTag(57575);

    addFinishParticles();
    startPatientIdle();  // eyeball rests, hand sway, random expression, breathing

    deletePicture = addPicture(this, "Tivelo_delete.png", 100000000, 1000000, 500);
    ZorDesign::applyAxesScale(deletePicture);
    deletePicture->setVisible(false);
    deletePicture->setTag(77776);

    indicatorHand = addPicture(this, kPointerHand, kParked, kParked, 15);
    ZorDesign::applyAxesScale(indicatorHand);
    indicatorHand->setVisible(false);
    indicatorHand->setTag(75757);

    setTouchEnabled(true);
    return true;
}

// ---- Build -----------------------------------------------------------------

eng::Sprite* FrontHandView::addPicture(eng::Node* parent, const char* file, float x, float y, int z) {
    // x and y are design units and are converted here, so a position already in points must be set
    // by the caller afterwards. No scale is applied: callers choose applyAxesScale to stretch with
    // the screen or setScale(s()) to keep the picture's proportions. The parent holds the sprite
    // from addChild on.
    eng::Sprite* sprite = ZorImage::imageAdd(file);
    sprite->setPosition(at(x, y));
    parent->addChild(sprite, z);
    return sprite;
}

void FrontHandView::fun_Set_Tools() {
    // The order must match the rows of kTray, since button i is built from row i.
    eng::Sprite** buttons[5] = {&forkButton, &iceButton, &injectionButton, &cottonButton, &sprayButton};
    for (int i = 0; i < 5; ++i) *buttons[i] = addTrayButton(kTray[i]);
    forkButton->setAnchorPoint({0.5f, 0.2f});
    addParkedTools();
}

// The tools and the X-ray parts, waiting off screen until a take shows them.
void FrontHandView::addParkedTools() {
    struct ParkedRow {
        // A pointer to the member that receives the sprite, so one loop can build and store the
        // whole table.
        eng::Sprite* FrontHandView::*member;
        const char* picture;
        // Chooses the parent: true puts the sprite on the hand layer, false on the level itself.
        bool onHand;
        int z;
        // Hidden rows are chiefly the touch areas, whose pictures serve for hit tests and are not
        // meant to be seen.
        bool hidden;
        DesignPoint position;
    };
    constexpr DesignPoint P = {kParked, kParked};
    const ParkedRow rows[] = {
        {&FrontHandView::dish, "BackHand_Dish.png", true, 3, false, {1500, 299}},
        {&FrontHandView::dishTouchArea, kTouchArea, true, 3, true, {1500, 311}},
        {&FrontHandView::forkTool, "BackHand_fork_ Remover1.png", false, 6, false, P},
        {&FrontHandView::forkToolTouchArea, kTouchArea, false, 6, true, P},
        {&FrontHandView::iceTool, "BackHand_Ice.png", false, 6, false, P},
        {&FrontHandView::iceToolTouchArea, kTouchArea, false, 6, true, P},
        {&FrontHandView::cottonTool, "BackHand_Cotton.png", false, 6, false, P},
        {&FrontHandView::cottonToolTouchArea, kTouchArea, false, 6, true, P},
        {&FrontHandView::sprayTool, "BackHand_Spary.png", false, 7, false, P},
        {&FrontHandView::sprayMist1, "BackHand_Spary_anim1.png", false, 7, false, P},
        {&FrontHandView::sprayMist2, "BackHand_Spary_anim2.png", false, 8, false, P},
        {&FrontHandView::syringeBody, "BackHand_Injection_part1.png", false, 8, false, P},
        {&FrontHandView::syringeTouchArea, kTouchArea, false, 8, true, P},
        {&FrontHandView::syringePlunger, "BackHand_Injection_part2.png", false, 6, false, P},
        {&FrontHandView::plungerTouchArea, "BackHand_Injection_pushTouch.png", false, 6, true, P},
        {&FrontHandView::syringeFluid, "BackHand_Injection_part3.png", false, 7, false, P},
        {&FrontHandView::syringeFluidTop, "BackHand_Injection_part4.png", false, 6, false, P},
        {&FrontHandView::drillButton, "BackHand_btn_Drill.png", false, 5, false, {kDrillSlot.x, kTrayHiddenY}},
        {&FrontHandView::xrayButton, "Fronthand_btn_X-Ray-Machine.png", false, 5, false, {kXraySlot.x, kTrayHiddenY}},
        {&FrontHandView::drillTool, "BackHand_Drill-1.png", false, 6, false, P},
        {&FrontHandView::drillToolTouchArea, kTouchArea, true, 6, true, P},
        {&FrontHandView::drillBurst, "BackHand_Drill_Anim1.png", true, 6, false, P},
        {&FrontHandView::xrayScreen, "Xray_bg.png", false, 3, false, {384, -1500}},
        {&FrontHandView::xrayScreenCopy, "Xray_bg.png", false, 5, false, {384, -1500}},
        {&FrontHandView::scannerLens, "XRay_Part2_black.png", true, 3, true, {389, kParked}},
        {&FrontHandView::scannerHead, "XRay_Part1.png", true, 10, false, {384, kParked}},
        {&FrontHandView::scannerTouchArea, "small_Touch.png", true, 10, true, {392, kParked}},
        {&FrontHandView::boneHand, kPointerHand, false, 15, false, P},
    };
    for (const ParkedRow& row : rows) {
        // The two parents have different pointer types, so one is cast to the common base for the
        // conditional to compile.
        eng::Sprite* sprite = addPicture(row.onHand ? static_cast<eng::Node*>(handLayer) : this, row.picture,
                                         row.position.x, row.position.y, row.z);
        ZorDesign::applyAxesScale(sprite);
        sprite->setVisible(!row.hidden);
        this->*row.member = sprite;
    }

    // The loop gave every row the plain axis scale and the default anchor. The lines from here on
    // override some of them, so they have to follow it.
    dishTouchArea->setScaleX(2 * sx());
    dishTouchArea->setScaleY(2 * sy());
    forkTool->setAnchorPoint({0.5f, 0.3f});
    syringeTouchArea->setRotation(90);
    plungerTouchArea->setColor({250, 0, 0});
    syringeFluid->setScaleX(0.8f * sx());
    // Anchored at its lower edge, the fluid keeps its base in place when its height is scaled.
    syringeFluid->setAnchorPoint({0.5f, 0});
    syringeFluidTop->setScaleX(0.8f * sx());
    syringeFluidTop->setScaleY(0.1f * sy());
    syringeFluidTop->setAnchorPoint({0.5f, 0});
    drillTool->setAnchorPoint({0.5f, 0.3f});
    drillToolTouchArea->setRotation(90);
    scannerLens->setAnchorPoint({0.5f, 0.25f});
    scannerHead->setAnchorPoint({0.5f, 0.25f});
    scannerTouchArea->setScaleX(3 * sx());
    scannerTouchArea->setScaleY(3 * sy());

    // The low two bits give 0 to 3 and adding one gives 1 to 4. A draw of 6 leaves 2, so the
    // picture is Fronthand_Bone3.png and its touch spot is kBoneSpots[2]. A further bone needs a
    // picture, a spot and another way of drawing the number.
    boneNumber = int(eng::arc4random() & 3) + 1;
    char name[40];
    std::snprintf(name, sizeof name, "Fronthand_Bone%d.png", boneNumber);
    bone = addPicture(this, name, 380, 479, 6);
    ZorDesign::applyAxesScale(bone);
    bone->setVisible(false);
    const DesignPoint spot = kBoneSpots[boneNumber - 1];
    boneTouchArea = addPicture(this, "small_Touch.png", spot.x, spot.y, 6);
    boneTouchArea->setScale(s());
    boneTouchArea->setVisible(false);

    const eng::Size window = eng::Director::getInstance()->getWinSize();
    // The texture is as large as the window and centred on it, so the copied scene lines up with
    // the real one.
    xrayTexture = eng::RenderTexture::create(int(window.width), int(window.height));
    // When creation fails the member stays null, and code that uses the texture has to test for
    // that.
    if (xrayTexture) {
        xrayTexture->setPosition(at(384, 512));
        xrayTexture->setAnchorPoint({0.5f, 0.5f});
        xrayTexture->getSprite()->setBlendFunc(eng::BlendFunc::straight());
        addChild(xrayTexture, 7);
    }
}

// Fills slots[0..count) with different candidate numbers. Every slot starts at
// 0 and a draw equal to any slot is drawn again, so candidate 0 is never taken.
void FrontHandView::drawSlots(int* slots, int count, int mask, int modulo, bool logDraws) {
    // The zeros matter, because each draw is compared with all count slots, including those not
    // filled yet.
    for (int i = 0; i < count; ++i) slots[i] = 0;
    for (int i = 0; i < count; ++i) {
        int drawn = 0;
        bool taken = true;
        // Redraws until the number is new, so there must be enough numbers other than 0 to go
        // round. A mask of 3 offers 1, 2 and 3, so a count above 3 would never finish. With two
        // slots, a draw of 2 gives {2, 0}; another 2 or a 0 is thrown back, and a 3 gives {2, 3}.
        while (taken) {
            const uint32_t r = eng::arc4random();
            // A nonzero mask selects the low bits, so 7 gives 0 to 7; with a mask of 0 the modulo
            // is used instead, so 6 gives 0 to 5. The caller must pass one of them nonzero.
            drawn = mask ? int(r & uint32_t(mask)) : int(r % uint32_t(modulo));
            taken = false;
            for (int k = 0; k < count; ++k) taken = taken || slots[k] == drawn;
        }
        slots[i] = drawn;
        if (logDraws) eng::log("random = %d", drawn);
    }
}

void FrontHandView::fun_setFork() {
    for (int i = 0; i < 8; ++i) thornCandidates[i] = at(kThornCandidates[i].x, kThornCandidates[i].y);
    // The mask of 7 covers the eight candidates, of which numbers 1 to 7 can be drawn.
    drawSlots(thornSlots, kThorns, 7, 0, true);
    char name[40];
    for (int i = 0; i < kThorns; ++i) {
        const ThornRow& row = ThornPull::kRows[i];
        const eng::Vec2 p = thornCandidates[thornSlots[i]];

        std::snprintf(name, sizeof name, "fork%d_shedow.png", i + 1);
        thornShadows[i] = addPicture(handLayer, name, p.x, p.y, 4);
        ZorDesign::applyAxesScale(thornShadows[i]);
        thornShadows[i]->setAnchorPoint({row.shadowAnchor.x, row.shadowAnchor.y});
        // addPicture treated p as design units although it is already in points, so the position
        // is set again here without conversion.
        thornShadows[i]->setPosition(p);

        std::snprintf(name, sizeof name, "fork%d.png", i + 1);
        const eng::Size shadow = thornShadows[i]->getContentSize();
        thornPictures[i] = ZorImage::imageAdd(name);
        // The thorn is a child of its shadow and is placed in the shadow's own content space.
        // Divisors of 2 would put it at the centre. Being a child, it follows the shadow's wobble,
        // scale and moves.
        thornPictures[i]->setPosition({shadow.width / row.widthDivisor, shadow.height / row.heightDivisor});
        thornShadows[i]->addChild(thornPictures[i]);

        std::snprintf(name, sizeof name, "fork%d_base.png", i + 1);
        thornBases[i] = addPicture(handLayer, name, 0, 0, 3);
        thornBases[i]->setPosition(p + at(row.baseOffset.x, row.baseOffset.y));
        ZorDesign::applyAxesScale(thornBases[i]);
        // The same base picture is used twice: one lies beneath the shadow at z 3, and this one
        // lies above it at z 5 and stays hidden for now.
        thornLowerBases[i] = addPicture(handLayer, name, 0, 0, 5);
        thornLowerBases[i]->setPosition(p + at(row.lowerOffset.x, row.lowerOffset.y));
        ZorDesign::applyAxesScale(thornLowerBases[i]);
        thornLowerBases[i]->setVisible(false);

        startThornWobble(i);
        thornDone[i] = 0;
        thornMarkers[i] = addPicture(handLayer, kMarkerPicture, kParked, kParked, 5);
        thornMarkers[i]->setScale(s());
    }
    thornPullHand = addPicture(handLayer, kPointerHand, kParked, kParked, 6);
    ZorDesign::applyAxesScale(thornPullHand);
}

// Endlessly: a pause of 1 to 3 s drawn once, then a quick wiggle.
void FrontHandView::startThornWobble(int i) {
    // Dividing by the largest 32-bit value gives 0 to 1, so a draw near the middle, 2147483647,
    // makes a pause of about 2 s. Each thorn draws its own pause, which keeps them from moving in
    // step.
    const float pause = float(1 + 2 * (double(eng::arc4random()) / 4294967295.0));
    // The turns are absolute, so after the first round the thorn rests at -5 degrees during the
    // pause and not upright.
    thornShadows[i]->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(pause), eng::RotateTo::create(0.1f, 5),
                              eng::RotateTo::create(0.1f, -5), nullptr)));
}

void FrontHandView::fun_setRed_Injury() {
    for (int i = 0; i < 4; ++i) swellingCandidates[i] = at(kSwellingCandidates[i].x, kSwellingCandidates[i].y);
    // A mask of 3 leaves candidates 1 to 3 to draw from, so kSwellings must not exceed three.
    drawSlots(swellingSlots, kSwellings, 3, 0, false);
    for (int i = 0; i < kSwellings; ++i) {
        swellings[i] = addPicture(handLayer, "Red_Injury.png", 0, 0, 3);
        swellings[i]->setPosition(swellingCandidates[swellingSlots[i]]);
        swellings[i]->setScale(s());
        swellingDone[i] = 0;
        swellingMarkers[i] = addPicture(this, kMarkerPicture, kParked, kParked, 4);
        swellingMarkers[i]->setScale(s());
    }
}

void FrontHandView::fun_set_RedDots() {
    for (int i = 0; i < 6; ++i) redDotCandidates[i] = at(kRedDotCandidates[i].x, kRedDotCandidates[i].y);
    // Modulo 6 leaves candidates 1 to 5, which is the most red dots this table can place.
    drawSlots(redDotSlots, kRedDots, 0, 6, false);
    char name[40];
    for (int i = 0; i < kRedDots; ++i) {
        std::snprintf(name, sizeof name, "Fronthand_Fola_%d.png", i + 1);
        redDots[i] = addPicture(handLayer, name, 0, 0, 3);
        redDots[i]->setPosition(redDotCandidates[redDotSlots[i]]);
        redDots[i]->setScale(s());
        redDotDone[i] = 0;
        redDotMarkers[i] = addPicture(this, kMarkerPicture, kParked, kParked, 4);
        redDotMarkers[i]->setScale(s());
    }
}

// The scrapes lie over the hand picture (z 1), as on the nail level.
void FrontHandView::fun_set_Injury() {
    for (int i = 0; i < 6; ++i) scrapeCandidates[i] = at(kScrapeCandidates[i].x, kScrapeCandidates[i].y);
    drawSlots(scrapeSlots, kScrapes, 0, 6, false);
    char name[48];
    for (int i = 0; i < kScrapes; ++i) {
        const eng::Vec2 p = scrapeCandidates[scrapeSlots[i]];
        std::snprintf(name, sizeof name, "FrontHand_Injury%d.png", i + 1);
        scrapes[i] = addPicture(handLayer, name, 0, 0, kScrapeZ);
        scrapes[i]->setPosition(p);
        ZorDesign::applyAxesScale(scrapes[i]);
        std::snprintf(name, sizeof name, "FrontHand_Injury_White%d.png", i + 1);
        // The white picture lies exactly over the scrape at the same z, added after it so that it
        // is drawn on top, and starts fully transparent.
        scrapeWhites[i] = addPicture(handLayer, name, 0, 0, kScrapeZ);
        scrapeWhites[i]->setPosition(p);
        ZorDesign::applyAxesScale(scrapeWhites[i]);
        scrapeWhites[i]->setOpacity(0);
        scrapeDone[i] = 0;
        scrapeMarkers[i] = addPicture(this, kMarkerPicture, kParked, kParked, 4);
        scrapeMarkers[i]->setScale(s());
    }
}

void FrontHandView::fun_Set_NailInjury() {
    char name[40];
    // Nail parts are built for every finger and left parked; only the injured finger's are moved
    // into place further down.
    for (int f = 0; f < kFingers; ++f) {
        for (int part = 0; part < kNailParts; ++part) {
            std::snprintf(name, sizeof name, "Nail%d_Part%d.png", f + 1, part + 1);
            // The first part lies one step above the others of the same nail.
            nailParts[f][part] = addPicture(handLayer, name, kParked, kParked, part == 0 ? 5 : 4);
            ZorDesign::applyAxesScale(nailParts[f][part]);
        }
    }
    for (int g = 0; g < kGerms; ++g) {
        std::snprintf(name, sizeof name, "Nail_Germs_%d_1.png", g + 1);
        germs[g] = addPicture(handLayer, name, kParked, kParked, 4);
        germs[g]->setScale(s() * 0.7f);
        GermDrill::pulse(germs[g], GermDrill::kNailGerms[g]);
    }
    bloodDrop = addPicture(handLayer, "Blood 1.png", kParked, kParked, 2);
    // Starts at nothing and is grown by startBloodDrop. The anchor near the top edge makes it
    // swell downwards, as a hanging drop does.
    bloodDrop->setScale(0);
    bloodDrop->setAnchorPoint({0.5f, 0.9f});
    bloodDone = 0;
    bloodDropMarker = addPicture(this, kMarkerPicture, kParked, kParked, 6);
    bloodDropMarker->setScale(s() * 0.5f);

    // Gives 0 to 4, used as an index into both nailParts and kFingertips. The sprites above must
    // exist by now, because the chosen row's positions are written straight into them.
    injuredFinger = int(eng::arc4random() % 5);
    const FingertipRow& row = kFingertips[injuredFinger];
    for (int part = 0; part < kNailParts; ++part)
        nailParts[injuredFinger][part]->setPosition(at(row.nail[part].x, row.nail[part].y));
    for (int g = 0; g < kGerms; ++g) germs[g]->setPosition(at(row.germ[g].x, row.germ[g].y));
    bloodDrop->setPosition(at(row.blood.x, row.blood.y));
    // The first nail part marks the fingertip, and fun_part1_CompleteCheck aims the pointer from
    // this point.
    fingertipPoint = at(row.nail[0].x, row.nail[0].y);
    startBloodDrop();
}

// Endlessly: the drop swells, then wobbles as if about to fall.
void FrontHandView::startBloodDrop() {
    const float full = s();
    auto scaleTo = [](float x, float y) { return eng::ScaleTo::create(0.2f, x, y); };
    // The drop first grows from 0 to full size over 2 s. A round ends at full size, so in later
    // rounds that step changes nothing and the drop hangs still for 4 s before it wobbles.
    bloodDrop->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(2), eng::ScaleTo::create(2, full), scaleTo(full, 1.2f * full), scaleTo(full, full),
        scaleTo(full, 1.2f * full), scaleTo(1.1f * full, 1.1f * full), eng::DelayTime::create(0.2f),
        scaleTo(1.2f * full, 1.2f * full), scaleTo(full, full), nullptr)));
}

void FrontHandView::fun_Set_Hint() { addHints(kHintRows, kHints, kHintPoint); }

// ---- Markers ---------------------------------------------------------------

void FrontHandView::fun_Fork_Indication_Visible() {
    pulseMarkers(thornMarkers, thornShadows, thornDone, kThorns, 0.9f * s(), s());
}

void FrontHandView::fun_Ice_Indication_Visible() {
    pulseMarkers(swellingMarkers, swellings, swellingDone, kSwellings, 0.9f * s(), s());
}

void FrontHandView::fun_Injection_Indication_Visible() {
    pulseMarkers(redDotMarkers, redDots, redDotDone, kRedDots, 0.9f * s(), s());
}

void FrontHandView::fun_Injury_Indication_Visible() {
    pulseMarkers(scrapeMarkers, scrapes, scrapeDone, kScrapes, 0.9f * s(), s());
}

// A little below the drop.
void FrontHandView::fun_Blood_Indication_Visible() {
    // Single members are passed as arrays of one by taking their addresses, so the count must stay
    // 1. The marker pulses up to half size, the scale it was built with.
    pulseMarkers(&bloodDropMarker, &bloodDrop, &bloodDone, 1, 0.4f * s(), 0.5f * s(), {0, -25 * sy()});
}

void FrontHandView::fun_Fork_indication_Hide() { parkMarkers(thornMarkers, kThorns); }
void FrontHandView::fun_Ice_indication_Hide() { parkMarkers(swellingMarkers, kSwellings); }
void FrontHandView::fun_Injection_indication_Hide() { parkMarkers(redDotMarkers, kRedDots); }
void FrontHandView::fun_Injury_indication_Hide() { parkMarkers(scrapeMarkers, kScrapes); }
void FrontHandView::fun_Blood_indication_Hide() { parkMarkers(&bloodDropMarker, 1); }

// ---- Completion of the first set -------------------------------------------

// Once the fingertip has been zoomed onto, the first set is over.
void FrontHandView::fun_part1_CompleteCheck() {
    // Once the drill is enabled the first set is already over, and the pointer must not come back.
    if (drillEnabled) return;
    for (int done : thornDone)
        if (!done) return;
    for (int done : swellingDone)
        if (!done) return;
    for (int done : scrapeDone)
        if (!done) return;
    for (int done : redDotDone)
        if (!done) return;
    // The blood counts through its praise flag and not through bloodDone, so the pointer waits
    // until that task has been praised.
    if (bloodPraised != 1) return;

    // The check may succeed more than once. Stopping the old motion and setting the position
    // afresh keeps the bobbing from doubling up.
    fingertipHand->stopAllActions();
    fingertipHand->setRotation(-40);
    fingertipHand->setPosition({fingertipPoint.x, fingertipPoint.y - 120 * sy()});
    // The two moves cancel out, 15 down and 15 up, so the hand stays below the fingertip however
    // long it repeats.
    fingertipHand->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(0.2f, {0, -15 * sy()}), eng::MoveBy::create(0.2f, {0, 15 * sy()}), nullptr)));
    fingertipHandShown = 1;
}

// ---- Navigation ------------------------------------------------------------

eng::Scene* FrontHandView::nextScene() {
    // Cleared before the scene is created, so the nail level finds 0 from its first set-up step.
    NailView_SettingOn = 0;
    return NailView::scene();
}

eng::Scene* FrontHandView::previousScene() { return BackHandView::scene(); }

void FrontHandView::onExit() {
    // Looped effects go on playing after their scene has gone, so they are stopped here by id. An
    // id of zero means the loop was not started.
    for (unsigned loop : {germsSoundId, xraySoundId, spraySoundId, cottonSoundId})
        if (loop) ZorSound::stopEffect(loop);
    PatientCharacter::onExit();
}

// ---- Shared motions --------------------------------------------------------

float FrontHandView::sx() const { return ZorDesign::scaleX(); }
float FrontHandView::sy() const { return ZorDesign::scaleY(); }
// The single scale for pictures that must keep their proportions, such as markers and germs, while
// sx and sy stretch with each axis.
float FrontHandView::s() const { return ZorDesign::meanScale(); }
eng::Vec2 FrontHandView::at(float x, float y) const { return ZorDesign::toPoints({x, y}); }

// The expression, then back to normal every second until the next reaction.
void FrontHandView::react(void (PatientCharacter::*expression)()) {
    // The running timer is removed first, since its next tick would cut the new expression short:
    // a reaction coming 0.9 s after the last tick would show for only 0.1 s. Scheduling again
    // afterwards gives it a full second.
    ZorTimer::ZorUnschedule(this, schedule_selector(PatientCharacter::NormalExpression));
    (this->*expression)();
    ZorTimer::ZorSchedule(this, schedule_selector(PatientCharacter::NormalExpression), 1);
}

void FrontHandView::praise(int& praisedFlag) {
    // Each task passes its own flag, by reference, so the praise is given once per task however
    // often its completion is noticed.
    if (praisedFlag) return;
    praisedFlag = 1;
    taskPraise();
}
