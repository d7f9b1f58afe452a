// Draws one pixel in every state the game draws with, on the window and on a
// render target, so the driver builds its shader variants at start-up and not
// in the middle of the first frame of a scene. A variant takes the software
// rasteriser several milliseconds to build, so the title's frames after the
// first one each build one, and no frame waits for more. Pictures on the
// window come first: all the title's first frame draws, built while the
// title's pictures decode.
#include <epoxy/gl.h>

#include <vector>

#include "eng/Renderer.h"
#include "eng/Texture.h"

namespace eng {

namespace {

constexpr int kSide = 4;

// Pictures, colour layers, the X-ray and nail masks, additive particles.
const BlendFunc kBlends[] = {
    BlendFunc::premultiplied(),
    BlendFunc::straight(),
    {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha},
    {BlendFactor::Zero, BlendFactor::SrcAlpha},
    {BlendFactor::SrcAlpha, BlendFactor::One},
};

// One draw of the warm-up: where, with which colour mask, blend and texture.
struct WarmUpDraw {
    bool renderTarget;
    bool alphaOnly;  // the colour mask of the masks drawn into render textures
    BlendFunc blend;
    bool textured;
    bool mesh;  // the 3D grid of the page turn
    bool tallPicture;  // a picture as tall as a window-sized render texture
    bool onTexelCentres = false;  // drawn one texel a pixel on the window: sampled nearest
};

const std::vector<WarmUpDraw>& warmUpDraws() {
    static const std::vector<WarmUpDraw> draws = [] {
        std::vector<WarmUpDraw> list;
        // Pictures on the window one texel a pixel (most of a scene's fill), first.
        for (const BlendFunc& blend : {BlendFunc::premultiplied(), BlendFunc::straight()})
            for (bool tall : {false, true}) list.push_back({false, false, blend, true, false, tall, true});
        for (bool renderTarget : {false, true}) {
            for (bool alphaOnly : {false, true}) {
                if (alphaOnly && !renderTarget) continue;  // alpha-only passes go into render textures
                for (const BlendFunc& blend : kBlends)
                    for (bool textured : {true, false})
                        if (textured || !alphaOnly)
                            list.push_back({renderTarget, alphaOnly, blend, textured, false, false});
            }
            // Render textures drawn as pictures and through the page turn's grid.
            list.push_back({renderTarget, false, BlendFunc::premultiplied(), true, false, true});
            list.push_back({renderTarget, false, BlendFunc::straight(), true, false, true});
            list.push_back({renderTarget, false, BlendFunc::premultiplied(), true, true, true});
        }
        return list;
    }();
    return draws;
}

// Kept for the run and made with the first context, so a warm-up creates no
// object of its own in the middle of a scene. The driver builds separate
// variants for sides that are and are not powers of two: the pictures are
// mostly neither (3 x 3), a window-sized render texture is 768 x 1024 (3 x 4).
Texture* warmUpPicture(bool tallAsAWindow) {
    static const uint8_t pixels[3 * 4 * 4] = {255, 0,   0, 255, 0,   255, 0,   128, 0,   0,   255, 0,
                                              255, 255, 255, 255, 255, 0,   0,   255, 0,   255, 0,   128,
                                              0,   0,   255, 0,   255, 255, 255, 255, 255, 0,   0,   255,
                                              0,   255, 0,   128, 0,   0,   255, 0,   255, 255, 255, 255};
    static Ref<Texture> picture = Texture::createFromPixels(pixels, 3, 3, true);
    static Ref<Texture> tall = Texture::createFromPixels(pixels, 3, 4, true);
    return tallAsAWindow ? tall.get() : picture.get();
}

void pixelQuad(Vertex v[4]) {
    const float xs[4] = {0, 1, 0, 1}, ys[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) v[i] = {xs[i], ys[i], 0, 255, 255, 255, 255, xs[i], ys[i]};
}

}  // namespace

void Renderer::scheduleWarmUp() {
    warmUpPicture(false);
    warmUpPicture(true);
    warmUpNext_ = 0;
    framesSinceInit_ = 0;
}

bool Renderer::warmUpPending() const { return warmUpNext_ < warmUpDraws().size(); }

void Renderer::warmUpShaders() {
    while (ready_ && warmUpPending()) warmUpStep();
}

void Renderer::warmUpWhile(bool (*waiting)()) {
    while (ready_ && warmUpPending() && waiting()) warmUpStep();
}

void Renderer::warmUpStep() {
    if (!ready_ || !warmUpPending()) return;
    const WarmUpDraw& draw = warmUpDraws()[warmUpNext_++];
    GLuint colour = 0, depth = 0, framebuffer = 0;
    if (draw.renderTarget) {
        // Made as a render texture is made: depth and stencil only where meshes are drawn.
        if (draw.mesh) {
            glGenRenderbuffers(1, &depth);
            glBindRenderbuffer(GL_RENDERBUFFER, depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, kSide, kSide);
        }
        glGenTextures(1, &colour);
        glBindTexture(GL_TEXTURE_2D, colour);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        invalidateStateCache();
    }
    Vertex quad[4];
    pixelQuad(quad);
    if (draw.onTexelCentres) {
        const Texture* picture = warmUpPicture(draw.tallPicture);
        for (Vertex& v : quad) {
            v.x *= float(picture->width());
            v.y *= float(picture->height());
        }
    }
    const uint16_t triangle[3] = {0, 1, 2};
    const Mat4 projection = Mat4::ortho(0, kSide, 0, kSide, -1024, 1024);
    Texture* picture = draw.textured ? warmUpPicture(draw.tallPicture) : nullptr;
    pushTarget(framebuffer, kSide, kSide, projection);
    setColorMask(!draw.alphaOnly, !draw.alphaOnly, !draw.alphaOnly, true);
    if (draw.mesh)
        drawMesh3D(picture, quad, 4, triangle, 3, projection, draw.blend);
    else
        drawQuad(picture, quad, draw.blend);
    flush();
    setColorMask(true, true, true, true);
    clearTarget(0, 0, 0, 1);
    popTarget();
    if (draw.renderTarget) {
        glDeleteFramebuffers(1, &framebuffer);
        if (depth) glDeleteRenderbuffers(1, &depth);
        glDeleteTextures(1, &colour);
    }
    invalidateStateCache();
    // The warm-up is not part of the frame's figures.
    drawCallsThisFrame_ = 0;
    fillPixelsThisFrame_ = 0;
    nearestFillPixelsThisFrame_ = 0;
    fillByPictureThisFrame_.clear();
}

}  // namespace eng
