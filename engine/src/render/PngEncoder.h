// Encodes 8-bit RGB or RGBA rows into PNG bytes at a fast compression level.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

// Rows top-down, channels 3 (RGB) or 4 (RGBA), straight alpha. Empty on failure.
std::vector<uint8_t> encodePng(const uint8_t* pixels, int width, int height, int channels);

}  // namespace eng
