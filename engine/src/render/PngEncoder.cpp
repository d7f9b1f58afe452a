/*
 * Turns raw 8-bit rows into a complete PNG in memory. The rows are filtered into one buffer,
 * deflated by zlib in a single call, and wrapped as the signature followed by IHDR, IDAT and IEND
 * chunks. Unusable arguments or a zlib failure give an empty vector.
 */
#include "render/PngEncoder.h"

#include <zlib.h>

#include <cstring>

namespace eng {

namespace {

// The saved picture is read back at once; speed beats a smaller file.
constexpr int kCompressionLevel = Z_BEST_SPEED;
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kFilterSub = 1;

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// The length counts the data alone while the CRC covers type and data, so start is taken after the
// length is written.
void putChunk(std::vector<uint8_t>& png, const char type[4], const uint8_t* data, size_t size) {
    put32(png, uint32_t(size));
    const size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    if (size) png.insert(png.end(), data, data + size);
    put32(png, uint32_t(crc32(0, png.data() + start, uInt(png.size() - start))));
}

// Each row with the Sub filter: every byte less the one a pixel to its left.
std::vector<uint8_t> filteredRows(const uint8_t* pixels, int width, int height, int channels) {
    const size_t rowBytes = size_t(width) * size_t(channels);
    std::vector<uint8_t> raw(size_t(height) * (rowBytes + 1));
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = pixels + size_t(y) * rowBytes;
        uint8_t* out = &raw[size_t(y) * (rowBytes + 1)];
        out[0] = kFilterSub;
        // The subtraction wraps modulo 256 and a decoder undoes it by adding: 10 after 250 is
        // stored as 16. The first pixel has no left neighbour and is stored unchanged.
        for (size_t i = 0; i < rowBytes; ++i)
            out[i + 1] = uint8_t(row[i] - (i >= size_t(channels) ? row[i - size_t(channels)] : 0));
    }
    return raw;
}

}  // namespace

std::vector<uint8_t> encodePng(const uint8_t* pixels, int width, int height, int channels) {
    if (!pixels || width <= 0 || height <= 0 || (channels != 3 && channels != 4)) return {};
    const std::vector<uint8_t> raw = filteredRows(pixels, width, height, channels);
    // A worst-case size; compress2 replaces it with the real one, which the IDAT chunk uses
    // instead of packed.size().
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), kCompressionLevel) != Z_OK) return {};

    std::vector<uint8_t> png(kSignature, kSignature + sizeof kSignature);
    std::vector<uint8_t> header;
    put32(header, uint32_t(width));
    put32(header, uint32_t(height));
    // Bit depth 8, colour type 6 (RGBA) or 2 (RGB), then deflate, standard filtering and no
    // interlacing.
    header.insert(header.end(), {8, uint8_t(channels == 4 ? 6 : 2), 0, 0, 0});
    putChunk(png, "IHDR", header.data(), header.size());
    putChunk(png, "IDAT", packed.data(), packedSize);
    putChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace eng
