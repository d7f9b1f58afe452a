// Which file a sound is played from. The pack holds each sound also as an Ogg Vorbis copy
// ("sounds/<name>.ogg", listed in "sounds/index" by tools/assetgen), which plays without
// FFmpeg. A folder's copy stands for the sound unless that folder's own file of the name is not
// the one the copy was made from (another size in bytes); a folder above it that holds the file
// replaces both.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct SoundSource {
    std::string path;
    bool copy = false;  // the pack's copy rather than the sound's own file
};

// The files to try for a sound, best first: the copy where it stands for the sound, then the
// sound's own file in every folder that has it, top first. The top folder's path alone when
// none has anything.
std::vector<SoundSource> soundSources(const std::string& name);

// Whether some sound of a folder's index would be played from its own file, or some folder has
// no index: then FFmpeg is needed.
bool someSoundNeedsItsOwnFile();

}  // namespace eng
