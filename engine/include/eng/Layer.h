// A full-window node that can take touches (all at once, by default) and the
// Back key. Both switches register on enter and unregister on exit; switching
// while running takes effect at once. Layers ignore their anchor for position
// but scale and rotate about their centre.
#pragma once

#include "eng/KeypadDispatcher.h"
#include "eng/Node.h"
#include "eng/TouchDispatcher.h"

namespace eng {

class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    static Layer* create();
    Layer();
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    // Standard handler at priority 0 unless a subclass registers otherwise.
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;

    Node* touchDelegateNode() override { return this; }
    Node* keypadDelegateNode() override { return this; }

protected:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
};

// A layer that draws a rectangle of its content size in one colour.
class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool initWithColor(Color4B color, float width, float height);
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

private:
    BlendFunc blend_ = BlendFunc::straight();
};

}  // namespace eng
