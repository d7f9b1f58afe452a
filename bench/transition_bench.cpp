// Frame time in the middle of a transition or under a grid effect, against a
// plain frame of one scene. A grid effect should cost one extra render of the
// screen at most (a ratio near 2), a transition one more than drawing both of
// its scenes ("both scenes, no effect").
// Cases run in interleaved rounds; median and minimum are printed.
//   transition_bench [sprites] [frames] [rounds]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/GridEffects.h"
#include "eng/Layer.h"
#include "eng/Renderer.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/TileEffects.h"
#include "eng/TransitionPageTurn.h"
#include "eng/TransitionScene.h"
#include "eng/TransitionsFade.h"
#include "eng/TransitionsFlip.h"
#include "eng/TransitionsProgress.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kW = 768, kH = 1024, kTex = 32;
constexpr float kDt = 1.0f / 60.0f;
constexpr float kLong = 1000;  // seconds: the transitions stay in their first half while measured

eng::Texture* ballTexture() {
    std::vector<uint8_t> px(kTex * kTex * 4);
    for (int y = 0; y < kTex; ++y)
        for (int x = 0; x < kTex; ++x) {
            const int dx = x - kTex / 2, dy = y - kTex / 2;
            uint8_t* p = &px[size_t(y * kTex + x) * 4];
            p[0] = 240, p[1] = 120, p[2] = 90, p[3] = dx * dx + dy * dy < kTex * kTex / 4 ? 255 : 0;
        }
    return eng::Texture::createFromPixels(px.data(), kTex, kTex, false);
}

// A full-screen background and sprites spread over it, as a busy scene.
eng::Scene* busyScene(int sprites, eng::Color4B background) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(background, kW, kH));
    eng::Texture* texture = ballTexture();
    srand(1);
    for (int i = 0; i < sprites; ++i) {
        eng::Sprite* s = eng::Sprite::createWithTexture(texture);
        s->setPosition(float(rand() % kW), float(rand() % kH));
        scene->addChild(s);
    }
    return scene;
}

// Mean frame time over `frames` frames, the GPU waited for each time.
double measure(int frames) {
    eng::Director* director = eng::Director::getInstance();
    auto start = Clock::now();
    for (int f = 0; f < frames; ++f) {
        director->mainLoop(kDt);
        eng::Renderer::instance().readPixels(0, 0, 1, 1);
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}

struct Case {
    const char* name;
    // Sets up what is measured on a director running `scene`; `next` is a fresh scene.
    std::function<void(eng::Scene* scene, eng::Scene* next)> start;
};

struct Result {
    double ms;
    int drawCalls;
};

// Runs one case on a fresh director and scene; the window stays.
Result runCase(const Case& c, int sprites, int frames) {
    eng::Director* director = eng::Director::getInstance();
    director->setOpenGLView(eng::GLView::instance());
    eng::Scene* scene = busyScene(sprites, eng::Color4B(40, 80, 160, 255));
    director->runWithScene(scene);
    c.start(scene, busyScene(sprites, eng::Color4B(160, 80, 40, 255)));
    measure(5);  // the switch and the first steps
    Result r{measure(frames), eng::Renderer::instance().drawCallsLastFrame()};
    eng::Director::destroyInstance();
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    const int sprites = argc > 1 ? std::atoi(argv[1]) : 500;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 200;
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    eng::GLView* view = eng::GLView::create("bench", kW, kH, true, false);
    if (!view) {
        std::fprintf(stderr, "could not create a window\n");
        return 1;
    }
    view->setDesignResolution(kW, kH);

    using eng::Scene;
    const Case cases[] = {
        {"plain frame", [](Scene*, Scene*) {}},
        {"both scenes, no effect", [](Scene*, Scene* next) {
             eng::Director::getInstance()->replaceScene(eng::TransitionScene::create(kLong, next));
         }},
        {"page turn", [](Scene*, Scene* next) {
             eng::Director::getInstance()->replaceScene(eng::TransitionPageTurn::create(kLong, next, false));
         }},
        {"cross-fade", [](Scene*, Scene* next) {
             eng::Director::getInstance()->replaceScene(eng::TransitionCrossFade::create(kLong, next));
         }},
        {"tiles to top-right", [](Scene*, Scene* next) {
             eng::Director::getInstance()->replaceScene(
                 eng::TransitionTiles::create(kLong, next, eng::TransitionTiles::Effect::FadeToTopRight));
         }},
        {"flip X", [](Scene*, Scene* next) {
             eng::Director::getInstance()->replaceScene(eng::TransitionFlip::create(kLong, next, eng::FlipAxis::X));
         }},
        {"progress radial", [](Scene*, Scene* next) {
             eng::Director::getInstance()->replaceScene(
                 eng::TransitionProgress::create(kLong, next, eng::ProgressShape::RadialClockwise));
         }},
        {"Waves3D on the scene", [](Scene* scene, Scene*) {
             scene->runAction(eng::Waves3D::create(kLong, 12, 16, 4, 40));
         }},
        {"TurnOffTiles on the scene", [](Scene* scene, Scene*) {
             scene->runAction(eng::TurnOffTiles::create(kLong, 12, 16, 1));
         }},
    };

    const size_t count = sizeof cases / sizeof cases[0];
    std::vector<std::vector<double>> times(count);
    std::vector<int> draws(count);
    runCase(cases[0], sprites, frames);  // the first run pays for start-up
    for (int round = 0; round < rounds; ++round)
        for (size_t i = 0; i < count; ++i) {
            const Result r = runCase(cases[i], sprites, frames);
            times[i].push_back(r.ms);
            draws[i] = r.drawCalls;
        }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    std::printf("%d sprites, %d frames, %d rounds\n", sprites, frames, rounds);
    const double plain = median(times[0]);
    for (size_t i = 0; i < count; ++i) {
        const double med = median(times[i]);
        std::printf("%-28s median %8.3f ms  min %8.3f ms  x%.2f  %d draw call(s)\n", cases[i].name, med,
                    *std::min_element(times[i].begin(), times[i].end()), med / plain, draws[i]);
    }
    eng::Director::destroyInstance();
    eng::GLView::destroy();
    return 0;
}
