/*
 * Turns one audio event into a line of text and hands out the single AudioRecord of the process.
 * describe() takes the wording from a table, then appends just the details that matter for that
 * kind of event.
 */
#include "eng/AudioRecord.h"

#include <cstdio>

namespace eng {

namespace {

struct KindText {
    AudioEvent::Kind kind;
    const char* text;
};

const KindText kKindTexts[] = {
    {AudioEvent::MusicPlay, "music play"},
    {AudioEvent::MusicStop, "music stop"},
    {AudioEvent::MusicPause, "music pause"},
    {AudioEvent::MusicResume, "music resume"},
    {AudioEvent::MusicRewind, "music rewind"},
    {AudioEvent::EffectPlay, "effect play"},
    {AudioEvent::EffectStop, "effect stop"},
    {AudioEvent::EffectPause, "effect pause"},
    {AudioEvent::EffectResume, "effect resume"},
    {AudioEvent::EffectStopAll, "effects stop all"},
    {AudioEvent::EffectPauseAll, "effects pause all"},
    {AudioEvent::EffectResumeAll, "effects resume all"},
    {AudioEvent::MusicVolume, "music volume"},
    {AudioEvent::EffectsVolume, "effects volume"},
};

const char* kindText(AudioEvent::Kind kind) {
    for (const KindText& entry : kKindTexts)
        if (entry.kind == kind) return entry.text;
    // A kind without a row in the table still gets a usable line.
    return "audio event";
}

bool isEffectById(AudioEvent::Kind kind) {
    return kind == AudioEvent::EffectPlay || kind == AudioEvent::EffectStop || kind == AudioEvent::EffectPause ||
           kind == AudioEvent::EffectResume;
}

std::string volumeText(float volume) {
    char text[32];
    // Two decimals, so 0.5 becomes "0.50"; snprintf cuts a value too long for the buffer instead
    // of overrunning it.
    std::snprintf(text, sizeof text, "%.2f", double(volume));
    return text;
}

}  // namespace

AudioRecord& AudioRecord::instance() {
    // Built on the first call; C++ makes that safe even when threads race for it.
    static AudioRecord record;
    return record;
}

std::string describe(const AudioEvent& e) {
    std::string line = kindText(e.kind);
    // Volume events end here, so a file or id set on them is not shown.
    if (e.kind == AudioEvent::MusicVolume || e.kind == AudioEvent::EffectsVolume) return line + " " + volumeText(e.volume);
    if (!e.file.empty()) line += " '" + e.file + "'";
    if (isEffectById(e.kind)) line += " id " + std::to_string(e.id);
    if (e.kind == AudioEvent::MusicPlay || e.kind == AudioEvent::EffectPlay) {
        if (e.loop) line += " loop";
        // Full volume goes unmentioned. A looping EffectPlay of a.ogg with id 3 at half volume
        // reads "effect play 'a.ogg' id 3 loop volume 0.50".
        if (e.volume != 1.0f) line += " volume " + volumeText(e.volume);
    }
    return line;
}

}  // namespace eng
