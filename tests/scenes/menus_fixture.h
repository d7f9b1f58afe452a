// Shared by the overlay and pop-up tests: a host layer that stands in for
// a level.
#pragma once

#include <string>
#include <vector>

#include "AppGlobals.h"
#include "Harness.h"
#include "eng/AssetPaths.h"
#include "eng/Director.h"
#include "eng/Layer.h"
#include "eng/Scene.h"

namespace menus_test {

// A level in miniature: takes touches, polls the answer flag every frame as
// the back-of-hand level does, or takes the pop-up's call-back as the nail
// decoration does.
class ChildHost : public eng::Layer {
public:
    static ChildHost* create(bool pollsFlag) {
        ChildHost* host = new ChildHost();
        host->init();
        host->pollsFlag = pollsFlag;
        host->setTouchEnabled(true);
        host->scheduleUpdate();
        host->autorelease();
        return host;
    }

    void update(float) override {
        if (!pollsFlag || bandaidSelectionCheck != 1) return;
        bandaidSelectionCheck = 0;
        answers.push_back(Bandaid_Color_Tag);
    }

    // The decoration scene's handler: the answer if there is one, then the flag cleared.
    void onChoiceHidden(float) {
        callbacks.push_back({bandaidSelectionCheck == 1, Bandaid_Color_Tag});
        bandaidSelectionCheck = 0;
    }

    void touchesBegan(const eng::TouchSet&) override { ++touchesSeen; }

    struct Callback {
        bool answered;
        int tag;
    };
    bool pollsFlag = false;
    int touchesSeen = 0;
    std::vector<int> answers;
    std::vector<Callback> callbacks;
};

// Puts host in a fresh scene, runs it, and returns once it is on screen.
inline void show(eng::Layer* host) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(host);
    eng::Director::getInstance()->replaceScene(scene);
    hc::Harness::instance().step(1);
}

// Files asked for but missing from the pack since the previous call.
inline int newlyMissingAssets() {
    static int seen = 0;
    const int now = eng::missingAssetCount();
    const int fresh = now - seen;
    seen = now;
    return fresh;
}

inline bool isRunningClass(const char* name) { return hc::Harness::instance().runningSceneClass() == name; }

}  // namespace menus_test
