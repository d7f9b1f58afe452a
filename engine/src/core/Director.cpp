#include "eng/Director.h"

#include "eng/AudioEngine.h"
#include "eng/GLView.h"
#include "eng/Log.h"
#include "eng/Renderer.h"
#include "eng/Texture.h"
#include "eng/TransitionScene.h"
#include "eng/TextureCache.h"

namespace eng {

namespace {
Director* g_director = nullptr;
// The longest a transition waits for its pictures before it starts anyway
// (and its first frame waits for the rest).
constexpr int kMaxHeldFrames = 30;
}

Director* Director::getInstance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

void Director::destroyInstance() {
    if (!g_director) return;
    g_director->purgeScenes();
    AutoreleasePool::instance().drain();
    delete g_director;
    g_director = nullptr;
}

void Director::setOpenGLView(GLView* view) { view_ = view; }

Size Director::getWinSize() const { return view_ ? view_->designSize() : Size(768, 1024); }

Size Director::getWinSizeInPixels() const { return view_ ? view_->frameSize() : getWinSize(); }

Vec2 Director::convertToGL(Vec2 viewPoint) const {
    if (view_) return view_->convertToGL(viewPoint);
    return {viewPoint.x, getWinSize().height - viewPoint.y};
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        ENG_ASSERT(false, "runWithScene with a null scene");
        return;
    }
    if (running_) {
        ENG_ASSERT(false, "runWithScene while a scene is running");
        replaceScene(scene);
        return;
    }
    stack_.push_back(scene);
    next_ = scene;
    nextIsPush_ = false;
    switchToNextScene();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        ENG_ASSERT(false, "replaceScene with a null scene");
        return;
    }
    dropPendingScene(scene);
    if (stack_.empty())
        stack_.push_back(scene);
    else
        stack_.back() = scene;
    next_ = scene;
    nextIsPush_ = false;
}

namespace {
// The scene a replacement ends up showing.
Scene* shownBy(Scene* scene) {
    return scene && scene->isTransition() ? static_cast<TransitionScene*>(scene)->getInScene() : scene;
}
}  // namespace

void Director::dropPendingScene(Scene* replacement) {
    // A scene replaced before it was ever shown stops its build-time actions
    // and timers, which would otherwise keep its nodes alive. Of a transition
    // that never ran, that is its incoming scene; its outgoing scene is still
    // the running one and stays as it is.
    Scene* pending = next_.get();
    if (!pending || pending == replacement || pending == shownBy(replacement)) return;
    if (pending->isRunning() || pending == running_.get()) return;
    if (pending->isTransition()) {
        Scene* incoming = shownBy(pending);
        if (incoming && incoming != shownBy(replacement) && !incoming->isRunning() && incoming != running_.get())
            incoming->cleanup();
    }
    pending->cleanup();
}

Scene* Director::getAnsweringScene() const { return shownBy(running_.get()); }

bool Director::isSettled() const { return running_ && !running_->isTransition() && !next_ && !ended_; }

bool Director::claimSceneChange() {
    if (isSceneChangeClaimed()) return false;
    claimedSerial_ = sceneSerial_;
    return true;
}

bool Director::isSceneChangeClaimed() const { return ended_ || next_ || claimedSerial_ == sceneSerial_; }

void Director::releaseSceneChangeClaim() {
    if (claimedSerial_ == sceneSerial_) claimedSerial_ = 0;
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        ENG_ASSERT(false, "pushScene with a null scene");
        return;
    }
    stack_.push_back(scene);
    next_ = scene;
    nextIsPush_ = true;
}

void Director::popScene() {
    if (stack_.size() <= 1) {
        log("Director: popScene with one scene left ends the app");
        end();
        return;
    }
    stack_.pop_back();
    next_ = stack_.back();
    nextIsPush_ = false;
}

void Director::popToRootScene() {
    if (stack_.size() <= 1) {
        popScene();
        return;
    }
    // Covered scenes between the root and the top never show again.
    while (stack_.size() > 2) {
        Ref<Scene> covered = stack_[stack_.size() - 2];
        stack_.erase(stack_.end() - 2);
        covered->cleanup();
    }
    popScene();
}

void Director::end() { ended_ = true; }

void Director::pause() { paused_ = true; }

void Director::resume() {
    paused_ = false;
    nextDeltaZero_ = true;
}

void Director::stopAnimation() { animating_ = false; }

void Director::startAnimation() {
    animating_ = true;
    nextDeltaZero_ = true;
}

void Director::endOutgoingIntoStill() {
    // A pushed scene comes back later, so only a replaced one ends here.
    if (!next_->isTransition() || nextIsPush_) return;
    auto* transition = static_cast<TransitionScene*>(next_.get());
    Scene* outgoing = transition->getOutScene();
    if (!transition->showsOutgoingAsStill() || transition->outgoingIsStill() || outgoing != running_.get() ||
        outgoing->isTransition() || !outgoing->isRunning())
        return;
    Scene* still = transition->stillOfOutgoing();
    if (!still) return;  // logged; the outgoing scene runs on under the transition
    Ref<Scene> old = running_;
    transition->standInForOutgoing(still);
    running_ = still;
    still->onEnter();
    still->onEnterTransitionDidFinish();
    old->onExitTransitionDidStart();
    old->onExit();
    old->cleanup();
    old.reset();
    // Its pictures go now, before the incoming scene's are uploaded.
    TextureCache::instance().noteSceneChange();
    TextureCache::instance().evictAfterSceneChange();
}

bool Director::picturesReadyForNext() {
    // A transition starts once the pool has decoded the pictures its build
    // asked for, so no frame waits for them: until then the running scene
    // stays on screen, untouchable, and what is decoded is uploaded frame by
    // frame. The incoming scene's clock starts when the transition runs.
    if (!next_->isTransition()) return true;
    if (heldFrames_ == 0 && Texture::decodesPending() == 0) return true;
    const bool decoded = Texture::uploadDecoded() == 0;
    if (heldFrames_ > 0 && (decoded || heldFrames_ >= kMaxHeldFrames)) return true;
    if (heldFrames_ == 0) touchDispatcher_.setDispatchEvents(false);
    ++heldFrames_;
    return false;
}

void Director::switchToNextScene() {
    if (heldFrames_ > 0) {
        heldFrames_ = 0;
        touchDispatcher_.setDispatchEvents(true);  // a transition turns them off again
    }
    Ref<Scene> old = running_;
    Ref<Scene> incoming = next_;
    const bool push = nextIsPush_;
    // A transition takes over the running scene, which keeps running under it
    // until the transition ends. The next scene stays readable while the old
    // one exits: a transition cut short checks whom it hands over to.
    if (old && old.get() != incoming.get() && !incoming->isTransition()) {
        if (old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        if (!push) old->cleanup();
    }
    next_.reset();
    nextIsPush_ = false;
    running_ = incoming;
    ++sceneSerial_;
    if (old && !incoming->isTransition()) {
        TextureCache::instance().noteSceneChange();
        AudioEngine::instance().noteSceneChange();
    }
    if (!incoming->isRunning()) incoming->onEnter();
    incoming->onEnterTransitionDidFinish();
    nextDeltaZero_ = true;
}

void Director::mainLoop(float dt) {
    if (ended_) {
        purgeScenes();
        return;
    }
    if (!animating_) {
        // In the background nothing runs, but what the host's events left goes.
        AutoreleasePool::instance().drain();
        return;
    }
    if (nextDeltaZero_) {
        dt = 0;
        nextDeltaZero_ = false;
    }
    if (!paused_) {
        actionManager_.update(dt);
        scheduler_.update(dt);
    }
    if (next_ && !ended_) {
        endOutgoingIntoStill();
        if (picturesReadyForNext()) switchToNextScene();
    }
    if (!ended_ && drawingEnabled_ && view_) drawScene();
    // An audio device asked for in the background opens once a frame is shown.
    AudioEngine::instance().continueOpening();
    AutoreleasePool::instance().drain();
    actionManager_.beginFrame();
    TextureCache::instance().evictAfterSceneChange();
    AudioEngine::instance().dropQuietEffectsAfterSceneChange();
    ++frames_;
    if (ended_) purgeScenes();
}

void Director::drawScene() {
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame();
    if (running_) running_->visit(renderer, AffineTransform::identity());
    renderer.endFrame();
    if (view_) view_->swapBuffers();
}

void Director::setDefaultGLState() { Renderer::instance().restoreDefaultState(); }

void Director::purgeScenes() {
    Ref<Scene> running = running_;
    running_.reset();
    if (next_) dropPendingScene(nullptr);
    next_.reset();
    if (heldFrames_ > 0) {
        heldFrames_ = 0;
        touchDispatcher_.setDispatchEvents(true);
    }
    if (running && running->isRunning()) {
        running->onExitTransitionDidStart();
        running->onExit();
    }
    if (running) running->cleanup();
    std::vector<Ref<Scene>> stack;
    stack.swap(stack_);
    for (auto& scene : stack) scene->cleanup();
    touchDispatcher_.removeAllDelegates();
    keypadDispatcher_.removeAllDelegates();
    actionManager_.removeAll();
    scheduler_.removeAll();
}

}  // namespace eng
