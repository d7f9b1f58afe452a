// Spoken lines: the words, the voice, and the encoder shared by every sound.
#include <cctype>

#include "Process.h"
#include "Sounds.h"

namespace {

bool endsWith(const std::string& text, const std::string& tail) {
    // The size test comes first because the subtraction would wrap round for a text shorter than
    // the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string collapseBlanks(const std::string& text) {
    std::string out;
    for (char c : text) {
        bool blank = std::isspace(static_cast<unsigned char>(c));
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

// An explicit text setting wins and is returned untouched. Otherwise the words come from the file
// name: "say_well-done_(2).mp3" loses its extension, then everything up to the first underscore,
// then the bracketed part, and becomes "well done".
std::string spokenText(const Job& job) {
    const Settings& s = job.row->settings;
    if (s.has("text")) return s.text("text");
    std::string name = job.name.substr(0, job.name.rfind('.'));
    size_t underscore = name.find('_');
    if (underscore != std::string::npos) name = name.substr(underscore + 1);
    std::string words;
    int depth = 0;
    for (char c : name) {
        if (c == '(') ++depth;
        // The depth goes up before this test and down after it, so both brackets are dropped along
        // with what they enclose.
        if (depth == 0) words += (c == '_' || c == '-') ? ' ' : c;
        if (c == ')' && depth > 0) --depth;
    }
    return collapseBlanks(words);
}

VoiceSettings voiceFor(const Settings& s) {
    std::string who = s.text("voice", "guide");
    VoiceSettings v{"en-us+f3", 55, 145};
    if (who == "kid") v = {"en-us+f4", 88, 155};
    if (who == "boy") v = {"en-us+m3", 80, 155};
    if (who == "girl") v = {"en-us+f2", 90, 150};
    if (who == "cheer") v = {"en-us+f5", 70, 140};
    // The preset is the fallback, so a row can change pitch or speed alone.
    v.pitch = int(s.number("pitch", v.pitch));
    v.speed = int(s.number("speed", v.speed));
    return v;
}

// The format follows finalName, not outPath, so the output path may have another ending; -f
// therefore names the container outright. An ending other than .mp3 or .ogg gets AAC.
std::string encodeAudio(const std::string& wavPath, const std::string& finalName, const std::string& outPath) {
    std::vector<std::string> argv = {"ffmpeg", "-hide_banner", "-nostdin", "-loglevel", "error", "-y",
                                     "-i", wavPath, "-ac", "1", "-ar", "44100", "-map_metadata", "-1"};
    if (endsWith(finalName, ".mp3")) {
        for (const char* a : {"-c:a", "libmp3lame", "-q:a", "4", "-f", "mp3"}) argv.push_back(a);
    } else if (endsWith(finalName, ".ogg")) {
        for (const char* a : {"-c:a", "libvorbis", "-q:a", "4", "-f", "ogg"}) argv.push_back(a);
    } else {
        for (const char* a : {"-c:a", "aac", "-b:a", "96k", "-f", "ipod"}) argv.push_back(a);
    }
    argv.push_back(outPath);
    return runProgram(argv);
}
