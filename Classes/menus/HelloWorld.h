// The title scene. For now an empty layer whose Back key quits the app.
#pragma once

#include "eng/Layer.h"
#include "eng/Scene.h"

class HelloWorld : public eng::Layer {
public:
    static HelloWorld* create();
    static eng::Scene* scene();

    bool init() override;
    void keyBackClicked() override;
    const char* className() const override { return "HelloWorld"; }
};
