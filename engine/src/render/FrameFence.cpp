#include "eng/FrameFence.h"

#include <epoxy/gl.h>

#include "eng/Renderer.h"

namespace eng {

// A finish, not a fence: Mesa's software GL can leave a fence unsignalled for
// good when render targets were drawn in the frame.
void FrameFence::frameDone() {
    if (++framesSinceWait_ < interval_) return;
    drain();
}

void FrameFence::drain() {
    framesSinceWait_ = 0;
    if (Renderer::instance().ready()) glFinish();
}

}  // namespace eng
