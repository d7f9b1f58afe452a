#include "eng/FrameFence.h"

#include <epoxy/gl.h>

#include "eng/Renderer.h"

namespace eng {

namespace {
constexpr GLuint64 kWaitNanoseconds = 10'000'000'000ull;  // a frame never takes this long
}

FrameFence::~FrameFence() { drain(); }

void FrameFence::waitFor(const Pending& pending) {
    // A fence of an earlier context died with it.
    Renderer& renderer = Renderer::instance();
    if (!renderer.ready() || pending.generation != renderer.contextGeneration()) return;
    auto sync = static_cast<GLsync>(pending.sync);
    glClientWaitSync(sync, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNanoseconds);
    glDeleteSync(sync);
}

void FrameFence::frameDone() {
    Renderer& renderer = Renderer::instance();
    if (!renderer.ready()) return;
    GLsync sync = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (sync) pending_.push_back({sync, renderer.contextGeneration()});
    while (int(pending_.size()) > depth_) {
        waitFor(pending_.front());
        pending_.pop_front();
    }
}

void FrameFence::drain() {
    for (const Pending& pending : pending_) waitFor(pending);
    pending_.clear();
}

}  // namespace eng
