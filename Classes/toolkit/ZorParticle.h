// A particle system from a plist file added to a parent in one call, and the
// toolkit's setters and getters on particle systems. Unlike the other
// helpers, fetchHidden is true while the system is hidden.
#pragma once

#include <string>

#include "eng/ParticleSystem.h"

class ZorParticle {
public:
    // Placed at (x, y) and added to parent (z 0, no tag); it starts emitting
    // when it enters the running scene. A bad plist gives a system that never emits.
    static eng::ParticleSystem* particleAdd(eng::Node* parent, const std::string& plist, float x, float y);
    // Not offered: logs the assertion and leaves the system as it is.
    static void particleChange(eng::ParticleSystem* particle, const std::string& plist);

    static void applyPosition(eng::ParticleSystem* particle, float x, float y);
    static void applyPositionX(eng::ParticleSystem* particle, float x);
    static void applyPositionY(eng::ParticleSystem* particle, float y);
    static void applyRotation(eng::ParticleSystem* particle, float degrees);
    static void applyScale(eng::ParticleSystem* particle, float scale);
    static void applyScaleX(eng::ParticleSystem* particle, float scale);
    static void applyScaleY(eng::ParticleSystem* particle, float scale);
    static void applyHidden(eng::ParticleSystem* particle, bool hidden);

    static eng::Vec2 fetchPosition(const eng::ParticleSystem* particle);
    static float fetchPositionX(const eng::ParticleSystem* particle);
    static float fetchPositionY(const eng::ParticleSystem* particle);
    static float fetchScale(const eng::ParticleSystem* particle);
    static float fetchScaleX(const eng::ParticleSystem* particle);
    static float fetchScaleY(const eng::ParticleSystem* particle);
    static float fetchRotation(const eng::ParticleSystem* particle);
    static bool fetchHidden(const eng::ParticleSystem* particle);  // true while hidden
};
