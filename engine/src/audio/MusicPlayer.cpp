#include "eng/MusicPlayer.h"

#include <algorithm>

namespace eng {

namespace {
using Lock = std::lock_guard<std::mutex>;

int16_t addClamped(int16_t base, float extra) {
    float sum = float(base) + extra;
    return int16_t(std::clamp(sum, -32768.0f, 32767.0f));
}
}  // namespace

void MusicPlayer::start(std::shared_ptr<const PcmSound> track, bool loop) {
    Lock lock(mutex_);
    track_ = std::move(track);
    cursor_ = 0;
    loop_ = loop;
    stopped_ = !track_;
    paused_ = false;
    finished_ = false;
}

void MusicPlayer::stop() {
    Lock lock(mutex_);
    stopped_ = true;
    paused_ = false;
    cursor_ = 0;
}

void MusicPlayer::clear() {
    Lock lock(mutex_);
    track_.reset();
    stopped_ = true;
    paused_ = false;
    cursor_ = 0;
}

void MusicPlayer::pause() {
    Lock lock(mutex_);
    if (track_ && !stopped_) paused_ = true;
}

void MusicPlayer::resume() {
    Lock lock(mutex_);
    paused_ = false;
}

void MusicPlayer::rewind() {
    Lock lock(mutex_);
    if (!track_) return;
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
    return track_ != nullptr;
}

bool MusicPlayer::active() const {
    Lock lock(mutex_);
    return track_ && !stopped_ && !finished_;
}

bool MusicPlayer::playing() const {
    Lock lock(mutex_);
    return track_ && !stopped_ && !finished_ && !paused_;
}

double MusicPlayer::positionSeconds() const {
    Lock lock(mutex_);
    return double(cursor_) / PcmSound::kRate;
}

void MusicPlayer::mix(int16_t* out, size_t frames) {
    Lock lock(mutex_);
    if (!track_ || stopped_ || paused_ || finished_) return;
    const size_t length = track_->frames();
    const int16_t* samples = track_->samples.data();
    while (frames > 0) {
        if (cursor_ >= length) {
            if (!loop_ || length == 0) {
                finished_ = true;
                return;
            }
            cursor_ = 0;
        }
        const size_t run = std::min(frames, length - cursor_);
        if (volume_ > 0.0f) {
            const int16_t* from = samples + cursor_ * PcmSound::kChannels;
            for (size_t i = 0; i < run * PcmSound::kChannels; ++i) out[i] = addClamped(out[i], from[i] * volume_);
        }
        out += run * PcmSound::kChannels;
        cursor_ += run;
        frames -= run;
    }
    if (cursor_ >= length && !loop_) finished_ = true;
}

}  // namespace eng
