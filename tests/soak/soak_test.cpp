// A long seeded random session over the whole game: taps, drags, gestures of
// several fingers, presses of the controls that lead on, Back, background and
// foreground. It fails on a crash or sanitizer report (the seed is printed
// first, and again on the way down), a step that hangs, no frame for a
// virtual minute, a transition that never ends, or a live-object count that
// does not come back to its level when the title is reached again.
//
// Settings (environment): HC_SOAK_SECONDS virtual seconds (default 180),
// HC_SOAK_SEED, HC_SOAK_FINGERS the most fingers in one gesture (default 3),
// HC_SOAK_SCENE a scene class to stay in (re-entered whenever it is left),
// HC_SOAK_TRACE a file that receives every input as a scenario script.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "BackHandView.h"
#include "ChooseCharacterScreen.h"
#include "Design.h"
#include "FrontHandView.h"
#include "Harness.h"
#include "HelloWorld.h"
#include "NailPolish.h"
#include "NailView.h"
#include "eng/Director.h"
#include "eng/Object.h"
#include "eng/TextureCache.h"
#include "eng/TouchInput.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr int kNextButtonTag = 7777, kPreviousButtonTag = 8888;
constexpr int kFramesPerMinute = 3600;
constexpr int kStuckStepSeconds = 60;      // real seconds one action may take
constexpr int kLiveObjectSlack = 40;       // the title's own animations come and go
constexpr float kDesignW = 768, kDesignH = 1024;

struct Settings {
    uint32_t seed = 1;
    float seconds = 180;
    int fingers = 3;
    std::string scene;  // empty: roam the whole game
    std::string tracePath;
};

long envNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    return *end == '\0' ? value : fallback;
}

Settings settingsFromEnvironment() {
    Settings s;
    s.seed = uint32_t(envNumber("HC_SOAK_SEED", s.seed));
    s.seconds = float(envNumber("HC_SOAK_SECONDS", long(s.seconds)));
    s.fingers = int(std::max(1L, std::min(10L, envNumber("HC_SOAK_FINGERS", s.fingers))));
    if (const char* scene = std::getenv("HC_SOAK_SCENE")) s.scene = scene;
    if (const char* path = std::getenv("HC_SOAK_TRACE")) s.tracePath = path;
    return s;
}

const std::map<std::string, std::function<eng::Scene*()>>& sceneFactories() {
    static const std::map<std::string, std::function<eng::Scene*()>> factories = {
        {"HelloWorld", HelloWorld::scene},     {"ChooseCharacterScreen", ChooseCharacterScreen::scene},
        {"BackHandView", BackHandView::scene}, {"FrontHandView", FrontHandView::scene},
        {"NailView", NailView::scene},         {"NailPolish", NailPolish::scene},
        {"Design", Design::scene},
    };
    return factories;
}

// What the failure report names: the run's settings and the last action.
char g_report[512];
std::atomic<long> g_progressAt{0};  // steady-clock seconds of the last finished action
std::atomic<bool> g_running{false};

void printReport() {
    const ssize_t ignored = write(STDERR_FILENO, g_report, std::strlen(g_report));
    (void)ignored;
}

void onFatalSignal(int signal) {
    printReport();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

long nowSeconds() {
    return long(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
                    .count());
}

// Ends the run with the report when one action takes far too long.
void watchForHangs() {
    while (g_running) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        if (g_running && nowSeconds() - g_progressAt > kStuckStepSeconds) {
            printReport();
            std::fprintf(stderr, "soak: one action has run for over %d s: the game hangs\n", kStuckStepSeconds);
            std::abort();
        }
    }
}

class Soak {
public:
    explicit Soak(const Settings& settings) : s_(settings), random_(settings.seed) {
        if (!settings.tracePath.empty()) trace_ = std::fopen(settings.tracePath.c_str(), "w");
        trace("seed %u\n", settings.seed);
    }
    ~Soak() {
        if (trace_) std::fclose(trace_);
    }
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    void run() {
        const int totalFrames = int(s_.seconds * 60);
        long lastFrame = long(director()->frameCount());
        int framesWithoutOne = 0, transitionFrames = 0;
        while (harnessFrames_ < totalFrames && !::testing::Test::HasFatalFailure()) {
            ++actions_;
            const int before = harnessFrames_;
            const std::string scene = h().runningSceneClass();
            ASSERT_NE(scene, "none") << "no scene is running";
            noteAction(scene);
            trace("# action %d in %s\n", actions_, scene.c_str());
            act(scene);
            g_progressAt = nowSeconds();
            visited_[scene]++;

            const long frame = long(director()->frameCount());
            framesWithoutOne = frame == lastFrame ? framesWithoutOne + (harnessFrames_ - before) : 0;
            lastFrame = frame;
            ASSERT_LT(framesWithoutOne, kFramesPerMinute) << "no frame drawn for a virtual minute in " << scene;
            const bool inTransition = h().runningScene() && h().runningScene()->isTransition();
            transitionFrames = inTransition ? transitionFrames + (harnessFrames_ - before) : 0;
            ASSERT_LT(transitionFrames, kFramesPerMinute) << "a transition has run for a virtual minute";
            checkLiveObjectsAtTheTitle();
        }
        for (const auto& [scene, count] : visited_) std::printf("soak: %d actions in %s\n", count, scene.c_str());
        std::printf("soak: %d titles reached, live objects at the title %ld..%ld\n", titleVisits_, baseline_,
                    highestAtTitle_);
    }

    const std::map<std::string, int>& visited() const { return visited_; }

private:
    static hc::Harness& h() { return hc::Harness::instance(); }
    static eng::Director* director() { return eng::Director::getInstance(); }

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    float uniformF(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
    float anyX() { return uniformF(0, kDesignW); }
    float anyY() { return uniformF(0, kDesignH); }

    void step(int frames) {
        h().step(frames);
        harnessFrames_ += frames;
        trace("wait %.6f\n", double(frames) / 60.0);
    }

    // Each input as a scenario line, so a failing run can be replayed by the scenario player.
    template <class... Args>
    void trace(const char* format, Args... args) {
        if (!trace_) return;
        std::fprintf(trace_, format, args...);
        std::fflush(trace_);
    }
    void fingerDown(int id, float x, float y) {
        trace("down %d %.3f %.3f\n", id, double(x), double(y));
        h().fingerDown(id, x, y);
    }
    void fingerMove(int id, float x, float y) {
        trace("move %d %.3f %.3f\n", id, double(x), double(y));
        h().fingerMove(id, x, y);
    }
    void fingerUp(int id, float x, float y) {
        trace("up %d %.3f %.3f\n", id, double(x), double(y));
        h().fingerUp(id, x, y);
    }
    void wait(float seconds) { step(std::max(1, int(seconds * 60 + 0.5f))); }

    void noteAction(const std::string& scene) {
        std::snprintf(g_report, sizeof g_report,
                      "soak failed: HC_SOAK_SEED=%u HC_SOAK_FINGERS=%d HC_SOAK_SCENE=%s, action %d in %s, frame %lu\n",
                      s_.seed, s_.fingers, s_.scene.c_str(), actions_, scene.c_str(), director()->frameCount());
    }

    void act(const std::string& scene) {
        if (!s_.scene.empty() && scene != s_.scene && !isTransition()) {
            trace("# enter %s\n", s_.scene.c_str());
            director()->replaceScene(sceneFactories().at(s_.scene)());
            step(2);
            return;
        }
        if (scene != currentScene_) {
            currentScene_ = scene;
            sceneLeftAt_ = harnessFrames_ + int(uniformF(1.5f, 5) * 60);  // then the child goes on
        }
        if (harnessFrames_ > sceneLeftAt_ && s_.scene.empty()) {
            leadOn(scene);
            return;
        }
        const int roll = uniform(0, 99);
        if (roll < 28) tap(anyX(), anyY());
        else if (roll < 46) drag();
        else if (roll < 60) gesture();
        else if (roll < 72) wait(uniformF(0.05f, 2.5f));
        else if (roll < 80) leadOn(scene);
        else if (roll < 88) tap(anyX(), anyY());
        else if (roll < 93) twoPressesInOneInstant();
        else if (roll < 97) backgroundAndBack();
        else if (roll < 98) back();
        else wait(1);
    }

    bool isTransition() const { return h().runningScene() && h().runningScene()->isTransition(); }

    void tap(float x, float y) {
        fingerDown(0, x, y);
        step(uniform(1, 4));
        fingerUp(0, x, y);
        step(1);
    }

    void drag() {
        float x = anyX(), y = anyY();
        fingerDown(0, x, y);
        step(1);
        for (int i = uniform(2, 40); i > 0; --i) {
            x = std::clamp(x + uniformF(-40, 40), -20.0f, kDesignW + 20);
            y = std::clamp(y + uniformF(-40, 40), -20.0f, kDesignH + 20);
            fingerMove(0, x, y);
            step(1);
        }
        fingerUp(0, x, y);
        step(1);
    }

    // Up to s_.fingers fingers: down one after another, moved together, lifted in any order.
    void gesture() {
        const int count = uniform(std::min(2, s_.fingers), s_.fingers);
        std::vector<eng::Vec2> at(static_cast<size_t>(count));
        std::vector<int> ids(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            ids[size_t(i)] = i == 0 ? 0 : uniform(1, 20) * 10 + i;  // distinct, any order
            at[size_t(i)] = {anyX(), anyY()};
            fingerDown(ids[size_t(i)], at[size_t(i)].x, at[size_t(i)].y);
            if (uniform(0, 2) == 0) step(1);
        }
        for (int frame = uniform(1, 30); frame > 0; --frame) {
            for (int i = 0; i < count; ++i) {
                if (uniform(0, 3) == 0) continue;
                at[size_t(i)] += eng::Vec2(uniformF(-30, 30), uniformF(-30, 30));
                fingerMove(ids[size_t(i)], at[size_t(i)].x, at[size_t(i)].y);
            }
            step(1);
        }
        std::shuffle(ids.begin(), ids.end(), random_);
        for (int id : ids) {
            fingerUp(id, anyX(), anyY());
            if (uniform(0, 1) == 0) step(1);
        }
        step(1);
    }

    void twoPressesInOneInstant() {
        const float x = anyX(), y = anyY();
        fingerDown(0, x, y);
        fingerDown(1, anyX(), anyY());
        step(1);
        fingerUp(1, x, y);
        fingerUp(0, x, y);
        step(1);
    }

    void backgroundAndBack() {
        trace("background\n");
        h().background();
        step(uniform(1, 30));
        trace("foreground\n");
        h().foreground();
        step(1);
    }

    // Back on the title ends the app; the run would be over.
    void back() {
        if (h().runningSceneClass() == "HelloWorld") return;
        trace("back\n");
        h().back();
        step(uniform(1, 10));
    }

    // Presses what a child presses to go on, so the run passes through every scene.
    void leadOn(const std::string& scene) {
        if (scene == "HelloWorld") {
            wait(uniformF(0.5f, 4));
            tap(384, 310);
        } else if (scene == "ChooseCharacterScreen") {
            wait(uniformF(0.5f, 3));
            tap(625, 380);
            wait(uniformF(0.5f, 2.5f));
            tap(330, 450);
        } else if (scene == "Design") {
            if (uniform(0, 1)) tap(680, 750);
            else back();
        } else {
            // A level shows its next button only when it is done; until then the child goes back.
            eng::Vec2 button;
            const bool next = uniform(0, 9) != 0 && buttonCentre(kNextButtonTag, &button);
            if (next || buttonCentre(kPreviousButtonTag, &button)) tap(button.x, button.y);
            else back();
            wait(uniformF(0.1f, 1.5f));
        }
    }

    // The middle of a shown button on the screen.
    static bool buttonCentre(int tag, eng::Vec2* out) {
        eng::Node* menu = h().findByTag(tag);
        if (!menu || menu->getChildren().empty() || !menu->isVisible()) return false;
        eng::Node* item = menu->getChildren().front();
        if (!item->isVisible()) return false;
        const eng::Size size = item->getContentSize();
        *out = item->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
        return out->x >= 0 && out->x <= kDesignW && out->y >= 0 && out->y <= kDesignH;
    }

    // Back at the title with no finger down: what the path built must be gone again.
    void checkLiveObjectsAtTheTitle() {
        const bool atTitle = h().runningSceneClass() == "HelloWorld" && !isTransition();
        if (!atTitle) {
            countedThisVisit_ = false;
            return;
        }
        if (countedThisVisit_ || eng::TouchInput::instance().activeCount() != 0) return;
        countedThisVisit_ = true;
        ++titleVisits_;
        wait(0.5f);
        eng::TextureCache::instance().removeUnusedTextures();
        eng::AutoreleasePool::instance().drain();
        const long live = eng::Object::liveCount();
        // The title seen at start-up comes before the caches the path fills: the level is set on the first return.
        if (titleVisits_ == 1) return;
        if (baseline_ < 0) baseline_ = live;
        highestAtTitle_ = std::max(highestAtTitle_, live);
        EXPECT_LE(live, baseline_ + kLiveObjectSlack)
            << "live objects at title visit " << titleVisits_ << " against " << baseline_ << " at the first return";
    }

    Settings s_;
    std::mt19937 random_;
    std::FILE* trace_ = nullptr;
    int harnessFrames_ = 0, actions_ = 0, titleVisits_ = 0, sceneLeftAt_ = 0;
    std::string currentScene_;
    bool countedThisVisit_ = false;
    long baseline_ = -1, highestAtTitle_ = 0;
    std::map<std::string, int> visited_;
};

TEST(Soak, ARandomSessionPlaysOnWithoutFault) {
    const Settings settings = settingsFromEnvironment();
    if (!settings.scene.empty()) {
        ASSERT_TRUE(sceneFactories().count(settings.scene)) << "no scene " << settings.scene;
    }
    std::printf("soak: seed %u, %.0f virtual seconds, up to %d fingers%s%s\n", settings.seed, double(settings.seconds),
                settings.fingers, settings.scene.empty() ? "" : ", staying in ", settings.scene.c_str());
    std::fflush(stdout);
    std::snprintf(g_report, sizeof g_report, "soak failed before its first action: HC_SOAK_SEED=%u\n", settings.seed);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(printReport);
#endif
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, onFatalSignal);

    hc::Harness& h = hc::Harness::instance();
    h.seed(settings.seed);
    ASSERT_TRUE(h.boot());
    g_progressAt = nowSeconds();
    g_running = true;
    std::thread watchdog(watchForHangs);
    Soak soak(settings);
    soak.run();
    g_running = false;
    watchdog.join();
    if (::testing::Test::HasFailure()) printReport();
    if (settings.scene.empty() && settings.seconds >= 120) {
        for (const auto& [name, factory] : sceneFactories())
            EXPECT_GT(soak.visited().count(name), 0u) << name << " was never reached";
    }
    h.shutdown();
}

}  // namespace
