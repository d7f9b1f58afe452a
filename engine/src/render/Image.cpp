/*
 * Holds a premultiplied RGBA picture, top row first, and writes it out as a PNG; create checks
 * that the buffer fits the size, which the packing and encoding in saveToFile then rely on.
 */
#include "eng/Image.h"

#include <algorithm>

#include "eng/FileWriter.h"
#include "eng/Log.h"
#include "render/PngEncoder.h"

namespace eng {

namespace {

// Packs the premultiplied pixels into what the PNG will hold.
std::vector<uint8_t> pixelsForFile(const std::vector<uint8_t>& rgba, bool withAlpha) {
    size_t count = rgba.size() / 4;
    std::vector<uint8_t> out(count * (withAlpha ? 4 : 3));
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = &rgba[i * 4];
        if (!withAlpha) {
            // Without alpha the premultiplied colours are kept, which looks like the picture laid
            // over black.
            out[i * 3 + 0] = p[0];
            out[i * 3 + 1] = p[1];
            out[i * 3 + 2] = p[2];
            continue;
        }
        unsigned a = p[3];
        // Divides the alpha back out, rounding to nearest: colour 64 at alpha 128 gives 128. Zero
        // alpha would divide by zero, and a colour above its alpha is held at 255.
        for (int c = 0; c < 3; ++c) out[i * 4 + c] = a == 0 ? 0 : uint8_t(std::min(255u, (p[c] * 255u + a / 2) / a));
        out[i * 4 + 3] = p[3];
    }
    return out;
}

}  // namespace

Image::Image(int w, int h, std::vector<uint8_t> pixels) : width_(w), height_(h), pixels_(std::move(pixels)) {}

Image* Image::create(int w, int h, std::vector<uint8_t> rgbaTopDown) {
    if (w <= 0 || h <= 0 || rgbaTopDown.size() != size_t(w) * size_t(h) * 4) {
        log("Image: %zu bytes do not make a %dx%d RGBA picture", rgbaTopDown.size(), w, h);
        return nullptr;
    }
    auto* image = new Image(w, h, std::move(rgbaTopDown));
    image->autorelease();
    return image;
}

bool Image::saveToFile(const std::string& path, bool withAlpha) const {
    const std::vector<uint8_t> data = pixelsForFile(pixels_, withAlpha);
    const std::vector<uint8_t> png = encodePng(data.data(), width_, height_, withAlpha ? 4 : 3);
    std::string why = "cannot encode the picture";
    // An empty encoding stops before the write, so the file at path is not touched and the preset
    // reason is logged.
    if (png.empty() || !replaceFileContents(path, png.data(), png.size(), why)) {
        logWarning("Image: cannot save '%s': %s", path.c_str(), why.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
