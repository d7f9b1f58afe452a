// Not built yet: an empty screen of the main path.
#pragma once

#include "EmptyScreen.h"
#include "eng/Scene.h"

class NailView : public EmptyScreen {
public:
    static NailView* create() { return eng::createNode<NailView>(); }
    static eng::Scene* scene() { return eng::Scene::createWithLayer<NailView>(); }
};
