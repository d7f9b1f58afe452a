/*
 * Fits the design shape into a drawable with integer arithmetic, and uses that same box to map
 * window points, so what is drawn and what is touched agree.
 */
#include "Letterbox.h"

#include <algorithm>

namespace {
constexpr long kShapeW = kDesignWidth;
constexpr long kShapeH = kDesignHeight;
}  // namespace

PixelBox letterbox(int drawableW, int drawableH) {
    // An empty drawable gives an empty box, which callers test for by its width and height.
    if (drawableW <= 0 || drawableH <= 0) return {};
    PixelBox box;
    if (long(drawableW) * kShapeH <= long(drawableH) * kShapeW) {  // narrower than 3:4: bars above and below
        box.w = drawableW;
        box.h = int((long(drawableW) * kShapeH + kShapeW / 2) / kShapeW);
    } else {  // wider: bars left and right
        // A drawable of 1920 x 1080 comes here: h = 1080, w = 810, and x = 555 centres it.
        box.h = drawableH;
        box.w = int((long(drawableH) * kShapeW + kShapeH / 2) / kShapeH);
    }
    box.w = std::clamp(box.w, 1, drawableW);
    box.h = std::clamp(box.h, 1, drawableH);
    box.x = (drawableW - box.w) / 2;
    box.y = (drawableH - box.h) / 2;
    return box;
}

SurfacePoint windowToSurface(eng::Vec2 windowPoint, eng::Size window, eng::Size drawable) {
    if (window.width <= 0 || window.height <= 0) return {};
    const PixelBox box = letterbox(int(drawable.width), int(drawable.height));
    if (box.w <= 0 || box.h <= 0) return {};
    // With a 960 x 540 window on that drawable, the point (480, 270) doubles to (960, 540) and
    // lands at (405, 540), the middle of the box.
    const float x = windowPoint.x * drawable.width / window.width - float(box.x);
    const float y = windowPoint.y * drawable.height / window.height - float(box.y);
    SurfacePoint out;
    out.inside = x >= 0 && y >= 0 && x < float(box.w) && y < float(box.h);
    out.point = eng::Vec2(std::clamp(x, 0.0f, float(box.w)), std::clamp(y, 0.0f, float(box.h)));
    return out;
}
