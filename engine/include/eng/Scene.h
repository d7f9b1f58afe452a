// The root of a screen: a window-sized node that ignores its anchor.
#pragma once

#include "eng/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    Scene();
    const char* className() const override { return "Scene"; }
    virtual bool isTransition() const { return false; }
};

}  // namespace eng
