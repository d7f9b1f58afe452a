// Shared pieces of the touch tests: a running scene without a view, a layer
// that writes down every touch set and Back key it gets, and helpers that
// touch the screen in GL points (origin bottom-left).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "eng/Director.h"
#include "eng/Layer.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/MenuItem.h"
#include "eng/Scene.h"
#include "eng/TouchInput.h"

namespace touchtest {

// "began 0", "moved 1,3", "ended 3", "cancelled 0".
inline std::string describe(const char* phase, const eng::TouchSet& touches) {
    std::string text = phase;
    for (size_t i = 0; i < touches.size(); ++i) text += (i ? "," : " ") + std::to_string(touches[i]->getID());
    return text;
}

class RecordingLayer : public eng::Layer {
public:
    static RecordingLayer* create(const std::string& name = "layer", std::vector<std::string>* shared = nullptr) {
        RecordingLayer* layer = new RecordingLayer();
        layer->init();
        layer->autorelease();
        layer->name = name;
        layer->shared = shared;
        layer->setTouchEnabled(true);
        return layer;
    }

    void touchesBegan(const eng::TouchSet& t) override {
        record(describe("began", t));
        if (onBegan) onBegan();
    }
    void touchesMoved(const eng::TouchSet& t) override {
        record(describe("moved", t));
        lastMoved.clear();
        for (eng::Touch* touch : t) lastMoved.push_back({touch->getLocation(), touch->getPreviousLocation()});
    }
    void touchesEnded(const eng::TouchSet& t) override { record(describe("ended", t)); }
    void touchesCancelled(const eng::TouchSet& t) override { record(describe("cancelled", t)); }
    void keyBackClicked() override {
        record("back");
        if (onBack) onBack();
    }

    std::string name;
    std::vector<std::string> events;
    std::vector<std::string>* shared = nullptr;  // "name: event" across layers
    struct Motion {
        eng::Vec2 location, previous;
    };
    std::vector<Motion> lastMoved;  // as the last moved set held them
    std::function<void()> onBegan;
    std::function<void()> onBack;

private:
    void record(const std::string& event) {
        events.push_back(event);
        if (shared) shared->push_back(name + ": " + event);
    }
};

using Events = std::vector<std::string>;

class TouchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::resetAssertionCount();
        scene_ = eng::Scene::create();
        layer_ = RecordingLayer::create();
        scene_->addChild(layer_);
        director()->runWithScene(scene_);
    }

    void TearDown() override {
        eng::TouchInput::instance().cancelAll();
        eng::Director::destroyInstance();
    }

    // A fresh director and scene, for the rows of a table of cases.
    void resetScene() {
        TearDown();
        SetUp();
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    // Without a view the view space is the GL space flipped upside down.
    static eng::Vec2 view(eng::Vec2 gl) { return {gl.x, 1024 - gl.y}; }
    static void down(eng::Vec2 p, int id = 0) { eng::TouchInput::instance().down(id, view(p)); }
    static void move(eng::Vec2 p, int id = 0) { eng::TouchInput::instance().move(id, view(p)); }
    static void up(eng::Vec2 p, int id = 0) { eng::TouchInput::instance().up(id, view(p)); }
    static void frame() { director()->mainLoop(1.0f / 60); }
    static void tap(eng::Vec2 p) {
        down(p);
        up(p);
        frame();
    }

    // A menu at the scene's origin, so item positions are screen points.
    static eng::Menu* addMenu(eng::Node* parent) {
        eng::Menu* menu = eng::Menu::create();
        menu->setPosition(0, 0);
        parent->addChild(menu);
        return menu;
    }

    // An item of the given size centred at `centre`, counting its firings.
    static eng::MenuItem* addItem(eng::Menu* menu, eng::Size size, eng::Vec2 centre, int* fired) {
        eng::MenuItem* item = eng::MenuItem::create([fired](eng::Object*) { ++*fired; });
        item->setContentSize(size);
        item->setPosition(centre);
        menu->addChild(item);
        return item;
    }

    // A menu whose one item covers the whole screen.
    static eng::Menu* addFullScreenMenu(eng::Node* parent, int* fired) {
        eng::Menu* menu = addMenu(parent);
        addItem(menu, eng::Size(768, 1024), eng::Vec2(384, 512), fired);
        return menu;
    }

    eng::Scene* scene_ = nullptr;
    RecordingLayer* layer_ = nullptr;
};

}  // namespace touchtest
