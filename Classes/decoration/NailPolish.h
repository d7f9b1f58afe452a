// Not built yet: an empty screen of the main path.
#pragma once

#include "EmptyScreen.h"
#include "eng/Scene.h"

class NailPolish : public EmptyScreen {
public:
    static NailPolish* create() { return eng::createNode<NailPolish>(); }
    static eng::Scene* scene() { return eng::Scene::createWithLayer<NailPolish>(); }
};
