// Frame animations from lists of picture file names.
#pragma once

#include <initializer_list>

#include "eng/Animate.h"
#include "eng/Array.h"

class ZorFrameAnimation {
public:
    // One whole-picture frame per string of names, in order, delay seconds
    // each; the action plays them once. The array may be released as soon
    // as this returns.
    static eng::Animate* applyFrame(float delay, const eng::Array* names);
    static eng::Animate* applyFrame(float delay, std::initializer_list<const char*> names);
};
