/*
 * Turns SDL's window, input and timing into calls on the engine. run() is the one way in: it finds
 * the assets, opens the window through start(), then alternates between handling events and
 * stepping the director until the app ends or the frame budget is spent. Mouse and finger events
 * are mapped by toSurface() into the letterboxed picture and passed on as touches with separate
 * ids. fitSurface() has to follow each change of the drawable's size, or the picture and the touch
 * mapping part ways. The asset roots must be set before start(), and a screenshot taken before
 * shutdown().
 */
#include "DesktopHost.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "AssetPack.h"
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

constexpr int kWindowFrameMargin = 48;  // room for the title bar and borders
// The longest step the game is told of. After a stall of 3 s the scene moves on by 0.1 s and
// doesn't jump to the end of its actions.
constexpr double kMaxFrameSeconds = 0.1;
constexpr double kFrameSeconds = 1.0 / 60.0;
// Fingers get ids from 1 up, so the mouse can't collide with one.
constexpr int kMouseTouchId = 0;
constexpr float kBarColor[3] = {0.17f, 0.19f, 0.23f};  // a quiet slate round the picture

// The design size scaled down, aspect kept, to fit the display's usable area.
void windowSizeForDisplay(int* width, int* height) {
    *width = kDesignWidth;
    *height = kDesignHeight;
    SDL_Rect usable;
    // When the display can't be measured, or the margin would leave no height, the full design
    // size stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= kWindowFrameMargin) return;
    // The 1.0 keeps the window from growing past the design size. A usable area of 1366 x 728
    // gives min(1, 1.78, 680 / 1024 = 0.664), so a window of 510 x 680.
    const double fit = std::min({1.0, double(usable.w) / kDesignWidth,
                                 double(usable.h - kWindowFrameMargin) / kDesignHeight});
    *width = std::max(1, int(kDesignWidth * fit));
    *height = std::max(1, int(kDesignHeight * fit));
}

eng::Director* director() { return eng::Director::getInstance(); }

// SDL hands over a string that the caller must free, so it is copied first. Where SDL knows no
// base path, the current folder stands in.
std::string programFolder() {
    char* base = SDL_GetBasePath();
    std::string dir = base ? base : ".";
    SDL_free(base);
    return dir;
}

}  // namespace

// Needs programDir_, so run() fills that in first. On failure nothing has been started yet, which
// is why run() can return without shutdown().
bool DesktopHost::useAssetPack() {
    const PackSearch search = findAssetPack(options_.assetDir, std::getenv("HANDCLINIC_ASSETS"), programDir_);
    if (search.dir.empty()) {
        eng::logError("%s", noPackMessage(search).c_str());
        return false;
    }
    // An empty `under` means there is no second pack to fall back on, so a single root is enough.
    if (search.under.empty())
        eng::setAssetRoot(search.dir);
    else
        eng::setAssetRoots({search.dir, search.under});
    return true;
}

// Brings up the background loading, SDL, the window and the game, in that order. It may return
// false with only part of this done; run() then calls shutdown() to take down whatever exists.
bool DesktopHost::start() {
    eng::AudioEngine::loadDecodersInBackground();  // meanwhile the window and GL start
    JNI_OnLoad(nullptr, nullptr);  // the title's pictures decode while the window and GL start
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        eng::logError("Cannot start SDL: %s", SDL_GetError());
        return false;
    }
    int width = 0, height = 0;
    windowSizeForDisplay(&width, &height);
    eng::GLView* view = eng::GLView::create("Hand Clinic", width, height, false, true);
    if (!view) return false;
    view->setBarColor(kBarColor[0], kBarColor[1], kBarColor[2]);
    setWindowIcon();
    if (options_.fullscreen) toggleFullscreen();
    // The mixer loads and the device opens once the title's first frame is shown.
    eng::AudioEngine::instance().openInBackground();

    int drawableW = 0, drawableH = 0;
    SDL_GL_GetDrawableSize(view->window(), &drawableW, &drawableH);
    // The drawable may still report no size here. The window size then stands in, so the game
    // isn't started with an empty surface.
    if (drawableW <= 0 || drawableH <= 0) {
        drawableW = width;
        drawableH = height;
    }
    const PixelBox box = letterbox(drawableW, drawableH);
    // The game is told the size of the letterboxed box, not of the whole drawable, so its surface
    // has the 3:4 shape from the start. fitSurface() then adds the offset that centres it.
    nativeSurfaceCreated(box.w, box.h);
    fitSurface();
    // Without a running scene there would be nothing to show, so this counts as a failed start.
    return director()->getRunningScene() != nullptr;
}

int DesktopHost::run() {
    if (options_.verbose) eng::setStderrLevel(eng::LogLevel::Debug);
    programDir_ = programFolder();
    if (!useAssetPack()) return 1;
    if (!start()) {
        shutdown();
        return 1;
    }
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    long framesRun = 0;
    while (!director()->isEnded()) {
        SDL_Event event;
        // With nothing animating, the loop sleeps here until an event comes or 100 ms pass, which
        // spares the processor. The event that ends the wait has already left the queue, so it is
        // handled here; the loop below takes the rest.
        if (!director()->isAnimating() && SDL_WaitEventTimeout(&event, 100)) handleEvent(event);
        while (SDL_PollEvent(&event)) handleEvent(event);

        const Uint64 now = SDL_GetPerformanceCounter();
        // The time includes the wait above and the delay at the end of the previous pass, as it
        // runs from one reading of `now` to the next.
        const double dt = std::min(double(now - last) / ticksPerSecond, kMaxFrameSeconds);
        last = now;
        director()->mainLoop(float(dt));
        ++framesRun;
        // A negative budget means no limit. The break comes before the delay, so the last frame
        // isn't followed by a pause.
        if (options_.frames >= 0 && framesRun >= options_.frames) break;

        const double spent = double(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
        // Sleeps off the rest of a 60th of a second. A frame that took 4 ms leaves 12.67 ms, cut
        // to a 12 ms delay; one that took longer than 16.67 ms gets none.
        if (spent < kFrameSeconds) SDL_Delay(Uint32((kFrameSeconds - spent) * 1000.0));
    }
    // Has to come before shutdown(), which destroys the scene and the GL view that the picture is
    // drawn with.
    if (!options_.screenshot.empty()) saveScreenshot();
    shutdown();
    return 0;
}

// Takes things down in reverse dependency order: touches are cancelled while the director still
// exists, the director goes before the GL view, and SDL itself goes last.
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
    case SDL_MOUSEBUTTONUP:
        // SDL also reports touches as mouse events, marked SDL_TOUCH_MOUSEID. They are dropped
        // here and in the motion case, since handleFinger() already gets the same touch and it
        // would count twice.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
            handleMouse(event.type, event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) handleMouse(event.type, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event.tfinger);
        break;
    case SDL_KEYDOWN:
        // A held key sends repeats. Acting on them would go back several times or flip the full
        // screen to and fro.
        if (event.key.repeat) break;
        if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
            director()->getKeypadDispatcher()->dispatchBack();
        else if (event.key.keysym.scancode == SDL_SCANCODE_F11)
            toggleFullscreen();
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
        // Only marks the director as ended. The current pass of the loop still finishes, and run()
        // leaves at its next check.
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
        fitSurface();
        break;
    case SDL_WINDOWEVENT_CLOSE:
        director()->end();
        break;
    default:
        break;
    }
}

// Presses start only on the picture; a touch that is down follows the finger
// to the picture's edge, so it always ends.
void DesktopHost::handleMouse(Uint32 type, int x, int y) {
    const SurfacePoint p = toSurface(float(x), float(y));
    eng::TouchInput& touches = eng::TouchInput::instance();
    if (type == SDL_MOUSEBUTTONDOWN) {
        // A second press while one is down, or a press on the bars, starts nothing. As mouseDown_
        // stays false for the latter, the motion and release that follow are ignored too.
        if (mouseDown_ || !p.inside) return;
        mouseDown_ = true;
        touches.down(kMouseTouchId, p.point);
    } else if (mouseDown_ && type == SDL_MOUSEMOTION) {
        touches.move(kMouseTouchId, p.point);
    } else if (mouseDown_ && type == SDL_MOUSEBUTTONUP) {
        mouseDown_ = false;
        touches.up(kMouseTouchId, p.point);
    }
}

void DesktopHost::handleFinger(const SDL_TouchFingerEvent& event) {
    eng::GLView* view = eng::GLView::instance();
    if (!view) return;
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(view->window(), &windowW, &windowH);
    // SDL gives finger positions as fractions of the window, 0 to 1, so they are scaled to window
    // units first. A finger at 0.5 in a window 800 wide is at 400.
    const SurfacePoint p = toSurface(event.x * float(windowW), event.y * float(windowH));
    eng::TouchInput& touches = eng::TouchInput::instance();
    if (event.type == SDL_FINGERDOWN) {
        if (p.inside && !fingerTouches_.count(event.fingerId)) touches.down(touchIdForFinger(event.fingerId), p.point);
        return;
    }
    auto it = fingerTouches_.find(event.fingerId);
    if (it == fingerTouches_.end()) return;  // went down off the picture or before the window saw it
    if (event.type == SDL_FINGERMOTION) {
        touches.move(it->second, p.point);
    } else {
        // The touch is ended before its entry is erased, because the id is read from that entry.
        // Erasing it frees the id for the next finger.
        touches.up(it->second, p.point);
        fingerTouches_.erase(it);
    }
}

// Returns the finger's id, or assigns and records one. With ids 1 and 2 in use, lifting the first
// finger frees 1, and the next finger down gets 1, not 3.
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

// Minimising, hiding and the system's own app switch can all lead here for the same change. The
// flag lets the app hear of it once, and pairs each call with one in enterForeground().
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

// Both sizes are read afresh for each point, so a resize or a move to a screen of another density
// needs no stored scale. Without a view, the default point counts as outside.
SurfacePoint DesktopHost::toSurface(float x, float y) const {
    eng::GLView* view = eng::GLView::instance();
    if (!view) return {};
    int windowW = 0, windowH = 0, drawableW = 0, drawableH = 0;
    SDL_GetWindowSize(view->window(), &windowW, &windowH);
    SDL_GL_GetDrawableSize(view->window(), &drawableW, &drawableH);
    return windowToSurface(eng::Vec2(x, y), eng::Size(float(windowW), float(windowH)),
                           eng::Size(float(drawableW), float(drawableH)));
}

void DesktopHost::fitSurface() {
    eng::GLView* view = eng::GLView::instance();
    if (!view) return;
    int drawableW = 0, drawableH = 0;
    SDL_GL_GetDrawableSize(view->window(), &drawableW, &drawableH);
    const PixelBox box = letterbox(drawableW, drawableH);
    if (box.w <= 0 || box.h <= 0) return;  // minimised to nothing: keep the last box
    view->setFrameSize(float(box.w), float(box.h));
    view->setFrameOrigin(float(box.x), float(drawableH - box.y - box.h));  // GL counts from the bottom
}

void DesktopHost::toggleFullscreen() {
    eng::GLView* view = eng::GLView::instance();
    if (!view) return;
    // The desktop flag contains the bit of SDL's plain full-screen flag, so a window in either
    // mode counts as full screen.
    const bool isFullscreen = (SDL_GetWindowFlags(view->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(view->window(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        eng::logWarning("Cannot switch to %s: %s", isFullscreen ? "a window" : "the whole screen", SDL_GetError());
    // Runs even if the switch failed; it then works out the same box again.
    fitSurface();
}

// A missing icon only earns a warning and start() goes on. The view must exist by now. SDL keeps
// its own copy of the picture, so the surface can be freed right after.
void DesktopHost::setWindowIcon() const {
    const std::string file = findWindowIcon(programDir_);
    SDL_Surface* icon = file.empty() ? nullptr : IMG_Load(file.c_str());
    if (!icon) {
        eng::logWarning("No window icon beside the program in '%s'", programDir_.c_str());
        return;
    }
    SDL_SetWindowIcon(eng::GLView::instance()->window(), icon);
    SDL_FreeSurface(icon);
}

// Draws the running scene once more into an off-screen target of the design size, so the saved
// picture has no bars and doesn't depend on the window's size.
void DesktopHost::saveScreenshot() const {
    eng::Scene* scene = director()->getRunningScene();
    eng::GLView* view = eng::GLView::instance();
    if (!scene || !view) {
        eng::logWarning("No frame to save as '%s'", options_.screenshot.c_str());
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
        eng::logInfo("Saved the last frame as '%s'", options_.screenshot.c_str());
    // newImage() leaves a reference for the caller to release. The drain is done by hand because
    // the main loop has stopped by now.
    if (image) image->release();
    eng::AutoreleasePool::instance().drain();
}
