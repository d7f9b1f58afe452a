// A mono sound in memory, the few building blocks the effects and the tune are made of,
// and the WAV file the encoder reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class Shape { Sine, Triangle, Square, Saw };

class Wave {
public:
    static constexpr int kRate = 44100;

    explicit Wave(double seconds, std::uint32_t seed = 1);

    double seconds() const { return double(samples_.size()) / kRate; }

    // A tone gliding from f0 to f1 (Hz) with a short attack and a decay to silence.
    void tone(double start, double length, double f0, double f1, double gain, Shape shape = Shape::Sine,
              double attack = 0.005, double vibrato = 0);
    // A steady tone at one pitch (with an optional vibrato), for sounds that loop.
    void hold(double start, double length, double freq, double gain, Shape shape = Shape::Sine, double vibrato = 0);
    // A struck bell: a few inharmonic partials fading out.
    void bell(double start, double length, double freq, double gain);
    // Filtered noise; `lowHz`/`highHz` keep that band; `swell` shapes it as a rise and fall.
    void noise(double start, double length, double gain, double lowHz, double highHz, bool swell = false);
    // Multiplies a stretch by a slow wobble (tremolo).
    void wobble(double start, double length, double rateHz, double depth);
    // Random number in [0, 1), from the wave's own seed.
    double random();

    // Folds the last `overlap` seconds into the start so that the sound loops without a click.
    void makeLoop(double overlap);
    // Cuts the wave at `at` seconds and adds what rang on past that point onto the start.
    void foldTail(double at);
    // Scales to the given peak (0..1).
    void normalize(double peak);

    std::string writeWav(const std::string& path) const;

private:
    size_t index(double t) const;

    std::vector<float> samples_;
    std::uint32_t rng_;
};

// "C5", "F#4" -> Hz; plain numbers are taken as Hz.
double noteHz(const std::string& note);
