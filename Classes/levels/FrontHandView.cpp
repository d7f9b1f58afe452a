/*
 * Makes a blank layer that hears keys; its one reaction is to Back, which swaps the running scene
 * for HelloWorld's.
 */
#include "FrontHandView.h"

#include "HelloWorld.h"
#include "eng/Director.h"

FrontHandView* FrontHandView::create() { return eng::createNode<FrontHandView>(); }

eng::Scene* FrontHandView::scene() { return eng::Scene::createWithLayer<FrontHandView>(); }

bool FrontHandView::init() {
    setKeypadEnabled(true);
    return eng::Layer::init();
}

void FrontHandView::keyBackClicked() { eng::Director::getInstance()->replaceScene(HelloWorld::scene()); }
