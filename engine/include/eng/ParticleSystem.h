// A particle system drawn as textured quads, described by a plist file.
//
// It emits from the moment it enters the tree, for the plist's duration (or
// forever), at maxParticles / lifespan particles a second. A particle is born
// at the emitter's world position and stays there when the node moves later;
// its own motion, size and spin are in the node's units, so the node's scale
// and rotation shape the whole cloud. Updates run while the node is ticking,
// hidden or not. A finished system stays in the tree until it is reset.
//
// A missing or unreadable plist or texture gives an empty system that never
// emits. A null texture is allowed: the system runs and draws nothing.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "eng/Node.h"
#include "eng/ParticleConfig.h"
#include "eng/Renderer.h"
#include "eng/Texture.h"

namespace eng {

class ParticleSystem : public Node {
public:
    // Never null; see above for bad files.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture* texture);
    ParticleSystem();

    // Stops emitting; live particles finish their lives.
    void stopSystem();
    // Drops live particles and runs the emission again from the start.
    void resetSystem();
    bool isActive() const { return active_; }
    // True once the emission is over and the last particle has died.
    bool isFinished() const { return !active_ && particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }
    // Where each live particle is now, in world points.
    std::vector<Vec2> particleWorldPositions() const;

    const ParticleConfig& config() const { return config_; }
    const std::string& plistFile() const { return plistFile_; }

    // Replaces the texture; the blend factors go back to the plist's, fitted to it.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    // Each system has its own random source, seeded from a running count.
    void setRandomSeed(uint32_t seed) { random_.seed(seed); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    std::string pictureFile() const override { return plistFile_; }

private:
    struct Particle {
        Vec2 origin;  // emitter's world position at birth
        Vec2 offset;  // from origin, node units
        Vec2 base;    // start offset from the position variance
        Vec2 velocity;
        float radialAccel = 0, tangentialAccel = 0;
        float angle = 0, radius = 0, radiusPerSecond = 0, degreesPerSecond = 0;
        Color4F color, colorPerSecond;
        float size = 0, sizePerSecond = 0;
        float spin = 0, spinPerSecond = 0;
        float timeToLive = 0;
    };

    void initWithConfig(const ParticleConfig& config, Texture* texture);
    float randomMinus1To1();
    void emit(int count, Vec2 origin);
    Particle makeParticle(Vec2 origin);
    // False when the particle's life is over.
    bool stepParticle(Particle& p, float dt) const;
    void buildQuad(const Particle& p, Vec2 nodeCenter, const AffineTransform& nodeToWorld, Vertex* quad) const;

    ParticleConfig config_;
    std::string plistFile_;
    Ref<Texture> texture_;
    BlendFunc blend_;
    std::vector<Particle> particles_;
    bool active_ = false;
    float elapsed_ = 0;
    float emitPending_ = 0;  // fraction of a particle owed to the next frame
    std::mt19937 random_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
};

}  // namespace eng
