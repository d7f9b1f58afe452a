// A screen not built yet: an empty screen; the Back key returns to the title.
#pragma once

#include "eng/Layer.h"
#include "eng/Scene.h"

class Design : public eng::Layer {
public:
    static Design* create();
    static eng::Scene* scene();
    bool init() override;
    void keyBackClicked() override;
};
