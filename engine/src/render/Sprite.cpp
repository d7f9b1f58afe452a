#include "eng/Sprite.h"

#include <algorithm>

#include "eng/Log.h"
#include "eng/Renderer.h"
#include "eng/TextureCache.h"

namespace eng {

namespace {

Rect overlap(const Rect& a, const Rect& b) {
    const float left = std::max(a.minX(), b.minX()), top = std::max(a.minY(), b.minY());
    const float right = std::min(a.maxX(), b.maxX()), bottom = std::min(a.maxY(), b.maxY());
    return Rect(left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top));
}

}  // namespace

Sprite* Sprite::create(const std::string& file) {
    SpriteFrame* frame = TextureCache::instance().pictureFrame(file);
    Sprite* sprite = frame ? createWithSpriteFrame(frame) : createWithTexture(nullptr);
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
    sprite->stored_ = frame->storedRect();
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
    stored_ = rectInPixels;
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
    stored_ = rect_;
    blend_ = defaultBlendFor(texture);
    file_ = texture->path();
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    showFrame(frame);
    setTextureRect(frame->getRect());
    stored_ = frame->storedRect();
}

void Sprite::setPicture(const std::string& file) {
    SpriteFrame* frame = TextureCache::instance().pictureFrame(file);
    if (frame) {
        // The new picture shows inside the old rectangle, from its top-left.
        showFrame(frame);
        rect_ = Rect(frame->getRect().origin.x, frame->getRect().origin.y, rect_.size.width, rect_.size.height);
        stored_ = overlap(frame->storedRect(), rect_);
    } else {
        setTexture(nullptr);
    }
    file_ = file;
}

void Sprite::showFrame(SpriteFrame* frame) {
    texture_ = frame->getTexture();
    blend_ = defaultBlendFor(frame->getTexture());
    file_ = frame->fileName();
}

void Sprite::setTextureRect(Rect rectInPixels) {
    rect_ = rectInPixels;
    stored_ = rectInPixels;
    contentSize_ = rectInPixels.size;
    markTransformDirty();
}

SpriteFrame* Sprite::displayFrame() const { return SpriteFrame::create(texture_.get(), rect_, stored_, file_); }

void Sprite::draw(Renderer& renderer, const AffineTransform& t) {
    Texture* tex = texture_.get();
    if (!tex || tex->width() == 0 || tex->height() == 0 || opacity_ == 0) return;
    if (contentSize_.width == 0 || contentSize_.height == 0 || rect_.size.width == 0 || rect_.size.height == 0) return;
    // The rect is measured from the top-left. Only the part of it the texture holds is drawn,
    // and of a trimmed picture only its drawn part, where clear pixels leave the target as it
    // was; under a blend that changes the target there, the clear rest is drawn without colour.
    const bool clearLeavesTarget = blend_.clearPixelLeavesTarget();
    Rect part = overlap(rect_, stored_);
    Rect drawn;
    if (clearLeavesTarget && tex->trimmed(drawn)) part = overlap(part, drawn);
    uint8_t r = color_.r, g = color_.g, b = color_.b, a = opacity_;
    if (tex->premultipliedAlpha()) {
        r = uint8_t(r * a / 255);
        g = uint8_t(g * a / 255);
        b = uint8_t(b * a / 255);
    }
    if (part.size.width > 0 && part.size.height > 0) drawPart(renderer, t, tex, part, {r, g, b, a});
    if (clearLeavesTarget) return;
    const Color4B none{0, 0, 0, 0};
    if (part.size.width <= 0 || part.size.height <= 0) {
        drawPart(renderer, t, nullptr, rect_, none);
        return;
    }
    const Rect rest[4] = {
        {rect_.minX(), rect_.minY(), rect_.size.width, part.minY() - rect_.minY()},
        {rect_.minX(), part.maxY(), rect_.size.width, rect_.maxY() - part.maxY()},
        {rect_.minX(), part.minY(), part.minX() - rect_.minX(), part.size.height},
        {part.maxX(), part.minY(), rect_.maxX() - part.maxX(), part.size.height},
    };
    for (const Rect& piece : rest)
        if (piece.size.width > 0 && piece.size.height > 0) drawPart(renderer, t, nullptr, piece, none);
}

void Sprite::drawPart(Renderer& renderer, const AffineTransform& t, Texture* tex, Rect part, Color4B colour) const {
    const float left = part.minX(), right = part.maxX(), top = part.minY(), bottom = part.maxY();
    const float sx = contentSize_.width / rect_.size.width, sy = contentSize_.height / rect_.size.height;
    // Node-space corners of that part, and where they sample (rows are stored bottom-up).
    float x0 = (left - rect_.minX()) * sx, x1 = (right - rect_.minX()) * sx;
    float y0 = (rect_.maxY() - bottom) * sy, y1 = (rect_.maxY() - top) * sy;
    const float tw = tex ? float(tex->width()) : 1.0f, th = tex ? float(tex->height()) : 1.0f;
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
    const uint8_t r = colour.r, g = colour.g, b = colour.b, a = colour.a;
    const Vec2 bl = t.apply({x0, y0}), br = t.apply({x1, y0}), tl = t.apply({x0, y1}), tr = t.apply({x1, y1});
    Vertex v[4] = {
        {bl.x, bl.y, 0, r, g, b, a, u0, vBottom},
        {br.x, br.y, 0, r, g, b, a, u1, vBottom},
        {tl.x, tl.y, 0, r, g, b, a, u0, vTop},
        {tr.x, tr.y, 0, r, g, b, a, u1, vTop},
    };
    renderer.drawQuad(tex, v, blend_);
}

}  // namespace eng
