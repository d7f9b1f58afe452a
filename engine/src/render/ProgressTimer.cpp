#include "eng/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

    const Size size = contentSize_;
    std::vector<Vertex> vertices;
    vertices.reserve(outline.size());
    for (const Vec2& p : outline) {
        const Vec2 world = t.apply({p.x * size.width, p.y * size.height});
        vertices.push_back({world.x, world.y, 0, c.r, c.g, c.b, a, u0 + (u1 - u0) * p.x,
                            vBottom + (vTop - vBottom) * p.y});
    }
    std::vector<uint16_t> indices;
    for (size_t k = 1; k + 1 < vertices.size(); ++k)
        indices.insert(indices.end(), {0, uint16_t(k), uint16_t(k + 1)});
    renderer.drawTriangles(tex, vertices.data(), vertices.size(), indices.data(), indices.size(),
                           sprite_->getBlendFunc());
}

}  // namespace eng
