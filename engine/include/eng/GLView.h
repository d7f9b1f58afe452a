// The platform view: one SDL window with an OpenGL 3.3 core context.
// Frame size is in pixels of the drawable; the design resolution is the
// point space the game draws in, stretched to the whole frame (exact fit).
#pragma once

#include "eng/Types.h"

struct SDL_Window;

namespace eng {

class GLView {
public:
    static GLView* instance();  // null until created
    // Starts SDL video, opens the window and context and initialises the
    // Renderer. Logs and returns null on failure.
    static GLView* create(const char* title, int widthPx, int heightPx, bool hidden, bool resizable);
    static void destroy();

    void setFrameSize(float w, float h);
    Size frameSize() const { return frameSize_; }
    // Exact fit: x and y scale independently; the viewport is the whole frame.
    void setDesignResolution(float w, float h);
    Size designSize() const { return designSize_; }
    // Window pixels (y down) to design points (y up).
    Vec2 convertToGL(Vec2 viewPx) const;

    void swapBuffers();
    SDL_Window* window() const { return window_; }
    // Reads the drawable size into the frame size (after a window resize).
    void syncFrameSizeWithDrawable();

private:
    GLView() = default;
    ~GLView();
    bool open(const char* title, int widthPx, int heightPx, bool hidden, bool resizable);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool startedVideo_ = false;
    Size frameSize_;
    Size designSize_;
};

}  // namespace eng
