/*
 * Builds a bare layer with key events switched on; Back replaces the running scene with the one
 * HelloWorld::scene() gives, so nothing is stacked.
 */
#include "BackHandView.h"

#include "HelloWorld.h"
#include "eng/Director.h"

BackHandView* BackHandView::create() { return eng::createNode<BackHandView>(); }

eng::Scene* BackHandView::scene() { return eng::Scene::createWithLayer<BackHandView>(); }

bool BackHandView::init() {
    setKeypadEnabled(true);
    return eng::Layer::init();
}

void BackHandView::keyBackClicked() { eng::Director::getInstance()->replaceScene(HelloWorld::scene()); }
