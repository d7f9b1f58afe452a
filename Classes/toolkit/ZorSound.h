// Background music and sound effects. File names are asset names, volumes run
// from 0.0 to 1.0, and an effect is known by the id its play call returned.
// The forms without a loop argument never loop.
#pragma once

#include <string>

class ZorSound {
public:
    static void applyPreloadMusic(const std::string& file);
    static void playMusic(const std::string& file, bool loop);
    static void playMusic(const std::string& file);
    static void stopMusic(bool release);
    static void stopMusic();
    static void pauseMusic();
    static void resumeMusic();
    static void rewindMusic();
    static bool checkPlayMusic();     // music is about to play
    static bool checkMusicPlaying();  // music is playing
    static float fetchMusicVolume();
    static void applyMusicVolume(float volume);

    static float fetchEffectsVolume();
    static void applyEffectsVolume(float volume);
    static unsigned playEffect(const std::string& file, bool loop);
    static unsigned playEffect(const std::string& file);
    static void pauseEffect(unsigned id);
    static void resumeEffect(unsigned id);
    static void stopEffect(unsigned id);
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void stopAllEffects();
    static void preloadEffect(const std::string& file);
    static void unloadEffect(const std::string& file);
};
