/*
 * Tracks which 16-pixel tiles of a target opaque boxes already hide, and cuts other boxes down to
 * what still shows. The two sides round in opposite ways: cover() marks a tile only when the box
 * fills it, while touched() takes in each tile a box reaches, so rounding can leave hidden pixels
 * drawn but not drop visible ones. reset() comes first for each target size or frame, as it sizes
 * the tiles and clears the marks.
 */
#include "CoverGrid.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr int kTile = 16;  // pixels a side
}  // namespace

void CoverGrid::reset(int widthPx, int heightPx) {
    width_ = std::max(0, widthPx);
    height_ = std::max(0, heightPx);
    // Rounded up, so a width of 100 gives 7 columns, the last one 4 pixels wide.
    columns_ = (width_ + kTile - 1) / kTile;
    rows_ = (height_ + kTile - 1) / kTile;
    tiles_.assign(size_t(columns_) * size_t(rows_), 0);
    covered_ = 0;
}

// On a wide target, a box from x 10 to 50 marks columns 1 and 2 (pixels 16 to 48) and leaves 0 and
// 3 alone.
void CoverGrid::cover(const PixelBox& box) {
    // A tile counts only when all of it (within the target) is inside the box.
    const int x0 = int(std::ceil(box.x0 / kTile)), y0 = int(std::ceil(box.y0 / kTile));
    for (int y = std::max(0, y0); y < rows_; ++y) {
        if (float(std::min(height_, (y + 1) * kTile)) > box.y1) break;
        for (int x = std::max(0, x0); x < columns_; ++x) {
            if (float(std::min(width_, (x + 1) * kTile)) > box.x1) break;
            uint8_t& tile = tiles_[size_t(y) * size_t(columns_) + size_t(x)];
            // Counts a tile only the first time, which keeps covered_ equal to the number of
            // marked tiles; allCovered() relies on that.
            covered_ += !tile;
            tile = 1;
        }
    }
}

CoverGrid::TileRange CoverGrid::touched(const PixelBox& box) const {
    const float x0 = std::max(0.0f, box.x0), y0 = std::max(0.0f, box.y0);
    const float x1 = std::min(float(width_), box.x1), y1 = std::min(float(height_), box.y1);
    if (x0 >= x1 || y0 >= y1) return {0, 0, -1, -1};
    // An end exactly on a tile edge belongs to the tile before it: x1 of 32 ends in column 1, x1
    // of 33 in column 2.
    return {int(x0) / kTile, int(y0) / kTile, std::min(columns_ - 1, int(std::ceil(x1)) / kTile - (int(std::ceil(x1)) % kTile == 0)),
            std::min(rows_ - 1, int(std::ceil(y1)) / kTile - (int(std::ceil(y1)) % kTile == 0))};
}

bool CoverGrid::hidden(const PixelBox& box) const {
    if (!covered_) return false;
    const TileRange r = touched(box);
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            if (!tileCovered(x, y)) return false;
    // A box wholly off the target has an empty range and so counts as hidden once anything is
    // covered.
    return true;
}

std::vector<PixelBox> CoverGrid::showingParts(const PixelBox& box) const {
    const TileRange r = touched(box);
    if (!covered_ || r.x1 < r.x0 || r.y1 < r.y0) return {box};
    struct Open {
        int first, last;  // tile columns
        int bottom, top;  // tile rows
    };
    std::vector<Open> done, open;
    bool anyHidden = false;
    for (int y = r.y0; y <= r.y1; ++y) {
        std::vector<Open> next;
        for (int x = r.x0; x <= r.x1; ++x) {
            if (tileCovered(x, y)) {
                anyHidden = true;
                continue;
            }
            int last = x;
            while (last + 1 <= r.x1 && !tileCovered(last + 1, y)) ++last;
            auto below = std::find_if(open.begin(), open.end(), [&](const Open& o) { return o.first == x && o.last == last; });
            if (below != open.end()) {
                below->top = y;
                next.push_back(*below);
                open.erase(below);
            } else {
                next.push_back({x, last, y, y});
            }
            x = last;
        }
        // Runs matched in this row have moved to `next`; those left in `open` did not go on and
        // are finished.
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    if (!anyHidden) return {box};
    done.insert(done.end(), open.begin(), open.end());
    // Edges on the box's own edges keep its values exactly.
    std::vector<PixelBox> parts;
    for (const Open& o : done) {
        const PixelBox part{o.first == r.x0 ? box.x0 : float(o.first * kTile),
                            o.bottom == r.y0 ? box.y0 : float(o.bottom * kTile),
                            o.last == r.x1 ? box.x1 : float((o.last + 1) * kTile),
                            o.top == r.y1 ? box.y1 : float((o.top + 1) * kTile)};
        parts.push_back(part);
    }
    return parts;
}

}  // namespace eng
