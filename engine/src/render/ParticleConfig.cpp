/*
 * Turns a particle plist into a ParticleConfig. The file's bytes are parsed as XML, the top dict
 * is flattened into a key-to-value map, and tables then copy the known keys into config fields.
 * Keys that are absent keep their defaults, and unusable ones are gathered in one list and logged
 * together, so a partly bad file still loads. Limits are applied last, once the fields are filled.
 * A failed load leaves a default config, because the output is reset before anything is read.
 */
#include "eng/ParticleConfig.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <pugixml.hpp>
#include <vector>

#include "eng/AssetPaths.h"
#include "eng/Log.h"
#include "eng/PictureFile.h"

namespace eng {

namespace {

// 16 MiB, the largest plist that loadParticleConfig will read into memory.
constexpr size_t kMaxPlistBytes = size_t(16) << 20;

// One plist value in both forms. The text is kept even when it reads as a number, so a texture
// named 123 still works as a name; number counts only while isNumber is set.
struct PlistValue {
    std::string text;
    bool isNumber = false;
    double number = 0;
};

using PlistDict = std::map<std::string, PlistValue>;

// Ties a plist key to a float in the config. It uses a function instead of a pointer to member
// because a nested float such as gravity.x cannot be named by a pointer to a ParticleConfig
// member.
struct NumberField {
    const char* key;
    float* (*field)(ParticleConfig&);
};

#define FIELD(member) [](ParticleConfig& c) { return &c.member; }

// The keys and fields do not always share a name: maxRadius fills the radius at birth and
// minRadius the radius at the end of life, whichever is larger. Adding a float key needs just a
// row here.
const NumberField kNumberFields[] = {
    {"duration", FIELD(duration)},
    {"particleLifespan", FIELD(lifespan)},
    {"particleLifespanVariance", FIELD(lifespanVariance)},
    {"angle", FIELD(angle)},
    {"angleVariance", FIELD(angleVariance)},
    {"sourcePositionVariancex", FIELD(positionVariance.x)},
    {"sourcePositionVariancey", FIELD(positionVariance.y)},
    {"gravityx", FIELD(gravity.x)},
    {"gravityy", FIELD(gravity.y)},
    {"speed", FIELD(speed)},
    {"speedVariance", FIELD(speedVariance)},
    {"radialAcceleration", FIELD(radialAccel)},
    {"radialAccelVariance", FIELD(radialAccelVariance)},
    {"tangentialAcceleration", FIELD(tangentialAccel)},
    {"tangentialAccelVariance", FIELD(tangentialAccelVariance)},
    {"maxRadius", FIELD(startRadius)},
    {"maxRadiusVariance", FIELD(startRadiusVariance)},
    {"minRadius", FIELD(endRadius)},
    {"minRadiusVariance", FIELD(endRadiusVariance)},
    {"rotatePerSecond", FIELD(rotatePerSecond)},
    {"rotatePerSecondVariance", FIELD(rotatePerSecondVariance)},
    {"startParticleSize", FIELD(startSize)},
    {"startParticleSizeVariance", FIELD(startSizeVariance)},
    {"finishParticleSize", FIELD(endSize)},
    {"finishParticleSizeVariance", FIELD(endSizeVariance)},
    {"startColorRed", FIELD(startColor.r)},
    {"startColorGreen", FIELD(startColor.g)},
    {"startColorBlue", FIELD(startColor.b)},
    {"startColorAlpha", FIELD(startColor.a)},
    {"startColorVarianceRed", FIELD(startColorVariance.r)},
    {"startColorVarianceGreen", FIELD(startColorVariance.g)},
    {"startColorVarianceBlue", FIELD(startColorVariance.b)},
    {"startColorVarianceAlpha", FIELD(startColorVariance.a)},
    {"finishColorRed", FIELD(endColor.r)},
    {"finishColorGreen", FIELD(endColor.g)},
    {"finishColorBlue", FIELD(endColor.b)},
    {"finishColorAlpha", FIELD(endColor.a)},
    {"finishColorVarianceRed", FIELD(endColorVariance.r)},
    {"finishColorVarianceGreen", FIELD(endColorVariance.g)},
    {"finishColorVarianceBlue", FIELD(endColorVariance.b)},
    {"finishColorVarianceAlpha", FIELD(endColorVariance.a)},
    {"rotationStart", FIELD(startSpin)},
    {"rotationStartVariance", FIELD(startSpinVariance)},
    {"rotationEnd", FIELD(endSpin)},
    {"rotationEndVariance", FIELD(endSpinVariance)},
};

#undef FIELD

struct TextField {
    const char* key;
    std::string ParticleConfig::*field;
};

const TextField kTextFields[] = {
    {"textureFileName", &ParticleConfig::textureFileName},
    {"textureImageData", &ParticleConfig::textureImageData},
};

struct GLBlendFactor {
    int glEnum;
    BlendFactor factor;
};

// The left column holds OpenGL's own enum values, which plists store as plain numbers: 770 is
// 0x302, source alpha.
const GLBlendFactor kGLBlendFactors[] = {
    {0, BlendFactor::Zero},
    {1, BlendFactor::One},
    {0x300, BlendFactor::SrcColor},
    {0x301, BlendFactor::OneMinusSrcColor},
    {0x302, BlendFactor::SrcAlpha},
    {0x303, BlendFactor::OneMinusSrcAlpha},
    {0x304, BlendFactor::DstAlpha},
    {0x305, BlendFactor::OneMinusDstAlpha},
    {0x306, BlendFactor::DstColor},
    {0x307, BlendFactor::OneMinusDstColor},
};

bool parseNumber(const std::string& text, double* out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so a stale value would
    // refuse a good number.
    errno = 0;
    double value = std::strtod(begin, &end);
    // strtod also accepts words such as "inf" and "nan", hence the finite test.
    if (end == begin || errno == ERANGE || !std::isfinite(value)) return false;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    // After trailing blanks the text must end: "12 " is a number, "12px" is not. On failure the
    // output is left alone.
    if (*end != '\0') return false;
    *out = value;
    return true;
}

PlistValue readValue(const pugi::xml_node& node) {
    PlistValue value;
    const std::string tag = node.name();
    // The value of a plist boolean is its tag name, so the element has no text to parse; it
    // becomes 1 or 0 and can fill number fields.
    if (tag == "true" || tag == "false") {
        value.isNumber = true;
        value.number = tag == "true" ? 1 : 0;
        return value;
    }
    value.text = node.child_value();
    // Strings are tried as numbers too, so a string element holding 0.5 can fill a float field.
    if (tag == "real" || tag == "integer" || tag == "string") value.isNumber = parseNumber(value.text, &value.number);
    return value;
}

// Key/value pairs of the dict; a key without a value is reported as bad.
PlistDict readDict(const pugi::xml_node& dict, std::vector<std::string>& badKeys) {
    PlistDict entries;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        // Plist pairs are siblings, not parent and child: the element right after a key is its
        // value. Another key there means the value was left out.
        pugi::xml_node value = key.next_sibling();
        if (!value || std::string(value.name()) == "key") {
            badKeys.emplace_back(key.child_value());
            continue;
        }
        // A repeated key overwrites the earlier entry, so the last one in the file wins.
        entries[key.child_value()] = readValue(value);
    }
    return entries;
}

// The whole-number keys: count, emitter mode and blend factors.
void applyWholeNumbers(const PlistDict& dict, ParticleConfig& config, std::vector<std::string>& badKeys) {
    // Fetches one key as a number. An absent key is skipped silently, while one that is present
    // but not numeric is also reported as bad.
    auto number = [&](const char* key, double* out) {
        auto it = dict.find(key);
        if (it == dict.end()) return false;
        if (!it->second.isNumber) {
            badKeys.emplace_back(key);
            return false;
        }
        *out = it->second.number;
        return true;
    };
    double value = 0;
    if (number("maxParticles", &value)) {
        if (value < 0) {
            badKeys.emplace_back("maxParticles");
        } else {
            // Capping before the cast keeps a huge value inside the range of int. The cap is one
            // above the limit so that checkLimits can still see the excess, warn and lower it. A
            // value of 49.6 rounds to 50.
            config.maxParticles = int(std::fmin(std::round(value), double(kMaxParticlesPerSystem) + 1));
        }
    }
    if (number("emitterType", &value)) {
        // Just 0 and 1 name a mode; 0.5 is reported as bad and leaves the default mode in place.
        if (value == 0 || value == 1)
            config.mode = value == 0 ? EmitterMode::Gravity : EmitterMode::Radius;
        else
            badKeys.emplace_back("emitterType");
    }
    if (number("blendFuncSource", &value) && !blendFactorFromGL(int(value), &config.blend.src))
        badKeys.emplace_back("blendFuncSource");
    if (number("blendFuncDestination", &value) && !blendFactorFromGL(int(value), &config.blend.dst))
        badKeys.emplace_back("blendFuncDestination");
}

void applyFields(const PlistDict& dict, ParticleConfig& config, std::vector<std::string>& badKeys) {
    for (const NumberField& entry : kNumberFields) {
        auto it = dict.find(entry.key);
        if (it == dict.end()) continue;
        if (it->second.isNumber)
            *entry.field(config) = float(it->second.number);
        else
            badKeys.emplace_back(entry.key);
    }
    for (const TextField& entry : kTextFields) {
        auto it = dict.find(entry.key);
        // Text fields take the raw text whatever the element type, so there is no bad case to
        // report.
        if (it != dict.end()) config.*entry.field = it->second.text;
    }
    applyWholeNumbers(dict, config, badKeys);
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

struct ExtentField {
    const char* key;
    float ParticleConfig::*field;
};

// Sizes and radii past the extent only cost fill; they are held to it.
const ExtentField kExtentFields[] = {
    {"startParticleSize", &ParticleConfig::startSize},
    {"startParticleSizeVariance", &ParticleConfig::startSizeVariance},
    {"finishParticleSize", &ParticleConfig::endSize},
    {"finishParticleSizeVariance", &ParticleConfig::endSizeVariance},
    {"maxRadius", &ParticleConfig::startRadius},
    {"maxRadiusVariance", &ParticleConfig::startRadiusVariance},
    {"minRadius", &ParticleConfig::endRadius},
    {"minRadiusVariance", &ParticleConfig::endRadiusVariance},
};

void clampExtents(ParticleConfig& config, const std::string& name) {
    std::vector<std::string> clamped;
    for (const ExtentField& entry : kExtentFields) {
        float& value = config.*entry.field;
        // Values on the limit or inside it, negative ones included, pass unchanged, so an end size
        // of -1 keeps its special meaning for the particle system.
        if (std::fabs(value) <= kMaxParticleExtent) continue;
        // Keeps the sign, so a value of minus three times the limit becomes minus the limit.
        value = std::copysign(kMaxParticleExtent, value);
        clamped.emplace_back(entry.key);
    }
    if (!clamped.empty())
        logWarning("Particle plist '%s': %s held to %.0f points", name.c_str(), joined(clamped).c_str(),
            double(kMaxParticleExtent));
}

// Warns about values the system cannot honour; the config stays usable.
void checkLimits(ParticleConfig& config, const std::string& name) {
    if (config.maxParticles > kMaxParticlesPerSystem) {
        logWarning("Particle plist '%s': maxParticles is more than %d; using %d", name.c_str(), kMaxParticlesPerSystem,
            kMaxParticlesPerSystem);
        config.maxParticles = kMaxParticlesPerSystem;
    }
    clampExtents(config, name);
    // This is a warning alone; the lifespan keeps the value from the file.
    if (config.maxParticles > 0 && config.lifespan <= 0)
        logWarning("Particle plist '%s': particleLifespan is not positive, so nothing is emitted", name.c_str());
}

}  // namespace

// Looks up an OpenGL blend value: 0x303 gives OneMinusSrcAlpha. An unknown value returns false and
// leaves the factor as it was, which is how a bad plist entry keeps the default blend.
bool blendFactorFromGL(int glEnum, BlendFactor* factor) {
    for (const GLBlendFactor& entry : kGLBlendFactors) {
        if (entry.glEnum == glEnum) {
            *factor = entry.factor;
            return true;
        }
    }
    return false;
}

bool parseParticleConfig(const std::string& xml, const std::string& name, ParticleConfig& config) {
    // Starts from defaults, so nothing from an earlier use of the same config survives, even when
    // parsing fails.
    config = ParticleConfig();
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        logWarning("Particle plist '%s' is not readable XML (%s at byte %td); the system stays empty", name.c_str(),
            parsed.description(), parsed.offset);
        return false;
    }
    pugi::xml_node top = doc.document_element();
    // Accepts a dict wrapped in a plist element as well as a bare dict at the root.
    if (std::string(top.name()) == "plist") top = top.first_child();
    if (std::string(top.name()) != "dict") {
        logWarning("Particle plist '%s' holds no <dict> at its top; the system stays empty", name.c_str());
        return false;
    }
    std::vector<std::string> badKeys;
    // readDict and applyFields add to the same list, so missing values and unusable ones end up in
    // a single warning.
    PlistDict dict = readDict(top, badKeys);
    applyFields(dict, config, badKeys);
    if (!badKeys.empty())
        logWarning("Particle plist '%s': ignoring unusable values of %s", name.c_str(), joined(badKeys).c_str());
    checkLimits(config, name);
    return true;
}

bool loadParticleConfig(const std::string& plistFile, ParticleConfig& config) {
    config = ParticleConfig();
    std::vector<uint8_t> bytes;
    std::string why = "file not found";
    // An empty name skips the read, and the preset "file not found" is then the reason noted.
    if (plistFile.empty() || !readRegularFile(resolveAssetPath(plistFile), kMaxPlistBytes, bytes, why)) {
        noteMissingAsset(plistFile, why.c_str());
        return false;
    }
    return parseParticleConfig(std::string(bytes.begin(), bytes.end()), plistFile, config);
}

}  // namespace eng
