#include "eng/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "eng/Renderer.h"

namespace eng {

namespace {

constexpr float kTwoPi = 6.28318531f;

Vec2 clampToUnit(Vec2 p) { return {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)}; }

// Angle of d clockwise from straight up, in [0, 2pi).
float clockwiseAngle(Vec2 d) {
    float a = std::atan2(d.x, d.y);
    return a < 0 ? a + kTwoPi : a;
}

// Where the ray from c (inside the unit square) at a clockwise angle from up leaves the square.
Vec2 edgeHit(Vec2 c, float angle) {
    const Vec2 dir(std::sin(angle), std::cos(angle));
    const float inf = std::numeric_limits<float>::infinity();
    const float eps = 1e-6f;
    float tx = dir.x > eps ? (1 - c.x) / dir.x : dir.x < -eps ? -c.x / dir.x : inf;
    float ty = dir.y > eps ? (1 - c.y) / dir.y : dir.y < -eps ? -c.y / dir.y : inf;
    return clampToUnit(c + dir * std::min(tx, ty));
}

// The part of a polygon on one side of an axis-aligned line (axis 0: x = bound, 1: y = bound).
std::vector<Vec2> clipToSide(const std::vector<Vec2>& polygon, int axis, float bound, bool keepAbove) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float av = axis ? a.y : a.x, bv = axis ? b.y : b.x;
        const bool aIn = keepAbove ? av >= bound : av <= bound, bIn = keepAbove ? bv >= bound : bv <= bound;
        if (aIn) kept.push_back(a);
        if (aIn != bIn) kept.push_back(a + (b - a) * ((bound - av) / (bv - av)));
    }
    return kept;
}

// The outline's fan cut to a box of the unit square, as triangles (three points each).
std::vector<Vec2> fanInBox(const std::vector<Vec2>& outline, float x0, float y0, float x1, float y1) {
    std::vector<Vec2> triangles;
    for (size_t k = 1; k + 1 < outline.size(); ++k) {
        std::vector<Vec2> piece = {outline[0], outline[k], outline[k + 1]};
        piece = clipToSide(clipToSide(piece, 0, x0, true), 0, x1, false);
        piece = clipToSide(clipToSide(piece, 1, y0, true), 1, y1, false);
        for (size_t j = 1; j + 1 < piece.size(); ++j) triangles.insert(triangles.end(), {piece[0], piece[j], piece[j + 1]});
    }
    return triangles;
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    timer->init();
    timer->setSprite(sprite);
    timer->autorelease();
    return timer;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::isnan(percentage) ? 0 : std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(Vec2 midpoint) { midpoint_ = clampToUnit(midpoint); }

void ProgressTimer::setBarChangeRate(Vec2 rate) { barChangeRate_ = clampToUnit(rate); }

void ProgressTimer::setColor(Color3B color) {
    Node::setColor(color);
    if (sprite_) sprite_->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(opacity);
}

std::vector<Vec2> ProgressTimer::shownOutline() const {
    if (percentage_ <= 0) return {};
    return type_ == ProgressTimerType::Bar ? barOutline() : radialOutline();
}

std::vector<Vec2> ProgressTimer::barOutline() const {
    const float done = percentage_ / 100;
    const Vec2 from = reverse_ ? Vec2(1 - midpoint_.x, 1 - midpoint_.y) : midpoint_;
    // Extent on each axis: all of it at rate 0, the fraction done at rate 1.
    const float w = 1 - barChangeRate_.x + barChangeRate_.x * done;
    const float h = 1 - barChangeRate_.y + barChangeRate_.y * done;
    const float x0 = from.x * (1 - w), y0 = from.y * (1 - h);
    return {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
}

std::vector<Vec2> ProgressTimer::radialOutline() const {
    // Anticlockwise is clockwise in the square mirrored left to right.
    const Vec2 c = reverse_ ? Vec2(1 - midpoint_.x, midpoint_.y) : midpoint_;
    const float sweep = kTwoPi * percentage_ / 100;
    std::vector<Vec2> outline = {c, edgeHit(c, 0)};
    const Vec2 corners[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};  // clockwise from the top right
    for (int k = 0; k < 4; ++k) {
        const Vec2 d = corners[k] - c;
        if (d.x == 0 && d.y == 0) continue;
        float angle = clockwiseAngle(d);
        if (k == 3 && angle == 0) angle = kTwoPi;  // top left straight above the centre
        if (angle < sweep) outline.push_back(corners[k]);
    }
    outline.push_back(edgeHit(c, sweep));
    if (reverse_)
        for (Vec2& p : outline) p.x = 1 - p.x;
    return outline;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& t) {
    if (!sprite_) return;
    Texture* tex = sprite_->getTexture();
    const std::vector<Vec2> outline = shownOutline();
    if (!tex || tex->width() == 0 || tex->height() == 0 || outline.size() < 3) return;
    const uint8_t a = sprite_->getOpacity();
    if (a == 0) return;
    Color3B c = sprite_->getColor();
    if (tex->premultipliedAlpha()) c = Color3B(uint8_t(c.r * a / 255), uint8_t(c.g * a / 255), uint8_t(c.b * a / 255));

    // Texture rows are bottom-up; the sprite's rect is measured from the top-left.
    const Rect rect = sprite_->getTextureRect();
    const float tw = float(tex->width()), th = float(tex->height());
    float u0 = rect.minX() / tw, u1 = rect.maxX() / tw;
    float vBottom = 1 - rect.maxY() / th, vTop = 1 - rect.minY() / th;
    if (sprite_->isFlipX()) std::swap(u0, u1);
    if (sprite_->isFlipY()) std::swap(vBottom, vTop);

    // Only the part of the rect the texture holds is drawn (an atlas page holds a picture's
    // drawn part; the rest is clear), as a box of the unit square, origin bottom-left.
    const Rect stored = sprite_->storedRect();
    float x0 = (stored.minX() - rect.minX()) / rect.size.width, x1 = (stored.maxX() - rect.minX()) / rect.size.width;
    float y0 = (rect.maxY() - stored.maxY()) / rect.size.height, y1 = (rect.maxY() - stored.minY()) / rect.size.height;
    if (sprite_->isFlipX()) std::tie(x0, x1) = std::make_pair(1 - x1, 1 - x0);
    if (sprite_->isFlipY()) std::tie(y0, y1) = std::make_pair(1 - y1, 1 - y0);
    const bool whole = x0 <= 0 && y0 <= 0 && x1 >= 1 && y1 >= 1;
    const std::vector<Vec2> points = whole ? outline : fanInBox(outline, x0, y0, x1, y1);
    if (points.size() < 3) return;

    const Size size = contentSize_;
    std::vector<Vertex> vertices;
    vertices.reserve(points.size());
    for (const Vec2& p : points) {
        const Vec2 world = t.apply({p.x * size.width, p.y * size.height});
        vertices.push_back({world.x, world.y, 0, c.r, c.g, c.b, a, u0 + (u1 - u0) * p.x,
                            vBottom + (vTop - vBottom) * p.y});
    }
    std::vector<uint16_t> indices;
    if (whole) {
        for (size_t k = 1; k + 1 < vertices.size(); ++k) indices.insert(indices.end(), {0, uint16_t(k), uint16_t(k + 1)});
    } else {
        for (size_t k = 0; k < vertices.size(); ++k) indices.push_back(uint16_t(k));
    }
    renderer.drawTriangles(tex, vertices.data(), vertices.size(), indices.data(), indices.size(),
                           sprite_->getBlendFunc());
}

}  // namespace eng
