// The back-of-hand level. For now an empty screen the patient choice leads to;
// the Back key returns to the title, as on every screen of the main path.
#pragma once

#include "eng/Layer.h"
#include "eng/Scene.h"

class BackHandView : public eng::Layer {
public:
    static BackHandView* create();
    static eng::Scene* scene();
    bool init() override;
    void keyBackClicked() override;
};
