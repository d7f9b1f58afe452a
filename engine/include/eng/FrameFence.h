// Keeps the GL queue short in a loop that is not held to the display: every
// `interval` frames it waits until the GL has done all the work queued so far.
// Without it a software rasteriser queues every frame's work and memory grows
// without bound.
#pragma once

namespace eng {

class FrameFence {
public:
    explicit FrameFence(int interval = 2) : interval_(interval < 1 ? 1 : interval) {}

    // Call after a frame is drawn.
    void frameDone();
    // Waits for everything queued.
    void drain();

private:
    int interval_;
    int framesSinceWait_ = 0;
};

}  // namespace eng
