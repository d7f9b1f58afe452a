/*
 * Plays one music stream and many short effects through SDL_mixer. An effect is decoded whole into
 * a cache, wrapped in a mixer chunk once the device is open, and started on a free channel that
 * voices_ ties to its id; music is pulled by a hook the mixer calls. The device can open on a
 * background thread: openInBackground() asks for it, repeated continueOpening() calls start and
 * finish it, and plays made meanwhile wait in pending_. With no device, plays are still recorded
 * and given ids, but nothing sounds.
 */
#include "eng/AudioEngine.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "FFmpegLibrary.h"
#include "MixerLibrary.h"
#include "eng/AssetPaths.h"
#include "eng/SoundSources.h"
#include "eng/Log.h"

namespace eng {

namespace {

constexpr int kChannelStep = 16;
constexpr int kMixChunkFrames = 1024;

float clampVolume(float volume) {
    if (!(volume >= 0.0f)) return 0.0f;  // also catches NaN
    return std::min(volume, 1.0f);
}

// 0.5 becomes 64, as MIX_MAX_VOLUME is 128.
int mixerVolume(float volume) { return int(std::lround(clampVolume(volume) * MIX_MAX_VOLUME)); }

void SDLCALL mixMusic(void* player, Uint8* stream, int bytes) {
    static_cast<MusicPlayer*>(player)->mix(reinterpret_cast<int16_t*>(stream),
                                           size_t(bytes) / PcmSound::kBytesPerFrame);
}

}  // namespace

AudioEngine& AudioEngine::instance() {
    // Never destroyed: the audio thread may still call the music hook while
    // the process exits.
    static AudioEngine* engine = new AudioEngine();
    return *engine;
}

AudioEngine::AudioEngine() : voices_(kFirstChannelCount) {}

void AudioEngine::loadDecodersInBackground() {
    if (someSoundNeedsItsOwnFile()) loadFFmpegInBackground();
}

// Runs on either the caller's thread or the opening thread, so it touches no engine state and
// returns the reason for a failure instead of logging it. SDL keeps its error text per thread,
// which is why the text is read here.
AudioEngine::DeviceOpening AudioEngine::openDevice() {
    DeviceOpening opening;
    std::string why;
    const Mixer* mix = mixer(&why);
    if (!mix) {
        opening.why = "Audio: " + why + "; sounds stay silent";
        return opening;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        opening.why = std::string("Audio: no audio system (") + SDL_GetError() + "); sounds stay silent";
        return opening;
    }
    // No format changes allowed: SDL converts, so decoded PCM fits every device.
    const int failed =
        mix->Mix_OpenAudioDevice(PcmSound::kRate, AUDIO_S16SYS, PcmSound::kChannels, kMixChunkFrames, nullptr, 0);
    if (failed) {
        opening.why = std::string("Audio: cannot open the audio device (") + SDL_GetError() + "); sounds stay silent";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return opening;
    }
    opening.mix = mix;
    return opening;
}

// Puts the result of openDevice() into use on the caller's thread. On failure the queued plays are
// dropped, and their ids then match nothing.
bool AudioEngine::useOpenedDevice(const DeviceOpening& opening) {
    if (!opening.mix) {
        logWarning("%s", opening.why.c_str());
        pending_.clear();
        return false;
    }
    mix_ = opening.mix;
    // The mixer may grant fewer channels than asked, so voices_ takes the size it reports.
    int channels = mix_->Mix_AllocateChannels(channelCount());
    voices_.assign(size_t(channels), Voice{});
    mix_->Mix_Volume(-1, mixerVolume(effectsVolume_));
    mix_->Mix_HookMusic(mixMusic, &music_);
    // Must be set before the queued plays start: while it is false, loadEffect() makes no chunk
    // and startVoice() refuses to play.
    deviceOpen_ = true;
    startPendingPlays();
    return true;
}

bool AudioEngine::open() {
    if (deviceOpen_) return true;
    if (opening_) return finishOpening();
    return useOpenedDevice(openDevice());
}

// Marks the opening as wanted; the thread itself starts in continueOpening(). From here on
// playEffect() queues.
void AudioEngine::openInBackground() {
    if (deviceOpen_ || opening_) return;
    opening_ = true;
    openingDone_ = false;
}

// Meant to be called again and again: the first call starts the thread, later ones return at once
// until the thread reports that it is done.
void AudioEngine::continueOpening() {
    if (!opening_) return;
    if (openingThread_) {
        if (openingDone_) finishOpening();
        return;
    }
    // An SDL thread: SDL frees what it keeps for the thread when it ends.
    openingThread_ = SDL_CreateThread(
        [](void* data) {
            auto* engine = static_cast<AudioEngine*>(data);
            // The result is stored before the flag is raised, and finishOpening() joins the thread
            // before reading it.
            engine->opened_ = openDevice();
            engine->openingDone_ = true;
            return 0;
        },
        "audio open", this);
    if (!openingThread_) finishOpening();
}

// Blocks until the opening is over. If continueOpening() has not started a thread yet, the device
// is opened on this one.
bool AudioEngine::finishOpening() {
    if (!opening_) return deviceOpen_;
    if (openingThread_)
        SDL_WaitThread(openingThread_, nullptr);
    else
        opened_ = openDevice();
    openingThread_ = nullptr;
    opening_ = false;
    return useOpenedDevice(opened_);
}

// The opening thread is joined first because it writes to the engine. The decoded PCM stays in
// effects_, so loadEffect() can make new chunks if the device is opened again.
void AudioEngine::close() {
    finishOpening();
    waitForPrefetches();
    finishLoadingFFmpeg();
    if (!deviceOpen_) return;
    mix_->Mix_HookMusic(nullptr, nullptr);
    mix_->Mix_HaltChannel(-1);
    // Chunks are handed back while the mixer is still open.
    freeChunks();
    mix_->Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    voices_.assign(voices_.size(), Voice{});
    deviceOpen_ = false;
}

// ---- decoding and caches ----

bool AudioEngine::openSound(const std::string& file, SoundStream& stream, std::string& why, bool& triedOwnFile) {
    // Becomes true once a source that is not a copy has been tried, whether or not it opened;
    // noteUndecodable() needs it to tell a missing decoder from a bad file.
    triedOwnFile = false;
    if (file.empty()) {
        why = "empty file name";
        return false;
    }
    const std::vector<SoundSource> sources = soundSources(file);
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!sources[i].copy) triedOwnFile = true;
        if (stream.open(sources[i].path, why)) return true;
        if (i + 1 == sources.size()) break;
        // A broken file falls back to the one beneath it, with one line.
        if (sources[i].copy)
            logWarning("Sound copy '%s' cannot be played (%s); '%s' plays from its own file", sources[i].path.c_str(),
                       why.c_str(), file.c_str());
        else
            logWarning("Cannot load '%s': %s; using '%s' instead", sources[i].path.c_str(), why.c_str(),
                       sources[i + 1].path.c_str());
    }
    return false;
}

std::shared_ptr<PcmSound> AudioEngine::decodeAsset(const std::string& file) {
    // A known failure is neither tried nor logged again until unloadEffect() or reset() forgets
    // it.
    if (undecodable_.count(file)) return nullptr;
    auto sound = std::make_shared<PcmSound>();
    SoundStream stream;
    std::string why;
    bool triedOwnFile = false;
    if (openSound(file, stream, why, triedOwnFile) && SoundDecoder::decodeStream(stream, *sound, why)) return sound;
    noteUndecodable(file, why, triedOwnFile);
    return nullptr;
}

void AudioEngine::noteUndecodable(const std::string& file, const std::string& why, bool triedOwnFile) {
    undecodable_.insert(file);
    std::string noDecoder;
    // A missing FFmpeg is blamed just when the sound's own file was tried; otherwise the file is
    // reported by name.
    if (triedOwnFile && !ffmpeg(&noDecoder)) {
        // No file is to blame: one line for all of them.
        if (!decoderMissingLogged_) logWarning("Audio: %s; sounds stay silent", noDecoder.c_str());
        decoderMissingLogged_ = true;
        return;
    }
    noteMissingAsset(file, why.c_str());
}

// Opens the track without decoding it whole, and keeps the stream so that the next play of the
// same file shares it. Failures go into the same undecodable_ set that effects use.
std::shared_ptr<SoundStream> AudioEngine::musicTrack(const std::string& file) {
    auto found = musicCache_.find(file);
    if (found != musicCache_.end()) return found->second;
    if (undecodable_.count(file)) return nullptr;
    auto stream = std::make_shared<SoundStream>();
    std::string why;
    bool triedOwnFile = false;
    if (!openSound(file, *stream, why, triedOwnFile)) {
        noteUndecodable(file, why, triedOwnFile);
        return nullptr;
    }
    musicCache_[file] = stream;
    return stream;
}

void AudioEngine::prefetchEffects(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (file.empty() || effects_.count(file) || prefetches_.count(file) || undecodable_.count(file)) continue;
        // The file is chosen here: the folders' indexes are read on this thread only.
        const std::string path = soundSources(file).front().path;
        // The task works on its own copy of the path and touches no engine member. It yields null
        // on failure, and loadEffect() then decodes again with fallbacks and logging.
        prefetches_[file] = {path, std::async(std::launch::async, [path] {
                                 auto sound = std::make_shared<PcmSound>();
                                 std::string why;  // told, if need be, when it is played
                                 return SoundDecoder::decodeFile(path, *sound, why) ? sound : nullptr;
                             })};
    }
}

size_t AudioEngine::effectsDecodingAhead() const {
    size_t running = 0;
    for (const auto& [file, prefetch] : prefetches_)
        running += prefetch.pcm.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    return running;
}

std::shared_ptr<PcmSound> AudioEngine::takePrefetched(const std::string& file) {
    auto found = prefetches_.find(file);
    if (found == prefetches_.end()) return nullptr;
    // Waits if the decoding is still running. A future can be read once, so the entry is erased
    // below whatever the outcome.
    std::shared_ptr<PcmSound> pcm = found->second.pcm.get();
    // The name may resolve to another path by now; PCM from the old one is then dropped.
    const bool sameFile = soundSources(file).front().path == found->second.path;
    prefetches_.erase(found);
    return sameFile ? pcm : nullptr;
}

const PcmSound* AudioEngine::decodedEffect(const std::string& file) const {
    auto found = effects_.find(file);
    return found == effects_.end() ? nullptr : found->second.pcm.get();
}

void AudioEngine::waitForPrefetches() {
    for (auto& [file, prefetch] : prefetches_) prefetch.pcm.wait();
    prefetches_.clear();
}

// Looks in the cache, then among the prefetched sounds, and decodes on the spot as a last resort.
// Null means the sound cannot be decoded; a non-null result may still lack a chunk, which
// startVoice() checks.
AudioEngine::EffectSound* AudioEngine::loadEffect(const std::string& file) {
    auto found = effects_.find(file);
    if (found == effects_.end()) {
        std::shared_ptr<PcmSound> pcm = takePrefetched(file);
        if (!pcm) pcm = decodeAsset(file);
        if (!pcm) return nullptr;
        found = effects_.emplace(file, EffectSound{pcm, nullptr}).first;
    }
    EffectSound& sound = found->second;
    // Sounds loaded before the device opened get their chunk on the next call here, as in
    // startPendingPlays().
    if (deviceOpen_ && !sound.chunk) {
        // The chunk points into our PCM; freeing it leaves the samples to us.
        auto* bytes = reinterpret_cast<Uint8*>(sound.pcm->samples.data());
        sound.chunk = mix_->Mix_QuickLoad_RAW(bytes, Uint32(sound.pcm->samples.size() * sizeof(int16_t)));
        if (!sound.chunk) logWarning("Audio: cannot hand '%s' to the mixer (%s)", file.c_str(), SDL_GetError());
    }
    return &sound;
}

void AudioEngine::freeChunks() {
    for (auto& [file, sound] : effects_) {
        if (sound.chunk) mix_->Mix_FreeChunk(sound.chunk);  // halts the channels still playing it
        sound.chunk = nullptr;
    }
}

// ---- music ----

void AudioEngine::preloadMusic(const std::string& file) { musicTrack(file); }

void AudioEngine::playMusic(const std::string& file, bool loop) {
    record(AudioEvent::MusicPlay, file, 0, loop, music_.volume());
    std::shared_ptr<SoundStream> track = musicTrack(file);
    // Tests track before it is moved away on the next line. After a failed load the name is empty
    // and the player is given null.
    musicFile_ = track ? file : std::string();
    music_.start(std::move(track), loop);
}

void AudioEngine::stopMusic(bool releaseData) {
    record(AudioEvent::MusicStop, musicFile_);
    music_.stop();
    if (!releaseData) return;
    music_.clear();
    // musicFile_ is the cache key, so it is cleared last.
    musicCache_.erase(musicFile_);
    musicFile_.clear();
}

void AudioEngine::pauseMusic() {
    record(AudioEvent::MusicPause, musicFile_);
    music_.pause();
}

void AudioEngine::resumeMusic() {
    record(AudioEvent::MusicResume, musicFile_);
    music_.resume();
}

void AudioEngine::rewindMusic() {
    record(AudioEvent::MusicRewind, musicFile_);
    music_.rewind();
}

bool AudioEngine::willPlayMusic() const { return music_.active(); }

bool AudioEngine::isMusicPlaying() const { return music_.playing(); }

double AudioEngine::musicPositionSeconds() const { return music_.positionSeconds(); }

float AudioEngine::musicVolume() const { return music_.volume(); }

void AudioEngine::setMusicVolume(float volume) {
    volume = clampVolume(volume);
    record(AudioEvent::MusicVolume, musicFile_, 0, false, volume);
    music_.setVolume(volume);
}

// ---- effects ----

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    const unsigned id = nextId_++;
    // The counter can wrap to 0, which effectChannel() and fileOfEffect() treat as no effect, so 0
    // is skipped.
    if (nextId_ == 0) nextId_ = 1;
    record(AudioEvent::EffectPlay, file, id, loop, effectsVolume_);
    EffectSound* sound = loadEffect(file);
    if (!sound) return id;
    // Checked after loading, so a sound that cannot be decoded is never queued.
    if (opening_) {
        pending_.push_back(PendingPlay{id, file, loop, false});
        return id;
    }
    startVoice(id, file, *sound, loop);
    return id;
}

int AudioEngine::startVoice(unsigned id, const std::string& file, const EffectSound& sound, bool loop) {
    if (!sound.chunk || !deviceOpen_) return -1;
    const int channel = freeChannel();
    if (channel < 0) {
        log("Audio: all %d channels are busy; '%s' is not played", channelCount(), file.c_str());
        return -1;
    }
    // Set for each play because freeChannel() may have just added the channel, and a new one
    // starts at full volume.
    mix_->Mix_Volume(channel, mixerVolume(effectsVolume_));
    // A loop count of -1 repeats without end and 0 plays once; the last argument sets no time
    // limit.
    if (mix_->Mix_PlayChannelTimed(channel, sound.chunk, loop ? -1 : 0, -1) < 0) {
        logWarning("Audio: cannot play '%s' (%s)", file.c_str(), SDL_GetError());
        return -1;
    }
    voices_[size_t(channel)] = Voice{id, file};
    return channel;
}

void AudioEngine::startPendingPlays() {
    std::vector<PendingPlay> plays;
    plays.swap(pending_);
    for (const PendingPlay& play : plays) {
        EffectSound* sound = loadEffect(play.file);
        const int channel = sound ? startVoice(play.id, play.file, *sound, play.loop) : -1;
        // A pause asked for while the play was queued takes effect now.
        if (channel >= 0 && play.paused) mix_->Mix_Pause(channel);
    }
}

AudioEngine::PendingPlay* AudioEngine::pendingPlay(unsigned id) {
    for (PendingPlay& play : pending_)
        if (play.id == id) return &play;
    return nullptr;
}

// Reuses an idle channel before growing the pool by kChannelStep up to the cap. With 32 channels
// busy and room under the cap, it grows to 48 and returns 32, the first new index. Paused channels
// count as playing for the mixer, so they are not taken.
int AudioEngine::freeChannel() {
    const int count = channelCount();
    for (int channel = 0; channel < count; ++channel)
        if (!mix_->Mix_Playing(channel)) return channel;
    if (count >= kMaxChannelCount) return -1;
    const int grown = mix_->Mix_AllocateChannels(std::min(count + kChannelStep, kMaxChannelCount));
    if (grown <= count) return -1;
    voices_.resize(size_t(grown));
    if (grown == kMaxChannelCount) log("Audio: %d effects at once, the channel pool is at its cap", grown);
    return count;
}

// An id alone proves nothing, as voices_ keeps it after a sound has ended by itself; the mixer has
// to confirm that the channel is still playing.
int AudioEngine::effectChannel(unsigned id) const {
    if (!deviceOpen_ || id == 0) return -1;
    for (int channel = 0; channel < channelCount(); ++channel)
        if (voices_[size_t(channel)].id == id && mix_->Mix_Playing(channel)) return channel;
    return -1;
}

// Also finds effects that have ended, until their channel is reused or cleared, so that events can
// carry a name.
std::string AudioEngine::fileOfEffect(unsigned id) const {
    if (id == 0) return {};
    for (const PendingPlay& play : pending_)
        if (play.id == id) return play.file;
    for (const Voice& voice : voices_)
        if (voice.id == id) return voice.file;
    return {};
}

bool AudioEngine::isEffectPlaying(unsigned id) const {
    for (const PendingPlay& play : pending_)
        if (play.id == id) return !play.paused;  // sounds as soon as the device is open
    const int channel = effectChannel(id);
    return channel >= 0 && !mix_->Mix_Paused(channel);
}

void AudioEngine::pauseEffect(unsigned id) {
    record(AudioEvent::EffectPause, fileOfEffect(id), id);
    // A queued play has no channel yet, so the pause is noted for startPendingPlays().
    if (PendingPlay* play = pendingPlay(id)) play->paused = true;
    const int channel = effectChannel(id);
    if (channel >= 0) mix_->Mix_Pause(channel);
}

void AudioEngine::resumeEffect(unsigned id) {
    record(AudioEvent::EffectResume, fileOfEffect(id), id);
    if (PendingPlay* play = pendingPlay(id)) play->paused = false;
    const int channel = effectChannel(id);
    if (channel >= 0) mix_->Mix_Resume(channel);
}

void AudioEngine::stopEffect(unsigned id) {
    record(AudioEvent::EffectStop, fileOfEffect(id), id);
    // Leaving the queue keeps the effect from starting once the device opens.
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [id](const PendingPlay& p) { return p.id == id; }),
                   pending_.end());
    const int channel = effectChannel(id);
    if (channel < 0) return;
    mix_->Mix_HaltChannel(channel);
    voices_[size_t(channel)] = Voice{};
}

void AudioEngine::pauseAllEffects() {
    record(AudioEvent::EffectPauseAll);
    for (PendingPlay& play : pending_) play.paused = true;
    if (deviceOpen_) mix_->Mix_Pause(-1);
}

void AudioEngine::resumeAllEffects() {
    record(AudioEvent::EffectResumeAll);
    for (PendingPlay& play : pending_) play.paused = false;
    if (deviceOpen_) mix_->Mix_Resume(-1);
}

void AudioEngine::stopAllEffects() {
    record(AudioEvent::EffectStopAll);
    pending_.clear();
    if (deviceOpen_) mix_->Mix_HaltChannel(-1);
    voices_.assign(voices_.size(), Voice{});
}

void AudioEngine::preloadEffect(const std::string& file) { loadEffect(file); }

void AudioEngine::unloadEffect(const std::string& file) {
    // Forgets an earlier failure, so the next play tries the file afresh.
    undecodable_.erase(file);
    takePrefetched(file);
    auto found = effects_.find(file);
    if (found == effects_.end()) return;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->file != file) {
            ++it;
            continue;
        }
        record(AudioEvent::EffectStop, file, it->id);
        it = pending_.erase(it);
    }
    for (int channel = 0; channel < channelCount(); ++channel) {
        Voice& voice = voices_[size_t(channel)];
        if (voice.file != file) continue;
        // A stop is recorded just for sounds still playing; for ended ones the entry is simply
        // cleared.
        if (deviceOpen_ && mix_->Mix_Playing(channel)) {
            record(AudioEvent::EffectStop, file, voice.id);
            mix_->Mix_HaltChannel(channel);
        }
        voice = Voice{};
    }
    // The chunk goes before the PCM it points into.
    if (found->second.chunk) mix_->Mix_FreeChunk(found->second.chunk);
    effects_.erase(found);
}

// Queued plays count as sounding, so their PCM is not dropped before they start.
bool AudioEngine::effectSounding(const std::string& file) const {
    for (const PendingPlay& play : pending_)
        if (play.file == file) return true;
    if (!deviceOpen_) return false;
    for (int channel = 0; channel < channelCount(); ++channel)
        if (voices_[size_t(channel)].file == file && mix_->Mix_Playing(channel)) return true;
    return false;
}

// Acts once per raised sceneChanged_ flag. Effects still sounding or queued are kept and looked at
// again after a later change.
void AudioEngine::dropQuietEffectsAfterSceneChange() {
    if (!sceneChanged_) return;
    sceneChanged_ = false;
    for (auto it = effects_.begin(); it != effects_.end();) {
        if (effectSounding(it->first)) {
            ++it;
            continue;
        }
        if (it->second.chunk) mix_->Mix_FreeChunk(it->second.chunk);
        it = effects_.erase(it);
    }
}

size_t AudioEngine::decodedEffectBytes() const {
    size_t bytes = 0;
    for (const auto& [file, sound] : effects_) bytes += sound.pcm->samples.size() * sizeof(int16_t);
    return bytes;
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    record(AudioEvent::EffectsVolume, {}, 0, false, effectsVolume_);
    if (deviceOpen_) mix_->Mix_Volume(-1, mixerVolume(effectsVolume_));
}

// ---- for tests ----

void AudioEngine::reset() {
    // The opening is completed first, so its thread cannot change the engine during the reset.
    finishOpening();
    pending_.clear();
    if (deviceOpen_) mix_->Mix_HaltChannel(-1);
    music_.clear();
    music_.setVolume(1.0f);
    musicFile_.clear();
    musicCache_.clear();
    freeChunks();
    effects_.clear();
    waitForPrefetches();
    undecodable_.clear();
    effectsVolume_ = 1.0f;
    int channels = kFirstChannelCount;
    if (deviceOpen_) {
        // Shrinks a pool that freeChannel() had grown; voices_ follows the size reported.
        channels = mix_->Mix_AllocateChannels(kFirstChannelCount);
        mix_->Mix_Volume(-1, MIX_MAX_VOLUME);
    }
    voices_.assign(size_t(channels), Voice{});
}

void AudioEngine::record(AudioEvent::Kind kind, const std::string& file, unsigned id, bool loop, float volume) {
    AudioEvent event{kind, file, loop, id, volume};
    AudioRecord::instance().add(std::move(event));
}

}  // namespace eng
