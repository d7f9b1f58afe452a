// N moving sprites: our engine's frame (update and draw) against the same
// sprites drawn by a hand-written one-draw-call GL loop (the floor) and by a
// plain SDL_Renderer loop, in interleaved rounds (median and minimum).
//   sprite_bench [sprites] [frames] [rounds]
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/Renderer.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/Texture.h"

namespace {

using Clock = std::chrono::steady_clock;
// The floor pass's vertex shader hard-codes 384 and 512, half of kW and kH, so a change of size
// here has to be made there too.
constexpr int kW = 768, kH = 1024, kTex = 32;

// Tightly packed RGBA rows of a disc, used by all three passes. Alpha is 255 only strictly inside
// radius 16: the centre pixel has distance 0, while x 16, y 0 gives 256, which is not below 256,
// and stays transparent.
std::vector<uint8_t> ballPixels() {
    std::vector<uint8_t> px(kTex * kTex * 4);
    for (int y = 0; y < kTex; ++y)
        for (int x = 0; x < kTex; ++x) {
            int dx = x - kTex / 2, dy = y - kTex / 2;
            uint8_t a = dx * dx + dy * dy < (kTex / 2) * (kTex / 2) ? 255 : 0;
            uint8_t* p = &px[size_t(y * kTex + x) * 4];
            p[0] = 240, p[1] = 120, p[2] = 90, p[3] = a;
        }
    return px;
}

struct Mover {
    float x, y, vx, vy;
};

// Reseeding on each call gives every pass in every round the same sprites, so the timings compare
// equal work. Braced initialisers run left to right, which fixes the order of the four rand()
// calls.
std::vector<Mover> makeMovers(int n) {
    std::vector<Mover> m;
    srand(1);
    for (int i = 0; i < n; ++i)
        m.push_back({float(rand() % kW), float(rand() % kH), float(rand() % 200 - 100), float(rand() % 200 - 100)});
    return m;
}

// Turns round one step after crossing an edge instead of clamping. With dt 1/60, x = 1 and vx =
// -100 gives about -0.67 and vx = 100, so the next step returns to about 1. This relies on dt
// staying constant; a shorter next step could leave the sprite outside and flip it again.
void advance(Mover& m, float dt) {
    m.x += m.vx * dt;
    m.y += m.vy * dt;
    if (m.x < 0 || m.x > kW) m.vx = -m.vx;
    if (m.y < 0 || m.y > kH) m.vy = -m.vy;
}

// Waits for the GPU so the time covers the whole frame.
void finishEngineFrame() { eng::Renderer::instance().readPixels(0, 0, 1, 1); }

// Returns the mean milliseconds per frame, or -1 when no window could be made, in which case
// drawCalls is left untouched. The director and view are torn down at the end because the floor
// pass creates its own view next.
double engineFrameMs(int sprites, int frames, int* drawCalls) {
    eng::GLView* view = eng::GLView::create("bench", kW, kH, true, false);
    if (!view) return -1;
    view->setDesignResolution(kW, kH);
    eng::Director* director = eng::Director::getInstance();
    director->setOpenGLView(view);
    std::vector<uint8_t> px = ballPixels();
    eng::Texture* texture = eng::Texture::createFromPixels(px.data(), kTex, kTex, false);
    eng::Scene* scene = eng::Scene::create();
    std::vector<Mover> movers = makeMovers(sprites);
    // Runs parallel to movers: nodes[i] shows movers[i], so both must keep the same order and
    // length.
    std::vector<eng::Sprite*> nodes;
    for (const Mover& m : movers) {
        eng::Sprite* s = eng::Sprite::createWithTexture(texture);
        s->setPosition(m.x, m.y);
        scene->addChild(s);
        nodes.push_back(s);
    }
    director->runWithScene(scene);
    const float dt = 1.0f / 60.0f;
    // Scene and texture set-up stay outside the timed span; moving the sprites is inside it, as in
    // the other two passes.
    auto start = Clock::now();
    for (int f = 0; f < frames; ++f) {
        for (size_t i = 0; i < movers.size(); ++i) {
            advance(movers[i], dt);
            nodes[i]->setPosition(movers[i].x, movers[i].y);
        }
        director->mainLoop(dt);
        finishEngineFrame();
    }
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
    *drawCalls = eng::Renderer::instance().drawCallsLastFrame();
    eng::Director::destroyInstance();
    eng::GLView::destroy();
    return ms;
}

const char* kFloorVertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_texCoord;
out vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position.x / 384.0 - 1.0, a_position.y / 512.0 - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
}
)";
const char* kFloorFragment = R"(#version 330 core
in vec2 v_texCoord;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() { fragColor = texture(u_texture, v_texCoord); }
)";

GLuint floorProgram() {
    GLuint program = glCreateProgram();
    for (auto [kind, source] : {std::pair{GL_VERTEX_SHADER, kFloorVertex}, std::pair{GL_FRAGMENT_SHADER, kFloorFragment}}) {
        GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // GL only marks an attached shader for deletion, so it lives on until the program itself
        // is deleted.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    return program;
}

// The same sprites through raw GL: one buffer, one draw call, a static index buffer.
double glFloorFrameMs(int sprites, int frames) {
    eng::GLView* view = eng::GLView::create("bench-gl", kW, kH, true, false);
    if (!view) return -1;
    GLuint program = floorProgram();
    GLuint vao = 0, vbo = 0, ibo = 0, texture = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    std::vector<uint32_t> indices;
    // Each quad has four vertices and six indices, its two triangles sharing an edge: sprite 0
    // uses 0 1 2 2 1 3 and sprite 1 uses 4 5 6 6 5 7. Positions change every frame but this
    // pattern doesn't, so it is uploaded once.
    for (uint32_t i = 0; i < uint32_t(sprites); ++i)
        for (uint32_t c : {0u, 1u, 2u, 2u, 1u, 3u}) indices.push_back(i * 4 + c);
    // The vertex array object records this binding, so it must already be bound here.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glEnableVertexAttribArray(0);
    // Captures the buffer bound to GL_ARRAY_BUFFER at this moment, so vbo has to be bound first. A
    // vertex is four floats, 16 bytes: position at offset 0, texture coordinate at 8.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
    std::vector<uint8_t> px = ballPixels();
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTex, kTex, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glUseProgram(program);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    std::vector<Mover> movers = makeMovers(sprites);
    std::vector<float> vertices(size_t(sprites) * 16);
    const float dt = 1.0f / 60.0f, half = kTex / 2.0f;
    auto start = Clock::now();
    for (int f = 0; f < frames; ++f) {
        float* v = vertices.data();
        for (Mover& m : movers) {
            advance(m, dt);
            // Bottom-left, bottom-right, top-left, top-right, the order the indices expect. The
            // lower corners take v = 1 because the first uploaded pixel row sits at v = 0 and
            // belongs at the top.
            const float corners[16] = {m.x - half, m.y - half, 0, 1, m.x + half, m.y - half, 1, 1,
                                       m.x - half, m.y + half, 0, 0, m.x + half, m.y + half, 1, 0};
            std::copy(corners, corners + 16, v);
            v += 16;
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Respecifying the whole store each frame lets the driver hand out fresh memory instead of
        // waiting for a draw that still reads the old one.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * 4), vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
        uint32_t pixel = 0;
        // Reading a pixel back makes the CPU wait for the draw. It comes before the swap, after
        // which the back buffer's contents are undefined.
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        view->swapBuffers();
    }
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
    glDeleteTextures(1, &texture);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
    eng::GLView::destroy();
    return ms;
}

// Takes a copy, so the caller's samples keep their order. The input must not be empty; an even
// count averages the middle two, so 4, 1, 3, 2 gives 2.5.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double sdlRendererFrameMs(int sprites, int frames) {
    SDL_Window* window = SDL_CreateWindow("bench-sdl", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    if (!window) return -1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Without an accelerated renderer, takes whatever SDL offers, which may be a software one.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return -1;
    // The engine samples its textures linearly; ask SDL for the same work.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::vector<uint8_t> px = ballPixels();
    // SDL reads the scale quality hint when a texture is created, so the hint has to be set before
    // this. On a little-endian machine ABGR8888 is the byte order R, G, B, A that ballPixels
    // writes.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kTex, kTex);
    SDL_UpdateTexture(texture, nullptr, px.data(), kTex * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    std::vector<Mover> movers = makeMovers(sprites);
    const float dt = 1.0f / 60.0f;
    uint32_t pixel = 0;
    auto start = Clock::now();
    for (int f = 0; f < frames; ++f) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (Mover& m : movers) {
            advance(m, dt);
            // SDL's y runs downwards from the top and dst names the top-left corner, so the centre
            // is flipped and moved by half a sprite: a mover at (100, 1000) lands at (84, 8).
            SDL_FRect dst{m.x - kTex / 2.0f, float(kH) - m.y - kTex / 2.0f, float(kTex), float(kTex)};
            SDL_RenderCopyF(renderer, texture, nullptr, &dst);
        }
        SDL_Rect one{0, 0, 1, 1};
        // Also flushes the draws SDL has batched, so their cost falls within this frame.
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
        SDL_RenderPresent(renderer);
    }
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    const int sprites = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 300;
    // At least one round, since median and min_element need a sample.
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    int drawCalls = 0;
    std::vector<double> ours, floor, sdl;
    // Running all three passes in each round spreads slow drift, such as a warming machine, over
    // all of them.
    for (int r = 0; r < rounds; ++r) {
        ours.push_back(engineFrameMs(sprites, frames, &drawCalls));
        floor.push_back(glFloorFrameMs(sprites, frames));
        sdl.push_back(sdlRendererFrameMs(sprites, frames));
        // A negative time is the passes' failure signal, and must not reach the statistics.
        if (ours.back() < 0 || floor.back() < 0 || sdl.back() < 0) {
            std::fprintf(stderr, "could not create a window or renderer\n");
            return 1;
        }
    }
    std::printf("sprites %d frames %d rounds %d draws %d\n", sprites, frames, rounds, drawCalls);
    std::printf("sprite engine_ms %.3f gl_floor_ms %.3f sdl_renderer_ms %.3f\n", median(ours), median(floor),
                median(sdl));
    std::printf("sprite_min engine_ms %.3f gl_floor_ms %.3f sdl_renderer_ms %.3f\n",
                *std::min_element(ours.begin(), ours.end()), *std::min_element(floor.begin(), floor.end()),
                *std::min_element(sdl.begin(), sdl.end()));
    std::printf("ratio sprite engine_over_floor %.2f engine_over_sdl %.2f\n", median(ours) / median(floor),
                median(ours) / median(sdl));
    return 0;
}
