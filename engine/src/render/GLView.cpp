/*
 * Opens the program's one window with an OpenGL 3.3 core context, starts the renderer in it and
 * converts view pixels to design units. open() takes SDL video, window, context and renderer in
 * that order, and the destructor gives them back in reverse, also when open() stopped half way. A
 * frame ends in swapBuffers(), which flushes the renderer, paints bars over whatever lies outside
 * the frame and then shows the result.
 */
#include "eng/GLView.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "eng/Log.h"
#include "eng/Renderer.h"

namespace eng {

namespace {
GLView* g_view = nullptr;

// A new window's pixels are fresh memory. Read before they are written (a
// blend onto a first frame whose pictures cover the window, so it skips its
// clear), every page is faulted in twice, the second time stopping all the
// software rasteriser's threads, which cost the first frame about 40 ms. One
// clear writes them first, drawn while the first scene builds.
void clearWindowOnce() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
}

// SDL reads these when it creates the window and its context, so open() calls this before both.
void setContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}
}  // namespace

GLView* GLView::instance() { return g_view; }

GLView* GLView::create(const char* title, int widthPx, int heightPx, bool hidden, bool resizable) {
    // The caller gets the existing view as it stands; the new title, size and flags are ignored.
    if (g_view) {
        logWarning("GLView: a view already exists; keeping it");
        return g_view;
    }
    if (widthPx <= 0 || heightPx <= 0) {
        logError("GLView: cannot open a %dx%d window", widthPx, heightPx);
        return nullptr;
    }
    auto* view = new GLView();
    if (!view->open(title ? title : "", widthPx, heightPx, hidden, resizable)) {
        delete view;
        return nullptr;
    }
    // Set only after open() succeeds, so instance() never returns a half-opened view.
    g_view = view;
    return view;
}

void GLView::destroy() {
    delete g_view;
    g_view = nullptr;
}

bool GLView::open(const char* title, int widthPx, int heightPx, bool hidden, bool resizable) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            logError("GLView: cannot start SDL video: %s", SDL_GetError());
            return false;
        }
        // Remembered so that the destructor stops SDL video only if this view started it.
        startedVideo_ = true;
    }
    setContextAttributes();
    // High-DPI: the drawable may have more pixels than the window has points.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (resizable) flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthPx, heightPx, flags);
    if (!window_) {
        logError("GLView: cannot open a window: %s", SDL_GetError());
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        logError("GLView: cannot create an OpenGL 3.3 core context: %s", SDL_GetError());
        return false;
    }
    if (SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) != 0) {
        logError("GLView: cannot make the OpenGL context current: %s", SDL_GetError());
        return false;
    }
    syncFrameSizeWithDrawable();
    // Falls back to the size asked for when the drawable reports none. The design size then starts
    // equal to the frame, so convertToGL() only flips y until one of them is changed.
    if (frameSize_.width <= 0 || frameSize_.height <= 0) setFrameSize(float(widthPx), float(heightPx));
    designSize_ = frameSize_;
    // Must follow SDL_GL_MakeCurrent, as GL calls need a current context.
    if (!Renderer::instance().init()) {
        logError("GLView: the renderer could not start");
        return false;
    }
    clearWindowOnce();
    return true;
}

GLView::~GLView() {
    if (context_) {
        // Comes before the context goes, while GL objects can still be deleted. It also runs when
        // init() failed, since context_ is set by then.
        Renderer::instance().shutdown();
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    if (window_) SDL_DestroyWindow(window_);
    if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GLView::setFrameSize(float w, float h) {
    if (w <= 0 || h <= 0) {
        logWarning("GLView: ignoring frame size %gx%g", double(w), double(h));
        return;
    }
    frameSize_ = Size(w, h);
}

void GLView::setDesignResolution(float w, float h) {
    if (w <= 0 || h <= 0) {
        logWarning("GLView: ignoring design resolution %gx%g", double(w), double(h));
        return;
    }
    designSize_ = Size(w, h);
}

// The y axis turns from downwards to upwards. With a 1600x1200 frame and an 800x600 design, (400,
// 300) becomes (200, 450). The point counts from the frame's own corner, as frameOrigin_ is not
// taken off here.
Vec2 GLView::convertToGL(Vec2 viewPx) const {
    if (frameSize_.width <= 0 || frameSize_.height <= 0) return viewPx;
    float x = viewPx.x * designSize_.width / frameSize_.width;
    float y = designSize_.height - viewPx.y * designSize_.height / frameSize_.height;
    return Vec2(x, y);
}

void GLView::setBarColor(float r, float g, float b) {
    barColor_[0] = r;
    barColor_[1] = g;
    barColor_[2] = b;
}

void GLView::swapBuffers() {
    // Flushed before the bars, so that drawing still held back cannot land on top of them.
    Renderer::instance().flush();
    paintBars();
    SDL_GL_SwapWindow(window_);
}

void GLView::paintBars() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    const int left = int(frameOrigin_.x), bottom = int(frameOrigin_.y);
    const int right = left + int(frameSize_.width), top = bottom + int(frameSize_.height);
    if (left <= 0 && bottom <= 0 && right >= w && top >= h) return;
    // The side bars take the full height and the other two only the width between them, so none
    // overlap. An 800x600 frame at x 100 in a 1000x600 drawable gives side bars of 100 pixels and
    // two of no height.
    const SDL_Rect bars[] = {{0, 0, left, h}, {right, 0, w - right, h},
                             {left, 0, right - left, bottom}, {left, top, right - left, h - top}};
    GLboolean mask[4];
    // glClear obeys the colour mask, so it is opened for the bars and put back afterwards.
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(barColor_[0], barColor_[1], barColor_[2], 1);
    glEnable(GL_SCISSOR_TEST);
    for (const SDL_Rect& bar : bars) {
        // A frame reaching past the drawable makes a negative side here, which glScissor would
        // reject.
        if (bar.w <= 0 || bar.h <= 0) continue;
        glScissor(bar.x, bar.y, bar.w, bar.h);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The scissor test is left off and the clear colour stays the bars' colour; later code cannot
    // count on earlier values of either.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
}

void GLView::syncFrameSizeWithDrawable() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // A drawable without size keeps the last frame size, so convertToGL() still has something to
    // divide by.
    if (w > 0 && h > 0) frameSize_ = Size(float(w), float(h));
    frameOrigin_ = Vec2();
}

}  // namespace eng
