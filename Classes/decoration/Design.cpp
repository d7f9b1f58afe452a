#include "Design.h"

#include "HelloWorld.h"
#include "eng/Director.h"

Design* Design::create() { return eng::createNode<Design>(); }

eng::Scene* Design::scene() { return eng::Scene::createWithLayer<Design>(); }

bool Design::init() {
    setKeypadEnabled(true);
    return eng::Layer::init();
}

void Design::keyBackClicked() { eng::Director::getInstance()->replaceScene(HelloWorld::scene()); }
