// What of a decoded picture is drawn, found once off the main thread so a
// sprite can leave its clear parts out.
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

    float area() const;
};

// Pixels are RGBA8, rows bottom-up. A picture whose drawn pixels lie in
// separate places gets a few boxes round them, else the one box round all.
DrawnParts findDrawnParts(const std::vector<uint8_t>& bottomUp, int w, int h);

}  // namespace eng
