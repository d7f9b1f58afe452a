// Design units: every layout is written for a 768 x 1024 portrait screen and
// converted on use (x by W / 768, y by H / 1024; sizes by the mean of the two).
#pragma once

#include "eng/Node.h"

struct DesignPoint {
    float x, y;
};

class ZorDesign {
public:
    static constexpr float kWidth = 768;
    static constexpr float kHeight = 1024;

    static float scaleX();
    static float scaleY();
    static float meanScale();
    static eng::Vec2 toPoints(DesignPoint p);
    // Scales a full-screen picture by the two factors separately.
    static void applyAxesScale(eng::Node* node);
};
