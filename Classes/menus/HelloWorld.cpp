#include "HelloWorld.h"

#include <new>

#include "ZorNavigation.h"

HelloWorld* HelloWorld::create() {
    HelloWorld* layer = new (std::nothrow) HelloWorld();
    if (!layer) return nullptr;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

eng::Scene* HelloWorld::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (HelloWorld* layer = HelloWorld::create()) scene->addChild(layer);
    return scene;
}

bool HelloWorld::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

void HelloWorld::keyBackClicked() { ZorNavigation::end(); }
