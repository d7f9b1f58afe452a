// Shared by the nail decoration and drawing page tests: a second finger,
// pixels of a render texture, the saved picture's path and the picture shown alone.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Harness.h"
#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/Image.h"
#include "eng/Platform.h"
#include "eng/RenderTexture.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/TextureCache.h"
#include "eng/TouchInput.h"

namespace decoration_test {

inline eng::Vec2 toView(float x, float y) {
    const eng::Size frame = eng::GLView::instance()->frameSize();
    return {x * frame.width / 768, (1024 - y) * frame.height / 1024};
}

// Finger id 0 is the harness's own; id 1 is a second finger.
inline void fingerDown(int id, float x, float y) { eng::TouchInput::instance().down(id, toView(x, y)); }
inline void fingerMove(int id, float x, float y) { eng::TouchInput::instance().move(id, toView(x, y)); }
inline void fingerUp(int id, float x, float y) { eng::TouchInput::instance().up(id, toView(x, y)); }

// A pixel of the picture, in the picture's own points (origin bottom-left).
inline eng::Color4B pixelOf(const eng::RenderTexture* picture, int x, int y) {
    eng::Image* image = picture->newImage();
    if (!image) return {0, 0, 0, 0};
    eng::Color4B colour{0, 0, 0, 0};
    const int row = image->height() - 1 - y;
    if (x >= 0 && row >= 0 && x < image->width() && row < image->height()) {
        const uint8_t* p = &image->pixels()[(size_t(row) * size_t(image->width()) + size_t(x)) * 4];
        colour = {p[0], p[1], p[2], p[3]};
    }
    image->release();
    return colour;
}

inline bool near(eng::Color4B got, eng::Color3B want, int tolerance = 3) {
    auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    return close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b);
}

inline std::string savedPicturePath() { return eng::writableFolder() + "Image_Save.png"; }

// Shows the saved picture alone, filling the window, so that a test reads it as drawn.
inline bool showSavedPicture() {
    eng::TextureCache::instance().removeTextureForKey(savedPicturePath());
    eng::Sprite* picture = eng::Sprite::create(savedPicturePath());
    if (!picture || picture->getContentSize().width <= 0) return false;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    picture->setPosition(window.width / 2, window.height / 2);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(picture);
    eng::Director::getInstance()->replaceScene(scene);
    hc::Harness::instance().step(1);
    return true;
}

inline void removeSavedPicture() {
    std::filesystem::create_directories(eng::writableFolder());
    std::filesystem::remove(savedPicturePath());
}

// The layer a scene was built for.
template <class L>
L* runningLayer() {
    eng::Scene* scene = hc::Harness::instance().runningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<L*>(scene->getChildren().front());
}

// Width, height and colour type from a PNG's header; false if it is not one.
struct PngHeader {
    uint32_t width = 0, height = 0;
    int colourType = -1;
};

inline bool readPngHeader(const std::string& path, PngHeader* header) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    unsigned char bytes[26] = {};
    const size_t got = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
    if (got != sizeof bytes || bytes[1] != 'P' || bytes[2] != 'N' || bytes[3] != 'G') return false;
    auto be32 = [&](int at) {
        return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 |
               uint32_t(bytes[at + 3]);
    };
    header->width = be32(16);
    header->height = be32(20);
    header->colourType = bytes[25];
    return true;
}

}  // namespace decoration_test
