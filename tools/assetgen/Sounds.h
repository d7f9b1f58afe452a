// Sound recipes: synthesised effects, the looping tune, and spoken lines.
#pragma once

#include <string>
#include <vector>

#include "Manifest.h"
#include "Wave.h"

struct EffectRecipe {
    const char* name;
    Wave (*make)(const Settings&, std::uint32_t seed);
};

const std::vector<EffectRecipe>& effectRecipes();
const EffectRecipe* findEffectRecipe(const std::string& name);
// Settings every effect understands.
const std::vector<std::string>& effectKeys();

Wave makeTune(const Settings& s);

// The words a voice line says: its "text" setting, or else its file name without the
// extension and without a scene prefix ("nailView_ouch.m4a" says "ouch").
std::string spokenText(const Job& job);

// espeak-ng voice settings by role.
struct VoiceSettings {
    std::string voice;
    int pitch, speed;
};
VoiceSettings voiceFor(const Settings& s);

// Encodes a WAV as m4a (AAC), mp3 or Ogg Vorbis, by the extension of `finalName`, into `outPath`.
std::string encodeAudio(const std::string& wavPath, const std::string& finalName, const std::string& outPath);
