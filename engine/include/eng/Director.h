// Owns the scene stack, the clock-driven services and one main-loop step.
//
// One step: actions, then per-frame updates and timers, then the scene switch
// if one is pending, then the draw, then the autorelease pool is drained. A
// transition whose pictures are still decoding waits a frame or a few, with the
// running scene drawn and touches off, so that no frame waits for the decode;
// a page turn's outgoing scene ends first, a still picture of it drawn instead.
// Input is delivered by the host before the step. A replace takes effect at the
// switch of the frame it was asked in; the last one asked for wins. A pending
// scene dropped that way is cleaned up (a transition: its incoming scene); the
// running scene is left as it was until the switch.
//
// Navigation presses are first come, first served: the first claim made while
// a scene is on screen wins, and until another scene is on screen (or while a
// scene change is already asked for) every later claim fails.
#pragma once

#include <memory>
#include <vector>

#include "eng/ActionManager.h"
#include "eng/KeypadDispatcher.h"
#include "eng/Scene.h"
#include "eng/Scheduler.h"
#include "eng/TouchDispatcher.h"
#include "eng/Types.h"

namespace eng {

class GLView;

class Director {
public:
    static Director* getInstance();
    // Ends every scene and clears the services; the next getInstance() starts afresh.
    static void destroyInstance();

    Scheduler* getScheduler() { return &scheduler_; }
    ActionManager* getActionManager() { return &actionManager_; }
    TouchDispatcher* getTouchDispatcher() { return &touchDispatcher_; }
    KeypadDispatcher* getKeypadDispatcher() { return &keypadDispatcher_; }

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_; }
    // Window size in points: the design size once it is set.
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Vec2 convertToGL(Vec2 viewPoint) const;

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();  // with one scene left this ends the app
    void popToRootScene();
    void end();
    bool isEnded() const { return ended_; }

    Scene* getRunningScene() const { return running_.get(); }
    Scene* getNextScene() const { return next_.get(); }
    size_t sceneStackSize() const { return stack_.size(); }
    // The scene the Back key speaks to: the running one, or during a transition
    // its incoming scene.
    Scene* getAnsweringScene() const;
    // No transition running, no scene change asked for, the app not ended.
    bool isSettled() const;

    // True for the first navigation claim of the scene on screen.
    bool claimSceneChange();
    // A claim was made for the scene on screen, or a scene change is pending.
    bool isSceneChangeClaimed() const;
    // For a claim that led nowhere: the scene on screen may navigate again.
    void releaseSceneChangeClaim();

    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    // One frame of dt seconds (the host's clock or a virtual one).
    void mainLoop(float dt);
    void drawScene();
    unsigned long frameCount() const { return frames_; }
    // Drawing can be switched off (headless runs with no view).
    void setDrawingEnabled(bool enabled) { drawingEnabled_ = enabled; }
    // Blend on with the default factors, depth off, projection of the design size.
    void setDefaultGLState();

private:
    Director() = default;
    // For a transition that shows the running scene only as a picture: a still
    // of its last frame takes its place and the scene ends.
    void endOutgoingIntoStill();
    // False while a pending transition waits for its pictures.
    bool picturesReadyForNext();
    void switchToNextScene();
    void dropPendingScene(Scene* replacement);
    void purgeScenes();

    Scheduler scheduler_;
    ActionManager actionManager_;
    TouchDispatcher touchDispatcher_;
    KeypadDispatcher keypadDispatcher_;
    GLView* view_ = nullptr;

    Ref<Scene> running_;
    Ref<Scene> next_;
    bool nextIsPush_ = false;
    bool nextIsPop_ = false;
    std::vector<Ref<Scene>> stack_;

    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
    bool nextDeltaZero_ = false;
    bool drawingEnabled_ = true;
    unsigned long frames_ = 0;
    int heldFrames_ = 0;  // frames a pending transition has waited for its pictures
    unsigned long sceneSerial_ = 1;  // one more at every scene switch
    unsigned long claimedSerial_ = 0;
};

}  // namespace eng
