#include "ThornPull.h"

#include <cmath>

namespace {

// By the pull distance (below a multiple of s): the wound's and the thorn's
// scale along the pull, multiples of s.
struct StretchBand {
    float below;
    float wound, thorn;
};

const StretchBand kBands[] = {
    {1, 0.7f, 1.1f},  {10, 0.8f, 1.2f}, {20, 0.9f, 1.3f},  {30, 1.0f, 1.4f},  {40, 1.1f, 1.5f},
    {50, 1.2f, 1.6f}, {60, 1.3f, 1.7f}, {70, 1.35f, 1.8f}, {80, 1.35f, 1.9f},
};
constexpr float kHoldBelow = 90;  // from the last band up to here nothing changes
constexpr StretchBand kFar = {0, 1.4f, 2.0f};
constexpr float kOutAbove = 1.3f;  // the wound's stretch that frees the thorn

}  // namespace

const ThornRow ThornPull::kRows[kThorns] = {
    {{0.2f, 0}, 2.5f, 2, {-11, 0}, {15, 45}, {17, -200}, true, {-50, 20}, -50, {0, 50}, {10, -5}},
    {{1, 0}, 1.5f, 2, {5, 0}, {-25, 45}, {-30, -200}, true, {50, 20}, -50, {0, 50}, {10, -5}},
    {{0.9f, 0}, 1.5f, 2, {5, 3}, {-20, 50}, {-20, -200}, true, {50, 20}, -50, {0, 50}, {-6, -5}},
    {{0.2f, 0.4f}, 1.5f, 1.5f, {-5, 0}, {43, 27}, {50, -215}, false, {20, 70}, 20, {50, 0}, {-3, 0}},
    {{0.2f, 0.35f}, 1.5f, 1.5f, {-6, 1}, {43, 27}, {50, -215}, false, {20, 70}, 20, {50, 0}, {0, 0}},
};

int ThornPull::wholeDistance(eng::Vec2 a, eng::Vec2 b) {
    const double d = std::hypot(double(a.x) - b.x, double(a.y) - b.y);
    return d >= 2147483647.0 ? 2147483647 : int(d);
}

bool ThornPull::stretch(eng::Node* wound, eng::Node* thorn, bool pulledUp, int distance) {
    const float s = ZorDesign::meanScale();
    const StretchBand* band = nullptr;
    for (const StretchBand& row : kBands)
        if (float(distance) < row.below * s) {
            band = &row;
            break;
        }
    if (!band && float(distance) > kHoldBelow * s) band = &kFar;
    if (band) {
        if (pulledUp) {
            wound->setScaleY(band->wound * s);
            thorn->setScaleY(band->thorn * s);
        } else {
            wound->setScaleX(band->wound * s);
            thorn->setScaleX(band->thorn * s);
        }
    }
    const float stretched = pulledUp ? wound->getScaleY() : wound->getScaleX();
    return stretched > kOutAbove * s;
}
