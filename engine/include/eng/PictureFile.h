// Safe reading of the files the engine decodes: only regular files (a pipe or
// a device named like an asset would block or never end), a size cap, and a
// PNG header check against the GL texture limit and a pixel budget before any
// pixel is allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// 4096 x 4096: four times a full-screen picture at twice the design size.
constexpr long long kMaxPicturePixels = 4096LL * 4096LL;
constexpr size_t kMaxPictureFileBytes = size_t(64) << 20;

// The largest texture side the GL context takes; set once the context exists.
void setMaxTextureSide(int side);
int maxTextureSide();

// The whole file when it is a regular file of at most maxBytes; else false
// and why ("not a regular file", "file not found", ...). Never blocks.
bool readRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes, std::string& why);
bool isRegularFile(const std::string& path);

// True when the bytes start with a PNG signature and header whose size fits
// maxTextureSide() and kMaxPicturePixels; else false and why.
bool checkPngHeader(const uint8_t* data, size_t size, std::string& why);

}  // namespace eng
