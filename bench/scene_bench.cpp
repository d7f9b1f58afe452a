// The real game, headless, in interleaved rounds (median and minimum):
//  - start-up: exec to the first presented title frame, beside the GL floor
//    (a program that only opens the window, clears and presents), with the
//    driver's shader cache off and again on, as a player has it;
//  - the whole path walked as the game walks it, with its peak memory and,
//    at the peak, what it is made of;
//  - each scene change through the page turn, built in a press's frame, at
//    60 Hz: its longest frame in 60 Hz frames (the freeze);
//  - each scene: build time (nothing of it cached), first frame, steady frame,
//    beside the GL floor of the same fill drawn in one draw call.
//   scene_bench [rounds] [frames per scene]
//   scene_bench --scenes [rounds] [frames]   (only the scenes beside their floors)
//   scene_bench --frames DIR [frames]   (each scene's frame, to compare before and after a change)
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "BackHandView.h"
#include "ChooseCharacterScreen.h"
#include "Design.h"
#include "FrontHandView.h"
#include "HelloWorld.h"
#include "NailPolish.h"
#include "NailView.h"
#include "Harness.h"
#include "ZorNavigation.h"
#include "ZorTransition.h"
#include "eng/AssetPaths.h"
#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/Renderer.h"
#include "eng/Texture.h"
#include "eng/TextureCache.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kMiB = 1024.0 * 1024.0;
constexpr int kW = 768, kH = 1024;
constexpr int kFillContributorsShown = 12;
// The environment variable naming the folder a start child's game keeps its files in.
constexpr const char* kWritableVariable = "SCENE_BENCH_WRITABLE";

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double clockMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// CPU time of the whole process (the rasteriser's threads too), in ms: the
// work done, less shaken by other jobs on the machine than the wall time.
double cpuMs() { return clockMs(CLOCK_PROCESS_CPUTIME_ID); }

// CPU time of the main thread alone: the part of a frame no other thread
// shares (the game's update, the scene's walk, and the driver's setup of each
// triangle it is sent), which adds up in the wall time whatever the threads.
double mainThreadCpuMs() { return clockMs(CLOCK_THREAD_CPUTIME_ID); }

// Waits for the GPU so a frame's time covers its whole draw.
void finish() { eng::Renderer::instance().readPixels(0, 0, 1, 1); }

double rssMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / kMiB;
}

// Resident memory by kind: anonymous (heap, the driver's buffers, stacks) and
// file-backed (the code of every library), and what malloc holds in use and free.
struct MemoryUse {
    double anon = 0, file = 0, heapInUse = 0, heapFree = 0;
};

MemoryUse memoryUse() {
    MemoryUse m;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            long kb = 0;
            if (std::sscanf(line, "RssAnon: %ld", &kb) == 1) m.anon = double(kb) / 1024;
            if (std::sscanf(line, "RssFile: %ld", &kb) == 1) m.file = double(kb) / 1024;
        }
        std::fclose(f);
    }
    const struct mallinfo2 info = mallinfo2();
    m.heapInUse = double(info.uordblks + info.hblkhd) / kMiB;
    m.heapFree = double(info.fordblks) / kMiB;
    return m;
}

double texMiB() { return double(eng::Texture::uploadedBytes()) / kMiB; }

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double minimum(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

struct SceneCase {
    const char* name;
    std::function<eng::Scene*()> build;
};

const std::vector<SceneCase>& sceneCases() {
    static const std::vector<SceneCase> cases = {
        {"HelloWorld", [] { return HelloWorld::scene(); }},
        {"ChooseCharacterScreen", [] { return ChooseCharacterScreen::scene(); }},
        {"BackHandView", [] { return BackHandView::scene(); }},
        {"FrontHandView", [] { return FrontHandView::scene(); }},
        {"NailView", [] { return NailView::scene(); }},
        {"NailPolish", [] { return NailPolish::scene(); }},
        {"Design", [] { return Design::scene(); }},
    };
    return cases;
}

// --- start-up -------------------------------------------------------------

// A start child's game keeps its files where the parent says, as a player's game does.
void useKeptWritableFolder(hc::Harness& h) {
    if (const char* dir = std::getenv(kWritableVariable)) h.setWritableFolder(dir);
}

// Child side: boot the game, present its first frame, tell the parent, leave.
int startChild(int fd) {
    hc::Harness& h = hc::Harness::instance();
    h.seed(1);
    useKeptWritableFolder(h);
    h.setWaitForAudio(false);  // as the host starts: the device opens meanwhile
    if (!h.boot()) return 1;
    finish();
    const char byte = 1;
    if (write(fd, &byte, 1) != 1) return 1;
    _exit(0);
}

// Fills the driver's shader cache as any earlier run of the game does: boots,
// runs the title until every warm-up variant is built, gives the driver's
// cache writer time, leaves.
int warmShaderCacheChild(int fd) {
    hc::Harness& h = hc::Harness::instance();
    h.seed(1);
    useKeptWritableFolder(h);
    if (!h.boot()) return 1;
    while (eng::Renderer::instance().warmUpPending()) h.step(1);
    finish();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const char byte = 1;
    if (write(fd, &byte, 1) != 1) return 1;
    _exit(0);
}

// Milliseconds from spawning `program` to its byte on the pipe; -1 on failure.
double timeToSignal(const std::string& program, const char* mode, char** env = environ) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    std::string fd = std::to_string(fds[1]);
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(mode),
                               const_cast<char*>(fd.c_str()), nullptr};
    auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), env) != 0) {
        close(fds[0]);
        close(fds[1]);
        return -1;
    }
    close(fds[1]);
    char byte = 0;
    ssize_t got = read(fds[0], &byte, 1);
    double ms = msSince(start);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return got == 1 ? ms : -1;
}

// The environment with the driver's on-disk shader cache on, in `dir`, as a
// player has it (the plain start lines are with it off), and the game's own
// folder kept from start to start in it.
class ShaderCacheEnvironment {
public:
    explicit ShaderCacheEnvironment(const std::string& dir) {
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "MESA_SHADER_CACHE_", 18) != 0) strings_.push_back(*e);
        strings_.push_back("MESA_SHADER_CACHE_DISABLE=false");
        strings_.push_back("MESA_SHADER_CACHE_DIR=" + dir);
        strings_.push_back(std::string(kWritableVariable) + "=" + dir + "/game/");
        for (std::string& s : strings_) pointers_.push_back(s.data());
        pointers_.push_back(nullptr);
    }
    char** get() { return pointers_.data(); }

private:
    std::vector<std::string> strings_;
    std::vector<char*> pointers_;
};

size_t filesUnder(const std::string& dir) {
    size_t count = 0;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        count += it->is_regular_file() ? 1 : 0;
    return count;
}

// A player's cache holds what the title's frames built and what earlier starts
// built while the title's pictures decoded (not all found among the frames'
// ones, and how far a start gets varies): the title run until every variant
// is built, then starts until two in a row add nothing to the cache.
bool fillShaderCache(const std::string& self, const std::string& dir, char** env) {
    constexpr int kMaxStarts = 40;
    if (timeToSignal(self, "--warm-shader-cache-child", env) < 0) return false;
    size_t files = filesUnder(dir);
    for (int start = 0, unchanged = 0; start < kMaxStarts && unchanged < 2; ++start) {
        if (timeToSignal(self, "--start-child", env) < 0) return false;
        const size_t now = filesUnder(dir);
        unchanged = now == files ? unchanged + 1 : 0;
        files = now;
    }
    return true;
}

void benchStart(const std::string& self, int rounds) {
    std::string dir = self.substr(0, self.find_last_of('/') + 1);
    std::string floorProgram = (dir.empty() ? std::string("./") : dir) + "gl_floor";
    char cacheTemplate[] = "/tmp/scene_bench_shaders.XXXXXX";
    const char* cacheDir = mkdtemp(cacheTemplate);
    if (!cacheDir) {
        std::fprintf(stderr, "start-up could not be timed (no folder for the shader cache)\n");
        return;
    }
    ShaderCacheEnvironment cached(cacheDir);
    const bool warmed = fillShaderCache(self, cacheDir, cached.get());
    std::vector<double> game, floor, toMain, gameCached;
    for (int r = 0; warmed && r < rounds; ++r) {
        double g = timeToSignal(self, "--start-child");
        double f = timeToSignal(floorProgram, "--signal");
        double m = timeToSignal(self, "--main-child");
        double c = timeToSignal(self, "--start-child", cached.get());
        if (g < 0 || f < 0 || m < 0 || c < 0) break;
        game.push_back(g);
        floor.push_back(f);
        toMain.push_back(m);
        gameCached.push_back(c);
    }
    std::filesystem::remove_all(cacheDir);
    if (game.size() < size_t(rounds)) {
        std::fprintf(stderr, "start-up could not be timed (%s or %s)\n", floorProgram.c_str(), self.c_str());
        return;
    }
    // The part spent loading libraries, before main runs.
    std::printf("start_libraries exec_to_main_ms %.1f\n", median(toMain));
    std::printf("start exec_to_first_frame_ms %.1f floor_ms %.1f\n", median(game), median(floor));
    std::printf("start_min exec_to_first_frame_ms %.1f floor_ms %.1f\n", minimum(game), minimum(floor));
    std::printf("ratio start over_floor %.2f\n", median(game) / median(floor));
    // With the driver's shader cache on, filled by earlier runs.
    std::printf("start_shader_cached exec_to_first_frame_ms %.1f floor_ms %.1f\n", median(gameCached), median(floor));
    std::printf("start_shader_cached_min exec_to_first_frame_ms %.1f floor_ms %.1f\n", minimum(gameCached),
                minimum(floor));
    std::printf("ratio start_shader_cached over_floor %.2f\n", median(gameCached) / median(floor));
}

// --- the whole path -------------------------------------------------------

void benchPath(int rounds, int frames) {
    hc::Harness& h = hc::Harness::instance();
    double rssMax = 0, texMax = 0;
    MemoryUse atPeak;
    for (int r = 0; r < rounds; ++r)
        for (const SceneCase& c : sceneCases()) {
            auto start = Clock::now();
            eng::Director::getInstance()->replaceScene(c.build());
            h.step(1);
            finish();
            // The first visit: its pictures and the driver's shader variants are new.
            if (r == 0) std::printf("first_visit %s build_and_first_ms %.1f\n", c.name, msSince(start));

            for (int i = 1; i < frames; ++i) {
                h.step(1);
                if (i % 8 == 0) finish();
                const double rss = rssMiB();
                if (rss > rssMax) atPeak = memoryUse();
                rssMax = std::max(rssMax, rss);
                texMax = std::max(texMax, texMiB());
            }
        }
    std::printf("path rounds %d rss_mib_max %.1f tex_mib_max %.1f\n", rounds, rssMax, texMax);
    std::printf("path_peak anon_mib %.1f file_mib %.1f heap_in_use_mib %.1f heap_free_mib %.1f\n", atPeak.anon,
                atPeak.file, atPeak.heapInUse, atPeak.heapFree);
}

// --- scene changes --------------------------------------------------------

constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr float kTurnSeconds = 0.2f;

// One frame as the host runs it, paced to 60 Hz so the decode workers get the
// wall time a display's refresh gives them; `before` runs inside the frame
// (a press's handler). Returns the frame's own time.
double pacedFrame(const std::function<void()>& before = nullptr) {
    const auto start = Clock::now();
    if (before) before();
    eng::Director::getInstance()->mainLoop(1.0f / 60.0f);
    finish();
    const double ms = msSince(start);
    if (ms < kFrameBudgetMs)
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kFrameBudgetMs - ms));
    return ms;
}

struct ChangeRound {
    double longest = 0;  // the longest frame from the press to a settled scene
    int late = 0;        // frames over the 60 Hz budget
    double rssMax = 0;   // MiB, through the turn and after
    double texMax = 0;
    MemoryUse atPeak;    // what the process held at its peak
};

// The next scene built in a press's frame and shown by the page turn, as the
// game does it, until it is settled; the running scene was steady before.
ChangeRound measureChange(const SceneCase& next) {
    for (int i = 0; i < 10; ++i) pacedFrame();
    ChangeRound r;
    auto count = [&](double ms) {
        r.longest = std::max(r.longest, ms);
        if (ms > kFrameBudgetMs) ++r.late;
        const double rss = rssMiB();
        if (rss > r.rssMax) r.atPeak = memoryUse();
        r.rssMax = std::max(r.rssMax, rss);
        r.texMax = std::max(r.texMax, texMiB());
    };
    count(pacedFrame([&] { ZorNavigation::presentView(next.build(), ZorTransitionPageTurnForwards, kTurnSeconds); }));
    for (int i = 0; i < 120 && !eng::Director::getInstance()->isSettled(); ++i) count(pacedFrame());
    for (int i = 0; i < 5; ++i) count(pacedFrame());
    return r;
}

// Every scene change along the path, each from the scene before it; the
// freeze is the longest frame counted in 60 Hz frames. The rounds are whole
// paths as the game walks them, through its page turns, so their memory peak
// is the player's.
void benchChanges(int rounds) {
    const auto& cases = sceneCases();
    std::vector<std::vector<double>> longest(cases.size()), late(cases.size());
    double rssMax = 0, texMax = 0;
    MemoryUse atPeak;
    const char* peakInto = "";
    for (int round = 0; round < rounds; ++round)
        for (size_t i = 0; i < cases.size(); ++i) {
            const ChangeRound r = measureChange(cases[(i + 1) % cases.size()]);
            longest[i].push_back(r.longest);
            late[i].push_back(r.late);
            if (r.rssMax > rssMax) {
                atPeak = r.atPeak;
                peakInto = cases[(i + 1) % cases.size()].name;
            }
            rssMax = std::max(rssMax, r.rssMax);
            texMax = std::max(texMax, r.texMax);
        }
    std::printf("path_turns rounds %d rss_mib_max %.1f tex_mib_max %.1f\n", rounds, rssMax, texMax);
    std::printf("path_turns_peak into %s anon_mib %.1f file_mib %.1f heap_in_use_mib %.1f heap_free_mib %.1f\n",
                peakInto, atPeak.anon, atPeak.file, atPeak.heapInUse, atPeak.heapFree);
    for (size_t i = 0; i < cases.size(); ++i) {
        const char* to = cases[(i + 1) % cases.size()].name;
        std::printf("change %s to %s longest_frame_ms %.1f freeze_frames %.2f late_frames %.0f\n", cases[i].name, to,
                    median(longest[i]), median(longest[i]) / kFrameBudgetMs, median(late[i]));
        std::printf("change_min %s to %s longest_frame_ms %.1f freeze_frames %.2f late_frames %.0f\n", cases[i].name,
                    to, minimum(longest[i]), minimum(longest[i]) / kFrameBudgetMs, minimum(late[i]));
    }
}

// --- scenes ---------------------------------------------------------------

// Frames in a turn of the steady frame or of a floor.
constexpr int kTurnFrames = 5;

struct SceneRound {
    double build, first, steady, floor, linearFloor, draws, fill, nearestFill, tex, rss, steadyCpu, floorCpu;
    double steadyMainCpu, floorMainCpu, triangles;
};

// Bands a screen high, one for each layer of the floor (the last band for
// the layers above it), so each layer samples texels of its own as the
// scene's pictures do, rather than reading one cached screen over again.
constexpr int kFloorBands = 3;

// A full-screen opaque picture for each of the floor's layers (blended all the same).
eng::Texture* floorTexture() {
    static eng::Ref<eng::Texture> texture;
    if (!texture) {
        std::vector<uint8_t> px(size_t(kW) * kH * kFloorBands * 4);
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = px[i + 1] = px[i + 2] = uint8_t(96 + (i / 4) % 128);
            px[i + 3] = 255;
        }
        texture = eng::Texture::createFromPixels(px.data(), kW, kH * kFloorBands, true);
    }
    return texture.get();
}

// The scene's clears, then the rest of its fill as quads of one texture: the
// part the scene sampled on texel centres first, one texel a pixel (drawn with
// nearest sampling), then the rest half a texel off them (linear), so one draw
// call for each way of sampling. The first quad covers the screen as a scene's
// backdrop does (so the frame's own clear is left out); the ones over it are a
// shade see-through, so nothing is left out under them. Returns wall ms a
// frame; `cpu` gets the process's CPU ms a frame, `mainCpu` the main thread's.
double floorFrameMs(double screens, double clears, double nearestScreens, int frames, double& cpu, double& mainCpu) {
    eng::Renderer& renderer = eng::Renderer::instance();
    eng::Texture* texture = floorTexture();
    const eng::BlendFunc blend;
    const float halfU = 0.5f / float(kW), halfV = 0.5f / float(kH * kFloorBands);
    int layer = 0;
    auto quad = [&](float bottom, float top, bool onCentres) {
        const float v0 = float(std::min(layer, kFloorBands - 1)) / kFloorBands;
        const float du = onCentres ? 0 : halfU, dv = onCentres ? 0 : halfV;
        const float vb = v0 + bottom / float(kH * kFloorBands) + dv, vt = v0 + top / float(kH * kFloorBands) + dv;
        const uint8_t a = layer == 0 ? 255 : 254;
        const eng::Vertex corners[4] = {{0, bottom, 0, a, a, a, a, du, vb},
                                        {float(kW), bottom, 0, a, a, a, a, 1 + du, vb},
                                        {0, top, 0, a, a, a, a, du, vt},
                                        {float(kW), top, 0, a, a, a, a, 1 + du, vt}};
        renderer.drawQuad(texture, corners, blend);
    };
    // A layer `top` high: its nearest part below, the linear rest above it.
    double nearestLeft = 0;
    auto drawLayer = [&](float top) {
        const float split = float(std::min(double(top), std::max(0.0, nearestLeft) * kH));
        if (split > 0) quad(0, split, true);
        if (split < top) quad(split, top, false);
        nearestLeft -= double(split) / kH;
        ++layer;
    };
    const int wholeClears = int(std::lround(clears));
    const double cpuStart = cpuMs(), mainStart = mainThreadCpuMs();
    auto start = Clock::now();
    for (int f = 0; f < frames; ++f) {
        layer = 0;
        nearestLeft = nearestScreens;
        renderer.beginFrame();
        for (int c = 0; c < wholeClears; ++c) renderer.clearTarget(0, 0, 0, 1);
        double left = std::max(0.0, screens - wholeClears);
        for (; left >= 1; left -= 1) drawLayer(float(kH));
        if (left > 0) drawLayer(float(left * kH));
        renderer.endFrame();
        eng::GLView::instance()->swapBuffers();
        finish();
    }
    const double ms = msSince(start) / frames;
    cpu = (cpuMs() - cpuStart) / frames;
    mainCpu = (mainThreadCpuMs() - mainStart) / frames;
    return ms;
}

// The pictures that cover most of a scene's last frame, largest first.
void printFillContributors(const char* name, const std::map<std::string, double>& byPicture, int count) {
    std::vector<std::pair<double, std::string>> shares;
    for (const auto& [picture, screens] : byPicture)
        shares.emplace_back(screens, picture);
    std::sort(shares.rbegin(), shares.rend());
    if (shares.size() > size_t(count)) shares.resize(size_t(count));
    for (const auto& [screens, picture] : shares) std::printf("fill_by_picture %s %s %.3f\n", name, picture.c_str(), screens);
}

SceneRound measureScene(const SceneCase& c, int frames, bool listFill) {
    hc::Harness& h = hc::Harness::instance();
    eng::Renderer& renderer = eng::Renderer::instance();
    // Nothing of the scene is cached: an empty scene runs and the cache lets go.
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    h.step(2);
    finish();
    eng::TextureCache::instance().removeUnusedTextures();

    SceneRound r{};
    auto start = Clock::now();
    eng::Scene* scene = c.build();
    r.build = msSince(start);
    start = Clock::now();
    eng::Director::getInstance()->replaceScene(scene);
    h.step(1);
    finish();
    r.first = msSince(start);
    h.step(4);
    finish();

    // The steady frames and the floors' frames take turns of a few frames, so
    // a change in the machine's load falls on all of them alike. Counting the
    // fill costs the main thread time of its own, so a turn's frames are timed
    // with it off and the frame after them, not timed, is counted.
    double fill = 0, draws = 0, clears = 0, nearest = 0, triangles = 0;
    double floorMs = 0, floorCpu = 0, linearMs = 0, steadyMs = 0, steadyCpu = 0, steadyMain = 0, floorMain = 0;
    int counted = 0;
    std::map<std::string, double> lastCounted;  // the fill of the last frame counted, by picture
    for (int done = 0; done < frames;) {
        const int turn = std::min(kTurnFrames, frames - done);
        renderer.setCountingFill(false);
        const double cpuStart = cpuMs(), mainStart = mainThreadCpuMs();
        start = Clock::now();
        for (int i = 0; i < turn; ++i) {
            h.step(1);
            finish();
        }
        steadyMs += msSince(start);
        steadyCpu += cpuMs() - cpuStart;
        steadyMain += mainThreadCpuMs() - mainStart;
        done += turn;
        renderer.setCountingFill(true);
        h.step(1);
        finish();
        renderer.setCountingFill(false);
        ++counted;
        fill += renderer.fillScreensLastFrame();
        nearest += renderer.nearestFillScreensLastFrame();
        draws += renderer.drawCallsLastFrame();
        triangles += renderer.trianglesLastFrame();
        lastCounted = renderer.fillByPictureLastFrame();
        const auto clear = lastCounted.find("clear");
        if (clear != lastCounted.end()) clears += clear->second;
        // The two floors in turn order too, so neither always runs right after the scene.
        double cpu = 0, linearCpu = 0, mainCpu = 0, linearMainCpu = 0;
        auto sampledFloor = [&] {
            floorMs += turn * floorFrameMs(fill / counted, clears / counted, nearest / counted, turn, cpu, mainCpu);
            floorCpu += turn * cpu;
            floorMain += turn * mainCpu;
        };
        // The floor as it was before pictures on texel centres were sampled nearest.
        auto linearFloor = [&] {
            linearMs += turn * floorFrameMs(fill / counted, clears / counted, 0, turn, linearCpu, linearMainCpu);
        };
        if (done / turn % 2) {
            sampledFloor();
            linearFloor();
        } else {
            linearFloor();
            sampledFloor();
        }
    }
    r.steady = steadyMs / frames;
    r.steadyCpu = steadyCpu / frames;
    r.floor = floorMs / frames;
    r.floorCpu = floorCpu / frames;
    r.steadyMainCpu = steadyMain / frames;
    r.floorMainCpu = floorMain / frames;
    r.triangles = triangles / counted;
    r.linearFloor = linearMs / frames;
    r.fill = fill / counted;
    r.nearestFill = nearest / counted;
    r.draws = draws / counted;
    r.tex = texMiB();
    r.rss = rssMiB();
    if (listFill) printFillContributors(c.name, lastCounted, kFillContributorsShown);
    return r;
}

void printScene(const char* label, const char* name, const SceneRound& r) {
    std::printf("%s %s build_ms %.1f first_ms %.1f steady_ms %.3f floor_ms %.3f draws %.0f fill_screens %.2f "
                "tex_mib %.1f rss_mib %.1f\n",
                label, name, r.build, r.first, r.steady, r.floor, r.draws, r.fill, r.tex, r.rss);
    std::printf("%s_cpu %s steady_cpu_ms %.3f floor_cpu_ms %.3f linear_floor_ms %.3f steady_main_cpu_ms %.3f "
                "floor_main_cpu_ms %.3f triangles %.0f\n",
                label, name, r.steadyCpu, r.floorCpu, r.linearFloor, r.steadyMainCpu, r.floorMainCpu, r.triangles);
}

void benchScenes(int rounds, int frames) {
    const auto& cases = sceneCases();
    std::vector<std::vector<SceneRound>> results(cases.size());
    for (int round = 0; round < rounds; ++round)
        for (size_t i = 0; i < cases.size(); ++i)
            results[i].push_back(measureScene(cases[i], frames, round == 0));

    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& rs = results[i];
        auto field = [&](double SceneRound::*member) {
            std::vector<double> v;
            for (const SceneRound& r : rs) v.push_back(r.*member);
            return v;
        };
        auto pick = [&](double (*reduce)(const std::vector<double>&)) {
            SceneRound out{};
            for (double SceneRound::*m : {&SceneRound::build, &SceneRound::first, &SceneRound::steady,
                                          &SceneRound::floor, &SceneRound::draws, &SceneRound::fill,
                                          &SceneRound::tex, &SceneRound::rss, &SceneRound::linearFloor,
                                          &SceneRound::nearestFill, &SceneRound::steadyCpu, &SceneRound::floorCpu,
                                          &SceneRound::steadyMainCpu, &SceneRound::floorMainCpu, &SceneRound::triangles})
                out.*m = reduce(field(m));
            return out;
        };
        const SceneRound med = pick([](const std::vector<double>& v) { return median(v); });
        const SceneRound low = pick(minimum);
        printScene("scene", cases[i].name, med);
        printScene("scene_min", cases[i].name, low);
        printScene("scene_first_round", cases[i].name, rs.front());
        std::printf("ratio %s steady_over_floor %.2f freeze_frames %.1f\n", cases[i].name, med.steady / med.floor,
                    (med.build + med.first) / (1000.0 / 60.0));
        // Against the floor drawn all linear, and in CPU time (the work, with every thread).
        std::printf("ratio_more %s steady_over_linear_floor %.2f cpu_steady_over_floor %.2f nearest_screens %.2f\n",
                    cases[i].name, med.steady / med.linearFloor, med.steadyCpu / med.floorCpu, med.nearestFill);
    }
}

// --- frames, to compare a change's pictures -------------------------------

// Each scene after `frames` frames, as the window shows it: raw RGBA8 rows
// bottom-up in DIR/NAME.rgba.
bool writeFrames(const std::string& dir, int frames) {
    hc::Harness& h = hc::Harness::instance();
    eng::Renderer& renderer = eng::Renderer::instance();
    const eng::Size frame = eng::GLView::instance()->frameSize();
    for (const SceneCase& c : sceneCases()) {
        h.seed(1);
        eng::Director::getInstance()->replaceScene(c.build());
        h.step(frames);
        renderer.beginFrame();
        eng::Director::getInstance()->getRunningScene()->visit(renderer, eng::AffineTransform::identity());
        std::vector<uint8_t> pixels = renderer.readPixels(0, 0, int(frame.width), int(frame.height));
        renderer.endFrame();
        const std::string path = dir + "/" + c.name + ".rgba";
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(pixels.data(), 1, pixels.size(), f) != pixels.size()) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            if (f) std::fclose(f);
            return false;
        }
        std::fclose(f);
        std::printf("frame %s %s %.0fx%.0f\n", c.name, path.c_str(), frame.width, frame.height);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--start-child") == 0) return startChild(std::atoi(argv[2]));
    if (argc > 2 && std::strcmp(argv[1], "--warm-shader-cache-child") == 0)
        return warmShaderCacheChild(std::atoi(argv[2]));
    if (argc > 2 && std::strcmp(argv[1], "--main-child") == 0) {
        const char byte = 1;
        _exit(write(std::atoi(argv[2]), &byte, 1) == 1 ? 0 : 1);
    }
    if (argc > 2 && std::strcmp(argv[1], "--frames") == 0) {
        hc::Harness& h = hc::Harness::instance();
        h.seed(1);
        if (!h.boot()) return 1;
        const bool written = writeFrames(argv[2], argc > 3 ? std::max(1, std::atoi(argv[3])) : 30);
        h.shutdown();
        return written ? 0 : 1;
    }
    // --scenes: only the scenes beside their floors, to compare steady frames quickly.
    const bool scenesOnly = argc > 1 && std::strcmp(argv[1], "--scenes") == 0;
    const int first = scenesOnly ? 2 : 1;
    const int rounds = argc > first ? std::max(1, std::atoi(argv[first])) : 5;
    const int frames = argc > first + 1 ? std::max(1, std::atoi(argv[first + 1])) : 60;

    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) std::strncpy(self, argv[0], sizeof self - 1);
    if (!scenesOnly) benchStart(self, rounds);

    hc::Harness& h = hc::Harness::instance();
    h.seed(1);
    if (!h.boot()) {
        std::fprintf(stderr, "the game could not start headless\n");
        return 1;
    }
    eng::Renderer::instance().setCountingFill(true);
    if (scenesOnly) {
        eng::Renderer::instance().warmUpShaders();  // the path builds them otherwise
    } else {
        benchPath(3, frames);
        // The path ends on its last scene; the changes start from there to the first.
        eng::Director::getInstance()->replaceScene(sceneCases().back().build());
        h.step(2);
        benchChanges(rounds);
    }
    benchScenes(rounds, frames);

    if (eng::missingAssetCount() > 0)
        std::printf("warning: %d asset file(s) could not be opened; the times are of an incomplete picture\n",
                    eng::missingAssetCount());
    h.shutdown();
    return 0;
}
