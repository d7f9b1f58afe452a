// Which tiles of a target are hidden under opaque pixels, for a frame's quads
// walked from the top down: what lies wholly under them need not be drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// Pixels of the target, from its bottom-left corner.
struct PixelBox {
    float x0, y0, x1, y1;
};

class CoverGrid {
public:
    void reset(int widthPx, int heightPx);
    // Hides the tiles that lie wholly inside the box.
    void cover(const PixelBox& box);
    bool allCovered() const { return covered_ == int(tiles_.size()); }
    bool anyCovered() const { return covered_ > 0; }
    // The parts of the box on tiles still showing: runs along each row of
    // tiles, a run joining the one below when they are as wide; none when the
    // box is wholly hidden, the box itself when none of it is.
    std::vector<PixelBox> showingParts(const PixelBox& box) const;
    bool hidden(const PixelBox& box) const;

private:
    struct TileRange {
        int x0, y0, x1, y1;  // inclusive; empty when x1 < x0 or y1 < y0
    };
    TileRange touched(const PixelBox& box) const;
    bool tileCovered(int x, int y) const { return tiles_[size_t(y) * size_t(columns_) + size_t(x)] != 0; }

    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    std::vector<uint8_t> tiles_;
    int covered_ = 0;
};

}  // namespace eng
