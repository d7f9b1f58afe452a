#include "DesktopHost.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "entry_points.h"
#include "eng/Application.h"
#include "eng/AssetPaths.h"
#include "eng/AudioEngine.h"
#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/Image.h"
#include "eng/KeypadDispatcher.h"
#include "eng/Log.h"
#include "eng/RenderTarget.h"
#include "eng/Renderer.h"
#include "eng/TouchInput.h"

namespace {

constexpr int kDesignWidth = 768;
constexpr int kDesignHeight = 1024;
constexpr int kWindowFrameMargin = 48;  // room for the title bar and borders
constexpr double kMaxFrameSeconds = 0.1;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kMouseTouchId = 0;

const char kUsage[] = "usage: handclinic [--assets DIR] [--frames N] [--screenshot FILE.png]\n";

// The design size scaled down, aspect kept, to fit the display's usable area.
void windowSizeForDisplay(int* width, int* height) {
    *width = kDesignWidth;
    *height = kDesignHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= kWindowFrameMargin) return;
    const double fit = std::min({1.0, double(usable.w) / kDesignWidth,
                                 double(usable.h - kWindowFrameMargin) / kDesignHeight});
    *width = std::max(1, int(kDesignWidth * fit));
    *height = std::max(1, int(kDesignHeight * fit));
}

eng::Director* director() { return eng::Director::getInstance(); }

}  // namespace

bool DesktopHost::parseArguments(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(arg, "--assets") == 0 && hasValue) {
            options_.assetDir = argv[++i];
        } else if (std::strcmp(arg, "--frames") == 0 && hasValue) {
            char* end = nullptr;
            options_.frames = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || options_.frames < 0) {
                std::fputs(kUsage, stderr);
                return false;
            }
        } else if (std::strcmp(arg, "--screenshot") == 0 && hasValue) {
            options_.screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "handclinic: unknown or incomplete option '%s'\n%s", arg, kUsage);
            return false;
        }
    }
    return true;
}

bool DesktopHost::start() {
    // Art laid over the generated pack: a picture it lacks or cannot decode comes from the pack.
    if (!options_.assetDir.empty())
        eng::setAssetRoots({options_.assetDir, eng::packAssetRoot()});
    else if (const char* env = std::getenv("HANDCLINIC_ASSETS"); env && *env)
        eng::setAssetRoots({env, eng::packAssetRoot()});

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        eng::log("Cannot start SDL: %s", SDL_GetError());
        return false;
    }
    int width = 0, height = 0;
    windowSizeForDisplay(&width, &height);
    eng::GLView* view = eng::GLView::create("Hand Clinic", width, height, false, true);
    if (!view) return false;
    eng::AudioEngine::instance().open();

    JNI_OnLoad(nullptr, nullptr);
    int drawableW = 0, drawableH = 0;
    SDL_GL_GetDrawableSize(view->window(), &drawableW, &drawableH);
    if (drawableW <= 0 || drawableH <= 0) {
        drawableW = width;
        drawableH = height;
    }
    nativeSurfaceCreated(drawableW, drawableH);
    return director()->getRunningScene() != nullptr;
}

int DesktopHost::run() {
    if (!start()) {
        shutdown();
        return 1;
    }
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    long framesRun = 0;
    while (!director()->isEnded()) {
        SDL_Event event;
        if (!director()->isAnimating() && SDL_WaitEventTimeout(&event, 100)) handleEvent(event);
        while (SDL_PollEvent(&event)) handleEvent(event);

        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = std::min(double(now - last) / ticksPerSecond, kMaxFrameSeconds);
        last = now;
        director()->mainLoop(float(dt));
        ++framesRun;
        if (options_.frames >= 0 && framesRun >= options_.frames) break;

        const double spent = double(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
        if (spent < kFrameSeconds) SDL_Delay(Uint32((kFrameSeconds - spent) * 1000.0));
    }
    if (!options_.screenshot.empty()) saveScreenshot();
    shutdown();
    return 0;
}

void DesktopHost::shutdown() {
    eng::TouchInput::instance().cancelAll();
    eng::Director::destroyInstance();
    eng::AudioEngine::instance().close();
    eng::GLView::destroy();
    SDL_Quit();
}

void DesktopHost::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            mouseDown_ = true;
            const SDL_FPoint p = toDrawable(event.button.x, event.button.y);
            eng::TouchInput::instance().down(kMouseTouchId, eng::Vec2(p.x, p.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID) {
            const SDL_FPoint p = toDrawable(event.motion.x, event.motion.y);
            eng::TouchInput::instance().move(kMouseTouchId, eng::Vec2(p.x, p.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (mouseDown_ && event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            mouseDown_ = false;
            const SDL_FPoint p = toDrawable(event.button.x, event.button.y);
            eng::TouchInput::instance().up(kMouseTouchId, eng::Vec2(p.x, p.y));
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event.tfinger);
        break;
    case SDL_KEYDOWN:
        if (!event.key.repeat &&
            (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
            director()->getKeypadDispatcher()->dispatchBack();
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        enterBackground();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        enterForeground();
        break;
    case SDL_QUIT:
        director()->end();
        break;
    default:
        break;
    }
}

void DesktopHost::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        enterForeground();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (eng::GLView* view = eng::GLView::instance()) view->syncFrameSizeWithDrawable();
        break;
    case SDL_WINDOWEVENT_CLOSE:
        director()->end();
        break;
    default:
        break;
    }
}

void DesktopHost::handleFinger(const SDL_TouchFingerEvent& event) {
    int drawableW = 0, drawableH = 0;
    if (eng::GLView* view = eng::GLView::instance()) SDL_GL_GetDrawableSize(view->window(), &drawableW, &drawableH);
    const eng::Vec2 p(event.x * float(drawableW), event.y * float(drawableH));
    eng::TouchInput& touches = eng::TouchInput::instance();
    if (event.type == SDL_FINGERDOWN) {
        touches.down(touchIdForFinger(event.fingerId), p);
        return;
    }
    auto it = fingerTouches_.find(event.fingerId);
    if (it == fingerTouches_.end()) return;  // went down before the window saw it
    if (event.type == SDL_FINGERMOTION) {
        touches.move(it->second, p);
    } else {
        touches.up(it->second, p);
        fingerTouches_.erase(it);
    }
}

int DesktopHost::touchIdForFinger(SDL_FingerID finger) {
    auto it = fingerTouches_.find(finger);
    if (it != fingerTouches_.end()) return it->second;
    // The smallest id no finger holds, so ids stay small.
    auto taken = [this](int id) {
        for (const auto& entry : fingerTouches_)
            if (entry.second == id) return true;
        return false;
    };
    int id = 1;
    while (taken(id)) ++id;
    fingerTouches_[finger] = id;
    return id;
}

void DesktopHost::enterBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    if (eng::Application* app = eng::Application::sharedApplication()) app->applicationDidEnterBackground();
}

void DesktopHost::enterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    if (eng::Application* app = eng::Application::sharedApplication()) app->applicationWillEnterForeground();
}

SDL_FPoint DesktopHost::toDrawable(int x, int y) const {
    eng::GLView* view = eng::GLView::instance();
    if (!view) return {float(x), float(y)};
    int windowW = 0, windowH = 0, drawableW = 0, drawableH = 0;
    SDL_GetWindowSize(view->window(), &windowW, &windowH);
    SDL_GL_GetDrawableSize(view->window(), &drawableW, &drawableH);
    if (windowW <= 0 || windowH <= 0) return {float(x), float(y)};
    return {float(x) * float(drawableW) / float(windowW), float(y) * float(drawableH) / float(windowH)};
}

void DesktopHost::saveScreenshot() const {
    eng::Scene* scene = director()->getRunningScene();
    eng::GLView* view = eng::GLView::instance();
    if (!scene || !view) {
        eng::log("No frame to save as '%s'", options_.screenshot.c_str());
        return;
    }
    const eng::Size design = view->designSize();
    eng::RenderTarget* target = eng::RenderTarget::create(int(design.width), int(design.height));
    target->begin();
    target->clear(0, 0, 0, 1);
    scene->visit(eng::Renderer::instance(), eng::AffineTransform::identity());
    target->end();
    eng::Image* image = target->newImage();
    if (image && image->saveToFile(options_.screenshot, false))
        eng::log("Saved the last frame as '%s'", options_.screenshot.c_str());
    if (image) image->release();
    eng::AutoreleasePool::instance().drain();
}
