/*
 * A scene node that shows what was drawn into its own render target. Drawing calls are forwarded
 * to the target, whose texture the child sprite displays, so new content appears without any copy.
 * Nodes are drawn in between begin() and end(), and the picture itself is skipped during that
 * time.
 */
#include "eng/RenderTexture.h"

#include "eng/Log.h"
#include "eng/Renderer.h"

namespace eng {

RenderTexture* RenderTexture::create(int w, int h) {
    auto* texture = new RenderTexture();
    if (!texture->initWithSize(w, h)) {
        // Deleted directly, as the object has not yet been handed to the autorelease pool.
        delete texture;
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

bool RenderTexture::initWithSize(int w, int h) {
    target_ = RenderTarget::create(w, h);
    if (!target_) {
        log("RenderTexture: cannot make a %dx%d picture", w, h);
        return false;
    }
    // Texture rows are bottom-up like every texture's, so the sprite is upright as it is.
    sprite_ = Sprite::createWithTexture(target_->texture());
    sprite_->setBlendFunc(BlendFunc::premultiplied());
    addChild(sprite_.get());
    return Node::init();
}

void RenderTexture::clear(float r, float g, float b, float a) { target_->clear(r, g, b, a); }

void RenderTexture::begin() { target_->begin(); }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    if (target_->beginActive()) {
        log("RenderTexture: beginWithClear() while already drawing; ignored");
        return;
    }
    target_->begin();
    // begin() can fail, and clearing then would wipe whichever target is current instead.
    if (target_->beginActive()) Renderer::instance().clearTarget(r, g, b, a);
}

void RenderTexture::end() { target_->end(); }

void RenderTexture::drawNode(Node* node) {
    if (!node) return;
    if (!target_->beginActive()) {
        log("RenderTexture: drawNode() outside begin()/end(); ignored");
        return;
    }
    // Starts from identity, so the transforms of the node's parents have no effect on where it
    // lands in the picture.
    node->visit(Renderer::instance(), AffineTransform::identity());
}

bool RenderTexture::saveToFile(const std::string& fullPath) const {
    Image* image = newImage();
    if (!image) {
        log("RenderTexture: nothing to save to %s", fullPath.c_str());
        return false;
    }
    bool saved = image->saveToFile(fullPath, false);
    // Balances the reference that newImage() took for the caller.
    image->release();
    return saved;
}

Image* RenderTexture::newImage() const { return target_->newImage(); }

void RenderTexture::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Drawing the sprite now would sample the texture being rendered to, which GL leaves
    // undefined.
    if (target_->beginActive()) return;
    // A picture with nothing drawn in it would only cost fill.
    if (target_->blank() && getChildren().size() == 1 && sprite_->getBlendFunc().clearPixelLeavesTarget()) return;
    Node::visit(renderer, parentToWorld);
}

}  // namespace eng
