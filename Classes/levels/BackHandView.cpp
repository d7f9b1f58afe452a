#include "BackHandView.h"

#include <new>

BackHandView* BackHandView::create() {
    BackHandView* layer = new (std::nothrow) BackHandView();
    if (!layer) return nullptr;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

eng::Scene* BackHandView::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (BackHandView* layer = BackHandView::create()) scene->addChild(layer);
    return scene;
}
