// The palm level: thorns, red swellings, red dots, scrapes and a bleeding
// fingertip on the open hand, treated with the first tool tray; a tap on the
// fingertip's germ zooms onto the finger and brings the drill and the X-ray.
// The X-ray scanner shows the hidden bone through a window punched into a
// snapshot of the screen; a tap on the found bone finishes the level.
//
// Members are plain and public so that tests can read the level's state.
// Build, hints, markers and navigation: FrontHandView.cpp; the first tool set:
// FrontHandViewTools.cpp; the zoom, drill and X-ray: FrontHandViewXray.cpp.
#pragma once

#include "CottonTool.h"
#include "IceTool.h"
#include "Syringe.h"
#include "TreatmentLevel.h"
#include "eng/Action.h"
#include "eng/Menu.h"
#include "eng/MenuItemImage.h"
#include "eng/ParticleSystem.h"
#include "eng/RenderTexture.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"

class FrontHandView : public TreatmentLevel {
public:
    static constexpr int kThorns = 5;
    static constexpr int kSwellings = 2;
    static constexpr int kRedDots = 5;
    static constexpr int kScrapes = 5;
    static constexpr int kGerms = 3;
    static constexpr int kFingers = 5;
    static constexpr int kNailParts = 4;
    static constexpr int kHints = 7;

    enum Tool {
        NoTool = 0,
        TweezersSearching = 1,
        TweezersHolding = 2,
        IceTool = 3,
        CottonTool = 4,
        SprayTool = 5,
        SyringeSearching = 6,
        PlungerTool = 7,
        DrillTool = 8,
        ScannerTool = 9,
    };

    FrontHandView();
    ~FrontHandView() override;

    static FrontHandView* create();
    static eng::Scene* scene();
    bool init() override;

    void onExit() override;  // the level's looping sounds end with it

    // Build steps, in this order.
    void fun_Set_Tools();
    void fun_setFork();
    void fun_Set_Hint();
    void fun_set_RedDots();
    void fun_setRed_Injury();
    void fun_set_Injury();
    void fun_Set_NailInjury();

    // Pulsing markers on the untreated targets of one tool.
    void fun_Fork_Indication_Visible();
    void fun_Ice_Indication_Visible();
    void fun_Injection_Indication_Visible();
    void fun_Injury_Indication_Visible();
    void fun_Blood_Indication_Visible();
    void fun_Fork_indication_Hide();
    void fun_Ice_indication_Hide();
    void fun_Injection_indication_Hide();
    void fun_Injury_indication_Hide();
    void fun_Blood_indication_Hide();

    void fun_part1_CompleteCheck();

    // Timers.
    void fun_Hide_Xray(float dt = 0);

    // First tool set.
    void fun_reset_ForkRemover();
    void fun_resetInjection();

    // Second tool set and the X-ray.
    void fun_Shift_tool();
    void ClearTexture();
    void drawTexture();

    // ---- State -------------------------------------------------------------
    int heldThornIndex = -1;
    int thornPhase = 1;
    unsigned char thornHeld = 0;
    eng::Vec2 pullStart;
    int injectedDot = 0;
    unsigned char plungerReady = 0;
    eng::Vec2 plungerStart, plungerLast;
    int injuredFinger = -1;
    int xrayActive = 0;
    unsigned char boneTappable = 0;
    unsigned char drillEnabled = 0;
    unsigned char xrayEnabled = 0;
    unsigned char fingertipHandShown = 0;
    eng::Vec2 fingertipPoint;
    int boneNumber = 1;  // 1 to 4: the bone picture and its touch spot

    int thornsPraised = 0, swellingsPraised = 0, redDotsPraised = 0;
    int bloodPraised = 0, scrapesPraised = 0, germsPraised = 0;
    int germDone[kGerms] = {};

    int cottonRubs = 0;
    // The drag clock's state under this level's names.
    int& idleTicks = dragTicks;
    int& clockRunning = dragClockOn;

    unsigned thornVoiceId = 0, injectionVoiceId = 0, sprayVoiceId = 0, spraySoundId = 0;
    int thornVoiceSaid = 0, injectionVoiceSaid = 0, sprayVoiceSaid = 0;
    unsigned cottonSoundId = 0, germsSoundId = 0, drillSoundId = 0, xraySoundId = 0;
    int cottonSoundPlaying = 0, injectionSoundPlaying = 0, xraySoundPlaying = 0;

    // ---- Nodes -------------------------------------------------------------
    eng::Sprite* scannerBrush = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* bottomPanel = nullptr;
    eng::Sprite* handPicture = nullptr;

    eng::Sprite* forkButton = nullptr;
    eng::Sprite* iceButton = nullptr;
    eng::Sprite* injectionButton = nullptr;
    eng::Sprite* cottonButton = nullptr;
    eng::Sprite* sprayButton = nullptr;
    eng::Sprite* drillButton = nullptr;
    eng::Sprite* xrayButton = nullptr;

    eng::Sprite* dish = nullptr;
    eng::Sprite* dishTouchArea = nullptr;
    eng::Sprite* forkTool = nullptr;
    eng::Sprite* forkToolTouchArea = nullptr;
    eng::Sprite* iceTool = nullptr;
    eng::Sprite* iceToolTouchArea = nullptr;
    eng::Sprite* cottonTool = nullptr;
    eng::Sprite* cottonToolTouchArea = nullptr;
    eng::Sprite* sprayTool = nullptr;
    eng::Sprite* sprayMist1 = nullptr;
    eng::Sprite* sprayMist2 = nullptr;
    eng::Sprite* syringeBody = nullptr;
    eng::Sprite* syringeTouchArea = nullptr;
    eng::Sprite* syringePlunger = nullptr;
    eng::Sprite* plungerTouchArea = nullptr;
    eng::Sprite* syringeFluid = nullptr;
    eng::Sprite* syringeFluidTop = nullptr;
    eng::Sprite* drillTool = nullptr;
    eng::Sprite* drillToolTouchArea = nullptr;
    eng::Sprite* drillBurst = nullptr;
    eng::Sprite* xrayScreen = nullptr;
    eng::Sprite* xrayScreenCopy = nullptr;
    eng::Sprite* scannerLens = nullptr;
    eng::Sprite* bone = nullptr;
    eng::Sprite* boneTouchArea = nullptr;
    eng::RenderTexture* xrayTexture = nullptr;
    eng::Sprite* scannerHead = nullptr;
    eng::Sprite* scannerTouchArea = nullptr;
    eng::Sprite* boneHand = nullptr;

    eng::Sprite* fingertipHand = nullptr;
    eng::Sprite* deletePicture = nullptr;
    eng::Sprite* indicatorHand = nullptr;

    // Targets.
    eng::Sprite* thornShadows[kThorns] = {};
    eng::Sprite* thornPictures[kThorns] = {};
    eng::Sprite* thornBases[kThorns] = {};
    eng::Sprite* thornLowerBases[kThorns] = {};
    int thornDone[kThorns] = {};
    eng::Vec2 thornCandidates[8];
    int thornSlots[kThorns] = {};
    eng::Sprite* thornMarkers[kThorns] = {};
    eng::Sprite* thornPullHand = nullptr;

    eng::Sprite* swellings[kSwellings] = {};
    int swellingDone[kSwellings] = {};
    eng::Vec2 swellingCandidates[4];
    int swellingSlots[kSwellings] = {};
    eng::Sprite* swellingMarkers[kSwellings] = {};

    eng::Sprite* redDots[kRedDots] = {};
    int redDotDone[kRedDots] = {};
    eng::Vec2 redDotCandidates[6];
    int redDotSlots[kRedDots] = {};
    eng::Sprite* redDotMarkers[kRedDots] = {};

    eng::Sprite* scrapes[kScrapes] = {};
    eng::Sprite* scrapeWhites[kScrapes] = {};
    int scrapeDone[kScrapes] = {};
    eng::Vec2 scrapeCandidates[6];
    int scrapeSlots[kScrapes] = {};
    eng::Sprite* scrapeMarkers[kScrapes] = {};

    eng::Sprite* nailParts[kFingers][kNailParts] = {};
    eng::Sprite* germs[kGerms] = {};
    eng::Sprite* bloodDrop = nullptr;
    int bloodDone = 0;
    eng::Sprite* bloodDropMarker = nullptr;

private:
    void levelTouchBegan() override;
    void levelTouchMoved() override;
    void levelTouchEnded() override;
    eng::Scene* nextScene() override;
    eng::Scene* previousScene() override;
    bool plungerMayRest() const override;
    // The hand sways only while the whole hand is shown: not on the zoomed fingertip.
    bool handMayMove() const override { return !drillEnabled; }

    static const ToolRow<FrontHandView> kTools[9];

    // Build helpers.
    eng::Sprite* addPicture(eng::Node* parent, const char* file, float x, float y, int z);
    void addParkedTools();
    void drawSlots(int* slots, int count, int mask, int modulo, bool logDraws);
    void startThornWobble(int i);
    void startBloodDrop();

    // Shared motions.
    float sx() const;
    float sy() const;
    float s() const;
    eng::Vec2 at(float x, float y) const;
    void react(void (PatientCharacter::*expression)());
    void praise(int& praisedFlag);  // the task praise, once per flag

    // First tool set (FrontHandViewTools.cpp).
    void takeTweezers();
    void takeIce();
    void takeSyringe();
    void takeSpray();
    void takeCotton();
    SyringeParts syringe() const;
    void moveTweezersSearching();
    void moveTweezersHolding();
    void grabThorn(int i);
    void pullThorn(int i);
    void carryThorn(int i);
    void putThornOnDish(int i);
    IceRow iceRow();
    CottonRow cottonRow();
    void moveIce();
    void moveCotton();
    void moveSpray();
    void moveSyringe();
    void movePlunger();
    void finishInjection();
    void sendSyringeToTray();
    void endTweezersHolding();
    void endCotton();
    void endSpray();
    void endSyringe();

    // Zoom, drill and X-ray (FrontHandViewXray.cpp).
    void tapGerm();
    void takeDrill();
    void moveDrill();
    void endDrill();
    void settleDrill();
    void takeXray();
    void moveScanner();
    void findBone();
    void tapBone();
    bool allGermsDead() const;

};
