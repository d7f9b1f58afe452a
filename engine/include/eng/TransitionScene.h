// A scene that hands over from the running scene to an incoming one over a
// duration, drawing both meanwhile.
//
// On enter the incoming scene enters (its timers and actions start) while the
// outgoing one keeps running; touches reach nobody until the transition ends,
// the Back key reaches the incoming scene only. After the duration the
// transition replaces itself with the incoming scene, which is already running
// and is not entered again; then the outgoing scene exits and is cleaned up
// and touches come back.
// A kind that shows the outgoing scene only as a picture (the page turn) has
// it ended as soon as the director takes the transition in: a still picture of
// its last frame stands in for it, so its pictures go before the incoming
// scene's arrive.
// If another scene replaces the transition before that, both of its scenes
// exit and are cleaned up. A transition dropped before it ever ran cleans up
// only itself: its outgoing scene is still the running one, and the director
// cleans the incoming one.
#pragma once

#include "eng/Scene.h"

namespace eng {

class TransitionScene : public Scene {
public:
    // Null (logged) when incoming is null or is the running scene.
    static TransitionScene* create(float duration, Scene* incoming);
    bool initWithDuration(float duration, Scene* incoming);

    Scene* getInScene() const { return inScene_.get(); }
    Scene* getOutScene() const { return outScene_.get(); }
    float getDuration() const { return duration_; }
    bool isTransition() const override { return true; }

    // True for kinds whose outgoing scene may be a still picture of it.
    virtual bool showsOutgoingAsStill() const { return false; }
    bool outgoingIsStill() const { return outgoingIsStill_; }
    // A scene of one picture: the outgoing scene drawn as it stands, over the
    // window's size. Null (logged) when the picture cannot be made.
    virtual Scene* stillOfOutgoing();
    // Puts still in the outgoing scene's place (once, before the transition enters).
    void standInForOutgoing(Scene* still);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    // Outgoing scene first, incoming on top; each kind draws its own way.
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    // A scene holding only picture, centred over a window of that size.
    static Scene* sceneOfPicture(Node* picture, Size size);
    // Scheduled once after the duration: asks the director for the incoming scene.
    void finish(float dt);

    Ref<Scene> inScene_;
    Ref<Scene> outScene_;
    float duration_ = 0;
    bool inSceneAbandoned_ = false;
    bool entered_ = false;
    bool outgoingIsStill_ = false;
};

}  // namespace eng
