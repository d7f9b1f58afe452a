// What the child would hear: every request made of the audio engine, in order.
// Tests and the scenario tool read it back.
#pragma once

#include <string>
#include <vector>

namespace eng {

struct AudioEvent {
    enum Kind {
        MusicPlay,
        MusicStop,
        MusicPause,
        MusicResume,
        MusicRewind,
        EffectPlay,
        EffectStop,
        EffectPause,
        EffectResume,
        EffectStopAll,
        EffectPauseAll,
        EffectResumeAll,
        MusicVolume,
        EffectsVolume,
    } kind;
    std::string file;  // the track or effect, when known
    bool loop = false;
    unsigned id = 0;     // effect id
    float volume = 0;    // the volume set, or the one the sound starts at
};

class AudioRecord {
public:
    static AudioRecord& instance();
    const std::vector<AudioEvent>& events() const { return events_; }
    void clear() { events_.clear(); }
    void add(AudioEvent e) { events_.push_back(std::move(e)); }

private:
    std::vector<AudioEvent> events_;
};

// One readable line, e.g. "effect play 'button.m4a' id 3".
std::string describe(const AudioEvent& e);

}  // namespace eng
