// The box the game's surface takes inside the window: the largest box of the
// design's 3:4 shape, centred, with bars on the two other sides; and the
// mapping of window points (mouse, fingers) into that surface.
#pragma once

#include "eng/Types.h"

// The game's design size: the shape its surface keeps.
constexpr int kDesignWidth = 768;
constexpr int kDesignHeight = 1024;

// A box in drawable pixels, y measured down from the top.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelBox&) const = default;
};

struct SurfacePoint {
    eng::Vec2 point;      // pixels of the surface, y down; clamped into the box
    bool inside = false;  // whether the window point fell in the box
};

// The 768 x 1024 shape, centred in a drawable of w x h pixels.
PixelBox letterbox(int drawableW, int drawableH);

// A window point (window units, y down) to the surface. The window and the
// drawable differ on high-DPI screens.
SurfacePoint windowToSurface(eng::Vec2 windowPoint, eng::Size window, eng::Size drawable);
