// Follows one touch along x, from touch down to release, for the menus that
// fire on release only when the finger stayed put: a release still counts as
// a tap unless it lies `limit` points or more from the touch-down x in the
// direction of the finger's last horizontal move. Only x counts.
#pragma once

class ZorTapTracker {
public:
    explicit ZorTapTracker(float limit) : limit_(limit) {}

    // The latest-move x starts at the touch-down x.
    void down(float x);
    void moved(float x) { movedX_ = x; }
    void released(float x) { releaseX_ = x; }
    bool isTap() const;

    float limit() const { return limit_; }

private:
    float limit_;
    float downX_ = 0;
    float movedX_ = 0;
    float releaseX_ = 0;
};
