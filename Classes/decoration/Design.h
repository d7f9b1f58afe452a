// Not built yet: an empty screen of the main path.
#pragma once

#include "EmptyScreen.h"
#include "eng/Scene.h"

class Design : public EmptyScreen {
public:
    static Design* create() { return eng::createNode<Design>(); }
    static eng::Scene* scene() { return eng::Scene::createWithLayer<Design>(); }
};
