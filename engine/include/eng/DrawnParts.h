// What of a decoded picture is drawn, found once off the main thread so a
// sprite can leave its clear parts out. On an atlas page a picture looks up
// the boxes within its own rectangle.
#pragma once

#include <cstdint>
#include <vector>

#include "eng/Types.h"

namespace eng {

struct DrawnParts {
    // Boxes (pixels from the top-left, not overlapping) holding every pixel that
    // is not wholly transparent and the pixel round it (what linear sampling
    // blends in at an edge); none for a wholly transparent picture.
    std::vector<Rect> boxes;
    Rect bounds;          // the one box round them all
    bool opaque = false;  // every pixel wholly opaque
    // Boxes (pixels from the top-left) where every pixel is wholly opaque; they
    // leave out some opaque pixels at their edges.
    std::vector<Rect> opaqueBoxes;
    // For each band of rows of cells, the boxes reaching into it (indexes), so
    // the boxes near a rectangle are found without walking a whole page's.
    std::vector<std::vector<uint32_t>> boxBands, opaqueBands;

    float area() const;
    // The drawn boxes within `part` (a picture's rectangle on the texture), cut to
    // it; the one box round them when more would leave out little.
    std::vector<Rect> drawnIn(const Rect& part) const;
    // The wholly opaque boxes overlapping `area`, whole.
    std::vector<Rect> opaqueIn(const Rect& area) const;
};

// The one box round the boxes; empty for none.
Rect boundsOf(const std::vector<Rect>& boxes);

// Pixels are RGBA8, rows bottom-up. A picture whose drawn pixels lie in
// separate places gets a few boxes round them, else one box round all.
DrawnParts findDrawnParts(const std::vector<uint8_t>& bottomUp, int w, int h);
// The same for an atlas page: each packed picture (its stored part, from the
// top-left) looked at on its own, so its boxes line up with its own sides.
DrawnParts findDrawnParts(const std::vector<uint8_t>& bottomUp, int w, int h, const std::vector<Rect>& pieces);

}  // namespace eng
