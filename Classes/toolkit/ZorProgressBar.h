// Builds the toolkit's one-state progress bar.
#pragma once

#include <string>

#include "ZorProgressTimerMulti.h"
#include "eng/Types.h"

class ZorProgressBar {
public:
    // A bar of file for min..max at position (points), turned 90 degrees and
    // growing from its right edge along x, showing percentage. The caller
    // owns its one reference; it is added to no parent.
    static ZorProgressTimerMulti* addProgressBar(const std::string& file, float min, float max, float percentage,
                                                 eng::Vec2 position);
};
