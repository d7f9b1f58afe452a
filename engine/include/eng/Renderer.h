// Batched drawing of textured, coloured triangles.
//
// Positions are in points of the current projection. Vertex colours tint the
// texture (the shader multiplies them); for premultiplied textures and the
// default blend (ONE, ONE_MINUS_SRC_ALPHA) pass (r*o/255, g*o/255, b*o/255, o).
// A batch is flushed when the texture, blend, shader, colour mask or target changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "eng/Object.h"
#include "eng/Types.h"

namespace eng {

class RenderTarget;
class Texture;

struct Vertex {
    float x, y, z;
    uint8_t r, g, b, a;
    float u, v;
};

class Renderer {
public:
    static Renderer& instance();

    // Needs a current context; GLView::create calls it. Each call starts a new
    // context generation: GL names made before are never deleted afterwards.
    bool init();
    void shutdown();  // before the context goes away
    // Draws once in each state the game uses so the driver compiles its shader
    // variants now. After init() beginFrame() does one such draw a frame from
    // the second frame on; this does all that are left.
    void warmUpShaders();
    // Warms up one variant after another while `waiting()` holds, so time spent
    // waiting on other threads builds the first frame's shaders instead.
    void warmUpWhile(bool (*waiting)());
    bool warmUpPending() const;
    bool ready() const { return ready_; }
    unsigned contextGeneration() const { return generation_; }

    // Window framebuffer, whole-frame viewport, opaque black, design-point ortho.
    // Quads drawn on the window are held until something else is drawn (or the
    // frame ends), then drawn in order, leaving out what lies under opaque
    // pixels drawn above it (the clear too, when nothing of it would show).
    void beginFrame();
    void endFrame();  // flushes

    // v: bottom-left, bottom-right, top-left, top-right. Null tex draws white;
    // a 0x0 texture draws nothing, nor does a quad wholly outside the target.
    void drawQuad(Texture* tex, const Vertex v[4], BlendFunc blend);
    void drawTriangles(Texture* tex, const Vertex* v, size_t count, const uint16_t* indices,
                       size_t indexCount, BlendFunc blend);
    // One draw with the depth test on (depth cleared first); back faces are
    // drawn darker. mvp is the whole transform. Flushes before and after.
    void drawMesh3D(Texture* tex, const Vertex* v, size_t count, const uint16_t* indices,
                    size_t indexCount, const Mat4& mvp, BlendFunc blend);

    void setColorMask(bool r, bool g, bool b, bool a);  // flushes; lasts until changed
    // Flushes, then clears the colour (all four channels, whatever the mask) of
    // the bound target.
    void clearTarget(float r, float g, float b, float a);
    void flush();

    // Flushes, saves framebuffer, viewport and projection, then binds the new ones.
    // owner: the render target drawn into, which makes its depth buffer when a
    // mesh is first drawn into it.
    void pushTarget(unsigned framebuffer, int widthPx, int heightPx, const Mat4& projection,
                    RenderTarget* owner = nullptr);
    void popTarget();
    int targetDepth() const { return int(targets_.size()); }
    unsigned currentFramebuffer() const { return framebuffer_; }

    const Mat4& projection() const { return projection_; }
    int drawCallsLastFrame() const { return drawCallsLastFrame_; }
    int drawCallsThisFrame() const { return drawCallsThisFrame_; }
    // Triangles sent to the driver, every target counted.
    int trianglesLastFrame() const { return trianglesLastFrame_; }
    int trianglesThisFrame() const { return trianglesThisFrame_; }
    // Pixels covered by draws and clears, in screens (the window's size), once
    // counting is on; off by default so the drawing path pays nothing for it.
    void setCountingFill(bool on) { countingFill_ = on; }
    double fillScreensLastFrame() const { return fillScreensLastFrame_; }
    // The part of it sampled on texel centres (with nearest sampling).
    double nearestFillScreensLastFrame() const { return nearestFillScreensLastFrame_; }
    // The same fill by picture (its file, or its size for a picture without one;
    // "clear" for clears), once counting is on.
    const std::map<std::string, double>& fillByPictureLastFrame() const { return fillByPictureLastFrame_; }

    // RGBA8 of the bound target, rows bottom-up; flushes first.
    std::vector<uint8_t> readPixels(int x, int y, int w, int h);

    // Restoring after a lost context; each is safe to call at any time.
    void invalidateStateCache();
    void reloadDefaultShaders();
    void restoreDefaultState();
    void reinitPrimitives();

private:
    struct Target {
        unsigned framebuffer;
        int viewport[4];
        Mat4 projection;
        RenderTarget* owner;
    };
    struct Program {
        unsigned name = 0;
        int mvp = -1;
        Mat4 setMvp;  // what u_mvp holds, once mvpKnown
        bool mvpKnown = false;
    };

    Renderer() = default;
    void scheduleWarmUp();
    void warmUpStep();
    void deletePrograms();
    void deletePrimitives();
    bool prepareBatch(Texture* tex, BlendFunc blend, size_t vertexCount, bool nearest = false);
    struct ListedQuad {
        Ref<Texture> texture;
        Vertex v[4];
        BlendFunc blend;
    };
    bool outsideTarget(const Vertex v[4]) const;
    bool listing() const { return listingFrame_ && targets_.empty(); }
    void batchQuad(Texture* tex, const Vertex v[4], BlendFunc blend);
    void drawListed();
    void settleFrame();  // the held quads and the frame's clear, before anything else
    void clearFrameIfPending();
    void bindProgram(Program& program, const Mat4& mvp);
    void bindTexture(unsigned name);
    void bindSampling(bool nearest);
    bool samplesTexelCentres(const Texture* tex, const Vertex v[4], BlendFunc blend) const;
    void applyBlend(BlendFunc blend);
    void upload(const Vertex* v, size_t count, const uint16_t* indices, size_t indexCount);
    void setViewport(int x, int y, int w, int h);
    void countFill(const Texture* tex, const Mat4& mvp, const Vertex* v, const uint16_t* indices,
                   size_t indexCount, bool nearest = false);

    bool ready_ = false;
    unsigned generation_ = 0;
    Program sprite_;
    Program mesh_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0, quadIbo_ = 0, white_ = 0;
    // Nearest sampling, for quads whose pixels fall on texel centres one to one:
    // the same pixels as linear sampling at a quarter of the texel reads.
    unsigned nearestSampler_ = 0;

    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    Ref<Texture> batchTexture_;
    unsigned batchTextureName_ = 0;
    BlendFunc batchBlend_;
    bool batchNearest_ = false;
    bool batchOnlyQuads_ = true;  // drawn with the static quad indices

    // What GL has bound now; 0 / invalid means "unknown, set it again".
    unsigned boundProgram_ = 0;
    unsigned boundTexture_ = 0;
    bool samplingKnown_ = false;
    bool boundNearest_ = false;
    bool blendKnown_ = false;
    BlendFunc appliedBlend_;

    bool colorMask_[4] = {true, true, true, true};
    unsigned framebuffer_ = 0;
    RenderTarget* targetOwner_ = nullptr;
    int viewport_[4] = {0, 0, 0, 0};
    Mat4 projection_;
    std::vector<Target> targets_;

    int drawCallsThisFrame_ = 0;
    int drawCallsLastFrame_ = 0;
    int trianglesThisFrame_ = 0;
    int trianglesLastFrame_ = 0;
    bool countingFill_ = false;
    bool frameClearPending_ = false;
    bool listingFrame_ = false;
    std::vector<ListedQuad> listed_;
    size_t warmUpNext_ = ~size_t(0);  // the next warm-up draw; none before init()
    int framesSinceInit_ = 0;
    double fillPixelsThisFrame_ = 0;
    double fillScreensLastFrame_ = 0;
    double nearestFillPixelsThisFrame_ = 0;
    double nearestFillScreensLastFrame_ = 0;
    std::map<std::string, double> fillByPictureThisFrame_;
    std::map<std::string, double> fillByPictureLastFrame_;
};

// Shortcut for the game (alpha-only passes into a render target).
void setColorMask(bool r, bool g, bool b, bool a);

}  // namespace eng
