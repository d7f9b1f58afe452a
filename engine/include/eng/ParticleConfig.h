// What a particle plist describes: the emitter, the life of one particle and
// its looks. Angles are in degrees, counter-clockwise from +x for the emission
// angle; lengths are in points of the system's node; colours are 0..1.
//
// The plist is an XML <dict>; a key the file lacks keeps the default below.
#pragma once

#include <string>

#include "eng/Types.h"

namespace eng {

enum class EmitterMode { Gravity = 0, Radius = 1 };

// Quads drawn in one call are limited by 16-bit indices.
constexpr int kMaxParticlesPerSystem = 65535 / 4;
// Particle sizes and emitter radii are held within this many points.
constexpr float kMaxParticleExtent = 4096;

struct ParticleConfig {
    int maxParticles = 0;
    float duration = -1;  // seconds of emission; negative emits forever
    float lifespan = 0, lifespanVariance = 0;
    float angle = 0, angleVariance = 0;
    Vec2 positionVariance;

    EmitterMode mode = EmitterMode::Gravity;
    // Gravity mode.
    Vec2 gravity;
    float speed = 0, speedVariance = 0;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    // Radius mode: particles circle the emitter from the start radius to the end one.
    float startRadius = 0, startRadiusVariance = 0;
    float endRadius = 0, endRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    float startSize = 0, startSizeVariance = 0;
    float endSize = -1, endSizeVariance = 0;  // -1: the particle keeps its start size
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F endColor, endColorVariance{0, 0, 0, 0};
    float startSpin = 0, startSpinVariance = 0;  // particle rotation, clockwise
    float endSpin = 0, endSpinVariance = 0;

    BlendFunc blend = BlendFunc::straight();
    std::string textureFileName;   // relative to the plist's folder
    std::string textureImageData;  // base64 of a PNG, possibly gzip'd

    // Particles per second; 0 when the system cannot emit.
    float emissionRate() const { return lifespan > 0 ? float(maxParticles) / lifespan : 0.0f; }
};

// Reads a particle plist named relative to the asset root. A missing file is
// noted as a missing asset; unreadable content gets one log line. False on
// either, and config is then left as a system that never emits.
bool loadParticleConfig(const std::string& plistFile, ParticleConfig& config);
// The same for text already in memory; name only labels the log lines.
bool parseParticleConfig(const std::string& xml, const std::string& name, ParticleConfig& config);

// GL blend enum (0, 1, 0x300..0x307) to a factor; false for any other value.
bool blendFactorFromGL(int glEnum, BlendFactor* factor);

}  // namespace eng
