// A bare host scene for the patient: the build protocol of a level (or of the
// patient choice) and touch handlers that run the patient's part of a touch.
#pragma once

#include <new>

#include "PatientCharacter.h"
#include "ZorLayer.h"
#include "eng/Scene.h"
#include "eng/Touch.h"

namespace hc {

// Init builds one of two forms, and the touch handlers store the point before calling the
// patient's follow methods, which take no argument.
class PatientHostLayer : public PatientCharacter {
public:
    explicit PatientHostLayer(PatientHost host) : PatientCharacter(host) {}

    static PatientHostLayer* create(PatientHost host) {
        PatientHostLayer* layer = new (std::nothrow) PatientHostLayer(host);
        if (!layer) return nullptr;
        // A layer whose init fails is deleted here, as it isn't in the autorelease pool yet. On
        // success the caller must add or retain it before the pool drains.
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }

    bool init() override {
        // Calls the engine layer's init directly, bypassing any in PatientCharacter.
        if (!eng::Layer::init()) return false;
        // The chooser form stops here: no hand layer, no idle start and no touch switched on by
        // this class.
        if (form() == PatientForm::Chooser) {
            fun_setCharacter();
            fun_setCharacterPosition();
            return true;
        }
        buildPatient();
        handLayer = ZorLayer::layerAdd(this);
        reorderChild(handLayer, 3);
        ZorLayer::applyPosition(handLayer, 0, 0);
        startPatientIdle();
        setTouchEnabled(true);
        return true;
    }

    void touchesBegan(const eng::TouchSet& touches) override {
        // Only the first touch is followed, and the set must not be empty.
        touchPoint = touches.front()->getLocation();
        followTouchBegan();
    }
    void touchesMoved(const eng::TouchSet& touches) override {
        touchPoint = touches.front()->getLocation();
        followTouchMoved();
    }
    void touchesEnded(const eng::TouchSet& touches) override {
        touchPoint = touches.front()->getLocation();
        followTouchEnded();
    }

};

// The scene holds the layer; the pointer handed back through layer owns nothing.
inline eng::Scene* patientHostScene(PatientHost host, PatientHostLayer** layer) {
    eng::Scene* scene = eng::Scene::create();
    *layer = PatientHostLayer::create(host);
    scene->addChild(*layer);
    return scene;
}

}  // namespace hc
