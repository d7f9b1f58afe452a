// The platform view: one SDL window with an OpenGL 3.3 core context.
// The frame is the game's surface in pixels of the drawable: the whole
// drawable, or a box inside it that the host places (its origin), with bars
// of one colour around it. The design resolution is the point space the game
// draws in, stretched to the whole frame (exact fit).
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
    // Where the frame starts in the drawable, in pixels from its bottom-left corner.
    void setFrameOrigin(float x, float y) { frameOrigin_ = Vec2(x, y); }
    Vec2 frameOrigin() const { return frameOrigin_; }
    // The colour of the drawable outside the frame (RGB, 0 to 1).
    void setBarColor(float r, float g, float b);
    // Exact fit: x and y scale independently; the viewport is the whole frame.
    void setDesignResolution(float w, float h);
    Size designSize() const { return designSize_; }
    // Window pixels (y down) to design points (y up).
    Vec2 convertToGL(Vec2 viewPx) const;

    // Paints the bars around the frame and shows the picture.
    void swapBuffers();
    // Paints the drawable outside the frame in the bar colour.
    void paintBars() const;
    SDL_Window* window() const { return window_; }
    // Reads the drawable size into the frame size, the frame filling it.
    void syncFrameSizeWithDrawable();

private:
    GLView() = default;
    ~GLView();
    bool open(const char* title, int widthPx, int heightPx, bool hidden, bool resizable);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool startedVideo_ = false;
    Size frameSize_;
    Vec2 frameOrigin_;
    float barColor_[3] = {0, 0, 0};
    Size designSize_;
};

}  // namespace eng
