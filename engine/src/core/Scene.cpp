/*
 * Builds an empty scene the size of the window and returns it autoreleased, so whoever keeps it
 * past the next drain must retain it.
 */
#include "eng/Scene.h"

#include "eng/Director.h"

namespace eng {

Scene* Scene::create() {
    Scene* scene = new Scene();
    scene->init();
    scene->autorelease();
    return scene;
}

Scene::Scene() {
    ignoreAnchor_ = true;
    contentSize_ = Director::getInstance()->getWinSize();
    markTransformDirty();
}

}  // namespace eng
