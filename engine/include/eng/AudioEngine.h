// One background track and any number of sound effects. Effects are decoded
// once by SoundDecoder and cached and play on SDL_mixer channels; the track
// streams from its open file (SoundStream) through the mixer's music hook
// (MusicPlayer). Every request is also
// written to the AudioRecord. Without an audio device everything still works
// and answers, only silently. The mixer library is opened when the device is
// opened, which a host has done on a thread of its own once its first frame is
// shown (openInBackground): effects asked for meanwhile start once it is open.
#pragma once

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "eng/AudioRecord.h"
#include "eng/MusicPlayer.h"
#include "eng/SoundDecoder.h"
#include "eng/SoundStream.h"

struct Mix_Chunk;
struct SDL_Thread;

namespace eng {

struct Mixer;

class AudioEngine {
public:
    static constexpr int kFirstChannelCount = 32;
    static constexpr int kMaxChannelCount = 64;

    static AudioEngine& instance();
    // When some sound will need FFmpeg (it has no copy in the pack that stands for it, see
    // SoundSources), starts loading its libraries on a thread of their own; hosts call it first
    // thing, so the music finds them ready. Otherwise FFmpeg is never loaded.
    static void loadDecodersInBackground();

    bool open();  // false when no device opened; the engine then runs silent
    // Asks for the device to be opened after the next frame, the mixer loaded
    // and the device opened on a thread of its own; until then effects played
    // wait (and answer as playing) and the track waits.
    void openInBackground();
    // The director, after every frame: starts that thread, or takes the device
    // once it has ended.
    void continueOpening();
    // Ends an open asked for in the background now, waiting for it (logging as
    // open does); true when the device is open.
    bool finishOpening();
    void close();
    bool deviceOpen() const { return deviceOpen_; }

    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop);  // replaces any current track
    void stopMusic(bool releaseData);
    void pauseMusic();
    void resumeMusic();
    void rewindMusic();  // restarts the track from its first frame
    bool willPlayMusic() const;  // a track is loaded, not stopped and not run out
    bool isMusicPlaying() const;  // as above and not paused
    double musicPositionSeconds() const;  // advances while playing, also at volume 0
    float musicVolume() const;
    void setMusicVolume(float volume);  // clamped to 0..1

    // The id is never 0 and never handed out twice. A file that cannot be
    // decoded logs once and gives an id that plays nothing.
    unsigned playEffect(const std::string& file, bool loop);
    void pauseEffect(unsigned id);  // unknown, finished or 0: nothing happens
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    // Starts decoding effects that are about to play, each on a thread of its own; the first
    // play takes the decoded sound, or decodes it then if the decode failed (and logs as
    // ever). For the start, before the window exists: main thread only.
    void prefetchEffects(const std::vector<std::string>& files);
    size_t effectsDecodingAhead() const;  // of those, the ones whose decode has not ended
    void unloadEffect(const std::string& file);  // stops what still plays it
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);  // clamped; reaches playing effects at once
    bool isEffectPlaying(unsigned id) const;  // sounding now: started, not paused, not over
    int effectChannel(unsigned id) const;  // its mixer channel while started and not over, else -1
    int channelCount() const { return int(voices_.size()); }

    // A scene change notes itself; after that frame, the decoded sound of every effect that no
    // channel plays or holds paused is freed, so decoded effects do not pile up over a
    // play-through. They decode again on their next play.
    void noteSceneChange() { sceneChanged_ = true; }
    void dropQuietEffectsAfterSceneChange();
    size_t decodedEffectBytes() const;  // PCM held for effects
    const PcmSound* decodedEffect(const std::string& file) const;  // null until it is loaded

    // Stops everything, drops every cache, volumes back to 1, channels back
    // to the first count. Ids keep counting up.
    void reset();

private:
    struct EffectSound {
        std::shared_ptr<PcmSound> pcm;
        Mix_Chunk* chunk = nullptr;  // made when the device is open
    };
    struct Voice {  // what was last started on a channel
        unsigned id = 0;
        std::string file;
    };
    struct PendingPlay {  // asked for while the device was opening
        unsigned id = 0;
        std::string file;
        bool loop = false;
        bool paused = false;
    };
    struct DeviceOpening {  // mix null: no device, why says so
        const Mixer* mix = nullptr;
        std::string why;
    };

    AudioEngine();
    static DeviceOpening openDevice();  // any thread
    bool useOpenedDevice(const DeviceOpening& opening);
    // Starts the effect on a free channel; its channel, or -1.
    int startVoice(unsigned id, const std::string& file, const EffectSound& sound, bool loop);
    void startPendingPlays();
    PendingPlay* pendingPlay(unsigned id);
    std::shared_ptr<PcmSound> decodeAsset(const std::string& file);
    std::shared_ptr<SoundStream> musicTrack(const std::string& file);
    // Opens the first of the sound's files that plays; false with the reason otherwise.
    bool openSound(const std::string& file, SoundStream& stream, std::string& why, bool& triedOwnFile);
    void noteUndecodable(const std::string& file, const std::string& why, bool triedOwnFile);
    EffectSound* loadEffect(const std::string& file);
    // The prefetched decode of the file, waited for; null when there is none, it failed, or
    // the file to play is no longer the one it decoded.
    std::shared_ptr<PcmSound> takePrefetched(const std::string& file);
    void waitForPrefetches();
    void freeChunks();
    bool effectSounding(const std::string& file) const;  // on a channel, playing or paused
    int freeChannel();
    std::string fileOfEffect(unsigned id) const;
    void record(AudioEvent::Kind kind, const std::string& file = {}, unsigned id = 0, bool loop = false,
                float volume = 0);

    bool deviceOpen_ = false;
    const Mixer* mix_ = nullptr;  // while the device is open
    bool opening_ = false;                 // a background open asked for, not yet finished
    SDL_Thread* openingThread_ = nullptr;  // its thread, once started
    std::atomic<bool> openingDone_{false};
    DeviceOpening opened_;                 // its outcome, written before the thread ends
    std::vector<PendingPlay> pending_;
    MusicPlayer music_;
    std::string musicFile_;
    std::map<std::string, std::shared_ptr<SoundStream>> musicCache_;  // opened, ready to stream
    std::map<std::string, EffectSound> effects_;
    struct Prefetch {
        std::string path;  // the file it decodes
        std::future<std::shared_ptr<PcmSound>> pcm;
    };
    std::map<std::string, Prefetch> prefetches_;
    std::set<std::string> undecodable_;  // logged once, not tried again
    bool decoderMissingLogged_ = false;  // FFmpeg could not be opened, told once
    bool sceneChanged_ = false;
    std::vector<Voice> voices_;  // one per mixer channel
    unsigned nextId_ = 1;
    float effectsVolume_ = 1.0f;
};

}  // namespace eng
