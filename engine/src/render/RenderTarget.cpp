/*
 * Lets the renderer draw into a texture through a framebuffer, and reads the result back as an
 * image. The framebuffer is tied to one GL context generation and is rebuilt on demand when the
 * context has changed. Drawing goes between begin() and end(), which push and pop the target on
 * the renderer; active_ records that state, and blank_ records whether the target was last left
 * fully clear.
 */
#include "eng/RenderTarget.h"

#include <epoxy/gl.h>

#include <cstring>

#include "eng/Image.h"
#include "eng/Log.h"
#include "eng/Renderer.h"
#include "eng/Texture.h"
#include "eng/Types.h"

namespace eng {

RenderTarget* RenderTarget::create(int w, int h) {
    Texture* texture = Texture::createEmpty(w, h);
    if (!texture) {
        logWarning("RenderTarget: cannot make a %dx%d target", w, h);
        return nullptr;
    }
    auto* target = new RenderTarget();
    target->texture_ = texture;
    target->width_ = w;
    target->height_ = h;
    // The result is not needed here: begin() and newImage() try again, so a target can be created
    // before the renderer is ready.
    target->ensureFramebuffer();
    target->autorelease();
    return target;
}

// A target still being drawn into is popped first, while its framebuffer exists.
RenderTarget::~RenderTarget() {
    if (active_) end();
    releaseGL();
}

// GL names from a lost context may belong to other objects in the new one, so they are deleted
// only if the generation matches and otherwise just forgotten.
void RenderTarget::releaseGL() {
    Renderer& renderer = Renderer::instance();
    if (renderer.ready() && generation_ == renderer.contextGeneration()) {
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (depth_) glDeleteRenderbuffers(1, &depth_);
    }
    framebuffer_ = 0;
    depth_ = 0;
}

bool RenderTarget::ensureFramebuffer() {
    Renderer& renderer = Renderer::instance();
    if (!renderer.ready()) return false;
    if (framebuffer_ && generation_ == renderer.contextGeneration()) return true;
    releaseGL();
    // The colour attachment needs a texture of the present context, so a stale one is reloaded
    // before its name is used.
    if (!texture_->isCurrent()) texture_->reload();
    // Submits what is batched so far before the framebuffer binding is touched.
    renderer.flush();

    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->glName(), 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    // Set before the status check, because releaseGL() deletes the incomplete framebuffer only
    // when the generation is current.
    generation_ = renderer.contextGeneration();
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        logWarning("RenderTarget: %dx%d framebuffer is incomplete (0x%x)", width_, height_, unsigned(status));
        releaseGL();
        return false;
    }
    return true;
}

// Adds depth and stencil storage on request, so targets that don't ask for it don't pay for it.
// Does nothing if the storage exists or the framebuffer is missing or stale. The earlier
// framebuffer binding is restored, so it can be called in the middle of drawing.
void RenderTarget::attachDepth() {
    Renderer& renderer = Renderer::instance();
    if (depth_ || !framebuffer_ || !renderer.ready() || generation_ != renderer.contextGeneration()) return;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

void RenderTarget::begin() {
    if (active_) {
        log("RenderTarget: begin() while already drawing into this target; ignored");
        return;
    }
    if (!ensureFramebuffer()) {
        log("RenderTarget: cannot draw into a %dx%d target", width_, height_);
        return;
    }
    Renderer::instance().pushTarget(framebuffer_, width_, height_,
                                    Mat4::ortho(0, float(width_), 0, float(height_), -1024, 1024), this);
    active_ = true;
    // Whatever is drawn next goes unseen here, so the target counts as not blank from now on.
    blank_ = false;
}

void RenderTarget::end() {
    if (!active_) {
        log("RenderTarget: end() without begin(); ignored");
        return;
    }
    Renderer::instance().popTarget();
    active_ = false;
}

void RenderTarget::clear(float r, float g, float b, float a) {
    if (active_) {
        Renderer::instance().clearTarget(r, g, b, a);
        return;
    }
    begin();
    if (!active_) return;
    Renderer::instance().clearTarget(r, g, b, a);
    end();
    // Has to follow begin(), which resets the flag. Clearing to 0, 0, 0, 0 gives true, while an
    // alpha of 1 gives false; a clear inside begin() and end() leaves it false.
    blank_ = r == 0 && g == 0 && b == 0 && a == 0;
}

Image* RenderTarget::newImage() const {
    Renderer& renderer = Renderer::instance();
    if (!renderer.ready() || !const_cast<RenderTarget*>(this)->ensureFramebuffer()) {
        log("RenderTarget: no picture to read without a drawing context");
        return nullptr;
    }
    bool wasActive = active_;
    // A target that is not being drawn into is pushed just for the read and popped straight after.
    if (!wasActive) renderer.pushTarget(framebuffer_, width_, height_, renderer.projection());
    std::vector<uint8_t> bottomUp = renderer.readPixels(0, 0, width_, height_);
    if (!wasActive) renderer.popTarget();

    // GL returns the bottom row first and Image gets the top row first. With a height of 4, output
    // row 0 is copied from row 3.
    size_t rowBytes = size_t(width_) * 4;
    std::vector<uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < height_; ++y)
        std::memcpy(&topDown[size_t(y) * rowBytes], &bottomUp[size_t(height_ - 1 - y) * rowBytes], rowBytes);
    Image* image = Image::create(width_, height_, std::move(topDown));
    // The caller owns this reference and must release it; the result may also be null.
    if (image) image->retain();
    return image;
}

}  // namespace eng
