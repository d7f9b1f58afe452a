// A sound file decoded a little at a time (Ogg Vorbis by libvorbisfile, anything
// else by FFmpeg): keeps the file and its decoder open
// and hands out PCM in the mixer's layout (see PcmSound) as it is asked for.
// Only what one decoded block yields is held, whatever the file's length.
// Not thread-safe: one owner reads it at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class PcmSource;  // the decoder, kept out of this header

class SoundStream {
public:
    SoundStream();
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    // Opens the file at path and decodes up to its first sound. On failure
    // returns false and puts a short reason in why; never logs itself.
    bool open(const std::string& path, std::string& why);

    // Writes up to frames frames into out and returns how many; fewer means
    // the end of the file (or of its readable part) was reached.
    size_t read(int16_t* out, size_t frames);

    // Back to the first frame. False when the file cannot seek there.
    bool rewind();

    bool damaged() const;           // some packets could not be decoded
    const std::string& error() const { return error_; }  // why decoding stopped early, if it did
    size_t bufferedBytes() const;  // decoded PCM held, waiting to be read

private:
    bool refill();  // decodes more into pending_; false at the end

    std::unique_ptr<PcmSource> source_;
    std::vector<int16_t> pending_;  // decoded, not yet read
    size_t pendingRead_ = 0;        // samples of pending_ already read
    int64_t framesRead_ = 0;        // since the first frame
    int64_t lengthFrames_ = -1;     // what the container says, -1 when unknown
    bool ended_ = false;
    std::string error_;
};

}  // namespace eng
