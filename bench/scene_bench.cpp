// The real game, headless: time from start to the first drawn title frame, and
// the frame time (update and draw) and draw calls of each scene on the path.
//   scene_bench [frames per scene]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "BackHandView.h"
#include "ChooseCharacterScreen.h"
#include "Design.h"
#include "FrontHandView.h"
#include "HelloWorld.h"
#include "NailPolish.h"
#include "NailView.h"
#include "Harness.h"
#include "eng/AssetPaths.h"
#include "eng/Director.h"
#include "eng/Renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Waits for the GPU so a frame's time covers its whole draw.
void finish() { eng::Renderer::instance().readPixels(0, 0, 1, 1); }

struct SceneCase {
    const char* name;
    std::function<eng::Scene*()> build;
};

void measure(const SceneCase& c, int frames) {
    hc::Harness& h = hc::Harness::instance();
    eng::Director::getInstance()->replaceScene(c.build());
    h.step(5);  // past the switch and the first loads
    auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        h.step(1);
        finish();
    }
    std::printf("%-24s %8.3f ms/frame  %3d draw calls\n", c.name, msSince(start) / frames,
                eng::Renderer::instance().drawCallsLastFrame());
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 240;
    hc::Harness& h = hc::Harness::instance();
    h.seed(1);
    auto start = Clock::now();
    if (!h.boot()) {
        std::fprintf(stderr, "the game could not start headless\n");
        return 1;
    }
    finish();
    std::printf("start-up to the first drawn title frame: %.1f ms\n", msSince(start));

    const SceneCase scenes[] = {
        {"HelloWorld", [] { return HelloWorld::scene(); }},
        {"ChooseCharacterScreen", [] { return ChooseCharacterScreen::scene(); }},
        {"BackHandView", [] { return BackHandView::scene(); }},
        {"FrontHandView", [] { return FrontHandView::scene(); }},
        {"NailView", [] { return NailView::scene(); }},
        {"NailPolish", [] { return NailPolish::scene(); }},
        {"Design", [] { return Design::scene(); }},
    };
    for (const SceneCase& c : scenes) measure(c, frames);

    if (eng::missingAssetCount() > 0)
        std::printf("warning: %d asset file(s) could not be opened; the times are of an incomplete picture\n",
                    eng::missingAssetCount());
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.1f MiB\n", usage.ru_maxrss / 1024.0);
    h.shutdown();
    return 0;
}
