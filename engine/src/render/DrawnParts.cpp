#include "eng/DrawnParts.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// The picture is looked at in cells of this many pixels a side.
constexpr int kCell = 32;
// Several boxes are used only when they leave out at least this share of the one box.
constexpr float kSplitSaving = 0.1f;

struct Span {
    int first, last;  // cells, inclusive
};

// Cells (row by row from the top) that hold a pixel with alpha, or touch one
// across their edge (diagonal neighbours count too), and cells wholly opaque;
// also the box round the pixels with alpha and whether all are opaque.
struct CellMap {
    int columns = 0, rows = 0;
    std::vector<uint8_t> used, solid;
    int x0, y0, x1, y1;  // inclusive pixel box of the alpha, x1 < 0 when none
    bool opaque = true;
};

// Pixels of a picture, rows bottom-up, `stride` pixels wide and `height` high;
// the part looked at lies `left`, `top` from its top-left and is w x h.
struct Window {
    const std::vector<uint8_t>& bottomUp;
    int stride, height;
    int left, top, w, h;
};

CellMap mapCells(const Window& window) {
    const int w = window.w, h = window.h;
    CellMap map;
    map.columns = (w + kCell - 1) / kCell;
    map.rows = (h + kCell - 1) / kCell;
    map.used.assign(size_t(map.columns) * size_t(map.rows), 0);
    map.solid.assign(size_t(map.columns) * size_t(map.rows), 1);
    map.x0 = w, map.y0 = h, map.x1 = -1, map.y1 = -1;
    std::vector<uint8_t> rowCells(size_t(map.columns));
    for (int y = 0; y < h; ++y) {
        const size_t row = size_t(window.height - 1 - (window.top + y));
        const uint8_t* p = &window.bottomUp[(row * size_t(window.stride) + size_t(window.left)) * 4];
        int first = -1, last = -1;
        std::fill(rowCells.begin(), rowCells.end(), 0);
        for (int x = 0; x < w; ++x) {
            const uint8_t alpha = p[size_t(x) * 4 + 3];
            if (alpha != 255) {
                map.opaque = false;
                map.solid[size_t(y / kCell) * size_t(map.columns) + size_t(x / kCell)] = 0;
            }
            if (!alpha) continue;
            if (first < 0) first = x;
            last = x;
            // The pixel and its neighbours across a cell edge.
            rowCells[size_t(x / kCell)] = 1;
            if (x % kCell == 0 && x > 0) rowCells[size_t((x - 1) / kCell)] = 1;
            if (x % kCell == kCell - 1 && x + 1 < w) rowCells[size_t((x + 1) / kCell)] = 1;
        }
        if (first < 0) continue;
        const int cy0 = std::max(0, y - 1) / kCell, cy1 = std::min(h - 1, y + 1) / kCell;
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = 0; cx < map.columns; ++cx) map.used[size_t(cy) * size_t(map.columns) + size_t(cx)] |= rowCells[size_t(cx)];
        map.x0 = std::min(map.x0, first);
        map.x1 = std::max(map.x1, last);
        map.y0 = std::min(map.y0, y);
        map.y1 = std::max(map.y1, y);
    }
    return map;
}

std::vector<Span> spansOfRow(const CellMap& map, const std::vector<uint8_t>& marked, int row) {
    std::vector<Span> spans;
    const uint8_t* cells = &marked[size_t(row) * size_t(map.columns)];
    for (int c = 0; c < map.columns; ++c) {
        if (!cells[c]) continue;
        if (!spans.empty() && spans.back().last == c - 1)
            spans.back().last = c;
        else
            spans.push_back({c, c});
    }
    return spans;
}

// Runs of marked cells in each row; a run with the same columns as one in the
// row above makes that box taller. Boxes are cut to `bounds`.
std::vector<Rect> boxesOfCells(const CellMap& map, const std::vector<uint8_t>& marked, const Rect& bounds) {
    struct Open {
        Span span;
        int top, bottom;  // cell rows
    };
    std::vector<Open> done, open;
    for (int row = 0; row < map.rows; ++row) {
        std::vector<Open> next;
        for (const Span& s : spansOfRow(map, marked, row)) {
            auto above = std::find_if(open.begin(), open.end(), [&](const Open& o) {
                return o.span.first == s.first && o.span.last == s.last;
            });
            if (above != open.end()) {
                above->bottom = row;
                next.push_back(*above);
                open.erase(above);
            } else {
                next.push_back({s, row, row});
            }
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    std::vector<Rect> boxes;
    for (const Open& o : done) {
        const float left = std::max(bounds.minX(), float(o.span.first * kCell));
        const float right = std::min(bounds.maxX(), float((o.span.last + 1) * kCell));
        const float top = std::max(bounds.minY(), float(o.top * kCell));
        const float bottom = std::min(bounds.maxY(), float((o.bottom + 1) * kCell));
        if (left < right && top < bottom) boxes.emplace_back(left, top, right - left, bottom - top);
    }
    return boxes;
}

using Bands = std::vector<std::vector<uint32_t>>;

Bands bandsOf(const std::vector<Rect>& boxes, int h) {
    Bands bands(size_t((h + kCell - 1) / kCell));
    for (uint32_t i = 0; i < boxes.size(); ++i) {
        const int first = int(boxes[i].minY()) / kCell, last = (int(std::ceil(boxes[i].maxY())) - 1) / kCell;
        for (int band = std::max(0, first); band <= last && band < int(bands.size()); ++band) bands[size_t(band)].push_back(i);
    }
    return bands;
}

// The boxes overlapping `area`, each once, cut to it or whole.
std::vector<Rect> boxesIn(const std::vector<Rect>& boxes, const Bands& bands, const Rect& area, bool cut) {
    std::vector<Rect> found;
    if (area.size.width <= 0 || area.size.height <= 0 || bands.empty()) return found;
    const int first = std::max(0, int(area.minY()) / kCell);
    const int last = std::min(int(bands.size()) - 1, (int(std::ceil(area.maxY())) - 1) / kCell);
    for (int band = first; band <= last; ++band)
        for (uint32_t i : bands[size_t(band)]) {
            // A box reaching over several bands is taken in the first of them the area reaches.
            if (std::max(first, int(boxes[i].minY()) / kCell) != band) continue;
            const Rect common = boxes[i].overlap(area);
            if (common.size.width > 0) found.push_back(cut ? common : boxes[i]);
        }
    return found;
}

float areaOf(const std::vector<Rect>& boxes) {
    float sum = 0;
    for (const Rect& box : boxes) sum += box.size.width * box.size.height;
    return sum;
}

}  // namespace

float DrawnParts::area() const { return areaOf(boxes); }

Rect boundsOf(const std::vector<Rect>& boxes) {
    if (boxes.empty()) return Rect();
    float left = boxes[0].minX(), top = boxes[0].minY(), right = boxes[0].maxX(), bottom = boxes[0].maxY();
    for (const Rect& box : boxes) {
        left = std::min(left, box.minX()), top = std::min(top, box.minY());
        right = std::max(right, box.maxX()), bottom = std::max(bottom, box.maxY());
    }
    return Rect(left, top, right - left, bottom - top);
}

std::vector<Rect> DrawnParts::drawnIn(const Rect& part) const {
    std::vector<Rect> drawn = boxesIn(boxes, boxBands, part, true);
    if (drawn.size() > 1) {
        const Rect whole = boundsOf(drawn);
        if (areaOf(drawn) > (1 - kSplitSaving) * whole.size.width * whole.size.height) drawn = {whole};
    }
    return drawn;
}

std::vector<Rect> DrawnParts::opaqueIn(const Rect& area) const { return boxesIn(opaqueBoxes, opaqueBands, area, false); }

namespace {

// The parts of the window, in the picture's pixels; no bands yet.
DrawnParts partsOfWindow(const Window& window) {
    DrawnParts parts;
    const CellMap map = mapCells(window);
    const float left = float(window.left), top = float(window.top);
    auto moved = [&](std::vector<Rect> boxes) {
        for (Rect& box : boxes) box.origin = Vec2(box.origin.x + left, box.origin.y + top);
        return boxes;
    };
    parts.opaque = map.opaque;
    parts.opaqueBoxes = moved(boxesOfCells(map, map.solid, Rect(0, 0, float(window.w), float(window.h))));
    if (map.x1 < 0) return parts;
    const int x0 = std::max(0, map.x0 - 1), y0 = std::max(0, map.y0 - 1);
    const int x1 = std::min(window.w - 1, map.x1 + 1), y1 = std::min(window.h - 1, map.y1 + 1);
    const Rect whole(float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1));
    parts.bounds = Rect(whole.origin.x + left, whole.origin.y + top, whole.size.width, whole.size.height);
    parts.boxes = moved(boxesOfCells(map, map.used, whole));
    return parts;
}

// Whether every pixel of the box (from the top-left) is wholly opaque; false for
// a box reaching off the picture.
bool allOpaque(const std::vector<uint8_t>& bottomUp, int w, int h, int left, int top, int right, int bottom) {
    if (left < 0 || top < 0 || right > w || bottom > h) return false;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (bottomUp[(size_t(h - 1 - y) * size_t(w) + size_t(x)) * 4 + 3] != 255) return false;
    return true;
}

// An opaque box on a piece's side reaches one pixel past it where the page repeats
// the piece's edge there, so sampling at the side reads only opaque pixels.
Rect reachingTheRing(const Rect& box, const Rect& piece, const std::vector<uint8_t>& bottomUp, int w, int h) {
    int left = int(box.minX()), top = int(box.minY()), right = int(box.maxX()), bottom = int(box.maxY());
    if (left == int(piece.minX()) && allOpaque(bottomUp, w, h, left - 1, top, left, bottom)) --left;
    if (right == int(piece.maxX()) && allOpaque(bottomUp, w, h, right, top, right + 1, bottom)) ++right;
    if (top == int(piece.minY()) && allOpaque(bottomUp, w, h, left, top - 1, right, top)) --top;
    if (bottom == int(piece.maxY()) && allOpaque(bottomUp, w, h, left, bottom, right, bottom + 1)) ++bottom;
    return Rect(float(left), float(top), float(right - left), float(bottom - top));
}

bool pixelsFit(const std::vector<uint8_t>& bottomUp, int w, int h) {
    return w > 0 && h > 0 && bottomUp.size() >= size_t(w) * size_t(h) * 4;
}

}  // namespace

DrawnParts findDrawnParts(const std::vector<uint8_t>& bottomUp, int w, int h) {
    if (!pixelsFit(bottomUp, w, h)) return {};
    DrawnParts parts = partsOfWindow({bottomUp, w, h, 0, 0, w, h});
    parts.boxBands = bandsOf(parts.boxes, h);
    parts.opaqueBands = bandsOf(parts.opaqueBoxes, h);
    return parts;
}

DrawnParts findDrawnParts(const std::vector<uint8_t>& bottomUp, int w, int h, const std::vector<Rect>& pieces) {
    if (pieces.empty() || !pixelsFit(bottomUp, w, h)) return findDrawnParts(bottomUp, w, h);
    DrawnParts parts;
    parts.opaque = true;
    bool anyPiece = false;
    for (const Rect& piece : pieces) {
        const int left = std::max(0, int(piece.minX())), top = std::max(0, int(piece.minY()));
        const int right = std::min(w, int(piece.maxX())), bottom = std::min(h, int(piece.maxY()));
        if (left >= right || top >= bottom) continue;
        anyPiece = true;
        const DrawnParts own = partsOfWindow({bottomUp, w, h, left, top, right - left, bottom - top});
        parts.opaque = parts.opaque && own.opaque;
        parts.boxes.insert(parts.boxes.end(), own.boxes.begin(), own.boxes.end());
        const Rect inPage(float(left), float(top), float(right - left), float(bottom - top));
        for (const Rect& box : own.opaqueBoxes) parts.opaqueBoxes.push_back(reachingTheRing(box, inPage, bottomUp, w, h));
    }
    if (!anyPiece) return findDrawnParts(bottomUp, w, h);
    parts.bounds = boundsOf(parts.boxes);
    parts.boxBands = bandsOf(parts.boxes, h);
    parts.opaqueBands = bandsOf(parts.opaqueBoxes, h);
    return parts;
}

}  // namespace eng
