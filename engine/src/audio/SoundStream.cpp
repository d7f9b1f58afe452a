/*
 * Hands out 16-bit PCM from a sound file in pieces of whatever size the caller asks for. open
 * picks a decoding source and decodes a first batch; read copies from the batch in pending_ and
 * calls refill when it is used up. pendingRead_ counts samples while framesRead_ and lengthFrames_
 * count frames, so the two are converted by the channel count. read delivers nothing until open
 * has succeeded, and rewind starts the same source over without opening the file again.
 */
#include "eng/SoundStream.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "PcmSource.h"
#include "eng/SoundDecoder.h"

namespace eng {

namespace {

// Ogg files decode without FFmpeg; everything else goes to it.
bool startsAsOgg(const std::string& path) {
    char magic[4] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    // A file shorter than four bytes fails the count from fread and so counts as not Ogg.
    const bool ogg = std::fread(magic, 1, sizeof magic, file) == sizeof magic && std::memcmp(magic, "OggS", 4) == 0;
    std::fclose(file);
    return ogg;
}

}  // namespace

SoundStream::SoundStream() = default;
SoundStream::~SoundStream() = default;

bool SoundStream::open(const std::string& path, std::string& why) {
    why.clear();
    source_.reset();
    pending_.clear();
    pendingRead_ = 0;
    framesRead_ = 0;
    ended_ = false;
    error_.clear();
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) {
        why = "file not found";
        return false;
    }
    // stat also succeeds for a directory or a device, so the type is checked before a decoder is
    // tried.
    if (!S_ISREG(info.st_mode)) {
        why = "not a regular file";
        return false;
    }
    source_ = startsAsOgg(path) ? openVorbisSource(path, why) : openFFmpegSource(path, why);
    if (!source_) return false;
    lengthFrames_ = source_->lengthFrames();
    // Decoding the first batch here makes a file without audio fail in open instead of at the
    // first read.
    if (!refill()) {
        why = !error_.empty() ? error_ : source_->badBlocks() ? "audio data is damaged" : "no audio in the file";
        source_.reset();
        return false;
    }
    return true;
}

bool SoundStream::refill() {
    pending_.clear();
    pendingRead_ = 0;
    if (ended_ || !source_) return false;
    if (!source_->decodeMore(pending_, error_)) ended_ = true;
    // The result depends on pending_ and not on ended_, so samples delivered together with the end
    // are still played.
    return !pending_.empty();
}

size_t SoundStream::read(int16_t* out, size_t frames) {
    size_t written = 0;
    while (written < frames) {
        if (lengthFrames_ >= 0 && framesRead_ >= lengthFrames_) break;
        if (pendingRead_ >= pending_.size() && !refill()) break;
        size_t run = std::min(frames - written, (pending_.size() - pendingRead_) / PcmSound::kChannels);
        // The known length caps the run: with 100 frames in all and 90 read, a run of 64 is cut to
        // 10. A negative length means unknown, and then only the source ends the stream.
        if (lengthFrames_ >= 0) run = std::min(run, size_t(lengthFrames_ - framesRead_));
        const size_t samples = run * PcmSound::kChannels;
        std::memcpy(out + written * PcmSound::kChannels, pending_.data() + pendingRead_, samples * sizeof(int16_t));
        pendingRead_ += samples;
        framesRead_ += int64_t(run);
        written += run;
    }
    return written;
}

bool SoundStream::rewind() {
    if (!source_ || !source_->rewind()) return false;
    pending_.clear();
    pendingRead_ = 0;
    framesRead_ = 0;
    ended_ = false;
    error_.clear();
    return true;
}

bool SoundStream::damaged() const { return source_ && source_->badBlocks() > 0; }

// Counts capacity and not size, because clear keeps the memory for the next batch.
size_t SoundStream::bufferedBytes() const { return pending_.capacity() * sizeof(int16_t); }

}  // namespace eng
