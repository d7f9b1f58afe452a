/*
 * Measures interleaved stereo samples: crossings are read from the left channel alone, peak and
 * loudness from both channels together.
 */
#include "PcmMeasure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace hc {

int zeroCrossings(const eng::PcmSound& sound) {
    int crossings = 0;
    for (size_t i = 1; i < sound.frames(); ++i) {
        const int16_t before = sound.samples[(i - 1) * 2], now = sound.samples[i * 2];
        // Zero counts as positive: 5, 0, -3 is one crossing and silence has none.
        if ((before < 0) != (now < 0)) ++crossings;
    }
    return crossings;
}

int peak(const eng::PcmSound& sound) {
    int top = 0;
    // Widened to int because -32768 has the magnitude 32768, which int16_t cannot hold.
    for (int16_t s : sound.samples) top = std::max(top, std::abs(int(s)));
    return top;
}

double rms(const eng::PcmSound& sound) {
    double sum = 0;
    for (int16_t s : sound.samples) sum += double(s) * s;
    return sound.samples.empty() ? 0 : std::sqrt(sum / double(sound.samples.size()));
}

}  // namespace hc
