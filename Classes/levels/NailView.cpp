/*
 * Creates an otherwise blank layer with key events enabled; Back leaves it by replacing the
 * running scene with HelloWorld's.
 */
#include "NailView.h"

#include "HelloWorld.h"
#include "eng/Director.h"

NailView* NailView::create() { return eng::createNode<NailView>(); }

eng::Scene* NailView::scene() { return eng::Scene::createWithLayer<NailView>(); }

bool NailView::init() {
    setKeypadEnabled(true);
    return eng::Layer::init();
}

void NailView::keyBackClicked() { eng::Director::getInstance()->replaceScene(HelloWorld::scene()); }
