// The desktop platform layer: one SDL window, its events turned into touches,
// the Back key and app switches, and the frame loop. It starts the game
// through the native entry points, as a phone's platform layer would. The
// game's surface keeps its 3:4 shape inside the window, with quiet bars.
#pragma once

#include <SDL.h>

#include <map>
#include <string>

#include "HostOptions.h"
#include "Letterbox.h"

class DesktopHost {
public:
    explicit DesktopHost(HostOptions options) : options_(std::move(options)) {}
    // Exit code: 0 when the app ended or the frame budget ran out; 1 when it
    // could not start (no asset pack, no window).
    int run();

private:
    bool start();
    bool useAssetPack();
    void shutdown();
    void handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleMouse(Uint32 type, int x, int y);
    void enterBackground();
    void enterForeground();
    void toggleFullscreen();
    void setWindowIcon() const;
    // Places the surface in the drawable: frame size and origin of the view.
    void fitSurface();
    void saveScreenshot() const;
    // A window point (window units) on the game's surface.
    SurfacePoint toSurface(float x, float y) const;
    int touchIdForFinger(SDL_FingerID finger);

    HostOptions options_;
    std::string programDir_;
    bool mouseDown_ = false;
    bool inBackground_ = false;
    std::map<SDL_FingerID, int> fingerTouches_;  // SDL finger -> touch id 1, 2, ...
};
