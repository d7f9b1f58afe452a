// Shared pieces of the drawing tests: one hidden window for the whole run, a
// scratch folder, a log catcher and small PNG writers.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/Log.h"
#include "eng/Renderer.h"
#include "eng/Scene.h"
#include "eng/Texture.h"

namespace rendertest {

// ---- Minimal PNG encoder (stored deflate blocks), for pixel formats
// SDL_image cannot write: grey, palette, 16 bit, interlaced.

inline uint32_t crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

inline void putChunk(std::vector<uint8_t>& png, const char type[4], const std::vector<uint8_t>& data) {
    put32(png, uint32_t(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    put32(png, crc32(body.data(), body.size()));
}

inline std::vector<uint8_t> zlibStored(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t pos = 0;
    do {
        size_t len = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + len == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(uint8_t(len));
        z.push_back(uint8_t(len >> 8));
        z.push_back(uint8_t(~len));
        z.push_back(uint8_t(~len >> 8));
        z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + len));
        pos += len;
    } while (pos < raw.size());
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);
    return z;
}

struct PngPicture {
    int width = 0, height = 0;
    int colorType = 6;  // 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA
    int bitDepth = 8;   // 8 or 16
    bool interlaced = false;
    int bytesPerPixel = 4;
    std::vector<uint8_t> samples;  // top-down, bytesPerPixel per pixel
    std::vector<uint8_t> palette;  // RGB triples
    std::vector<uint8_t> alphas;   // tRNS for the palette
};

inline std::vector<uint8_t> encodePng(const PngPicture& p) {
    // Adam7 passes: x0, y0, dx, dy; a plain picture is one pass.
    static const int kAdam7[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    static const int kPlain[1][4] = {{0, 0, 1, 1}};
    const int (*passes)[4] = p.interlaced ? kAdam7 : kPlain;
    int passCount = p.interlaced ? 7 : 1;
    std::vector<uint8_t> raw;
    for (int pass = 0; pass < passCount; ++pass) {
        const int* s = passes[pass];
        if (s[0] >= p.width || s[1] >= p.height) continue;  // empty pass
        for (int y = s[1]; y < p.height; y += s[3]) {
            raw.push_back(0);  // filter: none
            for (int x = s[0]; x < p.width; x += s[2]) {
                const uint8_t* px = &p.samples[size_t(y * p.width + x) * size_t(p.bytesPerPixel)];
                raw.insert(raw.end(), px, px + p.bytesPerPixel);
            }
        }
    }
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32(header, uint32_t(p.width));
    put32(header, uint32_t(p.height));
    header.insert(header.end(), {uint8_t(p.bitDepth), uint8_t(p.colorType), 0, 0, uint8_t(p.interlaced ? 1 : 0)});
    putChunk(png, "IHDR", header);
    if (p.colorType == 3) putChunk(png, "PLTE", p.palette);
    if (!p.alphas.empty()) putChunk(png, "tRNS", p.alphas);
    putChunk(png, "IDAT", zlibStored(raw));
    putChunk(png, "IEND", {});
    return png;
}

// A well-formed PNG (right CRCs) whose header claims w x h over one pixel's data.
inline std::vector<uint8_t> pngHeaderClaiming(uint32_t w, uint32_t h) {
    PngPicture one;
    one.width = one.height = 1;
    one.samples = {255, 255, 255, 255};
    const std::vector<uint8_t> small = encodePng(one);
    std::vector<uint8_t> png(small.begin(), small.begin() + 8);
    std::vector<uint8_t> header;
    put32(header, w);
    put32(header, h);
    header.insert(header.end(), {8, 6, 0, 0, 0});
    putChunk(png, "IHDR", header);
    png.insert(png.end(), small.begin() + 8 + 25, small.end());  // the chunks after the real header
    return png;
}

inline void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A straight-alpha RGBA8 PNG through SDL_image, rows top-down.
inline bool writeRgbaPng(const std::string& path, int w, int h, std::vector<uint8_t> rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return rc == 0;
}

inline std::vector<uint8_t> solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {r, g, b, a});
    return px;
}

// Quad corners in the renderer's order: bottom-left, bottom-right, top-left, top-right.
struct Quad {
    eng::Vertex v[4];
};

inline Quad makeQuad(float x0, float y0, float x1, float y1, eng::Color4B c = {255, 255, 255, 255}) {
    Quad q;
    const float xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
    const float us[4] = {0, 1, 0, 1}, vs[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) q.v[i] = {xs[i], ys[i], 0, c.r, c.g, c.b, c.a, us[i], vs[i]};
    return q;
}

// RGBA at (x, y) of a bottom-up buffer `w` pixels wide.
inline eng::Color4B pixelAt(const std::vector<uint8_t>& px, int w, int x, int y) {
    const uint8_t* p = &px[size_t(y * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

inline std::string str(eng::Color4B c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// One hidden 768x1024 window for every test of the process; never destroyed.
class RenderFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!eng::GLView::instance()) {
            eng::GLView* view = eng::GLView::create("render tests", 768, 1024, true, false);
            if (view) view->setDesignResolution(768, 1024);
        }
    }

    void SetUp() override {
        ASSERT_NE(eng::GLView::instance(), nullptr)
            << "no GL window: run with SDL_VIDEODRIVER=offscreen and a working Mesa GL 3.3";
        dir_ = std::filesystem::temp_directory_path() / ("hc-render-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        eng::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    }

    void TearDown() override {
        eng::AutoreleasePool::instance().drain();  // pictures made by the test and never shown
        eng::setLogSink(nullptr);
        eng::Renderer::instance().setColorMask(true, true, true, true);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    std::string file(const std::string& name) const { return (dir_ / name).string(); }

    int logLinesMentioning(const std::string& text) const {
        int n = 0;
        for (const std::string& line : logLines_) n += line.find(text) != std::string::npos;
        return n;
    }

    std::filesystem::path dir_;
    std::vector<std::string> logLines_;
};

// A 768 x 1024 picture of the window, bottom-up RGBA.
struct WindowPicture {
    std::vector<uint8_t> pixels;
    // Pixels whose colour differs by more than tolerance in some channel.
    int differingPixels(const WindowPicture& other, int tolerance) const {
        int n = 0;
        for (size_t k = 0; k + 3 < pixels.size(); k += 4) {
            bool same = true;
            for (size_t c = 0; c < 3; ++c)
                same = same && std::abs(int(pixels[k + c]) - int(other.pixels[k + c])) <= tolerance;
            n += !same;
        }
        return n;
    }
    eng::Color4B at(int x, int y) const { return pixelAt(pixels, 768, x, y); }
};

// The director running on the window, frames stepped and drawn by hand.
class WindowFrameFixture : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        director()->setOpenGLView(eng::GLView::instance());
        director()->setDrawingEnabled(false);
    }
    void TearDown() override {
        eng::Director::destroyInstance();
        RenderFixture::TearDown();
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop(1.0f / 60);
    }
    static WindowPicture draw() {
        eng::Renderer& renderer = eng::Renderer::instance();
        renderer.beginFrame();
        director()->getRunningScene()->visit(renderer, eng::AffineTransform::identity());
        WindowPicture picture{renderer.readPixels(0, 0, 768, 1024)};
        renderer.endFrame();
        return picture;
    }
};

}  // namespace rendertest
