/*
 * Turns three recorded x positions into a tap verdict.
 */
#include "ZorTapTracker.h"

void ZorTapTracker::down(float x) {
    downX_ = x;
    movedX_ = x;
    releaseX_ = x;
}

bool ZorTapTracker::isTap() const {
    // With limit 15, down 100 and last move 120, release at 114 taps, at 115 does not.
    if (movedX_ > downX_) return releaseX_ - downX_ < limit_;
    if (movedX_ < downX_) return downX_ - releaseX_ < limit_;
    return true;
}
