#include "eng/Sprite.h"

#include <algorithm>

#include "eng/Log.h"
#include "eng/Renderer.h"
#include "eng/TextureCache.h"

namespace eng {

Sprite* Sprite::create(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) texture = Texture::emptyTexture();
    Sprite* sprite = createWithTexture(texture);
    sprite->file_ = file;
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) texture = Texture::emptyTexture();
    return createWithTexture(texture, Rect(0, 0, float(texture->width()), float(texture->height())));
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rectInPixels) {
    Sprite* sprite = new Sprite();
    sprite->initWithTexture(texture ? texture : Texture::emptyTexture(), rectInPixels);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return createWithTexture(nullptr);
    Sprite* sprite = createWithTexture(frame->getTexture(), frame->getRect());
    sprite->file_ = frame->fileName();
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(name);
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

Sprite::Sprite() = default;

bool Sprite::initWithTexture(Texture* texture, Rect rectInPixels) {
    texture_ = texture;
    rect_ = rectInPixels;
    contentSize_ = rectInPixels.size;
    markTransformDirty();
    blend_ = defaultBlendFor(texture);
    return init();
}

BlendFunc Sprite::defaultBlendFor(const Texture* texture) {
    return (!texture || texture->premultipliedAlpha()) ? BlendFunc::premultiplied() : BlendFunc::straight();
}

void Sprite::setTexture(Texture* texture) {
    if (!texture) texture = Texture::emptyTexture();
    texture_ = texture;
    blend_ = defaultBlendFor(texture);
    file_ = texture->path();
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    texture_ = frame->getTexture();
    blend_ = defaultBlendFor(frame->getTexture());
    setTextureRect(frame->getRect());
    file_ = frame->fileName();
}

void Sprite::setTextureRect(Rect rectInPixels) {
    rect_ = rectInPixels;
    contentSize_ = rectInPixels.size;
    markTransformDirty();
}

void Sprite::draw(Renderer& renderer, const AffineTransform& t) {
    const Texture* tex = texture_.get();
    if (!tex || tex->width() == 0 || tex->height() == 0 || opacity_ == 0) return;
    const float w = contentSize_.width, h = contentSize_.height;
    if (w == 0 || h == 0 || rect_.size.width == 0 || rect_.size.height == 0) return;
    // The rect is measured from the top-left; a trimmed picture draws only its drawn
    // part of it, unless its blend changes the target where the picture is clear.
    float left = rect_.minX(), right = rect_.maxX(), top = rect_.minY(), bottom = rect_.maxY();
    Rect drawn;
    if (blend_.clearPixelLeavesTarget() && tex->trimmed(drawn)) {
        left = std::max(left, drawn.minX());
        right = std::min(right, drawn.maxX());
        top = std::max(top, drawn.minY());
        bottom = std::min(bottom, drawn.maxY());
        if (left >= right || top >= bottom) return;
    }
    const float sx = w / rect_.size.width, sy = h / rect_.size.height;
    // Node-space corners of that part, and where they sample (rows are stored bottom-up).
    float x0 = (left - rect_.minX()) * sx, x1 = (right - rect_.minX()) * sx;
    float y0 = (rect_.maxY() - bottom) * sy, y1 = (rect_.maxY() - top) * sy;
    const float tw = float(tex->width()), th = float(tex->height());
    float u0 = left / tw, u1 = right / tw;
    float vBottom = 1.0f - bottom / th, vTop = 1.0f - top / th;
    if (flipX_) {
        x0 = (rect_.maxX() - right) * sx;
        x1 = (rect_.maxX() - left) * sx;
        std::swap(u0, u1);
    }
    if (flipY_) {
        y0 = (top - rect_.minY()) * sy;
        y1 = (bottom - rect_.minY()) * sy;
        std::swap(vTop, vBottom);
    }
    uint8_t r = color_.r, g = color_.g, b = color_.b, a = opacity_;
    if (tex->premultipliedAlpha()) {
        r = uint8_t(r * a / 255);
        g = uint8_t(g * a / 255);
        b = uint8_t(b * a / 255);
    }
    const Vec2 bl = t.apply({x0, y0}), br = t.apply({x1, y0}), tl = t.apply({x0, y1}), tr = t.apply({x1, y1});
    Vertex v[4] = {
        {bl.x, bl.y, 0, r, g, b, a, u0, vBottom},
        {br.x, br.y, 0, r, g, b, a, u1, vBottom},
        {tl.x, tl.y, 0, r, g, b, a, u0, vTop},
        {tr.x, tr.y, 0, r, g, b, a, u1, vTop},
    };
    renderer.drawQuad(texture_.get(), v, blend_);
}

}  // namespace eng
