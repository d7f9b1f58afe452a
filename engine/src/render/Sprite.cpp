/*
 * Shows a rectangle of a texture and turns it into quads when drawn. Two rectangles in texture
 * pixels steer this: rect_ is the whole picture and stored_ the part of it the texture holds, so
 * code that replaces rect_ must also set stored_. draw() overlaps the two, works out the tint and
 * sends the pieces to drawPart(), which maps texture pixels to node space and texture coordinates.
 * A file that yields no frame leaves the sprite on the empty texture, for which draw() returns at
 * once.
 */
#include "eng/Sprite.h"

#include <algorithm>

#include "eng/DrawnParts.h"
#include "eng/Log.h"
#include "eng/Renderer.h"
#include "eng/TextureCache.h"

namespace eng {

// A file without a frame still gives a sprite, so the result is not null; file_ keeps the name
// asked for.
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

// Unlike create(), an unknown name gives null here.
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

// rect_ and the content size stay as they were: a 64x64 sprite given a 128x128 texture shows a
// 64x64 piece of it, not the whole.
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
    // This resets stored_ to the whole rectangle, so the frame's stored part has to be written
    // after it.
    setTextureRect(frame->getRect());
    stored_ = frame->storedRect();
}

void Sprite::setPicture(const std::string& file) {
    SpriteFrame* frame = TextureCache::instance().pictureFrame(file);
    if (frame) {
        // The new picture shows inside the old rectangle, from its top-left.
        showFrame(frame);
        rect_ = Rect(frame->getRect().origin.x, frame->getRect().origin.y, rect_.size.width, rect_.size.height);
        // The stored part is cut to the kept size: for a frame at (100, 40) with 20x20 stored at
        // (110, 50), an old size of 25x25 leaves 15x15 at (110, 50).
        stored_ = frame->storedRect().overlap(rect_);
    } else {
        setTexture(nullptr);
    }
    // Both branches put a name of their own in file_, so the one asked for is written last.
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
    // drawPart() divides by the size of rect_, so a zero side must not get past here.
    if (contentSize_.width == 0 || contentSize_.height == 0 || rect_.size.width == 0 || rect_.size.height == 0) return;
    // The rect is measured from the top-left. Only the part of it the texture holds is drawn,
    // and of a picture with clear pixels only its drawn boxes, where clear pixels leave the
    // target as it was; under a blend that changes the target there, the clear rest is drawn
    // without colour.
    const bool clearLeavesTarget = blend_.clearPixelLeavesTarget();
    const Rect part = rect_.overlap(stored_);
    uint8_t r = color_.r, g = color_.g, b = color_.b, a = opacity_;
    // Premultiplied pixels need a premultiplied tint, or a fading sprite would stay too bright:
    // red 200 at opacity 128 becomes 200 * 128 / 255 = 100.
    if (tex->premultipliedAlpha()) {
        r = uint8_t(r * a / 255);
        g = uint8_t(g * a / 255);
        b = uint8_t(b * a / 255);
    }
    const Color4B tint(r, g, b, a);
    if (clearLeavesTarget) {
        drawDrawnParts(renderer, t, part, tint);
        return;
    }
    if (part.size.width > 0) drawPart(renderer, t, tex, part, tint);
    const Color4B none{0, 0, 0, 0};
    if (part.size.width <= 0) {
        drawPart(renderer, t, nullptr, rect_, none);
        return;
    }
    // Four strips around the part: full-width ones above and below, then left and right at the
    // part's height, so none overlap and no pixel is blended twice. For a 10x10 rect at (0, 0) and
    // a 4x5 part at (2, 3) they are 10x3, 10x2, 2x5 and 4x5, which with the part make up all 100
    // pixels.
    const Rect rest[4] = {
        {rect_.minX(), rect_.minY(), rect_.size.width, part.minY() - rect_.minY()},
        {rect_.minX(), part.maxY(), rect_.size.width, rect_.maxY() - part.maxY()},
        {rect_.minX(), part.minY(), part.minX() - rect_.minX(), part.size.height},
        {part.maxX(), part.minY(), rect_.maxX() - part.maxX(), part.size.height},
    };
    for (const Rect& piece : rest)
        if (piece.size.width > 0 && piece.size.height > 0) drawPart(renderer, t, nullptr, piece, none);
}

void Sprite::drawDrawnParts(Renderer& renderer, const AffineTransform& t, const Rect& part, Color4B tint) const {
    if (part.size.width <= 0) return;
    Texture* tex = texture_.get();
    // Asking finishes a decode still under way. Null means the texture is opaque or has no record
    // of its drawn boxes, and the part then goes out as one quad.
    const DrawnParts* drawn = tex->drawnParts();
    if (!drawn) {
        drawPart(renderer, t, tex, part, tint);
        return;
    }
    std::vector<Rect> pieces = drawn->drawnIn(part);
    // Turned, the pieces' shared edges could leave cracks between them: one box then.
    const bool upright = t.b == 0 && t.c == 0;
    if (!upright && pieces.size() > 1) pieces = {boundsOf(pieces)};
    for (const Rect& piece : pieces) drawPart(renderer, t, tex, piece, tint);
}

void Sprite::drawPart(Renderer& renderer, const AffineTransform& t, Texture* tex, const Rect& part, Color4B tint) const {
    // Rects are measured from the texture's top-left; rows are stored bottom-up.
    const float left = part.minX(), right = part.maxX(), top = part.minY(), bottom = part.maxY();
    // Scale from texture pixels to node units, with y turned to point up. A 10x10 rect at (20, 30)
    // shown at 20x20 has a scale of 2; its part from (22, 33) to (26, 38) lands on x 4 to 12 and y
    // 4 to 14.
    const float sx = contentSize_.width / rect_.size.width, sy = contentSize_.height / rect_.size.height;
    // Node-space corners of the part, and where they sample.
    float x0 = (left - rect_.minX()) * sx, x1 = (right - rect_.minX()) * sx;
    float y0 = (rect_.maxY() - bottom) * sy, y1 = (rect_.maxY() - top) * sy;
    const float tw = tex ? float(tex->width()) : 1.0f, th = tex ? float(tex->height()) : 1.0f;
    float u0 = left / tw, u1 = right / tw;
    float vBottom = 1.0f - bottom / th, vTop = 1.0f - top / th;
    // A flip mirrors the part's place within the whole picture as well as its samples: in a
    // 20-wide sprite, x 4 to 12 moves to 8 to 16. Swapping only the coordinates would flip each
    // piece where it stands.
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
    renderer.drawQuad(tex, v, blend_);
}

}  // namespace eng
