// An RGBA8 picture in memory, rows top-down, colours premultiplied by alpha
// (as read back from a render target).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "eng/Object.h"

namespace eng {

class Image : public Object {
public:
    // Autoreleased; null (with a log line) when the pixel count does not match.
    static Image* create(int w, int h, std::vector<uint8_t> rgbaTopDown);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Writes a PNG (fast compression) through replaceFileContents, so a failed
    // save leaves no partial file and the old one as it was. Without alpha the
    // PNG is RGB (the picture over black); with alpha the colours are
    // un-premultiplied. Logs one line and returns false on failure.
    bool saveToFile(const std::string& path, bool withAlpha) const;

private:
    Image(int w, int h, std::vector<uint8_t> pixels);

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace eng
