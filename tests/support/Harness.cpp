/*
 * Runs the game inside the test process without a player. boot() brings up platform, window and
 * first scene; after that game time passes only in step(), which the waits, taps and drags here
 * all go through. Input arrives in design coordinates, 768 by 1024 with y upwards, and is
 * converted on its way to the touch input. The checks either walk the live node tree or draw the
 * running scene again offscreen and read its pixels, without advancing a frame. A seed or date
 * meant to hold from the first scene on has to be set before boot().
 */
#include "Harness.h"

#include <cxxabi.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "HelloWorld.h"
#include "entry_points.h"
#include "eng/Application.h"
#include "eng/AudioEngine.h"
#include "eng/DecodePool.h"
#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/Image.h"
#include "eng/KeypadDispatcher.h"
#include "eng/Log.h"
#include "eng/Platform.h"
#include "eng/Random.h"
#include "eng/RenderTarget.h"
#include "eng/Renderer.h"
#include "eng/TouchInput.h"

namespace hc {

namespace {
constexpr float kDesignW = 768, kDesignH = 1024;

// Searches depth first with the node itself ahead of its children, so among nodes sharing a tag
// the first in that order wins. Hidden nodes are found too; a caller that wants to press one must
// check visibility itself.
eng::Node* findIn(eng::Node* node, int tag) {
    if (!node) return nullptr;
    if (node->getTag() == tag) return node;
    for (eng::Node* child : node->getChildren())
        if (eng::Node* hit = findIn(child, tag)) return hit;
    return nullptr;
}

void dumpNode(const eng::Node* node, int depth, std::string& out) {
    char line[512];
    const eng::Vec2 p = node->getPosition();
    std::snprintf(line, sizeof line, "%*s%s tag=%d z=%d pos=(%.1f,%.1f) scale=(%.3f,%.3f) rot=%.1f %s opacity=%u",
                  depth * 2, "", Harness::classNameOf(node).c_str(), node->getTag(), node->getZOrder(), p.x, p.y,
                  node->getScaleX(), node->getScaleY(), node->getRotation(), node->isVisible() ? "visible" : "hidden",
                  unsigned(node->getOpacity()));
    out += line;
    const std::string file = node->pictureFile();
    // Appended to the string rather than printed into the buffer, so a long path is not cut at the
    // 511 characters a line can hold.
    if (!file.empty()) out += " file=\"" + file + "\"";
    out += "\n";
    for (const eng::Node* child : node->getChildren()) dumpNode(child, depth + 1, out);
}

// Renders the running scene into an offscreen target and returns it upright.
eng::Image* renderScene() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene || !eng::GLView::instance()) return nullptr;
    eng::RenderTarget* target = eng::RenderTarget::create(int(kDesignW), int(kDesignH));
    target->begin();
    // Opaque black underneath, so places the scene leaves uncovered read as black.
    target->clear(0, 0, 0, 1);
    scene->visit(eng::Renderer::instance(), eng::AffineTransform::identity());
    target->end();
    eng::Image* image = target->newImage();
    // The image now belongs to the autorelease pool: callers use it at once and must neither
    // release it nor keep it past the next drain.
    if (image) image->autorelease();
    return image;
}
}  // namespace

Harness& Harness::instance() {
    static Harness harness;
    return harness;
}

void Harness::seed(uint32_t value) {
    seed_ = value;
    eng::seedRandom(value);
}

void Harness::setDate(int yyyymmdd) {
    date_ = yyyymmdd;
    eng::setFixedDate(yyyymmdd);
}

bool Harness::boot() {
    if (booted_) return true;
    // The final 0 keeps a value already in the environment, so a run can choose another driver
    // from outside. These must be set before the window and the audio are opened.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    // Seeds again, so that numbers drawn between seed() and here do not shift the game's sequence.
    eng::seedRandom(seed_);
    if (date_) eng::setFixedDate(date_);
    // One folder per process: test programs run side by side and each saves its own picture.
    std::string writable =
        std::string(HC_TEST_BINARY_DIR_HARNESS) + "/test-writable/" + std::to_string(getpid()) + "/";
    eng::setWritableFolder(writable_.empty() ? writable : writable_);
    eng::AudioEngine::loadDecodersInBackground();  // as the host does
    JNI_OnLoad(nullptr, nullptr);  // as the host does: the library loads before the window exists
    if (!eng::GLView::create("Hand Clinic (test)", int(kDesignW), int(kDesignH), true, false)) {
        eng::log("Harness: no GL view could be created");
        return false;
    }
    eng::AudioEngine::instance().openInBackground();  // as the host does
    nativeSurfaceCreated(int(kDesignW), int(kDesignH));
    booted_ = eng::Director::getInstance()->getRunningScene() != nullptr;
    step(1);
    // From here on every test hears what it asks for at once.
    if (waitForAudio_) eng::AudioEngine::instance().finishOpening();
    return booted_;
}

void Harness::shutdown() {
    fence_.drain();
    eng::Director::destroyInstance();
    // Comes after the director is gone, so that objects autoreleased during its teardown are freed
    // as well.
    eng::AutoreleasePool::instance().drain();
    booted_ = false;
}

// Starts again at the title in the same window. The new director knows no view, so it is handed
// the existing one before it runs a scene. Seed and date stay as they are.
void Harness::relaunchTitle() {
    eng::Director::destroyInstance();
    eng::Director* director = eng::Director::getInstance();
    director->setOpenGLView(eng::GLView::instance());
    director->runWithScene(HelloWorld::scene());
    step(1);
}

// A stop request ends the loop early, so fewer frames than asked for may have run on return.
void Harness::step(int frames) {
    for (int i = 0; i < frames && !stopRequested(); ++i) {
        // Every picture asked for so far is decoded, so a frame's content does
        // not hang on the workers' pace.
        eng::DecodePool::instance().waitIdle();
        // The game is told the same kFrame every time, whatever the real clock says, which keeps
        // runs repeatable.
        eng::Director::getInstance()->mainLoop(kFrame);
        fence_.frameDone();
    }
}

void Harness::wait(float seconds) {
    // Rounds to the nearest frame, but at least one. If kFrame is 1/60 s, 0.02 s gives 1.7, cut to
    // 1 frame, and 0.004 s gives 0, raised to 1.
    int frames = int(seconds / kFrame + 0.5f);
    step(frames < 1 ? 1 : frames);
}

// Flips y, as the view counts from the top, and scales to the window. In a 1536 by 2048 frame,
// design point (384, 310) becomes (768, 1428).
eng::Vec2 Harness::toView(float x, float y) const {
    eng::Size frame = eng::GLView::instance() ? eng::GLView::instance()->frameSize() : eng::Size(kDesignW, kDesignH);
    return {x * frame.width / kDesignW, (kDesignH - y) * frame.height / kDesignH};
}

void Harness::down(float x, float y) { fingerDown(0, x, y); }

void Harness::move(float x, float y) { fingerMove(0, x, y); }

void Harness::up(float x, float y) { fingerUp(0, x, y); }

void Harness::tap(float x, float y) {
    down(x, y);
    // Puts press and release in different frames, so the game runs once with the finger down.
    step(1);
    up(x, y);
    step(1);
}

void Harness::drag(float x1, float y1, float x2, float y2, float seconds) {
    int frames = int(seconds / kFrame + 0.5f);
    if (frames < 1) frames = 1;
    down(x1, y1);
    step(1);
    for (int i = 1; i <= frames; ++i) {
        // Starts at 1/frames and ends at exactly 1, so the finger is already at its goal before it
        // lifts. From x 100 to 200 in 4 frames the moves go to 125, 150, 175 and 200.
        float t = float(i) / float(frames);
        move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        step(1);
    }
    up(x2, y2);
    step(1);
}

void Harness::back() { eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack(); }

void Harness::background() {
    if (eng::Application* app = eng::Application::sharedApplication()) app->applicationDidEnterBackground();
}

void Harness::foreground() {
    if (eng::Application* app = eng::Application::sharedApplication()) app->applicationWillEnterForeground();
}

void Harness::fingerDown(int id, float x, float y) {
    // Only finger 0 is remembered, in design coordinates; further fingers leave finger_ alone.
    if (id == 0) finger_ = {x, y};
    eng::TouchInput::instance().down(id, toView(x, y));
}

void Harness::fingerMove(int id, float x, float y) {
    if (id == 0) finger_ = {x, y};
    eng::TouchInput::instance().move(id, toView(x, y));
}

void Harness::fingerUp(int id, float x, float y) {
    if (id == 0) finger_ = {x, y};
    eng::TouchInput::instance().up(id, toView(x, y));
}

// Gives 0 where /proc cannot be read or has no VmRSS line; 204800 kB gives 200.
double Harness::residentMiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1) break;
    std::fclose(status);
    return double(kib) / 1024.0;
}

namespace {
// A type that a signal handler may write; 0 means that no signal has come.
volatile std::sig_atomic_t g_stopSignal = 0;
void noteStopSignal(int signal) { g_stopSignal = signal; }
}  // namespace

// Call before boot(), since SDL reads this setting when it starts.
void Harness::stopOnSignals() {
    // Ours, not SDL's: SDL would turn them into a quit event nobody polls here.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    struct sigaction action {};
    action.sa_handler = noteStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int Harness::stopSignal() { return g_stopSignal; }

eng::Scene* Harness::runningScene() const { return eng::Director::getInstance()->getRunningScene(); }

std::string Harness::runningSceneClass() const {
    eng::Scene* scene = runningScene();
    if (!scene) return "none";
    // A game scene is named after its first child, the screen it holds, which is why callers can
    // compare with "HelloWorld". A transition or an empty scene gives its own class.
    if (scene->isTransition() || scene->getChildren().empty()) return classNameOf(scene);
    return classNameOf(scene->getChildren().front());
}

eng::Node* Harness::findByTag(int tag) const { return findIn(runningScene(), tag); }

// Returns only what was recorded since the last call: with 5 events read and 8 recorded, the last
// 3.
std::vector<eng::AudioEvent> Harness::takeSounds() {
    const auto& all = eng::AudioRecord::instance().events();
    if (soundsRead_ > all.size()) soundsRead_ = 0;  // the record was cleared
    std::vector<eng::AudioEvent> fresh(all.begin() + long(soundsRead_), all.end());
    soundsRead_ = all.size();
    return fresh;
}

// Draws the whole scene for a single pixel; boxPixels() reads many from one drawing. Design row 0
// is stored row 1023. A point outside gives the same default colour as no scene.
eng::Color4B Harness::pixelAt(float x, float y) {
    eng::Image* image = renderScene();
    if (!image) return {};
    int px = int(x), py = int(kDesignH - 1 - y);
    if (px < 0 || py < 0 || px >= image->width() || py >= image->height()) return {};
    const uint8_t* p = &image->pixels()[(size_t(py) * size_t(image->width()) + size_t(px)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

std::vector<eng::Color4B> Harness::boxPixels(float x, float y, float width, float height) {
    std::vector<eng::Color4B> out;
    eng::Image* image = renderScene();
    if (!image) return out;
    // The right and top edges are excluded: x 10.5 with width 2 covers columns 10 and 11. A box
    // wholly outside the image yields no pixels, and the result starts at the bottom left.
    const int x0 = std::max(0, int(std::floor(x))), x1 = std::min(image->width(), int(std::floor(x + width)));
    const int y0 = std::max(0, int(std::floor(y))), y1 = std::min(image->height(), int(std::floor(y + height)));
    for (int row = y0; row < y1; ++row) {
        const int stored = image->height() - 1 - row;  // the image is stored top row first
        for (int col = x0; col < x1; ++col) {
            const uint8_t* p = &image->pixels()[(size_t(stored) * size_t(image->width()) + size_t(col)) * 4];
            out.push_back({p[0], p[1], p[2], p[3]});
        }
    }
    return out;
}

// No frame passes while the node is hidden, so the rest of the scene stands exactly as in a
// boxPixels() call just before, and any difference is due to this node. The node must not be null;
// its earlier visibility is put back.
std::vector<eng::Color4B> Harness::boxPixelsWithout(eng::Node* hidden, float x, float y, float width, float height) {
    const bool visible = hidden->isVisible();
    hidden->setVisible(false);
    std::vector<eng::Color4B> out = boxPixels(x, y, width, height);
    hidden->setVisible(visible);
    return out;
}

PixelSummary Harness::boxSummary(float x, float y, float width, float height, eng::Color3B colour, int tolerance) {
    return summarize(boxPixels(x, y, width, height), colour, tolerance);
}

bool Harness::screenshot(const std::string& path) {
    eng::Image* image = renderScene();
    return image && image->saveToFile(path, false);
}

std::string Harness::tree() const {
    std::string out = "scene " + runningSceneClass() + "\n";
    if (eng::Scene* scene = runningScene()) dumpNode(scene, 0, out);
    return out;
}

std::string Harness::classNameOf(const eng::Node* node) {
    if (!node) return "null";
    int status = 0;
    const char* mangled = typeid(*node).name();
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && name ? name.get() : mangled;
    if (text.rfind("eng::", 0) == 0) text = text.substr(5);
    return text;
}

}  // namespace hc
