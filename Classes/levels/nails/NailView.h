// The nail level: an open hand whose injured fingernail is treated with the
// tools of four panels that slide in along the bottom, one panel at a time.
// Panel 1 washes and dries the hand, panel 2 treats the nail (injection, water,
// dryer, drill, germs pulled onto a dish), panel 3 the scrapes, the broken nail,
// the swelling and the bone (X-ray), panel 4 the thorns, the blood, the cream
// and the plaster. The finish comes when the last panel's tasks are done.
//
// The member functions are spread by theme:
//   NailView.cpp         build, frame buttons, settings, panels, finish, resets
//   NailViewTools.cpp    the tray buttons and the tools in hand
//   NailViewTargets.cpp  scrapes, thorns, the injured nail, water drops
//   NailViewXray.cpp     the X-ray view
//   NailViewHints.cpp    hints and markers
//   NailViewTouch.cpp    pick-up, release, voice lines, the drag clock
//   NailViewDrag.cpp     dragging the tools of panels 1 and 2, the germ pull
//   NailViewDragLate.cpp dragging the tools of panels 3 and 4
#pragma once

#include "CottonTool.h"
#include "IceTool.h"
#include "TreatmentLevel.h"
#include "ZorDesign.h"
#include "eng/Menu.h"
#include "eng/MenuItemImage.h"
#include "eng/ParticleSystem.h"
#include "eng/RenderTexture.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"

class ZorArray;

enum NailViewTool {
    NailToolNone = 0,
    NailToolShowerHead = 1,
    NailToolTowel = 2,
    NailToolWaterShower = 3,
    NailToolDryer = 4,
    NailToolSpray = 5,
    NailToolInjection = 6,
    NailToolPlunger = 7,
    NailToolDrill = 8,
    NailToolGermPull = 9,
    NailToolCutter = 10,
    NailToolIce = 11,
    NailToolXray = 12,
    NailToolForkRemover = 13,
    NailToolForkOnThorn = 14,
    NailToolTissue = 15,
    NailToolTube = 16,
    NailToolPlasterCotton = 17,
    NailToolPlaster = 18,
};

class NailView : public TreatmentLevel {
public:
    static constexpr int kFingers = 5;
    static constexpr int kScrapes = 5;
    static constexpr int kThorns = 5;
    static constexpr int kCandidates = 8;
    static constexpr int kHandDrops = 16;
    static constexpr int kFingerDrops = 5;
    static constexpr int kPullGerms = 3;
    static constexpr int kDrillGerms = 3;
    static constexpr int kNailParts = 4;
    static constexpr int kHints = 14;

    NailView();
    ~NailView() override;

    static NailView* create();
    static eng::Scene* scene();
    bool init() override;


    // Build.
    void fun_SetTools();
    void fun_set_Injury();
    void fun_setFork();
    void fun_Set_NailInjury();
    void set_HandWaterDrops();
    void fun_Set_Hint();

    // Panels and the finish.
    void fun_First_Panel();
    void fun_Shift1_panel();
    void fun_Shift2_panel();
    void fun_Shift3_panel();
    void fun_ViewFinishparticle();

    // Frame.
    void fun_SettingCheck(float dt = 0);

    // Resets.
    void fun_resetInjection();
    void fun_reset_ForkRemover();

    // Water drops.
    void HandWaterDrops_Action();
    void fun_Fingure_WaterDropsAction();

    // X-ray.
    void ClearTexture();
    void drawTexture();
    void fun_Hide_Xray(float dt = 0);

    // Hints and markers.
    void fun_Injury_Indication_Visible();
    void fun_Injury_indication_Hide();
    void fun_Fork_Indication_Visible();
    void fun_Fork_indication_Hide();

    // Voices, praise and the drag clock.
    void fun_ResetToolFinishParticle(float dt = 0);

    // Pull geometry.
    static float changingAngleAccordingToCoordinateSystem1(eng::Vec2 p1, eng::Vec2 p2, float angle);
    static float fun_getScale(int distance, int type);

    int fetchCurrentTool() const { return currentTool; }
    int fetchInjuredFinger() const { return injuredFinger; }
    bool isFinishShown() const { return finishShown != 0; }

private:
    friend class NailViewProbe;

    void levelTouchBegan() override;
    void levelTouchMoved() override;
    void levelTouchEnded() override;
    eng::Scene* nextScene() override;
    eng::Scene* previousScene() override;
    void navigationPressed() override;

    // Build helpers.
    eng::Sprite* addPicture(eng::Node* parent, const char* file, int z);
    eng::Sprite* addPictureAt(eng::Node* parent, const char* file, int z, DesignPoint at);
    eng::ParticleSystem* addParticles(const char* plist, DesignPoint at, int z);
    void addFrameExtras();
    void addPanelButtons(int panel);
    void addShowerAndTowel();
    void addSyringe();
    void addWaterShowerAndDryer();
    void addFingerDrops();
    void addDrillAndDish();
    void addSprayCutterIce();
    void addXrayNodes();
    void addForkRemoverAndTissue();
    void addTubeAndPlaster();

    // Node helpers.
    static void place(eng::Node* node, DesignPoint at);
    static void placeAt(eng::Node* node, eng::Vec2 points);
    float axesX() const;
    float axesY() const;
    float meanScale() const;
    void setAxesScale(eng::Node* node, float factor = 1);

    // Panels.
    eng::Sprite* panelButton(int index) const;
    void slideOut(eng::Sprite* button, float delay);
    void slideIn(eng::Sprite* button, DesignPoint tray, float delay, bool withLead);
    void swapPanels(int outPanel, int inPanel);

    // Shared steps of the tool machine.
    void pickButton(eng::Sprite* button);
    void restartParticles(eng::ParticleSystem* particles);
    void placeInjectionAround(eng::Vec2 barrel, bool showParts);
    void sendInjectionHome();
    void letGoOfThorn();
    void restartThornWiggle(int thorn);
    void restartGermIdle(int germ);
    void trickle(eng::Sprite* drop, DesignPoint point);
    void playFirst(int& flag, const char* file, unsigned* id = nullptr);

    // Pick-up chains.
    bool pickFromFirstChain();
    void pickFromSecondChain();
    void pickShowerButton();
    void pickShowerHead();
    void pickTowel();
    void pickWaterShower();
    void pickDryer();
    void pickInjection();
    void pickDrill();
    void pickSpray();
    void pickCutter();
    void cutNail();
    void pickIce();
    void pickXray();
    void tapBone();
    void pickForkRemover();
    void pickTissue();
    void pickTube();
    void pickPlaster();

    // The tools as the core's machine runs them.
    static const ToolRow<NailView> kTools[18];

    // Put away: the level's own steps once the core has sent the tool home.
    void releasePlasterCotton();
    void releaseShowerHead();
    void releaseTowel();
    void releaseWaterShower();
    void releaseDryer();
    void releaseInjection();
    void releaseDrill();
    void releaseGerm();
    void releaseSpray();
    void releaseCutter();
    void releaseIce();
    void releaseForkRemover();
    void releaseForkOnThorn();
    void releaseTissue();
    void releaseTube();
    void releasePlaster();

    // Drag blocks.
    void dragShowerHead();
    void dragTowel();
    void dragWaterShower();
    void dragDryer();
    void dragInjection();
    void dragPlunger();
    void giveInjection();
    void dragDrill();
    void dragGerm();
    void tearGerm(eng::Sprite* germ);
    // The germ drops into the dish, which then slides off to the right with it.
    void dropGermInDish(eng::Sprite* germ);
    void slideDishAway();
    void dragSpray();
    void healScrape(int scrape);
    void dragCutter();
    IceRow iceRow();
    CottonRow tissueRow();
    void dragIce();
    void dragXray();
    void dragForkRemover();
    void setRemoverOnThorn(int thorn);
    void dragForkOnThorn();
    void pullThorn(int thorn);
    void carryThorn(int thorn);
    void dragTissue();
    void dragTube();
    void dragPlasterCotton();
    void dragPlaster();

    void stopSound(unsigned id) const;

    // ---- Level state ----
    eng::Size winSize;
    unsigned char toolTouchOn = 1;
    unsigned char showerHeadWaiting = 0;
    unsigned char handDropsWiped = 0;
    unsigned char germsActive = 0;
    int thirdPanelUp = 0;
    unsigned char injectionDone = 0, waterShowerDone = 0, dryerDone = 0, drillDone = 0, germsRemoved = 0;
    unsigned char thirdPanelDone[4] = {};   // spray, cutter, ice, X-ray
    unsigned char fourthPanelDone[4] = {};  // thorns, tissue, cotton, plaster
    unsigned char plasterEnabled = 0;
    int finishShown = 0;
    int injuredFinger = -1;
    unsigned germsSound = 0, plasterVoice = 0;

    // ---- Tool machine ----
    unsigned char injectionHeld = 0;
    unsigned char germHeld = 0;
    int heldGerm = -1;
    eng::Vec2 germPullOrigin;
    unsigned char germTorn = 0;
    eng::Vec2 plungerStart, plungerLast;
    unsigned char plungerEnabled = 0;
    unsigned char cutterPlaced = 0;
    unsigned char xrayAvailable = 1, boneFound = 0;
    int cottonPlaced = 0;
    int bloodWiped = 0, thornsPraised = 0;
    int heldThorn = -1, thornPullState = 1;
    eng::Vec2 thornPullOrigin;
    // The drag clock's state under this level's names.
    int& clockTicks = dragTicks;
    int& clockRunning = dragClockOn;
    int& lastMoveTick = lastPlungerTick;
    int showerVoiceFirst = 0, waterShowerVoiceFirst = 0, drillVoiceFirst = 0, sprayVoiceFirst = 0,
        iceVoiceFirst = 0, tissueVoiceFirst = 0, tubeVoiceFirst = 0, plasterVoiceFirst = 0;
    unsigned showerSound = 0, towelSound = 0, waterShowerSound = 0, waterShowerVoice = 0, dryerSound = 0,
             drillVoice = 0, drillLoopSound = 0, spraySound = 0, sprayVoice = 0, iceVoice = 0, tissueVoice = 0,
             tubeVoice = 0, nailCleanerSound = 0, xraySound = 0, thornCryVoice = 0;
    int waterShowerPraised = 0;
    int drillGermDone[kDrillGerms] = {};
    int drillPraised = 0;
    int nailCleanerOn = 0;
    int injectionSoundStarted = 0;
    int sprayPraised = 0;
    int iceApplied = 0;
    int xraySoundStarted = 0;

    // ---- Frame nodes ----
    eng::Sprite* background = nullptr;
    eng::Sprite* bottomPanel = nullptr;
    eng::Sprite* handPicture = nullptr;
    eng::Sprite* handDust = nullptr;
    eng::ParticleSystem* showerWater = nullptr;
    eng::ParticleSystem* waterParticles = nullptr;

    // ---- Panel buttons ----
    eng::Sprite* showerButton = nullptr;
    eng::Sprite* towelButton = nullptr;
    eng::Sprite* injectionButton = nullptr;
    eng::Sprite* waterShowerButton = nullptr;
    eng::Sprite* dryerButton = nullptr;
    eng::Sprite* drillButton = nullptr;
    eng::Sprite* sprayButton = nullptr;
    eng::Sprite* cutterButton = nullptr;
    eng::Sprite* iceButton = nullptr;
    eng::Sprite* xrayButton = nullptr;
    eng::Sprite* forkRemoverButton = nullptr;
    eng::Sprite* tissueButton = nullptr;
    eng::Sprite* tubeButton = nullptr;
    eng::Sprite* plasterButton = nullptr;

    // ---- Tools in hand ----
    eng::Sprite* showerHead = nullptr;
    eng::Sprite* showerSpray = nullptr;
    eng::Sprite* showerSprayArea = nullptr;
    eng::Sprite* towel = nullptr;
    eng::Sprite* towelArea = nullptr;
    eng::Sprite* injectionBarrel = nullptr;
    eng::Sprite* injectionArea = nullptr;
    eng::Sprite* injectionNeedleArea = nullptr;
    eng::Sprite* injectionPlunger = nullptr;
    eng::Sprite* injectionPushArea = nullptr;
    eng::Sprite* injectionPlungerHead = nullptr;
    eng::Sprite* injectionLiquid = nullptr;
    DesignPoint injectionPoints[kFingers] = {};
    eng::Sprite* injectionIndicator = nullptr;
    eng::Sprite* injectionTargetArea = nullptr;
    eng::Sprite* waterShower = nullptr;
    eng::Sprite* waterShowerArea = nullptr;
    eng::Sprite* dryer = nullptr;
    eng::Sprite* dryerAir = nullptr;
    eng::Sprite* dryerArea = nullptr;
    ZorArray* dryerFrames = nullptr;  // one reference each, released by the destructor
    eng::Sprite* drill = nullptr;
    eng::Sprite* drillArea = nullptr;
    ZorArray* drillFrames = nullptr;
    eng::Sprite* drillEffect = nullptr;
    ZorArray* drillEffectFrames = nullptr;
    eng::Sprite* dish = nullptr;
    eng::Sprite* dishArea = nullptr;
    eng::Sprite* spray = nullptr;
    eng::Sprite* sprayMist1 = nullptr;
    eng::Sprite* sprayMist2 = nullptr;
    ZorArray* sprayFrames = nullptr;
    eng::Sprite* cutter = nullptr;
    eng::Sprite* cutterArea = nullptr;
    eng::Sprite* cutterIndicator = nullptr;
    eng::Sprite* cutterIndicatorArea = nullptr;
    DesignPoint cutterPoints[kFingers] = {};
    eng::Sprite* ice = nullptr;
    eng::Sprite* iceArea = nullptr;
    eng::Sprite* forkRemover = nullptr;
    eng::Sprite* forkRemoverArea = nullptr;
    eng::Sprite* tissue = nullptr;
    eng::Sprite* tissueArea = nullptr;
    eng::Sprite* tissueTarget = nullptr;
    eng::Sprite* tube = nullptr;
    eng::Sprite* tubeArea = nullptr;
    eng::Sprite* creamLiquid = nullptr;
    eng::Sprite* creamTarget = nullptr;
    eng::Sprite* plasterCotton = nullptr;
    eng::Sprite* plaster = nullptr;
    DesignPoint plasterPoints[kFingers] = {};

    // ---- Targets ----
    DesignPoint scrapeCandidates[kCandidates] = {};
    int scrapeSlots[kScrapes] = {};
    eng::Sprite* sprayScrapes[kScrapes] = {};
    eng::Sprite* sprayHealed[kScrapes] = {};
    int sprayDone[kScrapes] = {};
    eng::Sprite* sprayMarkers[kScrapes] = {};
    DesignPoint thornCandidates[kCandidates] = {};
    int thornSlots[kThorns] = {};
    eng::Sprite* thorns[kThorns] = {};
    eng::Sprite* thornPictures[kThorns] = {};
    eng::Sprite* thornBases[kThorns] = {};
    eng::Sprite* thornAreas[kThorns] = {};
    int thornDone[kThorns] = {};
    eng::Sprite* thornMarkers[kThorns] = {};
    eng::Sprite* thornIndicatorHand = nullptr;
    eng::Sprite* nailParts[kFingers][kNailParts] = {};
    DesignPoint nailPoints[kFingers] = {};
    eng::Sprite* nailDrillGerms[kDrillGerms] = {};
    eng::Sprite* bloodSpot = nullptr;
    eng::Sprite* swelling = nullptr;
    eng::Sprite* pullGerms[kPullGerms] = {};
    int germDone[kPullGerms] = {};
    float pullGermAngles[kPullGerms] = {};
    eng::Sprite* injectionMark = nullptr;
    eng::Sprite* fingerWaterTarget = nullptr;
    eng::Sprite* handDrops[kHandDrops] = {};
    int handDropWiped[kHandDrops] = {};
    eng::Sprite* fingerDrops[kFingerDrops] = {};
    int fingerDropState[kFingerDrops] = {};

    // ---- X-ray ----
    eng::Sprite* xrayMask = nullptr;
    eng::Sprite* xrayBackground = nullptr;
    eng::Sprite* xrayBackgroundCopy = nullptr;
    eng::Sprite* xrayDarkMask = nullptr;
    eng::Sprite* bone = nullptr;
    eng::Sprite* boneArea = nullptr;
    eng::RenderTexture* xrayTexture = nullptr;
    eng::Sprite* xrayViewer = nullptr;
    eng::Sprite* xrayArea = nullptr;
    eng::Sprite* xrayIndicatorHand = nullptr;
    int boneNumber = 1;

};
