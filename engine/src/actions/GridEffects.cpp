/*
 * Implements effects that distort a node's picture by moving the vertices of a grid. GridAction
 * creates a window-sized grid at start, hangs it on the node, passes progress to updateGrid and
 * takes the grid away again at stop. The updateGrid code computes positions from originalVertex,
 * not from the last result, so distortions do not accumulate and a frame does not depend on the
 * one before. The vertex loops of the effects run up to and including cols_ and rows_, because n
 * cells have n + 1 lines of vertices; the sway helper leaves out the border.
 */
#include "eng/GridEffects.h"

#include <algorithm>
#include <cmath>

#include "eng/Director.h"
#include "eng/Node.h"
#include "eng/Random.h"

namespace eng {

namespace {

constexpr float kTwoPi = 6.28318531f;
constexpr float kPi = 3.14159265f;

// Uniform in [-range, range].
float jitter(float range) { return range * (2.0f * float(random32() / 4294967296.0) - 1.0f); }

template <class Effect, class... Args>
Effect* make(Args&&... args) {
    auto* effect = new Effect(std::forward<Args>(args)...);
    effect->autorelease();
    return effect;
}

}  // namespace

// ---- GridAction

bool GridAction::initWithGrid(float duration, int cols, int rows) {
    cols_ = cols;
    rows_ = rows;
    return initWithDuration(duration);
}

// A new grid is made at each start, from the window size at that moment. If makeGrid gives null,
// the node keeps the grid it had, and update and stop leave it alone.
void GridAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    grid_ = makeGrid(Director::getInstance()->getWinSize());
    if (grid_) target->setGrid(grid_.get());
}

void GridAction::update(float t) {
    // grid_ is set between start and stop, so this test is also what lets updateGrid code use
    // grid_ and target_ without checks of its own.
    if (grid_) updateGrid(t);
}

void GridAction::stop() {
    // Another effect may have put its own grid on the node since; removing that one would end the
    // wrong effect, so the grid is detached only if it is still ours. This has to happen before
    // the base stop clears target_.
    if (target_ && grid_ && target_->getGrid() == grid_.get()) target_->setGrid(nullptr);
    grid_.reset();
    ActionInterval::stop();
}

GridBase* Grid3DAction::makeGrid(Size size) const { return VertexGrid3D::create(cols_, rows_, size); }

// ---- Shaky3D

Shaky3D* Shaky3D::create(float duration, int cols, int rows, float range, bool shakeZ) {
    auto* effect = make<Shaky3D>();
    effect->initWithGrid(duration, cols, rows);
    effect->range_ = range;
    effect->shakeZ_ = shakeZ;
    return effect;
}

FiniteTimeAction* Shaky3D::clone() const { return create(duration_, cols_, rows_, range_, shakeZ_); }

void Shaky3D::updateGrid(float t) {
    (void)t;
    for (int j = 0; j <= rows_; ++j)
        for (int i = 0; i <= cols_; ++i) {
            // Fresh random offsets are added to the resting position, so a vertex stays within
            // range_ of it on each axis however long the shaking lasts.
            GridVertex v = originalVertex(i, j);
            v.x += jitter(range_);
            v.y += jitter(range_);
            if (shakeZ_) v.z += jitter(range_);
            setVertex(i, j, v);
        }
}

// ---- Waves3D

Waves3D* Waves3D::create(float duration, int cols, int rows, int waves, float amplitude) {
    auto* effect = make<Waves3D>();
    effect->initWithGrid(duration, cols, rows);
    effect->waves_ = waves;
    effect->amplitude_ = amplitude;
    return effect;
}

FiniteTimeAction* Waves3D::clone() const { return create(duration_, cols_, rows_, waves_, amplitude_); }

// Raises and lowers vertices in waves running along the diagonal. In a 480 by 320 window the
// wavelength is 800 / 4 = 200, and x + y spans 0 to 800, so four waves fit. The phase makes waves_
// full turns over the run, so the last shape matches the first; neither is flat.
void Waves3D::updateGrid(float t) {
    const Size size = grid_->size();
    const float length = (size.width + size.height) / 4;
    const float phase = kTwoPi * float(waves_) * t;
    for (int j = 0; j <= rows_; ++j)
        for (int i = 0; i <= cols_; ++i) {
            GridVertex v = originalVertex(i, j);
            v.z += amplitude_ * std::sin(phase + kTwoPi * (v.x + v.y) / length);
            setVertex(i, j, v);
        }
}

// ---- FlipX3D, FlipY3D

FlipX3D* FlipX3D::create(float duration) {
    auto* effect = make<FlipX3D>();
    // A single cell is enough, since a flat picture turned as a whole needs just its four corners.
    effect->initWithGrid(duration, 1, 1);
    return effect;
}

FiniteTimeAction* FlipX3D::clone() const { return create(duration_); }

// The box is worked out anew at each step, so the turning axis follows a node that moves during
// the flip. The angle goes from 0 to half a turn.
void FlipX3D::updateGrid(float t) {
    const Size content = target_->getContentSize();
    const Rect box = target_->nodeToWorldTransform().applyToRect(Rect(0, 0, content.width, content.height));
    turn(kPi * t, box);
}

// Turns the corners about the vertical line through the node's middle, not the window's. With the
// middle at 100, a corner at x = 0 has dx = -100: a quarter turn puts it at x = 100, z = 100,
// edge-on, and a half turn at x = 200, mirrored.
void FlipX3D::turn(float angle, const Rect& box) {
    const float middle = box.midX(), c = std::cos(angle), s = std::sin(angle);
    for (int j = 0; j <= 1; ++j)
        for (int i = 0; i <= 1; ++i) {
            GridVertex v = originalVertex(i, j);
            const float dx = v.x - middle;
            setVertex(i, j, {middle + dx * c, v.y, -dx * s});
        }
}

FlipY3D* FlipY3D::create(float duration) {
    auto* effect = make<FlipY3D>();
    effect->initWithGrid(duration, 1, 1);
    return effect;
}

FiniteTimeAction* FlipY3D::clone() const { return create(duration_); }

// The same turn about the horizontal line through the node's middle: x stays and y swings, with z
// taking the sign of dy * s.
void FlipY3D::turn(float angle, const Rect& box) {
    const float middle = box.midY(), c = std::cos(angle), s = std::sin(angle);
    for (int j = 0; j <= 1; ++j)
        for (int i = 0; i <= 1; ++i) {
            GridVertex v = originalVertex(i, j);
            const float dy = v.y - middle;
            setVertex(i, j, {v.x, middle + dy * c, dy * s});
        }
}

// ---- Ripple3D

Ripple3D* Ripple3D::create(float duration, int cols, int rows, Vec2 centre, float radius, int waves,
                           float amplitude) {
    auto* effect = make<Ripple3D>();
    effect->initWithGrid(duration, cols, rows);
    effect->centre_ = centre;
    effect->radius_ = radius;
    effect->waves_ = waves;
    effect->amplitude_ = amplitude;
    return effect;
}

FiniteTimeAction* Ripple3D::clone() const {
    return create(duration_, cols_, rows_, centre_, radius_, waves_, amplitude_);
}

// Rings a quarter of the radius apart travel outwards, because distance is subtracted from the
// growing phase. The squared fade calms them towards the rim: halfway out it is 0.25, so an
// amplitude of 10 gives at most 2.5. At the rim it reaches 0, which joins smoothly with the
// untouched vertices outside.
void Ripple3D::updateGrid(float t) {
    // Also keeps the divisions by radius_ and ringLength below from dividing by zero.
    if (radius_ <= 0) return;
    const float phase = kTwoPi * float(waves_) * t;
    const float ringLength = radius_ / 4;
    for (int j = 0; j <= rows_; ++j)
        for (int i = 0; i <= cols_; ++i) {
            GridVertex v = originalVertex(i, j);
            const float d = Vec2(v.x, v.y).distance(centre_);
            if (d < radius_) {
                const float fade = 1 - d / radius_;
                v.z += amplitude_ * fade * fade * std::sin(phase - kTwoPi * d / ringLength);
            }
            setVertex(i, j, v);
        }
}

// ---- Liquid, Waves

namespace {

// The sway of Liquid and Waves on the inner vertices of a grid.
void sway(VertexGrid3D* grid, float t, int waves, float amplitude, bool sideways, bool upDown) {
    const Size size = grid->size();
    const float length = (size.width + size.height) / 8;
    const float phase = kTwoPi * float(waves) * t;
    // Starts at 1 and stops short of the last line, so the border stays in place and the picture's
    // edges are not pulled inwards. A grid with one column or one row has no inner vertices and
    // does not move.
    for (int j = 1; j < grid->rows(); ++j)
        for (int i = 1; i < grid->cols(); ++i) {
            GridVertex v = grid->originalVertex(i, j);
            // Both shifts use the resting position; without this copy the vertical one would
            // depend on the x just changed.
            const GridVertex flat = v;
            if (sideways) v.x += amplitude * std::sin(phase + kTwoPi * flat.y / length);
            if (upDown) v.y += amplitude * std::sin(phase + kTwoPi * flat.x / length);
            grid->setVertex(i, j, v);
        }
}

}  // namespace

Liquid* Liquid::create(float duration, int cols, int rows, int waves, float amplitude) {
    auto* effect = make<Liquid>();
    effect->initWithGrid(duration, cols, rows);
    effect->waves_ = waves;
    effect->amplitude_ = amplitude;
    return effect;
}

FiniteTimeAction* Liquid::clone() const { return create(duration_, cols_, rows_, waves_, amplitude_); }

void Liquid::updateGrid(float t) { sway(grid3D(), t, waves_, amplitude_, true, true); }

Waves* Waves::create(float duration, int cols, int rows, int waves, float amplitude, bool horizontal,
                     bool vertical) {
    auto* effect = make<Waves>();
    effect->initWithGrid(duration, cols, rows);
    effect->waves_ = waves;
    effect->amplitude_ = amplitude;
    effect->horizontal_ = horizontal;
    effect->vertical_ = vertical;
    return effect;
}

FiniteTimeAction* Waves::clone() const {
    return create(duration_, cols_, rows_, waves_, amplitude_, horizontal_, vertical_);
}

// With both flags false the vertices are written back at their resting positions.
void Waves::updateGrid(float t) { sway(grid3D(), t, waves_, amplitude_, horizontal_, vertical_); }

// ---- Twirl

Twirl* Twirl::create(float duration, int cols, int rows, Vec2 centre, int twirls, float amplitude) {
    auto* effect = make<Twirl>();
    effect->initWithGrid(duration, cols, rows);
    effect->centre_ = centre;
    effect->twirls_ = twirls;
    effect->amplitude_ = amplitude;
    return effect;
}

FiniteTimeAction* Twirl::clone() const { return create(duration_, cols_, rows_, centre_, twirls_, amplitude_); }

// Rotates vertices about centre_ by an angle that is largest there and fades to 0 at the farthest
// corner. The sine swings the twist both ways twirls_ times and brings it back to about 0 at t =
// 1. amplitude_ is in radians: with 2, a vertex halfway to that corner turns by at most 2 * 0.25 =
// 0.5.
void Twirl::updateGrid(float t) {
    const Size size = grid_->size();
    float reach = 0;
    // Measuring to the farthest corner keeps fade between 0 and 1 across the window, wherever the
    // centre lies. Past 1, squaring would make the twist grow again.
    for (Vec2 corner : {Vec2(0, 0), Vec2(size.width, 0), Vec2(0, size.height), Vec2(size.width, size.height)})
        reach = std::max(reach, corner.distance(centre_));
    if (reach <= 0) return;
    const float swing = amplitude_ * std::sin(kTwoPi * float(twirls_) * t);
    for (int j = 0; j <= rows_; ++j)
        for (int i = 0; i <= cols_; ++i) {
            GridVertex v = originalVertex(i, j);
            const float dx = v.x - centre_.x, dy = v.y - centre_.y;
            const float fade = 1 - std::sqrt(dx * dx + dy * dy) / reach;
            const float angle = swing * fade * fade;
            const float c = std::cos(angle), s = std::sin(angle);
            v.x = centre_.x + dx * c - dy * s;
            v.y = centre_.y + dx * s + dy * c;
            setVertex(i, j, v);
        }
}

// ---- Lens3D

Lens3D* Lens3D::create(float duration, int cols, int rows, Vec2 centre, float radius) {
    auto* effect = make<Lens3D>();
    effect->initWithGrid(duration, cols, rows);
    effect->centre_ = centre;
    effect->radius_ = radius;
    return effect;
}

FiniteTimeAction* Lens3D::clone() const { return create(duration_, cols_, rows_, centre_, radius_); }

// A still magnifier: the shape does not depend on t. Vertices inside the radius move outwards, so
// with radius 100 one at distance 50 has u = 0.5, grows by 1.5 and lands at 75. Near the centre
// the growth approaches 2, and at the rim it is 1, so there is no tear where the lens ends.
void Lens3D::updateGrid(float t) {
    (void)t;
    if (radius_ <= 0) return;
    for (int j = 0; j <= rows_; ++j)
        for (int i = 0; i <= cols_; ++i) {
            GridVertex v = originalVertex(i, j);
            const float dx = v.x - centre_.x, dy = v.y - centre_.y;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d > 0 && d < radius_) {
                const float u = d / radius_;
                const float grow = 2 - u;  // to radius u (2 - u) = d (2 - u)
                v.x = centre_.x + dx * grow;
                v.y = centre_.y + dy * grow;
            }
            setVertex(i, j, v);
        }
}

}  // namespace eng
