// The back-of-hand level. For now an empty layer: the patient choice leads here.
#pragma once

#include "eng/Layer.h"
#include "eng/Scene.h"

class BackHandView : public eng::Layer {
public:
    static BackHandView* create();
    static eng::Scene* scene();

    const char* className() const override { return "BackHandView"; }
};
