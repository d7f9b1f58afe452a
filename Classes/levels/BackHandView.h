// Not built yet: an empty screen of the main path.
#pragma once

#include "EmptyScreen.h"
#include "eng/Scene.h"

class BackHandView : public EmptyScreen {
public:
    static BackHandView* create() { return eng::createNode<BackHandView>(); }
    static eng::Scene* scene() { return eng::Scene::createWithLayer<BackHandView>(); }
};
