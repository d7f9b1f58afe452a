// The background track: a decoded sound, or a file streamed as it plays
// (SoundStream), read by the audio thread and looped sample-exact. The main thread steers it; mix() runs in the audio callback.
// All members lock one mutex; none calls into SDL, so the mixer's own lock and
// this one are never nested the other way round.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "eng/SoundDecoder.h"
#include "eng/SoundStream.h"

namespace eng {

class MusicPlayer {
public:
    // Starts track from its first frame, unpaused. A null track just stops.
    void start(std::shared_ptr<const PcmSound> track, bool loop);
    // The same for a streamed file: rewound here, then read only by mix().
    void start(std::shared_ptr<SoundStream> stream, bool loop);
    void stop();   // keeps the track so rewind can start it again
    void clear();  // stops and lets go of the track
    void pause();
    void resume();
    void rewind();  // back to the first frame, playing

    void setVolume(float volume);  // 0..1, clamped
    float volume() const;

    bool hasTrack() const;
    bool active() const;   // has a track, not stopped, not run out
    bool playing() const;  // active and not paused
    double positionSeconds() const;
    size_t bufferedBytes() const;  // decoded PCM held for a streamed track

    // Adds frames of the track, scaled by the volume, into out (interleaved
    // stereo S16). Advances the position even at volume 0.
    void mix(int16_t* out, size_t frames);

private:
    void mixDecoded(int16_t* out, size_t frames);
    void mixStreamed(int16_t* out, size_t frames);
    void restartLocked(bool loop);

    mutable std::mutex mutex_;
    std::shared_ptr<const PcmSound> track_;
    std::shared_ptr<SoundStream> stream_;  // instead of track_ when streamed
    size_t cursor_ = 0;  // next frame to play
    bool loop_ = false;
    bool stopped_ = true;
    bool paused_ = false;
    bool finished_ = false;
    float volume_ = 1.0f;
};

}  // namespace eng
