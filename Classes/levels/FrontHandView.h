// A level not built yet: an empty screen; the Back key returns to the title.
#pragma once

#include "eng/Layer.h"
#include "eng/Scene.h"

class FrontHandView : public eng::Layer {
public:
    static FrontHandView* create();
    static eng::Scene* scene();
    bool init() override;
    void keyBackClicked() override;
};
