#include "eng/Sprite.h"

#include <algorithm>

#include "eng/DrawnParts.h"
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
    if (contentSize_.width == 0 || contentSize_.height == 0 || rect_.size.width == 0 || rect_.size.height == 0) return;
    uint8_t r = color_.r, g = color_.g, b = color_.b;
    if (tex->premultipliedAlpha()) {
        r = uint8_t(r * opacity_ / 255);
        g = uint8_t(g * opacity_ / 255);
        b = uint8_t(b * opacity_ / 255);
    }
    const Color4B tint(r, g, b, opacity_);
    // A trimmed picture draws only its drawn parts of the rect, unless its
    // blend changes the target where the picture is clear.
    const DrawnParts* drawn = blend_.clearPixelLeavesTarget() ? tex->drawnParts() : nullptr;
    if (!drawn) {
        drawPart(renderer, t, rect_, tint);
        return;
    }
    // Turned, the parts' shared edges could leave cracks between them: one box then.
    const bool upright = t.b == 0 && t.c == 0;
    const std::vector<Rect> whole = {drawn->bounds};
    for (const Rect& part : (upright || drawn->boxes.empty()) ? drawn->boxes : whole) {
        const float left = std::max(rect_.minX(), part.minX()), right = std::min(rect_.maxX(), part.maxX());
        const float top = std::max(rect_.minY(), part.minY()), bottom = std::min(rect_.maxY(), part.maxY());
        if (left < right && top < bottom) drawPart(renderer, t, Rect(left, top, right - left, bottom - top), tint);
    }
}

void Sprite::drawPart(Renderer& renderer, const AffineTransform& t, const Rect& part, Color4B tint) const {
    // Rects are measured from the texture's top-left; rows are stored bottom-up.
    const float left = part.minX(), right = part.maxX(), top = part.minY(), bottom = part.maxY();
    const float sx = contentSize_.width / rect_.size.width, sy = contentSize_.height / rect_.size.height;
    // Node-space corners of the part, and where they sample.
    float x0 = (left - rect_.minX()) * sx, x1 = (right - rect_.minX()) * sx;
    float y0 = (rect_.maxY() - bottom) * sy, y1 = (rect_.maxY() - top) * sy;
    const float tw = float(texture_->width()), th = float(texture_->height());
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
    const uint8_t r = tint.r, g = tint.g, b = tint.b, a = tint.a;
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
