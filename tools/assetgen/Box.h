// A rectangle in picture space (y grows downward) and points given as fractions of it.
#pragma once

#include <algorithm>

#include "Canvas.h"

struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    double px(double fx) const { return x + fx * w; }
    double py(double fy) const { return y + fy * h; }
    Pt at(double fx, double fy) const { return {px(fx), py(fy)}; }
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    double small() const { return std::min(w, h); }

    Box inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    // The largest box of the given width/height ratio centred inside this one.
    Box fit(double aspect) const {
        if (w / h > aspect) return {cx() - h * aspect / 2, y, h * aspect, h};
        return {x, cy() - w / aspect / 2, w, w / aspect};
    }
    // A part of this box given in fractions.
    Box part(double fx, double fy, double fw, double fh) const { return {px(fx), py(fy), fw * w, fh * h}; }
};
