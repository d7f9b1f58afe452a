/*
 * Draws textured quads, triangles and meshes with OpenGL, joining neighbouring draws that share
 * texture, blend and sampling into one batch. While listing() holds, quads wait in listed_;
 * drawListed walks that list from the top down against a CoverGrid to find what still shows, then
 * sends the remaining pieces to the batch from the bottom up, and flush turns the batch into a
 * draw call. The batch and the list use the projection, colour mask and target in force when they
 * are drawn, so a change to one of these must first settle what is waiting. The last program,
 * texture, sampler and blend set are remembered to skip repeated GL calls, and
 * invalidateStateCache must follow GL calls that bypass them.
 */
#include "eng/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "CoverGrid.h"
#include "ProgramCache.h"
#include "eng/GLView.h"
#include "eng/Log.h"
#include "eng/PictureFile.h"
#include "eng/RenderTarget.h"
#include "eng/Texture.h"

namespace eng {

namespace {

constexpr size_t kMaxBatchVertices = 65535;  // indices are 16-bit
// 65535 / 4 rounds down to 16383 quads, so the highest corner index is 16382 * 4 + 3 = 65531,
// which fits 16 bits.
constexpr size_t kMaxBatchQuads = kMaxBatchVertices / 4;
// Two triangles sharing the diagonal 1-2, both wound the same way, for corners given as
// bottom-left, bottom-right, top-left, top-right. The fixed quad index buffer and batchQuad must
// both use this order.
constexpr uint16_t kQuadCorners[6] = {0, 1, 2, 2, 1, 3};

// The attribute locations must match the glVertexAttribPointer calls in reinitPrimitives. Both
// programs use this shader, so one vertex array serves them both.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_texCoord;
uniform mat4 u_mvp;
out vec4 v_color;
out vec2 v_texCoord;
void main() {
    gl_Position = u_mvp * vec4(a_position, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* kSpriteFragmentShader = R"(#version 330 core
in vec4 v_color;
in vec2 v_texCoord;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() {
    fragColor = texture(u_texture, v_texCoord) * v_color;
}
)";

// Back faces (the underside of a turning page) are shaded darker.
const char* kMeshFragmentShader = R"(#version 330 core
in vec4 v_color;
in vec2 v_texCoord;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() {
    vec4 c = texture(u_texture, v_texCoord) * v_color;
    if (!gl_FrontFacing) c.rgb *= 0.6;
    fragColor = c;
}
)";

GLenum toGL(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::DstColor: return GL_DST_COLOR;
        case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
    }
    // Reached only by a value that is none of the factors above.
    return GL_ONE;
}

struct ScreenPoint {
    float x, y;
};

// Where a vertex lands in the viewport, in pixels.
ScreenPoint toViewport(const Mat4& m, const Vertex& v, const int viewport[4]) {
    // The matrix is stored column by column, so e[12] and e[13] hold the translation.
    const float* e = m.m;
    float x = e[0] * v.x + e[4] * v.y + e[8] * v.z + e[12];
    float y = e[1] * v.x + e[5] * v.y + e[9] * v.z + e[13];
    float w = e[3] * v.x + e[7] * v.y + e[11] * v.z + e[15];
    // A point at or behind the eye would divide by zero or come out mirrored; the tiny positive w
    // throws it far off screen on its own side instead.
    if (w <= 1e-6f) w = 1e-6f;
    // Maps -1..1 to pixels: x / w = 0 in a viewport 800 wide gives 400. The viewport's own origin
    // is not added, so positions count from its lower-left corner.
    return {(x / w + 1) * 0.5f * float(viewport[2]), (y / w + 1) * 0.5f * float(viewport[3])};
}

// A triangle's area in pixels, scaled by how much of its bounding box lies in the viewport.
double clippedArea(ScreenPoint a, ScreenPoint b, ScreenPoint c, const int viewport[4]) {
    double area = std::fabs(double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y)) * 0.5;
    if (area <= 0) return 0;
    float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
    float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
    // An estimate, not an exact clip: the triangle (0,0), (10,0), (0,10) in a viewport 5 wide and
    // 100 high has area 50 and half its box inside, so it counts as 25 although 37.5 pixels are
    // really in view.
    double box = double(x1 - x0) * double(y1 - y0);
    double inside = double(std::max(0.0f, std::min(x1, float(viewport[2])) - std::max(x0, 0.0f))) *
                    double(std::max(0.0f, std::min(y1, float(viewport[3])) - std::max(y0, 0.0f)));
    return box > 0 ? area * inside / box : 0;
}

// A blend that puts an opaque source pixel in place of what is there.
bool replacesWhereOpaque(BlendFunc blend) {
    // With a source alpha of 1, One and SrcAlpha both weigh the source by 1, while
    // OneMinusSrcAlpha and Zero both weigh the old pixel by 0.
    return (blend.src == BlendFactor::One || blend.src == BlendFactor::SrcAlpha) &&
           (blend.dst == BlendFactor::OneMinusSrcAlpha || blend.dst == BlendFactor::Zero);
}

// A listed quad on the viewport: corners in the order given, and its box.
struct QuadOnScreen {
    ScreenPoint p[4];  // bottom-left, bottom-right, top-left, top-right
    PixelBox box;
    bool upright;  // a rectangle with sides along the axes
};

// Corners keep their given order, so in a flipped picture p[0] may lie right of p[1] or above
// p[2]; only the box is sorted.
QuadOnScreen onScreen(const Mat4& m, const Vertex v[4], const int viewport[4]) {
    QuadOnScreen q;
    for (int i = 0; i < 4; ++i) q.p[i] = toViewport(m, v[i], viewport);
    q.box = {std::min({q.p[0].x, q.p[1].x, q.p[2].x, q.p[3].x}), std::min({q.p[0].y, q.p[1].y, q.p[2].y, q.p[3].y}),
             std::max({q.p[0].x, q.p[1].x, q.p[2].x, q.p[3].x}), std::max({q.p[0].y, q.p[1].y, q.p[2].y, q.p[3].y})};
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    // Sides may be off by a thousandth of a pixel through rounding. The last two tests refuse a
    // quad without width or height, because along() divides by both.
    q.upright = same(q.p[0].x, q.p[2].x) && same(q.p[1].x, q.p[3].x) && same(q.p[0].y, q.p[1].y) &&
                same(q.p[2].y, q.p[3].y) && !same(q.p[0].x, q.p[1].x) && !same(q.p[0].y, q.p[2].y);
    return q;
}

// Both triangles of the quad (0 1 2 and 2 1 3) cover nothing: a picture scaled to nothing.
bool coversNothing(const Vertex v[4]) {
    // Only x and y count, and the comparison with zero is exact. Both triangles are tested because
    // one may be flat while the other still shows.
    auto twiceArea = [&](int a, int b, int c) {
        return (v[b].x - v[a].x) * (v[c].y - v[a].y) - (v[c].x - v[a].x) * (v[b].y - v[a].y);
    };
    return twiceArea(0, 1, 2) == 0 && twiceArea(2, 1, 3) == 0;
}

// pointOf gives each cut corner the colour of the first one, so a quad may be cut only when this
// holds.
bool oneColour(const Vertex v[4]) {
    for (int i = 1; i < 4; ++i)
        if (v[i].r != v[0].r || v[i].g != v[0].g || v[i].b != v[0].b || v[i].a != v[0].a) return false;
    return true;
}

// True when every corner lands the same whole number of texels from its pixel
// along each axis (either way round, for a flipped picture): then every pixel
// centre of the quad falls on a texel centre, one texel a pixel, and nearest
// sampling gives what linear sampling gives.
bool onTexelCentres(const ScreenPoint p[4], const Vertex v[4], float tw, float th) {
    constexpr float kSlack = 1e-3f;  // texels
    auto whole = [](float f) { return std::fabs(f - std::round(f)) < kSlack; };
    // Texel position minus pixel position must be one whole number at all corners. Three texels
    // drawn from x = 10 to 13 give 0 - 10 and 3 - 13, both -10, so they pass; starting at 10.5
    // gives -10.5 and fails. Sign -1 handles a flip: 3 + 10 and 0 + 13 are both 13.
    auto sameOffset = [&](float sign, float Vertex::*coord, float side, float ScreenPoint::*axis) {
        const float first = v[0].*coord * side - sign * (p[0].*axis);
        if (!whole(first)) return false;
        for (int i = 1; i < 4; ++i)
            if (std::fabs(v[i].*coord * side - sign * (p[i].*axis) - first) > kSlack) return false;
        return true;
    };
    return (sameOffset(1, &Vertex::u, tw, &ScreenPoint::x) || sameOffset(-1, &Vertex::u, tw, &ScreenPoint::x)) &&
           (sameOffset(1, &Vertex::v, th, &ScreenPoint::y) || sameOffset(-1, &Vertex::v, th, &ScreenPoint::y));
}

// Where along the quad (0 at its first corner, 1 at its second) the screen
// coordinate lies; the box's own edges give exactly 0 or 1.
float along(float at, float first, float second, float boxLow, float boxHigh) {
    // The edges are answered without dividing, so a piece that reaches the quad's border ends at
    // exactly the original corner. In a flipped quad the low edge belongs to the second corner,
    // hence 1.
    if (at == boxLow) return first <= second ? 0.0f : 1.0f;
    if (at == boxHigh) return first <= second ? 1.0f : 0.0f;
    // For example 25 between 10 and 40 gives 0.5. The two ends must differ, which
    // QuadOnScreen::upright ensures.
    return (at - first) / (second - first);
}

// The ends are returned untouched because a + (b - a) can round to something other than b.
float lerp(float a, float b, float t) { return t == 0 ? a : t == 1 ? b : a + (b - a) * t; }

// Blends along the bottom and top sides by s, then between those two results by t. The colour is
// not blended but taken from the first corner.
Vertex pointOf(const Vertex v[4], float s, float t) {
    auto mix = [&](float Vertex::*field) {
        return lerp(lerp(v[0].*field, v[1].*field, s), lerp(v[2].*field, v[3].*field, s), t);
    };
    Vertex out = v[0];
    out.x = mix(&Vertex::x);
    out.y = mix(&Vertex::y);
    out.z = mix(&Vertex::z);
    out.u = mix(&Vertex::u);
    out.v = mix(&Vertex::v);
    return out;
}

// The part of an upright quad that lies on the screen box `part`.
void cutQuad(const Vertex v[4], const QuadOnScreen& q, const PixelBox& part, Vertex out[4]) {
    // s0 and t0 belong to the low screen edges even when the quad is flipped, so the piece comes
    // out left to right and bottom to top, and the flip lives on in its texture coordinates.
    const float s0 = along(part.x0, q.p[0].x, q.p[1].x, q.box.x0, q.box.x1);
    const float s1 = along(part.x1, q.p[0].x, q.p[1].x, q.box.x0, q.box.x1);
    const float t0 = along(part.y0, q.p[0].y, q.p[2].y, q.box.y0, q.box.y1);
    const float t1 = along(part.y1, q.p[0].y, q.p[2].y, q.box.y0, q.box.y1);
    out[0] = pointOf(v, s0, t0);
    out[1] = pointOf(v, s1, t0);
    out[2] = pointOf(v, s0, t1);
    out[3] = pointOf(v, s1, t1);
}

// Hides the tiles under the opaque pixels of an upright quad whose pixels
// replace what is under them.
void coverWith(CoverGrid& grid, Texture* tex, const Vertex v[4], const QuadOnScreen& q) {
    const float tw = float(tex->width()), th = float(tex->height());
    const float du = v[1].u - v[0].u, dv = v[2].v - v[0].v;
    // Only a picture lying along the quad's sides (u across, v up), not turned in it.
    if (du == 0 || dv == 0 || v[2].u != v[0].u || v[1].v != v[0].v || tw <= 0 || th <= 0) return;
    const float uLow = std::min(v[0].u, v[1].u), uHigh = std::max(v[0].u, v[1].u);
    // v runs up while the opaque boxes count rows down from v = 1, so the top of the shown part is
    // 1 - vHigh: v from 0 to 0.5 on a picture 100 high means rows 50 to 100.
    const float vLow = std::min(v[0].v, v[2].v), vHigh = std::max(v[0].v, v[2].v);
    // The texels the quad shows (on an atlas page, its picture's part of the page).
    const Rect shown(uLow * tw, (1 - vHigh) * th, (uHigh - uLow) * tw, (vHigh - vLow) * th);
    for (const Rect& box : tex->opaqueBoxesIn(shown)) {
        // A texel in from an inner edge, so linear sampling reads only opaque texels.
        const float left = box.minX() > 0 ? box.minX() + 1 : 0, right = box.maxX() < tw ? box.maxX() - 1 : tw;
        const float top = box.minY() > 0 ? box.minY() + 1 : 0, bottom = box.maxY() < th ? box.maxY() - 1 : th;
        // Keeps to what the quad shows. In a picture 100 wide, a box over texels 0 to 50 stays at
        // 0 on the left and is drawn in to 49 on the right, giving u from 0 to 0.49.
        const float u0 = std::max(uLow, left / tw), u1 = std::min(uHigh, right / tw);
        const float v0 = std::max(vLow, 1 - bottom / th), v1 = std::min(vHigh, 1 - top / th);
        // A box two texels wide or less between inner edges has nothing left after the inset.
        if (u0 >= u1 || v0 >= v1) continue;
        // Carries u back to the screen in proportion: with u from 0 to 1 across x = 100 to 300, u
        // = 0.49 lands at 198. In a flipped quad du is negative and xa may exceed xb, so the box
        // is sorted before it is given to the grid.
        const float xa = q.p[0].x + (u0 - v[0].u) / du * (q.p[1].x - q.p[0].x);
        const float xb = q.p[0].x + (u1 - v[0].u) / du * (q.p[1].x - q.p[0].x);
        const float ya = q.p[0].y + (v0 - v[0].v) / dv * (q.p[2].y - q.p[0].y);
        const float yb = q.p[0].y + (v1 - v[0].v) / dv * (q.p[2].y - q.p[0].y);
        grid.cover({std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb)});
    }
}

// The sampler uniform points at texture unit 0, the unit bindTexture uses. No program is left in
// use afterwards, which agrees with the boundProgram_ of 0 that deletePrograms sets before the
// linking. Returns 0 when linking fails.
GLuint linkProgram(const std::string& name, const char* fragmentSource) {
    GLuint program = linkKeptProgram(name, kVertexShader, fragmentSource);
    if (!program) return 0;
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    glUseProgram(0);
    return program;
}

}  // namespace

Renderer& Renderer::instance() {
    static Renderer renderer;
    return renderer;
}

bool Renderer::init() {
    // A new context: names from an earlier one are meaningless here.
    ++generation_;
    // The names are forgotten, not deleted: the new context may already use the same numbers for
    // other objects.
    sprite_ = Program();
    mesh_ = Program();
    vao_ = vbo_ = ibo_ = quadIbo_ = white_ = nearestSampler_ = 0;
    vertices_.clear();
    indices_.clear();
    batchTexture_.reset();
    targets_.clear();
    framebuffer_ = 0;
    frameClearPending_ = false;
    listingFrame_ = false;
    listed_.clear();
    targetOwner_ = nullptr;
    // Set ahead of the result because the four calls below do their work only when ready_ is true.
    // The real answer is worked out after them.
    ready_ = true;
    reloadDefaultShaders();
    reinitPrimitives();
    restoreDefaultState();
    invalidateStateCache();
    ready_ = sprite_.name != 0 && mesh_.name != 0 && vao_ != 0;
    if (!ready_) logError("Renderer: cannot start drawing");
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    setMaxTextureSide(maxSide);
    if (ready_) scheduleWarmUp();
    return ready_;
}

// Waiting quads are dropped, not drawn. ready_ stays true until everything is released, and a
// second call then returns at once.
void Renderer::shutdown() {
    if (!ready_) return;
    listed_.clear();
    vertices_.clear();
    indices_.clear();
    batchTexture_.reset();
    deletePrograms();
    deletePrimitives();
    targets_.clear();
    ready_ = false;
}

void Renderer::deletePrograms() {
    if (sprite_.name) glDeleteProgram(sprite_.name);
    if (mesh_.name) glDeleteProgram(mesh_.name);
    sprite_ = Program();
    mesh_ = Program();
    // GL may hand the freed number to the next program, which would then look already bound.
    boundProgram_ = 0;
}

void Renderer::deletePrimitives() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (quadIbo_) glDeleteBuffers(1, &quadIbo_);
    if (white_) glDeleteTextures(1, &white_);
    if (nearestSampler_) glDeleteSamplers(1, &nearestSampler_);
    vao_ = vbo_ = ibo_ = quadIbo_ = white_ = nearestSampler_ = 0;
    // As with programs, a new texture can get the old number, and bindTexture would skip binding
    // it.
    boundTexture_ = 0;
    samplingKnown_ = false;
}

void Renderer::reloadDefaultShaders() {
    if (!ready_) return;
    // Waiting draws still need the old programs, so they go out before the deletion.
    flush();
    deletePrograms();
    sprite_.name = linkProgram("sprite", kSpriteFragmentShader);
    mesh_.name = linkProgram("mesh", kMeshFragmentShader);
    // A uniform's location can change with each link, so it is looked up again for every new
    // program.
    if (sprite_.name) sprite_.mvp = glGetUniformLocation(sprite_.name, "u_mvp");
    if (mesh_.name) mesh_.mvp = glGetUniformLocation(mesh_.name, "u_mvp");
}

void Renderer::reinitPrimitives() {
    if (!ready_) return;
    flush();
    deletePrimitives();
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The vertex array must be bound first, because it records the attribute layout, the vertex
    // buffer each attribute reads and the index buffer bound below.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, x));
    glEnableVertexAttribArray(1);
    // Colour bytes are normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), (void*)offsetof(Vertex, r));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, u));

    // Batches of quads only share one index buffer, made once.
    std::vector<uint16_t> quadIndices;
    quadIndices.reserve(kMaxBatchQuads * 6);
    // Quad 2, for instance, gets 8, 9, 10, 10, 9, 11. A batch of n quads can then use the first 6n
    // entries as they are.
    for (size_t q = 0; q < kMaxBatchQuads; ++q)
        for (uint16_t c : kQuadCorners) quadIndices.push_back(uint16_t(q * 4 + c));
    glGenBuffers(1, &quadIbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(quadIndices.size() * sizeof(uint16_t)), quadIndices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);

    // Draws without a picture sample this one white texel, so the same shader leaves just the
    // vertex colour.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    boundTexture_ = white_;

    // A sampler object bound to the unit overrides the texture's own filter and wrap settings
    // without changing them; binding 0 gives the texture its own settings back.
    glGenSamplers(1, &nearestSampler_);
    glSamplerParameteri(nearestSampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearestSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindSampler(0, 0);
    boundNearest_ = false;
    samplingKnown_ = true;
}

void Renderer::restoreDefaultState() {
    if (!ready_) return;
    flush();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glDepthFunc(GL_LEQUAL);
    // Rows are taken as packed back to back. With GL's default of 4, a row of three one-byte
    // pixels would be taken to fill four bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (bool& channel : colorMask_) channel = true;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    if (vao_) glBindVertexArray(vao_);
    // No blend function is set here, so the next applyBlend has to set one.
    blendKnown_ = false;
}

// Forgets what is believed bound, so the next draw sets it all again. The colour mask and
// framebuffer have no such lazy check and are put back at once. The waiting list and batch are
// left alone.
void Renderer::invalidateStateCache() {
    boundProgram_ = 0;
    sprite_.mvpKnown = mesh_.mvpKnown = false;
    boundTexture_ = 0;
    blendKnown_ = false;
    samplingKnown_ = false;
    if (!ready_) return;
    glColorMask(colorMask_[0], colorMask_[1], colorMask_[2], colorMask_[3]);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (vao_) {
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    }
}

// The stored copy is what toViewport and the fill counts work from, so viewport changes have to go
// through here.
void Renderer::setViewport(int x, int y, int w, int h) {
    viewport_[0] = x;
    viewport_[1] = y;
    viewport_[2] = w;
    viewport_[3] = h;
    glViewport(x, y, w, h);
}

void Renderer::countFill(const Texture* tex, const Mat4& mvp, const Vertex* v, const uint16_t* indices,
                         size_t indexCount, bool nearest) {
    double pixels = 0;
    // Triangles are added up separately, so pixels painted twice count twice; one or two leftover
    // indices are ignored.
    for (size_t i = 0; i + 2 < indexCount; i += 3)
        pixels += clippedArea(toViewport(mvp, v[indices[i]], viewport_), toViewport(mvp, v[indices[i + 1]], viewport_),
                              toViewport(mvp, v[indices[i + 2]], viewport_), viewport_);
    fillPixelsThisFrame_ += pixels;
    if (nearest) nearestFillPixelsThisFrame_ += pixels;
    // Fill is grouped by file name, by size such as "64x32" for a picture without a path, or as
    // "white". In a path without a slash, npos + 1 wraps to 0 and the whole path is kept.
    std::string picture = "white";
    if (tex && !tex->path().empty())
        picture = tex->path().substr(tex->path().find_last_of('/') + 1);
    else if (tex)
        picture = std::to_string(tex->width()) + "x" + std::to_string(tex->height());
    fillByPictureThisFrame_[picture] += pixels;
}

void Renderer::beginFrame() {
    if (!ready_) return;
    flush();
    // endFrame raises the count, so the first frame after init does no warm-up step.
    if (framesSinceInit_ > 0) warmUpStep();
    if (!targets_.empty()) {
        log("Renderer: %d render targets were left open; closing them", int(targets_.size()));
        // The saved states need no restoring, because the framebuffer, owner, viewport and
        // projection are all set afresh below.
        targets_.clear();
    }
    GLView* view = GLView::instance();
    Size frame = view ? view->frameSize() : Size(1, 1);
    Size design = view ? view->designSize() : frame;
    framebuffer_ = 0;
    targetOwner_ = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Vec2 origin = view ? view->frameOrigin() : Vec2();
    setViewport(int(origin.x), int(origin.y), int(frame.width), int(frame.height));
    // The projection is in design units and the viewport in frame pixels, which does the scaling:
    // with a design 768 wide on a frame 1536 wide, x = 384 lands on pixel 768.
    projection_ = Mat4::ortho(0, design.width, 0, design.height, -1024, 1024);
    // The clear waits until something has to be drawn, since opaque quads covering the whole
    // window make it needless.
    frameClearPending_ = true;
    listingFrame_ = true;
}

// The list goes first because drawListed may find the clear needless, or else clears before its
// own quads. With an empty list the clear is still owed and happens here. Code that draws past the
// list must call this first to keep the order.
void Renderer::settleFrame() {
    drawListed();
    clearFrameIfPending();
}

void Renderer::clearFrameIfPending() {
    if (!frameClearPending_) return;
    frameClearPending_ = false;
    clearTarget(0, 0, 0, 1);
}

void Renderer::clearTarget(float r, float g, float b, float a) {
    frameClearPending_ = false;  // this clear replaces it
    // Earlier draws go out before the clear; left waiting, they would appear on top of it.
    flush();
    if (!ready_) return;
    // glClear obeys the colour mask, so all channels are opened for it and the caller's mask is
    // put back at the end.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(r, g, b, a);
    // Depth is cleared by the one draw that tests it; nothing uses the stencil.
    glClear(GL_COLOR_BUFFER_BIT);
    if (countingFill_) {
        fillPixelsThisFrame_ += double(viewport_[2]) * double(viewport_[3]);
        fillByPictureThisFrame_["clear"] += double(viewport_[2]) * double(viewport_[3]);
    }
    glColorMask(colorMask_[0], colorMask_[1], colorMask_[2], colorMask_[3]);
}

void Renderer::endFrame() {
    // This only moves the listed quads into the batch; the flush below draws what is left there.
    settleFrame();
    listingFrame_ = false;
    flush();
    drawCallsLastFrame_ = drawCallsThisFrame_;
    drawCallsThisFrame_ = 0;
    trianglesLastFrame_ = trianglesThisFrame_;
    trianglesThisFrame_ = 0;
    ++framesSinceInit_;
    GLView* view = GLView::instance();
    Size frame = view ? view->frameSize() : Size(1, 1);
    // Measured in whole screens: 1572864 pixels painted on a 1024 x 768 frame give 2.0. The floor
    // of 1 avoids dividing by zero for an empty frame.
    fillScreensLastFrame_ = fillPixelsThisFrame_ / std::max(1.0, double(frame.width) * double(frame.height));
    fillPixelsThisFrame_ = 0;
    const double screen = std::max(1.0, double(frame.width) * double(frame.height));
    nearestFillScreensLastFrame_ = nearestFillPixelsThisFrame_ / screen;
    nearestFillPixelsThisFrame_ = 0;
    fillByPictureLastFrame_.clear();
    for (const auto& [picture, pixels] : fillByPictureThisFrame_) fillByPictureLastFrame_[picture] = pixels / screen;
    fillByPictureThisFrame_.clear();
}

// Makes room for vertexCount more vertices in a batch of this state, flushing the old batch if it
// differs or is too full. After true the caller appends its vertices and indices; after false it
// must append nothing.
bool Renderer::prepareBatch(Texture* tex, BlendFunc blend, size_t vertexCount, bool nearest) {
    if (!ready_) return false;
    if (vertexCount > kMaxBatchVertices) {
        log("Renderer: %zu vertices in one draw is more than %zu", vertexCount, kMaxBatchVertices);
        return false;
    }
    unsigned name = tex ? tex->glName() : white_;
    if (tex && name == 0) return false;  // the empty texture draws nothing
    bool sameState = !indices_.empty() && name == batchTextureName_ && blend == batchBlend_ && nearest == batchNearest_;
    // With 65532 vertices waiting, four more would make 65536, one over the limit, so the batch is
    // flushed first.
    bool fits = vertices_.size() + vertexCount <= kMaxBatchVertices;
    if (!sameState || !fits) flush();
    if (indices_.empty()) {
        batchTexture_ = tex;
        batchTextureName_ = name;
        batchBlend_ = blend;
        batchNearest_ = nearest;
        batchOnlyQuads_ = true;
    }
    return true;
}

// Tests in clip space, where the target spans -w to w, so nothing is divided. A quad is dropped
// only when all four corners are past the same edge; one with corners past different edges may
// still cross the target.
bool Renderer::outsideTarget(const Vertex v[4]) const {
    const float* m = projection_.m;
    int left = 0, right = 0, below = 0, above = 0;
    for (int i = 0; i < 4; ++i) {
        const float x = m[0] * v[i].x + m[4] * v[i].y + m[8] * v[i].z + m[12];
        const float y = m[1] * v[i].x + m[5] * v[i].y + m[9] * v[i].z + m[13];
        const float w = m[3] * v[i].x + m[7] * v[i].y + m[11] * v[i].z + m[15];
        left += x < -w;
        right += x > w;
        below += y < -w;
        above += y > w;
    }
    return left == 4 || right == 4 || below == 4 || above == 4;
}

void Renderer::drawQuad(Texture* tex, const Vertex v[4], BlendFunc blend) {
    if (!v || coversNothing(v) || outsideTarget(v)) return;
    if (listing()) {
        // The vertices are copied, so the caller may reuse its array. The projection is not
        // stored, which is why pushTarget settles the list before changing it.
        listed_.push_back({Ref<Texture>(tex), {v[0], v[1], v[2], v[3]}, blend});
        return;
    }
    batchQuad(tex, v, blend);
}

bool Renderer::samplesTexelCentres(const Texture* tex, const Vertex v[4], BlendFunc blend) const {
    // Only pictures on the window, so the driver builds few shader variants more.
    const bool pictureBlend = blend == BlendFunc::premultiplied() || blend == BlendFunc::straight();
    if (!tex || tex->width() == 0 || tex->height() == 0 || framebuffer_ != 0 || !pictureBlend) return false;
    ScreenPoint p[4];
    for (int i = 0; i < 4; ++i) p[i] = toViewport(projection_, v[i], viewport_);
    return onTexelCentres(p, v, float(tex->width()), float(tex->height()));
}

void Renderer::batchQuad(Texture* tex, const Vertex v[4], BlendFunc blend) {
    // The sampling choice is part of the batch state. This call may flush and empty the batch, so
    // the base index is read only afterwards.
    if (!prepareBatch(tex, blend, 4, samplesTexelCentres(tex, v, blend))) return;
    auto base = uint16_t(vertices_.size());
    vertices_.insert(vertices_.end(), v, v + 4);
    for (uint16_t c : kQuadCorners) indices_.push_back(uint16_t(base + c));
    if (countingFill_) countFill(tex, projection_, v, kQuadCorners, 6, batchNearest_);
}

void Renderer::drawListed() {
    if (listed_.empty()) return;
    std::vector<ListedQuad> quads;
    // The list is emptied before any drawing: batchQuad can reach flush, which calls this method
    // again and must find nothing there.
    quads.swap(listed_);
    // With a channel masked off, the old value of that channel survives, so even an opaque quad
    // hides nothing.
    const bool allChannels = colorMask_[0] && colorMask_[1] && colorMask_[2] && colorMask_[3];
    CoverGrid grid;
    grid.reset(viewport_[2], viewport_[3]);
    std::vector<QuadOnScreen> screen(quads.size());
    std::vector<std::vector<PixelBox>> showing(quads.size());
    // From the top down: what shows of each quad, then what it hides below it.
    for (size_t i = quads.size(); i-- > 0;) {
        const ListedQuad& quad = quads[i];
        QuadOnScreen& q = screen[i];
        q = onScreen(projection_, quad.v, viewport_);
        // Asked before the quad covers anything itself, or it would hide its own pixels. A turned
        // or multicoloured quad cannot be cut, so it is drawn whole unless its entire box is
        // hidden.
        if (q.upright && oneColour(quad.v))
            showing[i] = grid.showingParts(q.box);
        else if (!grid.hidden(q.box))
            showing[i] = {q.box};
        Texture* tex = quad.texture.get();
        // Vertex alpha multiplies the picture's alpha, so below 255 even opaque texels let the
        // quads beneath show through.
        const bool opaqueCorners = quad.v[0].a == 255 && oneColour(quad.v);
        if (q.upright && opaqueCorners && allChannels && replacesWhereOpaque(quad.blend) && tex && tex->glName() &&
            !tex->opaqueBoxes().empty())
            coverWith(grid, tex, quad.v, q);
    }
    if (frameClearPending_ && grid.allCovered()) frameClearPending_ = false;
    clearFrameIfPending();
    // Drawing follows the order of the calls, so blended quads land on what lies below them. A
    // quad with no showing parts is skipped.
    for (size_t i = 0; i < quads.size(); ++i) {
        const ListedQuad& quad = quads[i];
        const std::vector<PixelBox>& parts = showing[i];
        const PixelBox& box = screen[i].box;
        // When the whole quad shows, its own vertices are used and no corner is recomputed.
        if (parts.size() == 1 && parts[0].x0 == box.x0 && parts[0].y0 == box.y0 && parts[0].x1 == box.x1 &&
            parts[0].y1 == box.y1) {
            batchQuad(quad.texture.get(), quad.v, quad.blend);
            continue;
        }
        for (const PixelBox& part : parts) {
            Vertex piece[4];
            cutQuad(quad.v, screen[i], part, piece);
            batchQuad(quad.texture.get(), piece, quad.blend);
        }
    }
}

void Renderer::drawTriangles(Texture* tex, const Vertex* v, size_t count, const uint16_t* indices,
                             size_t indexCount, BlendFunc blend) {
    if (!v || !indices || count == 0 || indexCount == 0) return;
    // Checked before anything is batched: once the base is added, a bad index could point at
    // another draw's vertices.
    for (size_t i = 0; i < indexCount; ++i) {
        if (indices[i] >= count) {
            log("Renderer: index %u is past the %zu vertices given; nothing drawn", indices[i], count);
            return;
        }
    }
    // Quads listed earlier belong underneath, so they must enter the batch before these triangles.
    settleFrame();
    if (!prepareBatch(tex, blend, count)) return;
    // These indices need not follow the quad pattern, so flush has to upload them. This comes
    // after prepareBatch, which sets the flag to true for a new batch.
    batchOnlyQuads_ = false;
    auto base = uint16_t(vertices_.size());
    vertices_.insert(vertices_.end(), v, v + count);
    for (size_t i = 0; i < indexCount; ++i) indices_.push_back(uint16_t(base + indices[i]));
    if (countingFill_) countFill(tex, projection_, v, indices, indexCount);
}

// Drawn at once with its own matrix instead of joining the batch, because it needs the depth test
// and a freshly cleared depth buffer.
void Renderer::drawMesh3D(Texture* tex, const Vertex* v, size_t count, const uint16_t* indices,
                          size_t indexCount, const Mat4& mvp, BlendFunc blend) {
    if (!ready_ || !v || !indices || count == 0 || indexCount == 0) return;
    if (count > kMaxBatchVertices) {
        log("Renderer: a mesh of %zu vertices is too big", count);
        return;
    }
    for (size_t i = 0; i < indexCount; ++i) {
        if (indices[i] >= count) {
            log("Renderer: mesh index %u is past its %zu vertices; nothing drawn", indices[i], count);
            return;
        }
    }
    unsigned name = tex ? tex->glName() : white_;
    if (tex && name == 0) return;
    // settleFrame may put quads into the batch, so flush must follow it for them to land beneath
    // the mesh.
    settleFrame();
    flush();
    if (targetOwner_) targetOwner_->attachDepth();
    glEnable(GL_DEPTH_TEST);
    // Clearing depth obeys the depth mask, so writing is switched on first.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    bindProgram(mesh_, mvp);
    bindTexture(name);
    bindSampling(false);
    applyBlend(blend);
    upload(v, count, indices, indexCount);
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_SHORT, nullptr);
    ++drawCallsThisFrame_;
    trianglesThisFrame_ += int(indexCount / 3);
    if (countingFill_) countFill(tex, mvp, v, indices, indexCount);
    // Batched quads rely on draw order, so the depth test must not stay on for them.
    glDisable(GL_DEPTH_TEST);
}

void Renderer::bindProgram(Program& program, const Mat4& mvp) {
    // glUniform calls act on the program in use, so the program is bound before its matrix is set.
    if (boundProgram_ != program.name) {
        glUseProgram(program.name);
        boundProgram_ = program.name;
    }
    // A program keeps its uniforms: set the matrix only when it changes.
    if (program.mvpKnown && std::equal(mvp.m, mvp.m + 16, program.setMvp.m)) return;
    glUniformMatrix4fv(program.mvp, 1, GL_FALSE, mvp.m);
    program.setMvp = mvp;
    program.mvpKnown = true;
}

void Renderer::bindTexture(unsigned name) {
    if (boundTexture_ == name) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
    boundTexture_ = name;
}

void Renderer::bindSampling(bool nearest) {
    if (samplingKnown_ && boundNearest_ == nearest) return;
    glBindSampler(0, nearest ? nearestSampler_ : 0);
    boundNearest_ = nearest;
    samplingKnown_ = true;
}

void Renderer::applyBlend(BlendFunc blend) {
    if (blendKnown_ && appliedBlend_ == blend) return;
    glEnable(GL_BLEND);
    glBlendFunc(toGL(blend.src), toGL(blend.dst));
    appliedBlend_ = blend;
    blendKnown_ = true;
}

void Renderer::upload(const Vertex* v, size_t count, const uint16_t* indices, size_t indexCount) {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * sizeof(Vertex)), v, GL_STREAM_DRAW);
    // A batch of quads leaves quadIbo_ bound in the vertex array, so the index buffer is bound
    // again before its contents are replaced.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexCount * sizeof(uint16_t)), indices, GL_STREAM_DRAW);
}

void Renderer::flush() {
    // This can refill the batch, so it has to come before the check for an empty one.
    drawListed();
    if (indices_.empty()) return;
    if (ready_) {
        bindProgram(sprite_, projection_);
        bindTexture(batchTextureName_);
        bindSampling(batchNearest_);
        applyBlend(batchBlend_);
        // A batch of nothing but quads has the same indices as the start of quadIbo_, so only
        // vertices are uploaded. Three quads make 12 vertices, 18 indices and 6 triangles.
        if (batchOnlyQuads_) {
            glBindVertexArray(vao_);
            glBindBuffer(GL_ARRAY_BUFFER, vbo_);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                         GL_STREAM_DRAW);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
        } else {
            upload(vertices_.data(), vertices_.size(), indices_.data(), indices_.size());
        }
        glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
        ++drawCallsThisFrame_;
        trianglesThisFrame_ += int(indices_.size() / 3);
    }
    // Without a ready context the batch is dropped here undrawn.
    vertices_.clear();
    indices_.clear();
    batchTexture_.reset();
}

void Renderer::setColorMask(bool r, bool g, bool b, bool a) {
    // The mask acts at the moment of drawing, and drawListed reads colorMask_ too, so earlier
    // draws must go out under the old one.
    flush();
    colorMask_[0] = r;
    colorMask_[1] = g;
    colorMask_[2] = b;
    colorMask_[3] = a;
    if (ready_) glColorMask(r, g, b, a);
}

void Renderer::pushTarget(unsigned framebuffer, int widthPx, int heightPx, const Mat4& projection,
                          RenderTarget* owner) {
    // Anything waiting belongs to the old target, and the window's owed clear must reach the
    // window, not the new framebuffer.
    settleFrame();
    flush();
    Target saved{framebuffer_, {viewport_[0], viewport_[1], viewport_[2], viewport_[3]}, projection_, targetOwner_};
    // Saved even when not ready, so that each popTarget still finds its match.
    targets_.push_back(saved);
    framebuffer_ = framebuffer;
    targetOwner_ = owner;
    projection_ = projection;
    if (!ready_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    setViewport(0, 0, widthPx, heightPx);
}

void Renderer::popTarget() {
    if (targets_.empty()) {
        log("Renderer: popTarget without a pushTarget");
        return;
    }
    // Must run while the target's framebuffer and projection are still in force, or its last quads
    // would land in the outer target.
    flush();
    Target saved = targets_.back();
    targets_.pop_back();
    framebuffer_ = saved.framebuffer;
    targetOwner_ = saved.owner;
    projection_ = saved.projection;
    if (!ready_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, saved.framebuffer);
    setViewport(saved.viewport[0], saved.viewport[1], saved.viewport[2], saved.viewport[3]);
}

// Returns four bytes a pixel, RGBA, with the bottom row first as GL orders them: 2 x 3 pixels give
// 24 bytes. The result is empty for a size of zero or less or when the renderer is not ready.
std::vector<uint8_t> Renderer::readPixels(int x, int y, int w, int h) {
    settleFrame();
    flush();
    std::vector<uint8_t> pixels;
    if (!ready_ || w <= 0 || h <= 0) return pixels;
    // Widened before multiplying so that a large area does not overflow int.
    pixels.resize(size_t(w) * size_t(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void setColorMask(bool r, bool g, bool b, bool a) { Renderer::instance().setColorMask(r, g, b, a); }

}  // namespace eng
