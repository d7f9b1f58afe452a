// Draws one pixel in every state the game draws with, on the window and on a
// render target, so the driver builds its shader variants once at start-up
// (on the second frame, after the first one is shown) and not in the middle of
// the first frame of a scene.
#include <epoxy/gl.h>

#include "eng/Renderer.h"
#include "eng/Texture.h"

namespace eng {

namespace {

constexpr int kSide = 4;

const BlendFunc kBlends[] = {
    BlendFunc::premultiplied(),
    BlendFunc::straight(),
    {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha},
};

struct ColorMask {
    bool r, g, b, a;
};
const ColorMask kMasks[] = {{true, true, true, true}, {false, false, false, true}};

// Kept for the run and made with the first context, so a warm-up creates no
// object of its own in the middle of a scene.
Texture* warmUpPicture() {
    static const uint8_t pixels[2 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 255, 255, 255, 255};
    static Ref<Texture> picture = Texture::createFromPixels(pixels, 2, 2, true);
    return picture.get();
}

void pixelQuad(Vertex v[4]) {
    const float xs[4] = {0, 1, 0, 1}, ys[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) v[i] = {xs[i], ys[i], 0, 255, 255, 255, 255, xs[i], ys[i]};
}

}  // namespace

void Renderer::scheduleWarmUp() {
    warmUpPicture();
    warmUpPending_ = true;
    framesSinceInit_ = 0;
}

void Renderer::warmUpShaders() {
    if (!ready_) return;
    Texture* picture = warmUpPicture();
    GLuint colour = 0, framebuffer = 0;
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    invalidateStateCache();

    Vertex quad[4];
    pixelQuad(quad);
    const uint16_t triangle[3] = {0, 1, 2};
    const Mat4 projection = Mat4::ortho(0, kSide, 0, kSide, -1024, 1024);
    for (GLuint target : {0u, framebuffer}) {
        pushTarget(target, kSide, kSide, projection);
        for (const ColorMask& mask : kMasks) {
            const bool alphaOnly = !mask.r;
            if (alphaOnly && target == 0) continue;  // alpha-only passes go into render textures
            setColorMask(mask.r, mask.g, mask.b, mask.a);
            for (const BlendFunc& blend : kBlends)
                for (Texture* tex : {static_cast<Texture*>(nullptr), picture}) {
                    if (alphaOnly && !tex) continue;
                    drawQuad(tex, quad, blend);
                    flush();
                }
        }
        setColorMask(true, true, true, true);
        drawMesh3D(picture, quad, 4, triangle, 3, projection, BlendFunc::premultiplied());
        clearTarget(0, 0, 0, 1);
        popTarget();
    }
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &colour);
    invalidateStateCache();
    drawCallsThisFrame_ = 0;
    fillPixelsThisFrame_ = 0;
}

}  // namespace eng
