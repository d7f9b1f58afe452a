// N moving sprites: our engine's frame (update and draw) against the same
// sprites drawn by a plain SDL_Renderer loop on the same machine.
//   sprite_bench [sprites] [frames]
#include <SDL.h>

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
constexpr int kW = 768, kH = 1024, kTex = 32;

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

std::vector<Mover> makeMovers(int n) {
    std::vector<Mover> m;
    srand(1);
    for (int i = 0; i < n; ++i)
        m.push_back({float(rand() % kW), float(rand() % kH), float(rand() % 200 - 100), float(rand() % 200 - 100)});
    return m;
}

void advance(Mover& m, float dt) {
    m.x += m.vx * dt;
    m.y += m.vy * dt;
    if (m.x < 0 || m.x > kW) m.vx = -m.vx;
    if (m.y < 0 || m.y > kH) m.vy = -m.vy;
}

// Waits for the GPU so the time covers the whole frame.
void finishEngineFrame() { eng::Renderer::instance().readPixels(0, 0, 1, 1); }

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
    std::vector<eng::Sprite*> nodes;
    for (const Mover& m : movers) {
        eng::Sprite* s = eng::Sprite::createWithTexture(texture);
        s->setPosition(m.x, m.y);
        scene->addChild(s);
        nodes.push_back(s);
    }
    director->runWithScene(scene);
    const float dt = 1.0f / 60.0f;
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

double sdlRendererFrameMs(int sprites, int frames) {
    SDL_Window* window = SDL_CreateWindow("bench-sdl", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    if (!window) return -1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return -1;
    // The engine samples its textures linearly; ask SDL for the same work.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::vector<uint8_t> px = ballPixels();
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
            SDL_FRect dst{m.x - kTex / 2.0f, float(kH) - m.y - kTex / 2.0f, float(kTex), float(kTex)};
            SDL_RenderCopyF(renderer, texture, nullptr, &dst);
        }
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
        SDL_RenderPresent(renderer);
    }
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    std::printf("SDL_Renderer backend: %s\n", info.name);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    int sprites = argc > 1 ? std::atoi(argv[1]) : 2000;
    int frames = argc > 2 ? std::atoi(argv[2]) : 300;
    int drawCalls = 0;
    double ours = engineFrameMs(sprites, frames, &drawCalls);
    double sdl = sdlRendererFrameMs(sprites, frames);
    if (ours < 0 || sdl < 0) {
        std::fprintf(stderr, "could not create a window or renderer\n");
        return 1;
    }
    std::printf("%d sprites, %d frames\n", sprites, frames);
    std::printf("engine frame (update + draw): %.3f ms, %d draw call(s) per frame\n", ours, drawCalls);
    std::printf("SDL_Renderer frame:           %.3f ms\n", sdl);
    std::printf("ratio engine / SDL_Renderer:  %.2f\n", ours / sdl);
    return 0;
}
