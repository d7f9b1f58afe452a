// Sound copies: every sound of the pack also as Ogg Vorbis ("sounds/<name>.ogg"), made from the
// same wave as the sound's own file, with the index the engine reads ("sounds/index"), so the
// game plays its own pack without FFmpeg.
#pragma once

#include <set>
#include <string>
#include <vector>

// The copy's name in the pack, for the sound of that file name.
std::string soundCopyName(const std::string& name);

// Writes sounds/index for these sounds (made, with their copies), only when it changes.
// Returns "" or what went wrong.
std::string writeSoundIndex(const std::vector<std::string>& sounds, const std::string& pack,
                            const std::string& tempDir);

// Removes the copies of sounds the pack no longer has; returns how many.
int removeStaleSoundCopies(const std::string& pack, const std::set<std::string>& sounds);
