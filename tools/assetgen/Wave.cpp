/*
 * Builds a sound by layering tones, bells and noise into one buffer of float samples, then shapes
 * the sum and writes it as 16-bit mono PCM. Times in seconds become sample positions through
 * index(), whose clamping keeps the sample loops inside the buffer. The generators add to what is
 * already there, while wobble multiplies it, so a wobble affects just the layers laid before it.
 * Looping and folding shorten the buffer, and normalize belongs after them, since later changes
 * would move the peak. Samples may pass full scale until writeWav clamps them.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

// Phase counts whole cycles and only its fraction matters, so callers can let it grow without
// wrapping it.
double shaped(Shape shape, double phase) {
    double x = phase - std::floor(phase);
    switch (shape) {
    case Shape::Triangle: return 4 * std::fabs(x - 0.5) - 1;
    case Shape::Square: return x < 0.5 ? 0.7 : -0.7;
    case Shape::Saw: return 2 * x - 1;
    default: return std::sin(kTwoPi * x);
    }
}

void putLe(std::FILE* f, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(int((value >> (8 * i)) & 0xff), f);
}

}  // namespace

Wave::Wave(double seconds, std::uint32_t seed)
    : samples_(size_t(std::max(0.01, seconds) * kRate), 0.0f), rng_(seed ? seed : 1) {}

size_t Wave::index(double t) const {
    return std::min(samples_.size(), size_t(std::max(0.0, t) * kRate));
}

// A linear congruential generator that wraps at 32 bits; the low 8 bits, which repeat soonest, are
// dropped. Equal seeds give equal noise, but each call moves the state on, so the order of noise
// layers affects the result.
double Wave::random() {
    rng_ = rng_ * 1664525u + 1013904223u;
    return (rng_ >> 8) / double(1 << 24);
}

void Wave::tone(double start, double length, double f0, double f1, double gain, Shape shape, double attack,
                double vibrato) {
    size_t from = index(start), to = index(start + length);
    double phase = 0;
    for (size_t i = from; i < to; ++i) {
        double t = double(i - from) / kRate;
        double u = t / length;
        // The glide is even in pitch rather than in Hz, so both ends must be above zero: 120 to 45
        // Hz passes about 73.5 Hz halfway.
        double f = f0 * std::pow(f1 / f0, u);
        if (vibrato > 0) f *= 1 + 0.03 * std::sin(kTwoPi * vibrato * t);
        // Summing the phase step by step keeps the waveform continuous while the frequency
        // changes.
        phase += f / kRate;
        // The attack must be above zero, as the first sample divides t = 0 by it.
        double env = std::min(1.0, t / attack) * std::pow(1 - u, 1.5);
        samples_[i] += float(gain * env * shaped(shape, phase));
    }
}

void Wave::hold(double start, double length, double freq, double gain, Shape shape, double vibrato) {
    size_t from = index(start), to = index(start + length);
    double phase = 0;
    for (size_t i = from; i < to; ++i) {
        double t = double(i - from) / kRate;
        double f = freq * (1 + (vibrato > 0 ? 0.03 * std::sin(kTwoPi * vibrato * t) : 0));
        phase += f / kRate;
        samples_[i] += float(gain * shaped(shape, phase));
    }
}

void Wave::bell(double start, double length, double freq, double gain) {
    const double partials[][2] = {{1, 1}, {2.76, 0.45}, {5.4, 0.25}, {8.93, 0.12}};
    size_t from = index(start), to = index(start + length);
    for (size_t i = from; i < to; ++i) {
        double t = double(i - from) / kRate;
        double sum = 0;
        // Higher partials die away faster: at the end the lowest has fallen to exp(-6), about
        // 0.25%, and the next to exp(-16.56).
        for (const auto& p : partials) sum += p[1] * std::sin(kTwoPi * freq * p[0] * t) * std::exp(-t * 6 * p[0] / length);
        samples_[i] += float(gain * std::min(1.0, t / 0.002) * sum);
    }
}

void Wave::noise(double start, double length, double gain, double lowHz, double highHz, bool swell) {
    size_t from = index(start), to = index(start + length);
    double lowKeep = 1 - std::exp(-kTwoPi * highHz / kRate);   // low-pass at highHz
    double highKeep = std::exp(-kTwoPi * lowHz / kRate);       // high-pass at lowHz
    double lp = 0, hpIn = 0, hp = 0;
    for (size_t i = from; i < to; ++i) {
        double t = double(i - from) / kRate, u = t / length;
        double white = random() * 2 - 1;
        lp += lowKeep * (white - lp);
        // This needs the previous low-passed value, so hpIn is updated only afterwards.
        hp = highKeep * (hp + lp - hpIn);
        hpIn = lp;
        double env = swell ? std::sin(3.14159265 * u) : std::min(1.0, t / 0.01) * std::min(1.0, (length - t) / 0.02);
        samples_[i] += float(gain * env * hp);
    }
}

void Wave::wobble(double start, double length, double rateHz, double depth) {
    size_t from = index(start), to = index(start + length);
    for (size_t i = from; i < to; ++i) {
        double t = double(i - from) / kRate;
        // The factor swings between 1 - depth and 1: a depth of 0.4 starts at 0.8 and moves
        // between 0.6 and 1.
        samples_[i] *= float(1 - depth * 0.5 * (1 + std::sin(kTwoPi * rateHz * t)));
    }
}

void Wave::makeLoop(double overlap) {
    size_t n = size_t(overlap * kRate);
    // An overlap of half the wave or more leaves the sound as it is.
    if (n == 0 || n * 2 >= samples_.size()) return;
    size_t keep = samples_.size() - n;
    for (size_t i = 0; i < n; ++i) {
        double w = double(i) / n;
        // Sample 0 becomes the old sample `keep`, the one that followed the last sample kept, so
        // the jump back to the start is continuous. The old beginning then fades in as the old
        // ending fades out.
        samples_[i] = float(samples_[i] * w + samples_[keep + i] * (1 - w));
    }
    samples_.resize(keep);
}

void Wave::foldTail(double at) {
    size_t keep = index(at);
    // The second limit stops a tail longer than the loop from being added beyond the part that is
    // kept.
    for (size_t i = keep; i < samples_.size() && i - keep < keep; ++i) samples_[i - keep] += samples_[i];
    samples_.resize(keep);
}

void Wave::normalize(double peak) {
    float top = 0;
    for (float s : samples_) top = std::max(top, std::fabs(s));
    // Silence has no peak to scale by, so it stays as it is instead of dividing by zero.
    if (top <= 0) return;
    float k = float(peak / top);
    for (float& s : samples_) s *= k;
}

// Returns an empty string on success, otherwise a message. One second gives 88200 data bytes and a
// RIFF size of 88236, which counts the header after its first 8 bytes.
std::string Wave::writeWav(const std::string& path) const {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return "cannot write " + path;
    std::uint32_t bytes = std::uint32_t(samples_.size() * 2);
    std::fputs("RIFF", f);
    putLe(f, 36 + bytes, 4);
    std::fputs("WAVEfmt ", f);
    putLe(f, 16, 4);
    putLe(f, 1, 2);
    putLe(f, 1, 2);
    putLe(f, kRate, 4);
    putLe(f, kRate * 2, 4);
    putLe(f, 2, 2);
    putLe(f, 16, 2);
    std::fputs("data", f);
    putLe(f, bytes, 4);
    for (float s : samples_) {
        // Clamping first keeps a loud sample at full scale; without it the 16-bit conversion could
        // wrap round to the opposite sign.
        int v = int(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        putLe(f, std::uint32_t(std::uint16_t(std::int16_t(v))), 2);
    }
    bool ok = std::fclose(f) == 0;
    return ok ? "" : "cannot finish " + path;
}

double noteHz(const std::string& note) {
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.empty()) return 440;
    char letter = note[0];
    if (letter < 'A' || letter > 'G') return std::atof(note.c_str());
    int semitone = steps[letter - 'A'];
    size_t at = 1;
    if (at < note.size() && note[at] == '#') {
        ++semitone;
        ++at;
    } else if (at < note.size() && note[at] == 'b') {
        --semitone;
        ++at;
    }
    int octave = at < note.size() ? std::atoi(note.c_str() + at) : 4;
    // A is 9 semitones above C, so A4 gives 0. For "C5" this is 0 - 9 + 12 = 3, about 523.25 Hz;
    // for "F#4" it is 6 - 9 = -3, about 370 Hz.
    int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}
