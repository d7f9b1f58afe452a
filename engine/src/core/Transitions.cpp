/*
 * Gives transitions their animation: on entering, it records how both scenes are posed, lets
 * start() set up the effect, then runs a clock that feeds progress() until the duration is over.
 * Effects may move, scale or hide the scenes freely, because leaving puts the recorded poses back.
 * Actions meant for a scene should go through runOn(), which remembers them so that they can be
 * stopped on exit.
 */
#include "eng/Transitions.h"

#include <functional>

#include "eng/Director.h"
#include "eng/GridBase.h"
#include "eng/Renderer.h"

namespace eng {

namespace {

// Hands the share of its duration gone to a function every step.
class TransitionClock : public ActionInterval {
public:
    static TransitionClock* create(float duration, std::function<void(float)> tick) {
        auto* clock = new TransitionClock();
        clock->initWithDuration(duration);
        clock->tick_ = std::move(tick);
        clock->autorelease();
        return clock;
    }
    void update(float t) override { tick_(t); }
    FiniteTimeAction* clone() const override { return create(duration_, tick_); }

private:
    std::function<void(float)> tick_;
};

}  // namespace

void AnimatedTransition::onEnter() {
    TransitionScene::onEnter();
    // Poses are taken before start(), which may already shift or shrink a scene; taken later, the
    // changed pose would be the one restored.
    inPose_ = poseOf(inScene_.get());
    outPose_ = poseOf(outScene_.get());
    start();
    // Puts the effect in its opening state at once, without waiting for the clock's first step.
    progress(0);
    // The clock runs on this transition, which stops it when it goes.
    runAction(TransitionClock::create(duration_, [this](float t) { progress(t); }));
}

void AnimatedTransition::onExit() {
    // The actions run on the scenes, not on this transition, so they have to be stopped here, and
    // before the poses are restored, or they could move the scenes again.
    for (auto& action : inActions_) inScene_->stopAction(action.get());
    for (auto& action : outActions_) outScene_->stopAction(action.get());
    inActions_.clear();
    outActions_.clear();
    restore(inScene_.get(), inPose_);
    restore(outScene_.get(), outPose_);
    TransitionScene::onExit();
}

void AnimatedTransition::runOn(Scene* scene, FiniteTimeAction* action) {
    if (!action) return;
    (scene == inScene_.get() ? inActions_ : outActions_).push_back(action);
    scene->runAction(action);
}

void AnimatedTransition::drawInto(RenderTarget* picture, Scene* scene, const AffineTransform& nodeToWorld) {
    Renderer& renderer = Renderer::instance();
    picture->begin();
    if (!picture->beginActive()) return;
    renderer.clearTarget(0, 0, 0, 0);
    scene->visit(renderer, nodeToWorld);
    picture->end();
}

RenderTarget* AnimatedTransition::windowPicture() {
    const Size win = Director::getInstance()->getWinSize();
    return RenderTarget::create(int(win.width), int(win.height));
}

AnimatedTransition::Pose AnimatedTransition::poseOf(const Scene* scene) {
    Pose pose;
    pose.position = scene->getPosition();
    pose.anchor = scene->getAnchorPoint();
    pose.scaleX = scene->getScaleX();
    pose.scaleY = scene->getScaleY();
    pose.rotation = scene->getRotation();
    pose.visible = scene->isVisible();
    // Only the presence of a grid is noted: restore() removes one that appeared during the
    // transition, but leaves a scene that already had one alone.
    pose.hadGrid = scene->getGrid() != nullptr;
    return pose;
}

void AnimatedTransition::restore(Scene* scene, const Pose& pose) {
    scene->setPosition(pose.position);
    scene->setAnchorPoint(pose.anchor);
    scene->setScaleX(pose.scaleX);
    scene->setScaleY(pose.scaleY);
    scene->setRotation(pose.rotation);
    scene->setVisible(pose.visible);
    if (!pose.hadGrid) scene->setGrid(nullptr);
}

}  // namespace eng
