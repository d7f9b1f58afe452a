// The common base of the transitions that pose their two scenes: fades, tiles,
// moves, slides, zooms, flips and progress reveals (TransitionsFade.h,
// TransitionsMove.h, TransitionsFlip.h, TransitionsProgress.h).
//
// A posed transition runs actions on its scenes and gets the share of its
// duration gone, 0 to 1, every frame in progress(). When it ends, or is cut
// short by another replace, the actions it ran are stopped and both scenes get
// back the pose they had when it started (position, scale, rotation, anchor,
// visibility, and no grid if they had none), so the incoming scene runs on as
// if it had been shown at once.
#pragma once

#include <vector>

#include "eng/Action.h"
#include "eng/RenderTarget.h"
#include "eng/TransitionScene.h"

namespace eng {

class AnimatedTransition : public TransitionScene {
public:
    void onEnter() override;
    void onExit() override;

protected:
    // Poses the scenes for the first frame and runs their actions.
    virtual void start() {}
    // Every frame, t from 0 (also called once before the first frame) to 1.
    virtual void progress(float t) { (void)t; }
    // Runs action on one of the two scenes; stopped when the transition ends.
    void runOn(Scene* scene, FiniteTimeAction* action);
    // Draws scene, as this transition would draw it, into a cleared picture.
    static void drawInto(RenderTarget* picture, Scene* scene, const AffineTransform& nodeToWorld);
    // A transparent picture of the window, for the kinds that draw a scene as one.
    static RenderTarget* windowPicture();

private:
    struct Pose {
        Vec2 position, anchor;
        float scaleX = 1, scaleY = 1, rotation = 0;
        bool visible = true;
        bool hadGrid = false;
    };
    static Pose poseOf(const Scene* scene);
    static void restore(Scene* scene, const Pose& pose);

    Pose inPose_, outPose_;
    std::vector<Ref<Action>> inActions_, outActions_;
};

// Builds a transition of class T: null (logged by TransitionScene) when the
// incoming scene is missing or already running.
template <class T, class... Args>
T* makeTransition(float duration, Scene* incoming, Args... args) {
    auto* transition = new T(args...);
    if (!transition->initWithDuration(duration, incoming)) {
        delete transition;
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

}  // namespace eng
