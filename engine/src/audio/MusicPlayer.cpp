/*
 * Plays one piece of music at a time, either decoded in memory or read from a stream, by adding
 * its samples to a buffer the caller supplies. Starting one kind drops the other, so mix() has a
 * single source to serve. The control calls and mix() share their state under one mutex.
 */
#include "eng/MusicPlayer.h"

#include <algorithm>

namespace eng {

namespace {
using Lock = std::lock_guard<std::mutex>;

constexpr size_t kStreamChunkFrames = 512;  // read at a time from a stream

int16_t addClamped(int16_t base, float extra) {
    float sum = float(base) + extra;
    // Clamped before the cast, since converting an out-of-range float to int16_t is undefined:
    // 30000 plus 5000 gives 32767, not a wrapped negative.
    return int16_t(std::clamp(sum, -32768.0f, 32767.0f));
}

void addScaled(int16_t* out, const int16_t* from, size_t samples, float volume) {
    if (volume <= 0.0f) return;
    for (size_t i = 0; i < samples; ++i) out[i] = addClamped(out[i], from[i] * volume);
}
}  // namespace

// The caller must already hold mutex_, which cannot be locked twice by one thread.
void MusicPlayer::restartLocked(bool loop) {
    cursor_ = 0;
    loop_ = loop;
    // Starting with nothing to play leaves the player stopped.
    stopped_ = !track_ && !stream_;
    paused_ = false;
    finished_ = false;
}

void MusicPlayer::start(std::shared_ptr<const PcmSound> track, bool loop) {
    Lock lock(mutex_);
    stream_.reset();
    track_ = std::move(track);
    restartLocked(loop);
}

void MusicPlayer::start(std::shared_ptr<SoundStream> stream, bool loop) {
    Lock lock(mutex_);
    track_.reset();
    stream_ = std::move(stream);
    // The stream may have been read before, so it goes back to its start; one that cannot is
    // dropped, and the player ends up stopped.
    if (stream_ && !stream_->rewind()) stream_.reset();
    restartLocked(loop);
}

void MusicPlayer::stop() {
    Lock lock(mutex_);
    // The track or stream is kept, so rewind() can start it again; clear() lets it go.
    stopped_ = true;
    paused_ = false;
    cursor_ = 0;
}

void MusicPlayer::clear() {
    Lock lock(mutex_);
    track_.reset();
    stream_.reset();
    stopped_ = true;
    paused_ = false;
    cursor_ = 0;
}

void MusicPlayer::pause() {
    Lock lock(mutex_);
    if ((track_ || stream_) && !stopped_) paused_ = true;
}

void MusicPlayer::resume() {
    Lock lock(mutex_);
    paused_ = false;
}

void MusicPlayer::rewind() {
    Lock lock(mutex_);
    if (!track_ && !stream_) return;
    if (stream_ && !stream_->rewind()) {
        // With no way back to the start, the music counts as finished and the position stays where
        // it was.
        finished_ = true;
        return;
    }
    cursor_ = 0;
    stopped_ = false;
    paused_ = false;
    finished_ = false;
}

void MusicPlayer::setVolume(float volume) {
    if (!(volume >= 0.0f)) volume = 0.0f;  // also catches NaN
    Lock lock(mutex_);
    volume_ = std::min(volume, 1.0f);
}

float MusicPlayer::volume() const {
    Lock lock(mutex_);
    return volume_;
}

bool MusicPlayer::hasTrack() const {
    Lock lock(mutex_);
    return track_ || stream_;
}

bool MusicPlayer::active() const {
    Lock lock(mutex_);
    return (track_ || stream_) && !stopped_ && !finished_;
}

bool MusicPlayer::playing() const {
    Lock lock(mutex_);
    return (track_ || stream_) && !stopped_ && !finished_ && !paused_;
}

double MusicPlayer::positionSeconds() const {
    Lock lock(mutex_);
    return double(cursor_) / PcmSound::kRate;
}

size_t MusicPlayer::bufferedBytes() const {
    Lock lock(mutex_);
    return stream_ ? stream_->bufferedBytes() : 0;
}

void MusicPlayer::mix(int16_t* out, size_t frames) {
    // Held through the whole mix, decoding included, so the source cannot be swapped midway; other
    // calls wait that long.
    Lock lock(mutex_);
    if (stopped_ || paused_ || finished_) return;
    if (track_) mixDecoded(out, frames);
    if (stream_) mixStreamed(out, frames);
}

void MusicPlayer::mixDecoded(int16_t* out, size_t frames) {
    const size_t length = track_->frames();
    const int16_t* samples = track_->samples.data();
    // Each turn copies up to the end of the buffer or of the track. With 1000 frames, the cursor
    // at 900 and 512 wanted, a loop mixes 100, wraps, mixes 412 and leaves the cursor at 412.
    while (frames > 0) {
        if (cursor_ >= length) {
            // An empty track has to end here even when looping, or this loop would spin forever.
            if (!loop_ || length == 0) {
                finished_ = true;
                return;
            }
            cursor_ = 0;
        }
        const size_t run = std::min(frames, length - cursor_);
        addScaled(out, samples + cursor_ * PcmSound::kChannels, run * PcmSound::kChannels, volume_);
        out += run * PcmSound::kChannels;
        cursor_ += run;
        frames -= run;
    }
    // A track that ends exactly with the buffer is finished now, not one mix later.
    if (cursor_ >= length && !loop_) finished_ = true;
}

// The stream is decoded here, a chunk at a time, into a buffer on the stack.
// At the end of the file a loop seeks back; a pass that gives nothing ends it.
void MusicPlayer::mixStreamed(int16_t* out, size_t frames) {
    int16_t chunk[kStreamChunkFrames * PcmSound::kChannels];
    while (frames > 0) {
        const size_t want = std::min(frames, kStreamChunkFrames);
        const size_t got = stream_->read(chunk, want);
        addScaled(out, chunk, got * PcmSound::kChannels, volume_);
        out += got * PcmSound::kChannels;
        cursor_ += got;
        frames -= got;
        // A short read means the stream has ended. If 200 of 512 frames came, those are mixed
        // already and the other 312 are filled after the seek, leaving no gap.
        if (got == want) continue;
        if (!loop_ || cursor_ == 0 || !stream_->rewind()) {
            finished_ = true;
            return;
        }
        cursor_ = 0;
    }
}

}  // namespace eng
