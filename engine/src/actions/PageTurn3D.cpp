/*
 * Turns a page by wrapping its flat grid round a cone whose tip sits on the line of the left edge,
 * below the page. update() sends each original vertex through turn(), which takes the tip from
 * apexY() and the opening of the cone from halfAngle(). Both depend on progress alone, so nothing
 * builds up between frames.
 */
#include "eng/PageTurn3D.h"

#include <algorithm>
#include <cmath>

#include "eng/Log.h"

namespace eng {

namespace {

constexpr float kHalfPi = 1.57079633f;
constexpr float kDepthScale = 1.0f / 6.0f;

}  // namespace

PageTurn3D* PageTurn3D::create(float duration, Grid3D* grid) {
    if (!grid) {
        log("PageTurn3D: no grid to turn");
        return nullptr;
    }
    auto* action = new PageTurn3D();
    action->initWithDuration(duration);
    action->grid_ = grid;
    action->autorelease();
    return action;
}

// Falls from a right angle to 0 with the square of the time left: at t = 0.5 it is a quarter of
// kHalfPi, about 0.39.
float PageTurn3D::halfAngle(float t) {
    const float left = 1 - std::clamp(t, 0.0f, 1.0f);
    return kHalfPi * left * left;
}

float PageTurn3D::apexY(Size page, float t) {
    const float done = std::clamp(t, 0.0f, 1.0f);
    return -page.height * (0.1f + 0.9f * done * done);
}

GridVertex PageTurn3D::turn(GridVertex flat, Size page, float t) {
    const float apex = apexY(page, t);
    const float angle = halfAngle(t);
    const float s = std::sin(angle);
    const float dy = flat.y - apex;
    const float distance = std::sqrt(flat.x * flat.x + dy * dy);
    if (distance <= 0) return flat;
    // The cone has closed to its tangent line: every point lies on the left edge.
    if (s < 1e-6f) return {0, apex + distance, 0};
    const float a = std::asin(std::clamp(flat.x / distance, -1.0f, 1.0f));
    const float b = a / s;
    // At t = 0, s is 1 and b equals a, so these terms give back the flat point with no depth.
    const float radius = distance * s;
    const float lift = radius * (1 - std::cos(b));
    return {radius * std::sin(b), apex + distance - lift * s, lift * std::cos(angle) * kDepthScale};
}

void PageTurn3D::update(float t) {
    const float progress = backwards_ ? 1 - t : t;
    const Size page = grid_->size();
    // There is one more vertex than cells each way, hence <=.
    for (int j = 0; j <= grid_->rows(); ++j)
        for (int i = 0; i <= grid_->cols(); ++i)
            grid_->setVertex(i, j, turn(grid_->originalVertex(i, j), page, progress));
}

FiniteTimeAction* PageTurn3D::clone() const {
    PageTurn3D* copy = create(duration_, grid_.get());
    copy->backwards_ = backwards_;
    return copy;
}

FiniteTimeAction* PageTurn3D::reverse() const {
    PageTurn3D* copy = create(duration_, grid_.get());
    copy->backwards_ = !backwards_;
    return copy;
}

}  // namespace eng
