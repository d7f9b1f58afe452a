// Particle files: an Apple property list of the emitter settings the engine reads.
#pragma once

#include <string>
#include <vector>

#include "Manifest.h"

// The presets a manifest row can start from; every setting of the file can be overridden.
bool isParticlePreset(const std::string& name);
const std::vector<std::string>& particleKeys();

std::string writeParticleFile(const Job& job, const std::string& path);
