// A node holding a picture that can be drawn into: the X-ray snapshot, the
// paint layer, the saved drawing.
//
// The picture starts fully transparent and shows as a child sprite, upright
// and centred on the node's position; the sprite's blend is the game's to set
// (default ONE, ONE_MINUS_SRC_ALPHA: the content is premultiplied).
//
// Drawing into it happens outside the frame's draw, on the main thread:
//   rt->begin(); rt->drawNode(brush); ... rt->end();
// drawNode draws a node and its subtree with the node's own transform only,
// its ancestors ignored (the picture's space plays the parent's space), and
// draws nothing when the node itself is hidden. One point is one pixel.
#pragma once

#include <string>

#include "eng/Image.h"
#include "eng/Node.h"
#include "eng/RenderTarget.h"
#include "eng/Sprite.h"

namespace eng {

class RenderTexture : public Node {
public:
    // Autoreleased; null (logged) for a size that cannot be made.
    static RenderTexture* create(int w, int h);

    Sprite* getSprite() const { return sprite_.get(); }
    RenderTarget* getTarget() const { return target_.get(); }
    int width() const { return target_->width(); }
    int height() const { return target_->height(); }

    // Colours 0 to 1; all four channels whatever the colour mask.
    void clear(float r, float g, float b, float a);
    void begin();  // a nested begin is refused with a log line
    void beginWithClear(float r, float g, float b, float a);
    void end();
    bool isDrawing() const { return target_->beginActive(); }
    // Between begin and end; logged and ignored otherwise.
    void drawNode(Node* node);

    // Upright RGB PNG without alpha (the picture over black), replacing any
    // file at fullPath. Logs and returns false on failure.
    bool saveToFile(const std::string& fullPath) const;
    // +1 upright image of the picture; null without a drawing context.
    Image* newImage() const;

    // Skipped while drawing into itself (a picture cannot sample itself).
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    RenderTexture() = default;
    bool initWithSize(int w, int h);

    Ref<RenderTarget> target_;
    Ref<Sprite> sprite_;
};

}  // namespace eng
