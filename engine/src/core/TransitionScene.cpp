#include "eng/TransitionScene.h"

#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/RenderTexture.h"

namespace eng {

TransitionScene* TransitionScene::create(float duration, Scene* incoming) {
    auto* transition = new TransitionScene();
    if (!transition->initWithDuration(duration, incoming)) {
        delete transition;
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
    if (!incoming) {
        log("TransitionScene: no incoming scene");
        return false;
    }
    Scene* running = Director::getInstance()->getRunningScene();
    if (incoming == running) {
        log("TransitionScene: the incoming scene is the running scene");
        return false;
    }
    duration_ = duration > 0 ? duration : 0;
    inScene_ = incoming;
    // At launch there is nothing to hand over from: an empty scene stands in.
    outScene_ = running ? running : Scene::create();
    return init();
}

Scene* TransitionScene::stillOfOutgoing() {
    const Size size = Director::getInstance()->getWinSize();
    RenderTexture* picture = RenderTexture::create(int(size.width), int(size.height));
    if (!picture) return nullptr;
    picture->begin();
    picture->drawNode(outScene_.get());
    picture->end();
    return sceneOfPicture(picture, size);
}

Scene* TransitionScene::sceneOfPicture(Node* picture, Size size) {
    picture->setPosition(size.width / 2, size.height / 2);
    Scene* scene = Scene::create();
    scene->addChild(picture);
    return scene;
}

void TransitionScene::standInForOutgoing(Scene* still) {
    if (!still || outgoingIsStill_ || entered_) return;
    outScene_ = still;
    outgoingIsStill_ = true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    entered_ = true;
    inSceneAbandoned_ = false;
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(false);
    if (outScene_->isRunning())
        outScene_->onExitTransitionDidStart();
    else
        outScene_->onEnter();
    if (!inScene_->isRunning()) inScene_->onEnter();
    scheduleOnce(schedule_selector(TransitionScene::finish), duration_);
}

void TransitionScene::finish(float dt) {
    (void)dt;
    // Only the running transition hands over; one that became the outgoing
    // scene of another transition waits to be ended by it. A scene asked for
    // earlier in this frame (the Back key) wins over the incoming one.
    Director* director = Director::getInstance();
    if (director->getRunningScene() != this || director->getNextScene()) return;
    director->replaceScene(inScene_.get());
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director* director = Director::getInstance();
    director->getTouchDispatcher()->setDispatchEvents(true);
    if (outScene_->isRunning()) outScene_->onExit();
    // Replaced by anything but its own incoming scene: that one goes too.
    inSceneAbandoned_ = director->getNextScene() != inScene_.get();
    if (inSceneAbandoned_ && inScene_->isRunning()) {
        inScene_->onExitTransitionDidStart();
        inScene_->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (!entered_) return;
    outScene_->cleanup();
    if (inSceneAbandoned_) inScene_->cleanup();
}

void TransitionScene::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    outScene_->visit(renderer, nodeToWorld);
    inScene_->visit(renderer, nodeToWorld);
}

}  // namespace eng
