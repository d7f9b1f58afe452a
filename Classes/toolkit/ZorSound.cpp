/*
 * Hands each music and effect call straight to the engine's single audio object. Nothing is stored
 * here, so volumes, playing state and effect ids are whatever the engine reports at that moment.
 */
#include "ZorSound.h"

#include "eng/AudioEngine.h"

namespace {
// Fetched inside each call rather than held in a static, so the audio engine is not touched until
// a sound function is first used.
eng::AudioEngine& audio() { return eng::AudioEngine::instance(); }
}  // namespace

void ZorSound::applyPreloadMusic(const std::string& file) { audio().preloadMusic(file); }
void ZorSound::playMusic(const std::string& file, bool loop) { audio().playMusic(file, loop); }
void ZorSound::playMusic(const std::string& file) { audio().playMusic(file, false); }
void ZorSound::stopMusic(bool release) { audio().stopMusic(release); }
void ZorSound::stopMusic() { audio().stopMusic(false); }
void ZorSound::pauseMusic() { audio().pauseMusic(); }
void ZorSound::resumeMusic() { audio().resumeMusic(); }
void ZorSound::rewindMusic() { audio().rewindMusic(); }
bool ZorSound::checkPlayMusic() { return audio().willPlayMusic(); }
bool ZorSound::checkMusicPlaying() { return audio().isMusicPlaying(); }
float ZorSound::fetchMusicVolume() { return audio().musicVolume(); }
// Passed on unclamped, here and in applyEffectsVolume, so keeping to the range is up to the
// caller.
void ZorSound::applyMusicVolume(float volume) { audio().setMusicVolume(volume); }

float ZorSound::fetchEffectsVolume() { return audio().effectsVolume(); }
void ZorSound::applyEffectsVolume(float volume) { audio().setEffectsVolume(volume); }
unsigned ZorSound::playEffect(const std::string& file, bool loop) { return audio().playEffect(file, loop); }
// Keep the returned id if this one effect must be paused, resumed or stopped later; without it
// only the AllEffects calls remain.
unsigned ZorSound::playEffect(const std::string& file) { return audio().playEffect(file, false); }
void ZorSound::pauseEffect(unsigned id) { audio().pauseEffect(id); }
void ZorSound::resumeEffect(unsigned id) { audio().resumeEffect(id); }
void ZorSound::stopEffect(unsigned id) { audio().stopEffect(id); }
void ZorSound::pauseAllEffects() { audio().pauseAllEffects(); }
void ZorSound::resumeAllEffects() { audio().resumeAllEffects(); }
void ZorSound::stopAllEffects() { audio().stopAllEffects(); }
void ZorSound::preloadEffect(const std::string& file) { audio().preloadEffect(file); }
void ZorSound::unloadEffect(const std::string& file) { audio().unloadEffect(file); }
