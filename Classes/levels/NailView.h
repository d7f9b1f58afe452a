// A level not built yet: an empty screen; the Back key returns to the title.
#pragma once

#include "eng/Layer.h"
#include "eng/Scene.h"

class NailView : public eng::Layer {
public:
    static NailView* create();
    static eng::Scene* scene();
    bool init() override;
    void keyBackClicked() override;
};
