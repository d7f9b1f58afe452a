// The root of a screen: a window-sized node that ignores its anchor.
#pragma once

#include "eng/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    Scene();
    virtual bool isTransition() const { return false; }
    // A fresh scene holding one fresh layer of class L.
    template <class L>
    static Scene* createWithLayer() {
        Scene* scene = create();
        if (L* layer = createNode<L>()) scene->addChild(layer);
        return scene;
    }
};

}  // namespace eng
