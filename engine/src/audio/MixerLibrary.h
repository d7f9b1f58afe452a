// SDL_mixer, opened on first use instead of linked: it brings some thirty
// libraries (MIDI, trackers, codecs) whose loading would otherwise pass
// before main, ahead of the first frame. Thread-safe.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace eng {

// Every mixer function the audio engine calls.
#define ENG_MIXER_FUNCTIONS(X) \
    X(Mix_OpenAudioDevice)     \
    X(Mix_CloseAudio)          \
    X(Mix_AllocateChannels)    \
    X(Mix_Volume)              \
    X(Mix_HookMusic)           \
    X(Mix_QuickLoad_RAW)       \
    X(Mix_FreeChunk)           \
    X(Mix_PlayChannelTimed)    \
    X(Mix_HaltChannel)         \
    X(Mix_Playing)             \
    X(Mix_Paused)              \
    X(Mix_Pause)               \
    X(Mix_Resume)

// The functions, under their own names.
struct Mixer {
#define ENG_MIXER_POINTER(name) decltype(&::name) name = nullptr;
    ENG_MIXER_FUNCTIONS(ENG_MIXER_POINTER)
#undef ENG_MIXER_POINTER
};

// Loads the library the first time; null, with why, when it or one of its
// functions cannot be had.
const Mixer* mixer(std::string* why = nullptr);

}  // namespace eng
