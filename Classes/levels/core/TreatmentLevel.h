// The frame every treatment level shares: the settings overlay with previous
// and next, the hints, the pulsing markers, praise and voice lines, the drag
// clock that pauses a resting plunger's sound, the tray's send-home moves,
// and the touch dispatch in which one finger drives the level.
//
// A level derives from it, gives its numbers in a LevelFrameRow and answers
// the touch hooks; its own tables and steps stay in its own folder.
#pragma once

#include <vector>

#include "PatientCharacter.h"
#include "ToolRow.h"
#include "ZorDesign.h"
#include "eng/Layer.h"
#include "eng/Menu.h"
#include "eng/MenuItemImage.h"
#include "eng/ParticleSystem.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/Touch.h"

// A level's frame numbers.
struct LevelFrameRow {
    DesignPoint previousAt, nextAt;
    const char* const* praiseLines;
    int praiseCount;
    int restingTicks;  // drag clock ticks without a plunger move before its sound pauses
};

// One tray button: where it waits below the screen, when it flies in to its
// slot (0: it stays below), and the slot.
struct TrayRow {
    const char* picture;
    float startX;
    float delay;
    DesignPoint slot;
};

// The first tray of the back of the hand and the palm.
struct FirstTray {
    enum Slot { Tweezers, Ice, Syringe, Cotton, Spray };
    static constexpr TrayRow kRows[5] = {
        {"BackHand_btn_fork-Remover.png", 84, 0.1f, {104, 45}},
        {"BackHand_btn_Ice.png", 252, 0.2f, {235, 63}},
        {"BackHand_btn_Injection.png", 378, 0.3f, {378, 126}},
        {"BackHand_btn_Cotton.png", 457, 0.4f, {525, 68}},
        {"BackHand_btn_Spary.png", 649, 0.5f, {660, 106}},
    };
};

struct HintRow {
    const char* picture;
    int z;
};

class TreatmentLevel : public PatientCharacter {
public:
    static constexpr float kParked = -1000000;
    static constexpr int kNoFinger = -1;
    static constexpr float kTrayBelowY = -500;

    ~TreatmentLevel() override;

    // One finger drives the level: the first finger down, until it lifts.
    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;
    // A lost touch lets go of the tool as a lifted finger would.
    void touchesCancelled(const eng::TouchSet& touches) override;
    // Turning touch off ends the touch under way: its end would never come.
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;

    void fun_TouchEnable(float dt = 0);
    void fun_Hide_Settings();
    void fun_Show_Settings();
    void fun_NextAction(eng::Object* sender = nullptr);
    void fun_PreviousAction(eng::Object* sender = nullptr);
    void fun_gotoNextView(float dt = 0);
    void fun_gotoPrevView(float dt = 0);

    // Hints 1 to hints.size(); other numbers do nothing.
    void fun_hint(int n);
    void fun_Hide_hint(int n);

    // A line drawn at random; each voice cuts off the line it said last.
    void fun_Appreciation(float dt = 0);
    void fun_Sound_Ouch();
    void fun_Sound_Injection_Ouch();
    // The ice's line may come again.
    void fun_resetIceSound(float dt = 0);

    // The drag clock, every 0.2 s from the first move of a touch.
    void fun_Clock(float dt = 0);

    int drivingFinger() const { return drivingFinger_; }

    static eng::Vec2 parkedPoint();
    static void park(eng::Node* node);
    static void stopAndPark(eng::Node* node);
    static bool meets(const eng::Node* a, const eng::Node* b);
    // Home over the time, then hidden and parked.
    static void sendHome(eng::Node* node, DesignPoint slot, float seconds = 0.2f);
    // Home over the time, then shown: a tray button coming back.
    static void buttonBack(eng::Node* button, DesignPoint slot, float seconds = 0.2f);

    // ---- Frame state ----
    int currentTool = 0;
    eng::Layer* settingsOverlay = nullptr;
    eng::Menu* previousMenu = nullptr;
    eng::MenuItemImage* previousButton = nullptr;
    eng::Menu* nextMenu = nullptr;
    eng::MenuItemImage* nextButton = nullptr;
    eng::Menu* cameraMenu = nullptr;
    eng::MenuItemImage* cameraButton = nullptr;
    std::vector<eng::Sprite*> hints;
    // Retained by the level, released in its destructor.
    eng::ParticleSystem* miniFinishParticle = nullptr;
    eng::ParticleSystem* taskFinishParticle = nullptr;
    eng::ParticleSystem* levelFinishParticle = nullptr;
    unsigned praiseVoiceId = 0, ouchVoiceId = 0, injectionOuchVoiceId = 0;
    int iceVoiceGate = 0;  // the ice's line was said in the last second

    // ---- Drag clock ----
    int dragTicks = 0;        // ticks in this drag
    int dragClockOn = 0;      // scheduled
    int lastPlungerTick = 0;  // dragTicks at the last plunger move
    unsigned injectionSoundId = 0;
    int injectionSoundPaused = 0;

protected:
    TreatmentLevel(PatientHost host, const LevelFrameRow& frame);

    // The level's side of a touch; touchPoint holds the driving finger.
    virtual void levelTouchBegan() = 0;
    virtual void levelTouchMoved() = 0;
    virtual void levelTouchEnded() = 0;
    virtual eng::Scene* nextScene() = 0;
    virtual eng::Scene* previousScene() = 0;
    virtual void navigationPressed() {}
    virtual bool dragClockWanted() const { return true; }
    virtual bool plungerMayRest() const { return true; }

    // Build.
    void addFrame();  // overlay, previous, next, camera
    void addHints(const HintRow* rows, int count, DesignPoint at);
    void addFinishParticles();
    eng::Sprite* addTrayButton(const TrayRow& row, int z = 5);
    eng::ParticleSystem* stoppedParticle(const char* plist, DesignPoint at, int z);

    // Moves shared by every tool.
    static void toolPop(eng::Node* node);
    static void pulseMarkers(eng::Sprite* const* markers, eng::Sprite* const* targets, const int* done, int count,
                             float low, float high, eng::Vec2 shift = {});
    static void parkMarkers(eng::Sprite* const* markers, int count);
    void taskPraise();
    void burstAt(eng::Vec2 at);
    void patientShows(void (PatientCharacter::*expression)(), float seconds);
    void scheduleRandomExpression();
    bool hits(const eng::Node* node) const;
    // The injection is over or put away: a paused sound is stopped, a playing
    // one plays out, and the drag clock forgets it.
    void endInjectionSound();
    // Off the right edge, where a dish and its touch area wait.
    static void sendOffRight(eng::Node* node);
    void restDragClock();

    // ---- The tool machine over a level's table of tools ----
    // Takes the tool off the tray into the finger.
    template <class Level, size_t N>
    void pickUpTool(const ToolRow<Level> (&tools)[N], int tool);
    // The tool in hand follows the finger.
    template <class Level, size_t N>
    void dragTool(const ToolRow<Level> (&tools)[N]);
    // The finger lifts: the tool's own steps, then it is put away unless it stays in hand.
    template <class Level, size_t N>
    void letGoOfTool(const ToolRow<Level> (&tools)[N]);
    // Home with its nodes, its button back, the frame shown and no tool in hand.
    template <class Level, size_t N>
    void putToolAway(const ToolRow<Level> (&tools)[N], int tool);
    // The finger takes up again a tool lying on the hand.
    void driveTool(int tool);
    // The finger no longer drives a tool; what it held stays where it is.
    void endToolDrive();
    // A plunger let go rests in hand, its sound paused.
    void restPlunger();
    // The ice's sound and line, at most once a second; whether they came.
    bool sayIceLine(const char* line);
    // Whether the hand may sway again once a tool is away.
    virtual bool handMayMove() const { return true; }

private:
    void takeTool(const ToolPlaces& tool);
    void sendToolHome(const ToolPlaces& tool);

    const eng::Touch* drivingTouchIn(const eng::TouchSet& touches) const;
    void pressNavigation(eng::MenuItemImage* button, float turn, eng::SEL_SCHEDULE then);

    LevelFrameRow frame_;
    int drivingFinger_ = kNoFinger;
};

template <class Level, size_t N>
void TreatmentLevel::pickUpTool(const ToolRow<Level> (&tools)[N], int tool) {
    const ToolRow<Level>* row = findTool(tools, tool);
    if (!row) return;
    Level& level = static_cast<Level&>(*this);
    takeTool(row->placesIn(level));
    if (row->showIndication) (level.*row->showIndication)();
    if (row->pickUp) (level.*row->pickUp)();
}

template <class Level, size_t N>
void TreatmentLevel::dragTool(const ToolRow<Level> (&tools)[N]) {
    const ToolRow<Level>* row = findTool(tools, currentTool);
    if (row && row->drag) (static_cast<Level&>(*this).*row->drag)();
}

template <class Level, size_t N>
void TreatmentLevel::letGoOfTool(const ToolRow<Level> (&tools)[N]) {
    const ToolRow<Level>* row = findTool(tools, currentTool);
    if (!row) return;
    if (row->release) (static_cast<Level&>(*this).*row->release)();
    if (!(row->traits & kStaysInHand)) putToolAway(tools, row->tool);
}

template <class Level, size_t N>
void TreatmentLevel::putToolAway(const ToolRow<Level> (&tools)[N], int tool) {
    const ToolRow<Level>* row = findTool(tools, tool);
    if (!row) return;
    Level& level = static_cast<Level&>(*this);
    if (row->hideIndication) (level.*row->hideIndication)();
    sendToolHome(row->placesIn(level));
    if (row->settle) (level.*row->settle)();
}
