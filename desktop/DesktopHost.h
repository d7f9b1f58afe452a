// The desktop platform layer: one SDL window, its events turned into touches,
// the Back key and app switches, and the frame loop. It starts the game
// through the native entry points, as a phone's platform layer would.
#pragma once

#include <SDL.h>

#include <map>
#include <string>

struct HostOptions {
    std::string assetDir;    // --assets DIR (else HANDCLINIC_ASSETS, else the build's pack)
    long frames = -1;        // --frames N: quit after N frames; -1 runs until the app ends
    std::string screenshot;  // --screenshot FILE: save the last frame as a PNG
};

class DesktopHost {
public:
    // False (with a usage line on stderr) for an unknown or incomplete option.
    bool parseArguments(int argc, char** argv);
    // Exit code: 0 when the app ended or the frame budget ran out.
    int run();

private:
    bool start();
    void shutdown();
    void handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void enterBackground();
    void enterForeground();
    void saveScreenshot() const;
    // Window coordinates to drawable pixels.
    SDL_FPoint toDrawable(int x, int y) const;
    int touchIdForFinger(SDL_FingerID finger);

    HostOptions options_;
    bool mouseDown_ = false;
    bool inBackground_ = false;
    std::map<SDL_FingerID, int> fingerTouches_;  // SDL finger -> touch id 1, 2, ...
};
