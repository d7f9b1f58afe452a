// The background music: a short, cheerful loop of melody, bass, chords and a soft beat.
#include <cmath>

#include "Sounds.h"

namespace {

struct Note {
    double beat, length;
    const char* pitch;
};

// Two bars per line; the last bar leads back into the first so that the tune loops.
const Note kMelody[] = {
    {0, 1, "E5"},    {1, 0.5, "G5"},  {1.5, 0.5, "A5"}, {2, 1, "G5"},    {3, 1, "E5"},
    {4, 1, "F5"},    {5, 0.5, "A5"},  {5.5, 0.5, "C6"}, {6, 1.5, "A5"},  {7.5, 0.5, "G5"},
    {8, 1, "E5"},    {9, 0.5, "D5"},  {9.5, 0.5, "E5"}, {10, 1, "G5"},   {11, 1, "C5"},
    {12, 1, "D5"},   {13, 0.5, "E5"}, {13.5, 0.5, "F5"}, {14, 1.5, "D5"}, {15.5, 0.5, "G4"},
    {16, 1, "C5"},   {17, 0.5, "E5"}, {17.5, 0.5, "G5"}, {18, 1, "C6"},  {19, 1, "A5"},
    {20, 1, "F5"},   {21, 1, "A5"},   {22, 1, "G5"},    {23, 0.5, "D5"}, {23.5, 0.5, "D5"},
};

// One chord root per bar.
const char* kBass[] = {"C3", "F3", "C3", "G3", "A3", "F3", "G3", "G3"};
// Semitones from each bar's root up to its third: 4 makes a major chord and 3 a minor one, so the
// A bar alone is minor.
const int kChordThird[] = {4, 4, 4, 4, 3, 4, 4, 4};

}  // namespace

Wave makeTune(const Settings& s) {
    double tempo = s.number("tempo", 120);
    int bars = int(s.number("bars", 6));
    double beat = 60.0 / tempo;
    double length = bars * 4 * beat;
    // At 120 beats a minute a beat is 0.5 s, so six bars last 6 * 4 * 0.5 = 12 s. The extra second
    // catches whatever runs past the loop's end until foldTail adds it to the start.
    Wave w(length + 1.0, 7);
    for (const Note& n : kMelody) {
        // The melody covers 24 beats: a shorter tune drops the notes past its end, a longer one
        // goes on with bass, chords and beat alone.
        if (n.beat >= bars * 4) continue;
        w.tone(n.beat * beat, n.length * beat * 0.95, noteHz(n.pitch), noteHz(n.pitch), 0.22, Shape::Triangle, 0.01);
        w.tone(n.beat * beat, n.length * beat * 0.9, noteHz(n.pitch) * 2, noteHz(n.pitch) * 2, 0.04, Shape::Sine, 0.01);
    }
    for (int bar = 0; bar < bars; ++bar) {
        double root = noteHz(kBass[bar % 8]);
        double t = bar * 4 * beat;
        for (int b = 0; b < 4; ++b) w.tone(t + b * beat, beat * 0.8, root, root, 0.28, Shape::Triangle, 0.005);
        // The chord sits an octave above the bass: C3 at 130.8 Hz gives about 261.6, 329.6 and 392
        // Hz.
        double third = root * 2 * std::pow(2.0, kChordThird[bar % 8] / 12.0), fifth = root * 2 * std::pow(2.0, 7 / 12.0);
        for (double f : {root * 2, third, fifth}) w.tone(t, 4 * beat, f, f, 0.06, Shape::Sine, 0.2);
        for (int b = 0; b < 4; ++b) {
            if (b % 2 == 0) w.tone(t + b * beat, 0.15, 120, 45, 0.5, Shape::Sine, 0.002);
            w.noise(t + (b + 0.5) * beat, 0.05, 0.12, 6000, 14000);
        }
    }
    w.foldTail(length);
    // Folding can raise the start, so the peak is measured after it.
    w.normalize(0.7);
    return w;
}
