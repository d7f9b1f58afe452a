/*
 * Turns key events on, so Back reaches keyBackClicked, which replaces the scene.
 */
#include "EmptyScreen.h"

#include "HelloWorld.h"
#include "eng/Director.h"

bool EmptyScreen::init() {
    setKeypadEnabled(true);
    return eng::Layer::init();
}

void EmptyScreen::keyBackClicked() { eng::Director::getInstance()->replaceScene(HelloWorld::scene()); }
