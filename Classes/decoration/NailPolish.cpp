#include "NailPolish.h"

#include "HelloWorld.h"
#include "eng/Director.h"

NailPolish* NailPolish::create() { return eng::createNode<NailPolish>(); }

eng::Scene* NailPolish::scene() { return eng::Scene::createWithLayer<NailPolish>(); }

bool NailPolish::init() {
    setKeypadEnabled(true);
    return eng::Layer::init();
}

void NailPolish::keyBackClicked() { eng::Director::getInstance()->replaceScene(HelloWorld::scene()); }
