// The back of the hand: five free tools (tweezers, ice, injection, cotton,
// spray) treat the injuries laid out at random on the hand; a tap on the cut
// then zooms onto it and a second tray (drill, needle, cotton, bandage,
// scissors) is used in a fixed order. The finish is a pulsing next button and
// a particle burst; next leads to the palm.
//
// The level keeps its whole state in plain members: the tool machine, the
// progress and the hints all read and write them, and so do the tests.
// Member functions are spread over BackHandView*.cpp by theme.
#pragma once

#include <initializer_list>

#include "CottonTool.h"
#include "IceTool.h"
#include "Syringe.h"
#include "TreatmentLevel.h"
#include "eng/Animate.h"
#include "eng/Layer.h"
#include "eng/Menu.h"
#include "eng/MenuItemImage.h"
#include "eng/ParticleSystem.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/Touch.h"

// Each kind of injury is kept as parallel arrays of pictures, done flags and markers, where one
// index means one injury. The build methods fill them, the touch hooks work on them and the hint
// methods read them. init() sets the scales before all else, since every placement goes through
// pt().
class BackHandView : public TreatmentLevel {
public:
    static constexpr int kThorns = 5;
    // More places than thorns, 8 for 5, so the layout can vary. The pairs below follow suit: 5 for
    // 3 swellings, 6 for 4 red dots and 4 for 2 scrapes. A candidate count must not drop below its
    // target count.
    static constexpr int kThornCandidates = 8;
    static constexpr int kSwellings = 3;
    static constexpr int kSwellingCandidates = 5;
    static constexpr int kRedDots = 4;
    static constexpr int kRedDotCandidates = 6;
    static constexpr int kScrapes = 2;
    static constexpr int kScrapeCandidates = 4;
    // Sizes both sets of blood, the one on the hand and the one on the zoomed cut.
    static constexpr int kBloodSpots = 3;
    static constexpr int kGermGroups = 4;
    // Sizes the thread pieces, their touch areas, cut flags and markers alike, so all four change
    // together.
    static constexpr int kStitches = 10;
    // Must match the rows of kHintRows in BackHandViewHints.cpp; hints are called by numbers from
    // 1 to this.
    static constexpr int kHints = 10;

    // The values run from 1 to 12 without a gap, matching the 12 rows of kTools. A new tool needs
    // both a value and a row.
    enum Tool {
        NoTool = 0,
        Tweezers = 1,
        // A state of its own, because tweezers holding a thorn are released by another method than
        // empty ones.
        TweezersWithThorn = 2,
        Ice = 3,
        Cotton = 4,
        Spray = 5,
        Injection = 6,
        Plunger = 7,
        Drill = 8,
        Needle = 9,
        SecondCotton = 10,
        Bandage = 11,
        Scissors = 12,
    };

    // Tray slots; the first tray's are the core's.
    static constexpr DesignPoint kForkSlot = FirstTray::kRows[FirstTray::Tweezers].slot;
    static constexpr DesignPoint kIceSlot = FirstTray::kRows[FirstTray::Ice].slot;
    static constexpr DesignPoint kSyringeSlot = FirstTray::kRows[FirstTray::Syringe].slot;
    static constexpr DesignPoint kCottonSlot = FirstTray::kRows[FirstTray::Cotton].slot;
    static constexpr DesignPoint kSpraySlot = FirstTray::kRows[FirstTray::Spray].slot;
    // Design units, like the slots above; scale them through pt() before use. With sx and sy at 2
    // the drill slot lies at (208, 220).
    static constexpr DesignPoint kDrillSlot = {104, 110}, kNeedleSlot = {235, 70}, kCotton2Slot = {378, 70},
                                 kBandageSlot = {525, 80}, kScissorsSlot = {660, 106};

    BackHandView();
    ~BackHandView() override;

    static BackHandView* create();
    static eng::Scene* scene();

    bool init() override;

    // Build.
    void fun_Set_Tools();
    // The build methods run in the order init() gives them, not the order listed here: this one
    // comes first there. They rely on the scales and on handLayer being ready.
    void fun_createHandZoom();
    void fun_setFork();
    void fun_setRed_Injury();
    void fun_set_RedDots();
    void fun_set_Injury();
    void fun_set_CutWithGerms();
    void fun_Set_Hint();

    // Tool machine helpers.
    void fun_resetInjection();
    void fun_reset_ForkRemover();
    void fun_DisableTools();

    // Progress, zoom, bandage clock, navigation.
    void fun_part1_CompleteCheck();
    void fun_HAndZoom();
    void fun_Shift_tool();
    // The float gives the method the shape of a scheduler callback, and the default lets it be
    // called directly as well. The same holds for the other methods with dt.
    void fun_Selected_bandage(float dt = 0);
    void fun_ClockOn();
    void fun_ClockCount(float dt = 0);
    void fun_ZoomOut(float dt = 0);

    // Hints, markers and voice lines.
    void fun_Fork_Indication_Visible();
    void fun_Fork_indication_Hide();
    void fun_Ice_Indication_Visible();
    void fun_Ice_indication_Hide();
    void fun_Injection_Indication_Visible();
    void fun_Injection_indication_Hide();
    void fun_Injury_Indication_Visible();
    void fun_Injury_indication_Hide();
    void fun_Blood_Indication_Visible();
    void fun_Blood_indication_Hide();
    void fun_BloodSound(float dt = 0);
    void fun_BloodSound_vocal(float dt = 0);

    // ---- Level state ----------------------------------------------------
    eng::Size winSize;
    // Factors from design units to points: across, upwards and their mean. The 1s last only until
    // init(). Use s where a picture must keep its proportions, as the pulsing markers do.
    float sx = 1, sy = 1, s = 1;
    // Index into the thorn arrays; -1 means none, because 0 is a thorn.
    int heldThorn = -1;
    int thornPullReady = 1;
    unsigned char thornHeld = 0;
    // One lock per tool and not one for the tray, since the second tray is used in a fixed order.
    // All start locked.
    unsigned char drillEnabled = 0, needleEnabled = 0, cotton2Enabled = 0, bandageEnabled = 0, scissorsEnabled = 0;
    int zoomState = 0;
    int clockTicks = 0;
    int levelFinished = 0;
    // Set by fun_BloodSound; until then fun_Blood_Indication_Visible shows nothing.
    unsigned char bleedingStarted = 0;
    unsigned germsSoundId = 0, spraySoundId = 0, drillSoundId = 0;
    unsigned drillVoiceId = 0, bandageVoiceId = 0, scissorsVoiceId = 0;
    int drillVoiceSaid = 0, bandageVoiceSaid = 0, scissorsVoiceSaid = 0;
    eng::Vec2 thornPullStart;
    int syringeDot = 0;
    unsigned char syringeInDot = 0;
    eng::Vec2 plungerStart, plungerLast;
    int injectionSoundOn = 0;
    // The drag clock's state under this level's names.
    int& idleTicks = dragTicks;
    // A reference to the base's member, like its neighbours, not a copy: a write under either name
    // changes both. References also keep the level from being assigned.
    int& idleCheckOn = dragClockOn;
    int& lastMoveTick = lastPlungerTick;
    int injectionVoiceSaid = 0;
    // Counted for each spot separately, and apart from the zoomed set below, so rubbing one spot
    // does not advance another.
    int bloodRubs[kBloodSpots] = {};
    int zoomBloodRubs[kBloodSpots] = {};
    int cottonSoundOn = 0, cotton2SoundOn = 0;
    unsigned cottonSoundId = 0, cotton2SoundId = 0;
    int bandagePlaced = 0;
    int stitchCount = 0;
    unsigned char needleTipIn = 0, needleTipThrough = 0, needleEyeIn = 0;
    // One flag for each task, so a task already praised can be told from one just finished.
    // redDotsPraised has a second effect: dragClockWanted() turns false with it.
    int thornsPraised = 0, swellingsPraised = 0, redDotsPraised = 0, bloodPraised = 0, scrapesPraised = 0;
    int germsPraised = 0, stitchesPraised = 0, zoomBloodPraised = 0, bandagePraised = 0, threadPraised = 0;

    // First-set targets.
    eng::Sprite* thornShadows[kThorns] = {};
    // Index i is the same thorn in all four picture arrays, in thornDone and in thornMarkers. The
    // markers take their place from thornShadows, so that picture has to lie where the marker
    // should pulse.
    eng::Sprite* thornPictures[kThorns] = {};
    eng::Sprite* thornBases[kThorns] = {};
    eng::Sprite* thornLowerBases[kThorns] = {};
    // Non-zero means treated; showMarkers passes over such an index. The done arrays of the other
    // injuries work the same way.
    int thornDone[kThorns] = {};
    eng::Vec2 thornCandidates[kThornCandidates];
    int thornSlots[kThorns] = {};
    eng::Sprite* swellings[kSwellings] = {};
    int swellingDone[kSwellings] = {};
    eng::Vec2 swellingCandidates[kSwellingCandidates];
    int swellingSlots[kSwellings] = {};
    eng::Sprite* redDots[kRedDots] = {};
    int redDotDone[kRedDots] = {};
    eng::Vec2 redDotCandidates[kRedDotCandidates];
    int redDotSlots[kRedDots] = {};
    // These are the targets of the methods with Injury in their names.
    eng::Sprite* scrapes[kScrapes] = {};
    int scrapeDone[kScrapes] = {};
    eng::Vec2 scrapeCandidates[kScrapeCandidates];
    int scrapeSlots[kScrapes] = {};
    eng::Sprite* bloodSpots[kBloodSpots] = {};
    int bloodDone[kBloodSpots] = {};
    eng::Sprite* smallCut = nullptr;
    eng::Sprite* smallCutCover = nullptr;
    eng::Sprite* smallGerms[kGermGroups] = {};
    eng::Sprite* thornPullHand = nullptr;

    // Zoom layer and second set.
    eng::Layer* zoomLayer = nullptr;
    eng::Sprite* zoomHand = nullptr;
    eng::Sprite* zoomCut = nullptr;
    eng::Sprite* zoomCutTouchArea = nullptr;
    eng::Sprite* zoomCutCover = nullptr;
    eng::Sprite* bigGerms[kGermGroups] = {};
    int bigGermHits[kGermGroups] = {};
    eng::Sprite* threadPieces[kStitches] = {};
    // Shares its index with threadPieces, stitchCut and threadMarkers: entry k belongs to one
    // stitch throughout.
    eng::Sprite* stitchTouchAreas[kStitches] = {};
    int stitchCut[kStitches] = {};
    eng::Sprite* threadMarkers[kStitches] = {};
    eng::Sprite* needleTool = nullptr;
    eng::Sprite* needleTipArea = nullptr;
    eng::Sprite* needleEyeArea = nullptr;
    eng::Sprite* stitchEntryArea = nullptr;
    eng::Sprite* stitchExitArea = nullptr;
    eng::Sprite* needleCover = nullptr;
    eng::Sprite* zoomBlood[kBloodSpots] = {};
    // Separate from bloodDone: cleaning the spots on the hand leaves the zoomed ones untreated.
    int zoomBloodDone[kBloodSpots] = {};
    eng::Sprite* cotton2Tool = nullptr;
    eng::Sprite* cotton2TouchArea = nullptr;
    eng::Sprite* bigBandage = nullptr;
    eng::Sprite* scissorsTool = nullptr;
    eng::Sprite* scissorsTouchArea = nullptr;
    eng::Sprite* clockBack = nullptr;
    eng::Sprite* clockFace = nullptr;
    eng::Sprite* clockMiddle = nullptr;
    eng::Sprite* clockSide = nullptr;
    eng::Sprite* clockTop = nullptr;

    // Markers and hints.
    eng::Sprite* thornMarkers[kThorns] = {};
    // Sized like its targets, as are the marker arrays around it, because showMarkers walks
    // markers, targets and done flags with one count.
    eng::Sprite* swellingMarkers[kSwellings] = {};
    eng::Sprite* redDotMarkers[kRedDots] = {};
    eng::Sprite* scrapeMarkers[kScrapes] = {};
    eng::Sprite* bloodMarkers[kBloodSpots] = {};

    // Frame, tray and effects.
    eng::Sprite* background = nullptr;
    eng::Sprite* bottomPanel = nullptr;
    eng::Sprite* handPicture = nullptr;
    eng::Sprite* deletePicture = nullptr;
    // The same picture as spareIndicatorHand. This one is parked but left visible, the spare is
    // hidden too; their tags, 75757 and 57575, tell them apart.
    eng::Sprite* indicatorHand = nullptr;
    eng::Sprite* spareIndicatorHand = nullptr;
    // The tray buttons are null until addTrayButtons has run. The file-local table kTray takes
    // their member pointers, so they have to stay public.
    eng::Sprite* forkButton = nullptr;
    eng::Sprite* iceButton = nullptr;
    eng::Sprite* injectionButton = nullptr;
    eng::Sprite* cottonButton = nullptr;
    eng::Sprite* sprayButton = nullptr;
    eng::Sprite* drillButton = nullptr;
    eng::Sprite* needleButton = nullptr;
    eng::Sprite* cotton2Button = nullptr;
    eng::Sprite* bandageButton = nullptr;
    eng::Sprite* scissorsButton = nullptr;
    // Filled from kToolPictures, again by member pointer, along with the other first-set tools,
    // the drill and their touch areas.
    eng::Sprite* forkTool = nullptr;
    eng::Sprite* iceTool = nullptr;
    eng::Sprite* cottonTool = nullptr;
    eng::Sprite* sprayTool = nullptr;
    eng::Sprite* sprayMist1 = nullptr;
    // Flickers between two frames from the build on; stopping its actions ends that.
    eng::Sprite* sprayMist2 = nullptr;
    eng::Sprite* syringeBody = nullptr;
    eng::Sprite* syringePlunger = nullptr;
    eng::Sprite* syringeFluid = nullptr;
    // A separate strip with its own anchor at the bottom edge, so it can be placed and scaled
    // apart from the fluid.
    eng::Sprite* syringeFluidTop = nullptr;
    eng::Sprite* drillTool = nullptr;
    eng::Sprite* drillBurst = nullptr;
    // A sprite of its own beside the tool picture, so the overlap test need not use the box of the
    // whole picture. Whatever moves the tool has to move its area too.
    eng::Sprite* forkToolTouchArea = nullptr;
    eng::Sprite* iceToolTouchArea = nullptr;
    eng::Sprite* cottonToolTouchArea = nullptr;
    eng::Sprite* syringeTouchArea = nullptr;
    eng::Sprite* plungerTouchArea = nullptr;
    eng::Sprite* drillToolTouchArea = nullptr;
    // A child of handLayer, unlike the tool pictures, which lie on the level.
    eng::Sprite* dish = nullptr;
    eng::Sprite* dishTouchArea = nullptr;
    eng::ParticleSystem* threadParticle = nullptr;  // retained, released in the destructor

private:
    // The three touch hooks are reached through the base class, which declares them virtual.
    void levelTouchBegan() override;
    void levelTouchMoved() override;
    void levelTouchEnded() override;
    eng::Scene* nextScene() override;
    eng::Scene* previousScene() override;
    // Tied to the red dots alone: once they are praised the clock is no longer wanted, whatever
    // else is still untreated.
    bool dragClockWanted() const override { return !redDotsPraised; }

    // Build helpers.
    eng::Sprite* picture(eng::Node* parent, const char* file, float x, float y, int z);
    // picture() at the parking place. The sprite stays visible there, so a caller that wants it
    // hidden must say so.
    eng::Sprite* parkedPicture(eng::Node* parent, const char* file, int z);
    void addTrayButtons();
    void addToolPictures();
    void addThorn(int i);
    void addZoomPictures();
    void addThreadLine();
    void addNeedleAreas();
    void addSecondSetTools();
    void addClockParts();

    // Small moves shared by every tool.
    eng::Vec2 pt(float x, float y) const;
    // A fresh frame animation over the pictures, played once.
    static eng::Animate* frames(std::initializer_list<const char*> names, float delay);
    // Adds an endless action and stops none, so call it once for a thorn; stopAllActions ends it.
    void startThornWiggle(eng::Node* thorn);
    // jumpTime is the length of one hop in seconds; handOver passes 0.5.
    void startJumping(eng::Node* button, float jumpTime);
    // Neither button is checked for null, so both must have been built by addTrayButtons.
    void handOver(eng::Sprite* finished, eng::Sprite* next);

    // Progress.
    bool firstSetDone() const;

    // Tool machine: the core's, over this table.
    static const ToolRow<BackHandView> kTools[12];  // every tool number but none

    bool pickUpFromTray();
    void raiseTool(eng::Sprite* tool);
    void pickUpTweezers();
    void pickUpIce();
    void pickUpCotton();
    void pickUpSpray();
    void pickUpInjection();
    void pickUpDrill();
    void pickUpNeedle();
    void pickUpSecondCotton();
    void pickUpBandage();
    void pickUpScissors();
    void releaseTweezers();
    void releaseTweezersWithThorn();
    void releaseCotton();
    void releaseSpray();
    void releaseInjection();
    void releaseDrill();
    void settleDrill();
    void releaseSecondCotton();
    void settleSecondCotton();
    void sendTweezersHome();
    // The syringe is made of several sprites, namely body, plunger, fluid, fluid top and two touch
    // areas, which have to be handled together.
    SyringeParts syringe() const;
    void sendSyringeHome(bool emptied);
    void landThorn(int i, float flyTime, float dishDelay);

    // Dragging.
    void dragTweezers();
    void closeOnThorn(int i);
    void dragThorn();
    void pullThorn(int i, bool upward);
    void thornComesOut(int i);
    void carryThorn(int i);
    IceRow iceRow();
    CottonRow cottonRow();
    // The same row type as for the first cotton, so the two differ in the data they give and not
    // in the type that carries it.
    CottonRow secondCottonRow();
    void dragIce();
    void dragCotton();
    void dragSpray();
    void dragInjection();
    void dragPlunger();
    void finishRedDot();
    void dragDrill();
    void dragNeedle();
    void makeStitch();
    void needleDone(eng::Vec2 at);
    void dragSecondCotton();
    void dragBandage();
    void dragScissors();

    // Hints and markers.
    void startHeartbeat(eng::Sprite* spot, float pause);
};
