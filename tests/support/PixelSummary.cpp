/*
 * Reduces boxes of drawn pixels to numbers a test can compare or print. The summary and the
 * comparison of two boxes share one nearness rule, which looks at r, g and b and leaves alpha out.
 */
#include "PixelSummary.h"

#include <cstdio>
#include <cstdlib>

namespace hc {

namespace {
bool near(eng::Color4B p, eng::Color3B c, int tolerance) {
    return std::abs(int(p.r) - int(c.r)) <= tolerance && std::abs(int(p.g) - int(c.g)) <= tolerance &&
           std::abs(int(p.b) - int(c.b)) <= tolerance;
}
}  // namespace

PixelSummary summarize(const std::vector<eng::Color4B>& pixels, eng::Color3B colour, int tolerance) {
    PixelSummary out;
    out.pixels = pixels.size();
    // An empty box keeps the default zeros, and the divisions by n below are never reached with n
    // at 0.
    if (pixels.empty()) return out;
    size_t nearCount = 0;
    double sum[4] = {0, 0, 0, 0};
    for (eng::Color4B p : pixels) {
        if (near(p, colour, tolerance)) ++nearCount;
        sum[0] += p.r;
        sum[1] += p.g;
        sum[2] += p.b;
        sum[3] += p.a;
    }
    const double n = double(pixels.size());
    out.nearShare = float(double(nearCount) / n);
    // The added 0.5 rounds to the nearest value where the cast alone would cut off: reds 10 and 11
    // sum to 21, and 21 / 2 + 0.5 gives 11.
    out.mean = {uint8_t(sum[0] / n + 0.5), uint8_t(sum[1] / n + 0.5), uint8_t(sum[2] / n + 0.5),
                uint8_t(sum[3] / n + 0.5)};
    return out;
}

float shareDiffering(const std::vector<eng::Color4B>& a, const std::vector<eng::Color4B>& b, int tolerance) {
    if (a.empty() || a.size() != b.size()) return 1;
    size_t differing = 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (!near(a[i], {b[i].r, b[i].g, b[i].b}, tolerance)) ++differing;
    return float(double(differing) / double(a.size()));
}

std::string describe(const PixelSummary& s) {
    char text[128];
    std::snprintf(text, sizeof text, "pixels %zu near %.3f mean %u %u %u %u", s.pixels, double(s.nearShare),
                  unsigned(s.mean.r), unsigned(s.mean.g), unsigned(s.mean.b), unsigned(s.mean.a));
    return text;
}

}  // namespace hc
