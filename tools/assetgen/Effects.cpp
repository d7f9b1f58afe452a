// The sound effects, each synthesised from a few tones and noises.
#include <cmath>

#include "Sounds.h"

namespace {

// Each recipe passes its own default here, so the same key can mean different values: "dur" is
// 0.18 for pop and 2.2 for squeak.
double num(const Settings& s, const char* key, double fallback) { return s.number(key, fallback); }

// A falling tone, 880 to 528 by default, under a much shorter burst of noise that gives the start
// its edge.
Wave click(const Settings& s, std::uint32_t seed) {
    Wave w(0.12, seed);
    double f = num(s, "freq", 880);
    w.tone(0, 0.08, f, f * 0.6, 0.8, Shape::Sine, 0.002);
    w.noise(0, 0.02, 0.3, 2000, 9000);
    return w;
}

Wave pop(const Settings& s, std::uint32_t seed) {
    // The wave is a little longer than the tone, and because its length derives from "dur" the
    // tone fits whatever duration is set.
    double len = num(s, "dur", 0.18);
    Wave w(len + 0.05, seed);
    w.tone(0, len, num(s, "freq", 300), num(s, "to", 900), 0.8, Shape::Sine, 0.003);
    return w;
}

Wave sweep(const Settings& s, std::uint32_t seed) {
    double len = num(s, "dur", 0.3);
    Wave w(len + 0.05, seed);
    w.tone(0, len, num(s, "freq", 400), num(s, "to", 1200), 0.6, Shape::Triangle, 0.02);
    return w;
}

Wave blip(const Settings& s, std::uint32_t seed) {
    double f = num(s, "freq", 660);
    Wave w(0.3, seed);
    w.tone(0, 0.1, f, f * 1.2, 0.6, Shape::Triangle);
    // The second note starts at 0.09, just before the first ends at 0.1, so there is no gap
    // between them. It starts half as high again: 660 is followed by 990.
    w.tone(0.09, 0.16, f * 1.5, f * 1.8, 0.6, Shape::Triangle);
    return w;
}

Wave chime(const Settings& s, std::uint32_t seed) {
    std::vector<std::string> notes = s.list("notes");
    if (notes.empty()) notes = {"C5", "E5", "G5", "C6"};
    double step = num(s, "gap", 0.1);
    // Room for the last note to ring: four notes 0.1 apart need 0.3 + 0.8 = 1.1, and the wave gets
    // 1.2. The length has to follow the number of notes.
    Wave w(step * notes.size() + 0.8, seed);
    for (size_t i = 0; i < notes.size(); ++i) w.bell(step * i, 0.8, noteHz(notes[i]), 0.4);
    return w;
}

Wave bell(const Settings& s, std::uint32_t seed) {
    double f = num(s, "freq", 1046);
    Wave w(1.3, seed);
    w.bell(0, 1.2, f, 0.5);
    // The second strike comes in while the first still rings and is pitched at 1.5 times it; it
    // ends at 1.25, inside the 1.3 of the wave.
    w.bell(0.25, 1.0, f * 1.5, 0.4);
    return w;
}

Wave clink(const Settings& s, std::uint32_t seed) {
    int count = int(num(s, "count", 1));
    double gap = num(s, "gap", 0.12), f = num(s, "freq", 1800);
    Wave w(gap * count + 0.5, seed);
    // Pitches go round in threes so that repeated strikes differ: 1800, 1926, 2052, then 1800
    // again. A count of 0 leaves the wave without a strike.
    for (int i = 0; i < count; ++i) w.bell(gap * i, 0.35, f * (1 + 0.07 * (i % 3)), 0.45);
    return w;
}

Wave thud(const Settings& s, std::uint32_t seed) {
    Wave w(0.45, seed);
    double f = num(s, "freq", 140);
    // The low body drops to 45% of its pitch, 140 to 63, while the noise marks the impact and a
    // faint bell, tuned by "ring", follows just after it.
    w.tone(0, 0.35, f, f * 0.45, 0.9, Shape::Sine, 0.002);
    w.noise(0, 0.08, 0.5, 60, 900);
    w.bell(0.02, 0.3, num(s, "ring", 900), 0.15);
    return w;
}

Wave whoosh(const Settings& s, std::uint32_t seed) {
    double len = num(s, "dur", 0.5);
    Wave w(len + 0.05, seed);
    w.noise(0, len, 1.2, num(s, "low", 300), num(s, "high", 3000), true);
    return w;
}

Wave hiss(const Settings& s, std::uint32_t seed) {
    double len = num(s, "dur", 0.5);
    bool loop = s.text("loop") == "yes";
    // A loop needs 0.2 more sound than "dur", filled with noise to the very end, and the same 0.2
    // goes to makeLoop; change these together. A single hiss has 0.05 after its noise instead.
    // Only the exact text "yes" selects the loop.
    Wave w(len + (loop ? 0.2 : 0.05), seed);
    w.noise(0, len + (loop ? 0.2 : 0), 0.9, num(s, "low", 2500), num(s, "high", 12000), false);
    if (loop) w.makeLoop(0.2);
    return w;
}

Wave rub(const Settings& s, std::uint32_t seed) {
    double len = num(s, "dur", 1.0);
    Wave w(len + 0.2, seed);
    // The layers cover the extra 0.2 as well as "dur", because makeLoop is given that part; a
    // layer ending at len would leave it bare.
    w.noise(0, len + 0.2, 1.0, num(s, "low", 200), num(s, "high", 2500));
    w.wobble(0, len + 0.2, num(s, "rate", 4), 0.8);
    w.makeLoop(0.2);
    return w;
}

Wave bubbles(const Settings& s, std::uint32_t seed) {
    double len = num(s, "dur", 2.0);
    Wave w(len + 0.2, seed);
    // Rate is per unit of length: 2.0 at 9 gives 18 bubbles, with fractions dropped.
    int count = int(len * num(s, "rate", 9));
    for (int i = 0; i < count; ++i) {
        // The declarators run left to right, so the time takes the first random draw and the pitch
        // the second.
        double at = w.random() * len, f = 300 + w.random() * 500;
        w.tone(at, 0.08, f, f * 2.2, 0.35, Shape::Sine, 0.004);
    }
    // A faint steady low tone lies under the separate bubbles, over the full length including the
    // loop's 0.2.
    w.hold(0, len + 0.2, 90, 0.05, Shape::Triangle);
    w.makeLoop(0.2);
    return w;
}

Wave drill(const Settings& s, std::uint32_t seed) {
    double len = num(s, "dur", 1.5), f = num(s, "freq", 220);
    Wave w(len + 0.2, seed);
    // Three layers make the drill: a held saw tone, high noise and a wobble, each running to the
    // end of the looped part.
    w.hold(0, len + 0.2, f, 0.25, Shape::Saw, 6);
    w.noise(0, len + 0.2, 0.3, 1500, 6000);
    w.wobble(0, len + 0.2, 12, 0.3);
    w.makeLoop(0.2);
    return w;
}

Wave hum(const Settings& s, std::uint32_t seed) {
    double len = num(s, "dur", 1.5), f = num(s, "freq", 110);
    Wave w(len + 0.2, seed);
    w.hold(0, len + 0.2, f, 0.35);
    // The octave above the base tone, 220 over 110 by default, at less than half its level.
    w.hold(0, len + 0.2, f * 2, 0.15, Shape::Triangle);
    w.wobble(0, len + 0.2, 2, 0.3);
    w.noise(0, len + 0.2, 0.08, 3000, 9000);
    w.makeLoop(0.2);
    return w;
}

Wave tick(const Settings& s, std::uint32_t seed) {
    int count = int(num(s, "count", 4));
    double gap = num(s, "gap", 0.5);
    Wave w(gap * count + 0.2, seed);
    // Even ticks start at 2000 and odd ones at 1400, giving a tick-tock; both fall to 1000.
    for (int i = 0; i < count; ++i) w.tone(gap * i, 0.04, i % 2 ? 1400 : 2000, 1000, 0.7, Shape::Square, 0.001);
    return w;
}

Wave flap(const Settings& s, std::uint32_t seed) {
    int count = int(num(s, "count", 4));
    double gap = num(s, "gap", 0.12);
    Wave w(gap * count + 0.4, seed);
    // Each beat fills 80% of its gap, so 0.12 gives 0.096 of noise and a short pause before the
    // next.
    for (int i = 0; i < count; ++i) w.noise(gap * i, gap * 0.8, 0.9, 150, 1500, true);
    if (s.text("chirp") == "yes") {
        // Two rising chirps follow the last beat. With the defaults they start at 0.48 and 0.6 and
        // end by 0.69, within the 0.4 kept free after the beats.
        w.tone(gap * count, 0.09, 2400, 3600, 0.35, Shape::Sine);
        w.tone(gap * count + 0.12, 0.09, 2600, 3900, 0.35, Shape::Sine);
    }
    return w;
}

// Two strokes 0.12 apart, each a noise burst with a short falling square tone. It reads no
// settings but keeps the parameter so that it fits the recipe table.
Wave snip(const Settings&, std::uint32_t seed) {
    Wave w(0.3, seed);
    w.noise(0, 0.04, 0.8, 2000, 10000);
    w.tone(0, 0.05, 3000, 2000, 0.3, Shape::Square, 0.001);
    w.noise(0.12, 0.05, 0.9, 2000, 10000);
    w.tone(0.12, 0.06, 3200, 1800, 0.35, Shape::Square, 0.001);
    return w;
}

Wave zap(const Settings& s, std::uint32_t seed) {
    Wave w(0.4, seed);
    w.tone(0, 0.3, num(s, "freq", 1200), num(s, "to", 150), 0.5, Shape::Square, 0.002);
    // The noise covers only the first half of the falling tone, which is then left to end alone.
    w.noise(0, 0.15, 0.4, 500, 5000);
    return w;
}

Wave squeak(const Settings& s, std::uint32_t seed) {
    double len = num(s, "dur", 2.2);
    Wave w(len + 0.1, seed);
    w.tone(0, len, 500, 900, 0.3, Shape::Triangle, 0.05, 7);
    w.noise(0, len, 0.2, 400, 3000);
    return w;
}

Wave crackle(const Settings& s, std::uint32_t seed) {
    double len = num(s, "dur", 0.8);
    Wave w(len + 0.1, seed);
    w.noise(0, len, 0.3, 3000, 12000, true);
    // Thirty tiny bells per unit of length, 24 for the default 0.8, over a thin bed of noise. Even
    // one starting right at len fits, needing 0.05 of the spare 0.1.
    for (int i = 0; i < int(len * 30); ++i) w.bell(w.random() * len, 0.05, 2500 + w.random() * 3000, 0.25);
    return w;
}

Wave water(const Settings& s, std::uint32_t seed) {
    double len = num(s, "dur", 2.0);
    Wave w(len + 0.2, seed);
    w.noise(0, len + 0.2, 0.6, 400, 6000);
    // Twenty short rising drops per unit of length, 40 by default, laid over noise that runs on
    // through the loop's 0.2.
    for (int i = 0; i < int(len * 20); ++i) {
        double at = w.random() * len, f = 800 + w.random() * 1200;
        w.tone(at, 0.04, f, f * 1.6, 0.2, Shape::Sine, 0.002);
    }
    w.makeLoop(0.2);
    return w;
}

Wave squish(const Settings&, std::uint32_t seed) {
    Wave w(0.5, seed);
    w.noise(0, 0.4, 0.8, 100, 1200, true);
    w.tone(0, 0.35, 300, 120, 0.4, Shape::Sine, 0.01);
    return w;
}

Wave shutter(const Settings&, std::uint32_t seed) {
    Wave w(0.35, seed);
    // Two equal clacks, at 0 and 0.16, with longer and quieter noise between them.
    w.noise(0, 0.03, 0.9, 1000, 9000);
    w.noise(0.03, 0.12, 0.3, 500, 4000);
    w.noise(0.16, 0.03, 0.9, 1000, 9000);
    return w;
}

Wave boing(const Settings& s, std::uint32_t seed) {
    double len = num(s, "dur", 0.45);
    Wave w(len + 0.05, seed);
    w.tone(0, len, num(s, "freq", 200), num(s, "to", 700), 0.6, Shape::Triangle, 0.003, 14);
    return w;
}

}  // namespace

const std::vector<EffectRecipe>& effectRecipes() {
    // Built once, on the first call, and kept until the program ends, so pointers into it stay
    // valid. A new effect can be found by name only after it gets a row here.
    static const std::vector<EffectRecipe> table = {
        {"click", click},   {"pop", pop},         {"sweep", sweep},     {"blip", blip},
        {"chime", chime},   {"bell", bell},       {"clink", clink},     {"thud", thud},
        {"whoosh", whoosh}, {"hiss", hiss},       {"rub", rub},         {"bubbles", bubbles},
        {"drill", drill},   {"hum", hum},         {"tick", tick},       {"flap", flap},
        {"snip", snip},     {"zap", zap},         {"squeak", squeak},   {"crackle", crackle},
        {"water", water},   {"squish", squish},   {"shutter", shutter}, {"boing", boing},
    };
    return table;
}

// Returns the first row with that name, or null when there is none, which callers must check for;
// the pointer belongs to the table.
const EffectRecipe* findEffectRecipe(const std::string& name) {
    for (const EffectRecipe& r : effectRecipes())
        if (name == r.name) return &r;
    return nullptr;
}

// One list shared by the recipes: "ring" stands here though only thud reads it, and "chirp" though
// only flap does.
const std::vector<std::string>& effectKeys() {
    static const std::vector<std::string> keys = {"dur", "freq", "to", "count", "gap", "notes", "loop",
                                                  "low", "high", "rate", "ring", "chirp", "gain"};
    return keys;
}
