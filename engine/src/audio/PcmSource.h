// Where a SoundStream's sound comes from: one decoder over one open file, handing out decoded
// blocks in the mixer's layout (see PcmSound). Not thread-safe: one owner reads it at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class PcmSource {
public:
    virtual ~PcmSource() = default;

    // Appends the next decoded block to out. False once nothing more comes: the end of the
    // file, or an error, which is then put in error.
    virtual bool decodeMore(std::vector<int16_t>& out, std::string& error) = 0;
    // Back to the first frame; false when the file cannot seek there.
    virtual bool rewind() = 0;
    // The sound's length as the file states it, -1 when it does not.
    virtual int64_t lengthFrames() const = 0;
    // Blocks that could not be decoded and were skipped.
    virtual int badBlocks() const = 0;
};

// m4a, mp3 and whatever else FFmpeg reads; null with why when the file or FFmpeg is missing.
std::unique_ptr<PcmSource> openFFmpegSource(const std::string& path, std::string& why);
// Ogg Vorbis at the mixer's rate, mono or stereo; null with why otherwise.
std::unique_ptr<PcmSource> openVorbisSource(const std::string& path, std::string& why);

}  // namespace eng
