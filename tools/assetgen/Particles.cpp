/*
 * Builds one particle file by layering settings in a map from key to number: the base values, the
 * preset's changes, the colour shortcuts and then the single numbers of the manifest row, each
 * layer overwriting the one before. The finished map is written out as a property list, with the
 * texture name added at the end. base() also decides which numeric keys exist: particleKeys()
 * lists them together with the shortcuts, and a setting outside the map is passed over when the
 * numbers are applied.
 */
#include "Particles.h"

#include <cstdio>
#include <fstream>
#include <map>

namespace {

using Values = std::map<std::string, double>;

// The settings every preset starts from.
const Values& base() {
    static const Values v = {
        {"maxParticles", 60},        {"duration", 0.3},
        {"particleLifespan", 1.0},   {"particleLifespanVariance", 0.3},
        {"angle", 90},               {"angleVariance", 360},
        {"speed", 200},              {"speedVariance", 60},
        {"gravityx", 0},             {"gravityy", -150},
        {"radialAcceleration", 0},   {"radialAccelVariance", 0},
        {"tangentialAcceleration", 0}, {"tangentialAccelVariance", 0},
        {"sourcePositionVariancex", 10}, {"sourcePositionVariancey", 10},
        {"startParticleSize", 36},   {"startParticleSizeVariance", 12},
        {"finishParticleSize", 12},  {"finishParticleSizeVariance", 6},
        {"startColorRed", 1},        {"startColorGreen", 0.85},   {"startColorBlue", 0.3},  {"startColorAlpha", 1},
        {"startColorVarianceRed", 0.1}, {"startColorVarianceGreen", 0.1}, {"startColorVarianceBlue", 0.1},
        {"startColorVarianceAlpha", 0},
        {"finishColorRed", 1},       {"finishColorGreen", 1},     {"finishColorBlue", 1},   {"finishColorAlpha", 0},
        {"finishColorVarianceRed", 0}, {"finishColorVarianceGreen", 0}, {"finishColorVarianceBlue", 0},
        {"finishColorVarianceAlpha", 0},
        {"rotationStart", 0},        {"rotationStartVariance", 180},
        {"rotationEnd", 180},        {"rotationEndVariance", 180},
        {"emitterType", 0},
        {"maxRadius", 100},          {"maxRadiusVariance", 0},    {"minRadius", 0},
        {"rotatePerSecond", 0},      {"rotatePerSecondVariance", 0},
        {"blendFuncSource", 770},    {"blendFuncDestination", 1},
    };
    return v;
}

// What each preset changes from the base.
const std::map<std::string, Values>& presets() {
    // An empty set, as for "burst", leaves the base values unchanged. Keys here must be ones that
    // base() has, since a misspelt one would go into the file as a new key.
    static const std::map<std::string, Values> p = {
        {"burst", {}},
        {"fountain", {{"maxParticles", 150}, {"duration", 2.0}, {"angleVariance", 25}, {"speed", 650},
                      {"speedVariance", 150}, {"gravityy", -450}, {"particleLifespan", 2.0},
                      {"sourcePositionVariancex", 380}, {"sourcePositionVariancey", 0}}},
        {"spray", {{"maxParticles", 40}, {"duration", 0.4}, {"angle", 60}, {"angleVariance", 12}, {"speed", 260},
                   {"gravityy", -60}, {"particleLifespan", 0.6}, {"startParticleSize", 30}, {"finishParticleSize", 60},
                   {"blendFuncDestination", 771}}},
        {"stream", {{"maxParticles", 120}, {"duration", -1}, {"angle", 270}, {"angleVariance", 8}, {"speed", 380},
                    {"gravityy", -400}, {"particleLifespan", 0.7}, {"startParticleSize", 22}, {"finishParticleSize", 14},
                    {"blendFuncDestination", 771}}},
        {"ring", {{"emitterType", 1}, {"maxRadius", 160}, {"minRadius", 10}, {"rotatePerSecond", 180},
                  {"maxParticles", 50}, {"duration", 0.6}}},
    };
    return p;
}

// `key` is the name of the setting, `prefix` the start of the four keys it fills: "finishColor"
// sets finishColorRed, finishColorGreen, finishColorBlue and finishColorAlpha.
struct Channel {
    const char* key;
    const char* prefix;
};

// Colour shortcuts: "#rrggbbaa" fills the four channels of a colour.
const std::vector<Channel>& colorChannels() {
    static const std::vector<Channel> c = {{"startColor", "startColor"},
                                           {"startColorVariance", "startColorVariance"},
                                           {"finishColor", "finishColor"},
                                           {"finishColorVariance", "finishColorVariance"}};
    return c;
}

// These keys are cut to whole numbers and written as integers; the other numbers are written as
// reals.
bool isInteger(const std::string& key) {
    return key == "maxParticles" || key == "emitterType" || key == "blendFuncSource" || key == "blendFuncDestination";
}

// Keeps four significant digits: 0.123456 becomes 0.1235, and 12000 becomes 1.2e+04.
std::string number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4g", v);
    return buffer;
}

}  // namespace

bool isParticlePreset(const std::string& name) { return presets().count(name) != 0; }

const std::vector<std::string>& particleKeys() {
    // Built on the first call and kept, so the returned reference stays good. "texture" is added
    // by hand because it is text and has no place in base()'s map of numbers.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const auto& [key, value] : base()) k.push_back(key);
        for (const Channel& c : colorChannels()) k.push_back(c.key);
        k.push_back("texture");
        return k;
    }();
    return keys;
}

// The row's recipe must be a preset: at() throws for another name, so isParticlePreset() has to be
// asked first. Returns "" or what went wrong.
std::string writeParticleFile(const Job& job, const std::string& path) {
    const Settings& s = job.row->settings;
    Values v = base();
    for (const auto& [key, value] : presets().at(s.recipe())) v[key] = value;
    for (const Channel& c : colorChannels()) {
        if (!s.has(c.key)) continue;
        Rgba color = s.color(c.key, {});
        std::string p = c.prefix;
        v[p + "Red"] = color.r;
        v[p + "Green"] = color.g;
        v[p + "Blue"] = color.b;
        v[p + "Alpha"] = color.a;
    }
    // Single numbers come last so that they win over a shortcut: startColor together with a
    // startColorGreen of 0.5 keeps the colour's other channels and sets green to 0.5. The count()
    // test skips the shortcuts and "texture", which are not keys of `v`.
    for (const auto& [key, value] : s.all())
        if (v.count(key)) v[key] = s.number(key, v[key]);

    std::ofstream out(path);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        << "<plist version=\"1.0\">\n<dict>\n";
    // std::map goes through its keys in sorted order, so the same settings give the same text.
    for (const auto& [key, value] : v) {
        if (isInteger(key))
            out << "    <key>" << key << "</key>\n    <integer>" << int(value) << "</integer>\n";
        else
            out << "    <key>" << key << "</key>\n    <real>" << number(value) << "</real>\n";
    }
    out << "    <key>textureFileName</key>\n    <string>" << s.text("texture", "particle_dot.png") << "</string>\n";
    out << "</dict>\n</plist>\n";
    // Closing flushes the buffer before the test, so a full disk is reported as well as a file
    // that could not be opened.
    out.close();
    return out ? "" : "cannot write " + path;
}
