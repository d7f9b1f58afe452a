/*
 * Starts a treatment level in a repeatable state and feeds it single touches. The game's globals
 * and the random seed are set before the scene is built, then the harness steps frames until the
 * level is ready to play. Each touch helper runs one frame, so the level has handled a touch
 * before the next one comes.
 */
#include "TreatmentLevels.h"

#include "AppGlobals.h"
#include "BackHandView.h"
#include "FrontHandView.h"
#include "Harness.h"
#include "NailView.h"
#include "eng/AssetPaths.h"
#include "eng/Director.h"
#include "eng/Random.h"

namespace hc {

const char* levelName(Level level) {
    switch (level) {
        case Level::BackHand: return "back of hand";
        case Level::Palm: return "palm";
        case Level::Nails: return "nails";
    }
    return "";
}

TreatmentLevel* startLevel(Level which) {
    Harness& h = Harness::instance();
    Character_Selection = 1;
    bandaidSelectionCheck = 0;
    NailView_SettingOn = 0;
    eng::resetMissingAssets();
    eng::seedRandom(7);
    eng::Scene* scene = which == Level::BackHand ? BackHandView::scene()
                        : which == Level::Palm   ? FrontHandView::scene()
                                                 : NailView::scene();
    eng::Director::getInstance()->replaceScene(scene);
    h.step(2);
    // Read only after the steps above, since the scene change needs a frame to happen. A first
    // child of another type gives null.
    auto* level = dynamic_cast<TreatmentLevel*>(h.runningScene()->getChildren().front());
    if (!level) return nullptr;
    h.wait(1.2f);
    h.takeSounds();
    return level;
}

void fingerDownStep(eng::Vec2 p, int finger) {
    Harness::instance().fingerDown(finger, p.x, p.y);
    Harness::instance().step(1);
}

void fingerMoveStep(eng::Vec2 p, int finger) {
    Harness::instance().fingerMove(finger, p.x, p.y);
    Harness::instance().step(1);
}

void fingerUpStep(eng::Vec2 p, int finger) {
    Harness::instance().fingerUp(finger, p.x, p.y);
    Harness::instance().step(1);
}

}  // namespace hc
