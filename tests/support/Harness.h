// Boots the game headless through its real entry points and plays it as a
// child would: touches in design coordinates, a virtual 1/60 s clock, a seeded
// random source. Reads back the running scene, nodes, sounds and pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "eng/AudioRecord.h"
#include "eng/FrameFence.h"
#include "eng/Node.h"
#include "eng/Scene.h"
#include "eng/Types.h"
#include "PixelSummary.h"

namespace hc {

class Harness {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    static Harness& instance();

    // Seed, date and writable folder apply to the boot that follows; boot happens
    // once per process. The writable folder is one of the process's own unless set.
    void seed(uint32_t value);
    void setDate(int yyyymmdd);
    void setWritableFolder(const std::string& dir) { writable_ = dir; }
    // Boot returns once the audio device is open, unless told not to wait for it
    // (a start as the host makes it: sounds asked for meanwhile start once it is).
    void setWaitForAudio(bool wait) { waitForAudio_ = wait; }
    bool boot();
    bool booted() const { return booted_; }
    // Ends the scenes and frees what the last frame left in the pool.
    void shutdown();
    // After the game ended: a fresh director, bound to the view, running a new title.
    void relaunchTitle();

    void step(int frames = 1);
    void wait(float seconds);

    // Design coordinates: 768 x 1024, origin bottom-left.
    void down(float x, float y);
    void move(float x, float y);
    void up(float x, float y);
    void tap(float x, float y);
    void drag(float x1, float y1, float x2, float y2, float seconds);
    void back();
    void background();
    void foreground();

    // More fingers than one, each by its id; down, move and up above are finger 0.
    void fingerDown(int id, float x, float y);
    void fingerMove(int id, float x, float y);
    void fingerUp(int id, float x, float y);

    // Resident memory of the process in MiB (0 where it cannot be read).
    static double residentMiB();

    // After this, SIGINT and SIGTERM stop the run at the next frame: step()
    // returns at once and stopRequested() tells the caller to end cleanly.
    static void stopOnSignals();
    static bool stopRequested() { return stopSignal() != 0; }
    static int stopSignal();  // the signal that asked, 0 before any

    eng::Scene* runningScene() const;
    // The class of the layer a scene was built for (the scene's first child).
    std::string runningSceneClass() const;
    eng::Node* findByTag(int tag) const;  // depth first through the running scene

    // Sounds started or stopped since the previous call.
    std::vector<eng::AudioEvent> takeSounds();

    // Pixels of the last drawn frame, RGBA, in design coordinates.
    eng::Color4B pixelAt(float x, float y);
    // The box with its bottom-left corner at (x, y), as drawn now: bottom row first,
    // left to right; the part outside the frame is left out.
    std::vector<eng::Color4B> boxPixels(float x, float y, float width, float height);
    // The same box drawn with the node hidden (its visibility is given back): what lies under it.
    std::vector<eng::Color4B> boxPixelsWithout(eng::Node* hidden, float x, float y, float width, float height);
    PixelSummary boxSummary(float x, float y, float width, float height, eng::Color3B colour, int tolerance);
    bool screenshot(const std::string& path);
    std::string tree() const;

    static std::string classNameOf(const eng::Node* node);

private:
    Harness() = default;
    eng::Vec2 toView(float x, float y) const;

    bool booted_ = false;
    uint32_t seed_ = 1;
    int date_ = 0;
    std::string writable_;
    bool waitForAudio_ = true;
    size_t soundsRead_ = 0;
    eng::Vec2 finger_;
    // Every second step waits for the GL work queued, so a long run stays in flat memory.
    eng::FrameFence fence_{2};
};

}  // namespace hc
