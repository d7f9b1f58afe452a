/*
 * Creates a particle system and places it under a parent, and forwards the toolkit's setters and
 * getters one to one to the engine. No state is kept here: apart from particleChange, which
 * changes nothing, each setter and getter works directly on the system it is given. That pointer
 * is used without a null test, so callers must pass a live system.
 */
#include "ZorParticle.h"

#include "eng/Log.h"

eng::ParticleSystem* ZorParticle::particleAdd(eng::Node* parent, const std::string& plist, float x, float y) {
    eng::ParticleSystem* particle = eng::ParticleSystem::create(plist);
    particle->setPosition(x, y);
    // The assertion reports a missing parent, and the test after it covers the case where
    // execution goes on: the system is then returned positioned but attached to nothing.
    ENG_ASSERT(parent != nullptr, "ZorParticle::particleAdd: no parent");
    if (parent) parent->addChild(particle, 0);
    return particle;
}

// The void casts only silence unused-parameter warnings; neither argument is read.
void ZorParticle::particleChange(eng::ParticleSystem* particle, const std::string& plist) {
    (void)particle;
    (void)plist;
    eng::assertionFailed("Classes/ZorParticle", "ZorParticle: particle change not implemented.");
}

void ZorParticle::applyPosition(eng::ParticleSystem* particle, float x, float y) { particle->setPosition(x, y); }
void ZorParticle::applyPositionX(eng::ParticleSystem* particle, float x) { particle->setPositionX(x); }
void ZorParticle::applyPositionY(eng::ParticleSystem* particle, float y) { particle->setPositionY(y); }
void ZorParticle::applyRotation(eng::ParticleSystem* particle, float degrees) { particle->setRotation(degrees); }
void ZorParticle::applyScale(eng::ParticleSystem* particle, float scale) { particle->setScale(scale); }
void ZorParticle::applyScaleX(eng::ParticleSystem* particle, float scale) { particle->setScaleX(scale); }
void ZorParticle::applyScaleY(eng::ParticleSystem* particle, float scale) { particle->setScaleY(scale); }
// Hidden is the inverse of the engine's visible flag: passing true sets visible to false, and
// fetchHidden inverts it again, so it gives back the value set here.
void ZorParticle::applyHidden(eng::ParticleSystem* particle, bool hidden) { particle->setVisible(!hidden); }

eng::Vec2 ZorParticle::fetchPosition(const eng::ParticleSystem* particle) { return particle->getPosition(); }
float ZorParticle::fetchPositionX(const eng::ParticleSystem* particle) { return particle->getPositionX(); }
float ZorParticle::fetchPositionY(const eng::ParticleSystem* particle) { return particle->getPositionY(); }
float ZorParticle::fetchScale(const eng::ParticleSystem* particle) { return particle->getScale(); }
float ZorParticle::fetchScaleX(const eng::ParticleSystem* particle) { return particle->getScaleX(); }
float ZorParticle::fetchScaleY(const eng::ParticleSystem* particle) { return particle->getScaleY(); }
float ZorParticle::fetchRotation(const eng::ParticleSystem* particle) { return particle->getRotation(); }
bool ZorParticle::fetchHidden(const eng::ParticleSystem* particle) { return !particle->isVisible(); }
