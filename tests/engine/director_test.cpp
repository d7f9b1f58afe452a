/*
 * Drives the Director singleton by hand, one mainLoop call per frame, and checks what scene
 * changes, stopped animation and null arguments do to the running scene, its timers and object
 * lifetimes. The tests reach the director through getInstance, and the fixture destroys it
 * afterwards so that no scene or stopped state leaks into the next test. Lifetime checks compare
 * eng::Object::liveCount with a baseline, which has to be taken when no autoreleased leftovers are
 * waiting to die.
 */
#include <gtest/gtest.h>

#include "eng/Director.h"
#include "eng/Layer.h"
#include "eng/Log.h"
#include "eng/Scene.h"

namespace {

using eng::Director;

constexpr float kFrame = 1.0f / 60.0f;

// A layer that counts its timer calls and notes its destruction.
class CountingLayer : public eng::Layer {
public:
    // The layer comes back autoreleased, so it must get a parent before the pool drains. The
    // destructor writes through `destroyed`, so that flag has to outlive the layer; null means
    // nobody is asking.
    static CountingLayer* create(bool* destroyed) {
        auto* layer = new CountingLayer();
        layer->destroyed_ = destroyed;
        layer->init();
        layer->autorelease();
        return layer;
    }
    ~CountingLayer() override {
        if (destroyed_) *destroyed_ = true;
    }
    void tick(float) { ++ticks; }
    int ticks = 0;

private:
    bool* destroyed_ = nullptr;
};

// The child is kept by the scene, but the scene itself is still only autoreleased: hand it to the
// director before the next frame.
eng::Scene* sceneWith(eng::Node* child) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(child);
    return scene;
}

void frames(int n) {
    for (int i = 0; i < n; ++i) Director::getInstance()->mainLoop(kFrame);
}

class DirectorTest : public ::testing::Test {
protected:
    // gtest runs this even after a failed ASSERT, so the singleton is rebuilt for the next test in
    // either case.
    void TearDown() override { Director::destroyInstance(); }
};

TEST_F(DirectorTest, ReplaceTakesEffectAtTheFrameSwitchAndLastOneWins) {
    // `first` and `second` are held by Ref because they are queried after the director has dropped
    // them.
    eng::Ref<eng::Scene> first = eng::Scene::create();
    Director::getInstance()->runWithScene(first.get());
    eng::Ref<eng::Scene> second = eng::Scene::create();
    eng::Scene* third = eng::Scene::create();
    Director::getInstance()->replaceScene(second.get());
    Director::getInstance()->replaceScene(third);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), first.get());
    frames(1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), third);
    EXPECT_FALSE(first->isRunning());
    EXPECT_FALSE(second->isRunning());
    // Only our handle keeps the skipped scene alive.
    EXPECT_EQ(second->referenceCount(), 1u);
}

TEST_F(DirectorTest, ReplacingASceneFreesItAndAllItsChildren) {
    // Leftovers of earlier tests must die before the baseline is read, or their release would
    // lower the later count.
    eng::AutoreleasePool::instance().drain();
    const long before = eng::Object::liveCount();
    bool destroyed = false;
    {
        CountingLayer* layer = CountingLayer::create(&destroyed);
        layer->schedule(schedule_selector(CountingLayer::tick), 0.1f);
        for (int i = 0; i < 20; ++i) layer->addChild(eng::Node::create(), i);
        Director::getInstance()->runWithScene(sceneWith(layer));
    }
    frames(3);
    Director::getInstance()->replaceScene(eng::Scene::create());
    frames(2);
    EXPECT_TRUE(destroyed);
    // Only the new running scene is left.
    EXPECT_EQ(eng::Object::liveCount(), before + 1);
}

TEST_F(DirectorTest, PushFreezesTheSceneBelowAndPopResumesIt) {
    CountingLayer* layer = CountingLayer::create(nullptr);
    layer->schedule(schedule_selector(CountingLayer::tick));
    Director::getInstance()->runWithScene(sceneWith(layer));
    frames(5);
    const int beforePush = layer->ticks;
    EXPECT_GT(beforePush, 0);
    Director::getInstance()->pushScene(eng::Scene::create());
    frames(10);
    // One extra tick is allowed because the push takes effect at a frame switch. An unfrozen layer
    // would have gained about ten.
    EXPECT_LE(layer->ticks, beforePush + 1);
    const int whilePushed = layer->ticks;
    Director::getInstance()->popScene();
    frames(5);
    EXPECT_GT(layer->ticks, whilePushed);
    EXPECT_TRUE(layer->isRunning());
}

TEST_F(DirectorTest, PopWithOneSceneEndsTheApp) {
    Director::getInstance()->runWithScene(eng::Scene::create());
    Director::getInstance()->popScene();
    frames(1);
    EXPECT_TRUE(Director::getInstance()->isEnded());
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
}

TEST_F(DirectorTest, StoppedAnimationRunsNoTimersAndRestartsWithoutAJump) {
    CountingLayer* layer = CountingLayer::create(nullptr);
    layer->schedule(schedule_selector(CountingLayer::tick), 0.5f);
    Director::getInstance()->runWithScene(sceneWith(layer));
    Director::getInstance()->stopAnimation();
    // 120 frames are two seconds, four periods of the half-second timer.
    frames(120);
    EXPECT_EQ(layer->ticks, 0);
    Director::getInstance()->startAnimation();
    frames(1);
    // Had the stopped time been saved up, this first frame would already fire.
    EXPECT_EQ(layer->ticks, 0);
    // With the frame before, 32 frames or about 0.53 seconds have run: past the first period, well
    // short of the second at 1.0.
    frames(31);
    EXPECT_EQ(layer->ticks, 1);
}

TEST_F(DirectorTest, ThePoolDrainsWhileAnimationIsStopped) {
    Director::getInstance()->runWithScene(eng::Scene::create());
    frames(1);
    Director::getInstance()->stopAnimation();
    const long before = eng::Object::liveCount();
    eng::Node::create();  // what a host event may leave in the pool
    EXPECT_EQ(eng::Object::liveCount(), before + 1);
    frames(1);
    EXPECT_EQ(eng::Object::liveCount(), before);
}

TEST_F(DirectorTest, NullScenesAndOrphanRemovalLogAndCarryOn) {
    eng::resetAssertionCount();
    Director::getInstance()->replaceScene(nullptr);
    Director::getInstance()->runWithScene(nullptr);
    eng::Node* orphan = eng::Node::create();
    orphan->removeFromParent();
    orphan->addChild(nullptr);
    orphan->removeChild(nullptr);
    EXPECT_EQ(orphan->getChildByTag(42), nullptr);
    EXPECT_EQ(orphan->runAction(nullptr), nullptr);
    // Six of the calls above pass null or act on an orphan; the test asks for at least four
    // counted assertions.
    EXPECT_GE(eng::assertionCount(), 4);
}

}  // namespace

namespace {

class Spinner : public eng::Node {
public:
    static Spinner* create() {
        auto* n = new Spinner();
        n->autorelease();
        return n;
    }
    void tick(float) {}
};

TEST_F(DirectorTest, ASceneReplacedBeforeItWasShownIsFreedWithItsTimers) {
    Director::getInstance()->runWithScene(eng::Scene::create());
    frames(1);
    eng::AutoreleasePool::instance().drain();
    const long before = eng::Object::liveCount();
    eng::Scene* unseen = eng::Scene::create();
    Spinner* busy = Spinner::create();
    // The timer is set while the node is outside the running scene, so its release cannot rely on
    // the scene ever being shown and left.
    busy->schedule(schedule_selector(Spinner::tick), 0.1f);
    unseen->addChild(busy);
    Director::getInstance()->replaceScene(unseen);
    Director::getInstance()->replaceScene(eng::Scene::create());
    frames(2);
    // The old running scene went, the new one came: the unseen one left nothing behind.
    EXPECT_EQ(eng::Object::liveCount(), before);
}

}  // namespace
