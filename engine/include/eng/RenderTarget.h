// An offscreen framebuffer: a premultiplied colour texture, and a depth and
// stencil buffer once a 3D mesh is drawn into it. Sizes are pixels, drawn with ortho(0..w, 0..h), so one point
// is one pixel.
#pragma once

#include "eng/Object.h"

namespace eng {

class Image;
class Texture;

class RenderTarget : public Object {
public:
    static RenderTarget* create(int w, int h);  // autoreleased; fully transparent
    ~RenderTarget() override;

    Texture* texture() const { return texture_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }

    void begin();  // a nested begin is refused with a log line
    void end();
    // All four channels, whatever the colour mask; inside or outside begin/end.
    void clear(float r, float g, float b, float a);
    bool beginActive() const { return active_; }
    // Nothing drawn since it was made or cleared to transparent black.
    bool blank() const { return blank_; }

    // +1 image of the content, upright (top row first). Null without a context.
    Image* newImage() const;
    // Makes the depth and stencil buffer if it has none; the renderer calls
    // it before a mesh is drawn into this target.
    void attachDepth();

private:
    RenderTarget() = default;
    bool ensureFramebuffer();
    void releaseGL();

    Ref<Texture> texture_;
    int width_ = 0;
    int height_ = 0;
    unsigned framebuffer_ = 0;
    unsigned depth_ = 0;
    unsigned generation_ = 0;
    bool active_ = false;
    bool blank_ = true;
};

}  // namespace eng
