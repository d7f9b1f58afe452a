// A small summary of a box of drawn pixels: how much of it is near a colour
// and its mean colour.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "eng/Types.h"

namespace hc {

struct PixelSummary {
    size_t pixels = 0;
    float nearShare = 0;  // share of pixels whose r, g and b are each within the tolerance
    eng::Color4B mean{0, 0, 0, 0};
};

PixelSummary summarize(const std::vector<eng::Color4B>& pixels, eng::Color3B colour, int tolerance);
// Share of pixel pairs (same place in two boxes of one size) that differ by more
// than the tolerance in r, g or b; 1 when the sizes differ or the boxes are empty.
float shareDiffering(const std::vector<eng::Color4B>& a, const std::vector<eng::Color4B>& b, int tolerance);
// "pixels 400 near 0.250 mean 12 200 30 255"
std::string describe(const PixelSummary& summary);

}  // namespace hc
