// Not built yet: an empty screen of the main path.
#pragma once

#include "EmptyScreen.h"
#include "eng/Scene.h"

class FrontHandView : public EmptyScreen {
public:
    static FrontHandView* create() { return eng::createNode<FrontHandView>(); }
    static eng::Scene* scene() { return eng::Scene::createWithLayer<FrontHandView>(); }
};
