// Whole-file decoding of m4a (AAC), mp3 and Ogg Vorbis into the one PCM layout the
// mixer plays: interleaved signed 16-bit stereo at 44100 Hz. Short effects
// use it; the music streams through SoundStream instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class SoundStream;

struct PcmSound {
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kBytesPerFrame = kChannels * int(sizeof(int16_t));

    std::vector<int16_t> samples;  // left, right, left, right ...

    size_t frames() const { return samples.size() / kChannels; }
    double seconds() const { return double(frames()) / kRate; }
};

class SoundDecoder {
public:
    // Decodes the file at path into out. On failure returns false, leaves out
    // empty and puts a short reason in why; never logs itself.
    static bool decodeFile(const std::string& path, PcmSound& out, std::string& why);
    // The same for a stream already open, read from where it stands to its end.
    static bool decodeStream(SoundStream& stream, PcmSound& out, std::string& why);
};

}  // namespace eng
