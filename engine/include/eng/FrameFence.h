// Keeps the GL queue short in a loop that is not held to the display: after
// each frame a fence goes in, and the fence of the frame `depth` frames back
// is waited for. Without it a software rasteriser queues every frame's work
// and memory grows without bound.
#pragma once

#include <deque>

namespace eng {

class FrameFence {
public:
    explicit FrameFence(int depth = 2) : depth_(depth < 0 ? 0 : depth) {}
    ~FrameFence();
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;

    // Call after a frame is drawn; blocks until at most `depth` frames are queued.
    void frameDone();
    // Waits for everything queued and forgets the fences.
    void drain();

private:
    struct Pending {
        void* sync;
        unsigned generation;
    };
    void waitFor(const Pending& pending);

    int depth_;
    std::deque<Pending> pending_;
};

}  // namespace eng
