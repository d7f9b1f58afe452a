/*
 * Checks manifest rows, computes the key that tells whether a file must be made again, and makes
 * the file, each time branching on the row's kind. Call checkRow on a row before recipeKey or
 * makeFile sees its jobs: both use the result of a recipe lookup without testing it for null. The
 * checks and makeFile report the first error as text and return an empty string for success.
 */
#include "Recipes.h"

#include <algorithm>
#include <set>

#include "Particles.h"
#include "Process.h"
#include "Pictures.h"
#include "SourceHashes.h"
#include "SoundCopies.h"
#include "Sounds.h"
#include "Stamps.h"

namespace {

// The generator's own sources that a kind of file is made by (besides the manifest reader);
// a change to any of them makes those files again. Pictures add the file of their recipe family,
// effects and music the encoder's.
const std::vector<std::string>& sourcesOf(Kind kind) {
    static const std::vector<std::string> pictures = {"Canvas.cpp", "Canvas.h", "Box.h", "Color.cpp", "Color.h",
                                                      "Pictures.cpp", "SceneView.h", "Icons.cpp", "Icons.h"};
    static const std::vector<std::string> sounds = {"Wave.cpp", "Wave.h", "Voice.cpp", "Sounds.h", "Process.cpp"};
    static const std::vector<std::string> effects = {"Effects.cpp"};
    static const std::vector<std::string> tune = {"Tune.cpp"};
    static const std::vector<std::string> particles = {"Particles.cpp", "Color.cpp"};
    static const std::vector<std::string> none;
    switch (kind) {
    case Kind::Picture: return pictures;
    case Kind::Voice: return sounds;
    case Kind::Effect: return effects;
    case Kind::Music: return tune;
    case Kind::Particle: return particles;
    default: return none;
    }
}

// A file missing from the hash table contributes its own name, which keeps the fingerprint defined
// and the same from run to run.
std::string sourceHash(const std::string& file) {
    auto it = sourceHashes().find(file);
    return it == sourceHashes().end() ? file : it->second;
}

// A fingerprint of the code that makes this row's files.
std::string makerFingerprint(const Row& row) {
    std::string print;
    for (const char* file : {"Manifest.cpp", "Settings.cpp", "Recipes.cpp"}) print += sourceHash(file);
    for (const std::string& file : sourcesOf(row.kind)) print += sourceHash(file);
    if (row.kind == Kind::Effect || row.kind == Kind::Music)
        for (const std::string& file : sourcesOf(Kind::Voice)) print += sourceHash(file);
    if (row.kind == Kind::Picture) print += sourceHash(findPictureRecipe(row.settings.recipe())->source);
    return print;
}

const std::vector<std::string>& voiceKeys() {
    static const std::vector<std::string> keys = {"text", "voice", "pitch", "speed"};
    return keys;
}

const std::vector<std::string>& tuneKeys() {
    static const std::vector<std::string> keys = {"tempo", "bars"};
    return keys;
}

// Stops at the first problem. A value is taken as colours only when its first character is '#',
// and then every item of its list must parse; a value such as 'red' passes as plain text.
std::string checkKeys(const Settings& s, const std::vector<std::string>& known) {
    for (const auto& [key, value] : s.all()) {
        if (std::find(known.begin(), known.end(), key) == known.end())
            return "recipe '" + s.recipe() + "' has no setting '" + key + "'";
        bool colorLike = !value.empty() && value[0] == '#';
        if (colorLike)
            for (const std::string& item : s.list(key))
                if (!Rgba::parse(item)) return "setting '" + key + "': '" + item + "' is not a #rrggbb(aa) colour";
    }
    return "";
}

// Voice lines are spoken into a scratch WAV by espeak-ng, while effects and music are computed as
// a Wave and written to the same scratch path. Both ways then share the encoding step, so the copy
// comes from the same samples as the main file.
std::string makeSound(const Job& job, OutputFile& out, OutputFile* copy) {
    const Settings& s = job.row->settings;
    std::string wav = out.scratchPath(".wav");
    std::string error;
    if (job.row->kind == Kind::Voice) {
        VoiceSettings v = voiceFor(s);
        error = runProgram({"espeak-ng", "-v", v.voice, "-p", std::to_string(v.pitch), "-s", std::to_string(v.speed),
                            "-a", "140", "-w", wav, spokenText(job)});
    } else {
        // The number handed to the effect is taken from the job's name and cut to 32 bits, so
        // files of one row with different names can come out different.
        Wave w = job.row->kind == Kind::Music ? makeTune(s)
                                              : findEffectRecipe(s.recipe())->make(s, std::uint32_t(hashText(job.name)));
        // The gain is capped at 1.0: a setting of 1.5 gives 1.0, and a row without one gets 0.8.
        // Music skips this step and keeps the level makeTune gave it.
        if (job.row->kind == Kind::Effect) w.normalize(std::min(1.0, s.number("gain", 0.8)));
        error = w.writeWav(wav);
    }
    if (!error.empty()) return error;
    error = encodeAudio(wav, job.name, out.tempPath());
    // The copy is encoded under its own name, and only after the main file succeeded.
    if (error.empty() && copy) error = encodeAudio(wav, soundCopyName(job.name), copy->tempPath());
    return error;
}

}  // namespace



// The name is checked before the settings, because a picture's allowed keys come from the recipe
// it names; the other checked kinds have one key list for the whole kind. A Saved row passes
// without a look at its name or settings.
std::string checkRow(const Row& row) {
    const Settings& s = row.settings;
    const std::string& name = s.recipe();
    switch (row.kind) {
    case Kind::Picture: {
        const PictureRecipe* r = findPictureRecipe(name);
        if (!r) return "unknown picture recipe '" + name + "'";
        return checkKeys(s, r->keys);
    }
    case Kind::Voice:
        if (name != "speak") return "unknown voice recipe '" + name + "' (voice lines use 'speak')";
        return checkKeys(s, voiceKeys());
    case Kind::Effect:
        if (!findEffectRecipe(name)) return "unknown effect recipe '" + name + "'";
        return checkKeys(s, effectKeys());
    case Kind::Music:
        if (name != "tune") return "unknown music recipe '" + name + "' (music uses 'tune')";
        return checkKeys(s, tuneKeys());
    case Kind::Particle:
        if (!isParticlePreset(name)) return "unknown particle recipe '" + name + "'";
        return checkKeys(s, particleKeys());
    case Kind::Saved: return "";
    }
    return "unknown kind";
}

// Picture names are gathered from the jobs first, so a particle row may stand before the picture
// it uses. A particle row without a texture setting still needs particle_dot.png in the pack.
std::string checkPack(const Manifest& manifest, const std::string& path) {
    std::set<std::string> pictures;
    for (const Job& job : manifest.jobs())
        if (job.row->kind == Kind::Picture) pictures.insert(job.name);
    for (const Row& row : manifest.rows()) {
        if (row.kind != Kind::Particle) continue;
        std::string texture = row.settings.text("texture", "particle_dot.png");
        if (!pictures.count(texture))
            return path + ":" + std::to_string(row.line) + ": texture '" + texture + "' is not a picture of the pack";
    }
    return "";
}

// The separators keep neighbouring fields apart: numbers 1 and 23 end the text with "|1|23", while
// 12 and 3 end it with "|12|3", so the two do not run together as "123".
std::uint64_t recipeKey(const Job& job) {
    const Row& row = *job.row;
    std::string what = makerFingerprint(row) + "|" + kindName(row.kind) + "|" + job.name + "|" +
                       std::to_string(row.width) + "x" + std::to_string(row.height) + "|" + row.recipeText;
    for (int n : job.numbers) what += "|" + std::to_string(n);
    return hashText(what);
}

// Only sounds use `copy`; pictures and particle files leave it untouched. A Saved job returns
// success with nothing written to `out`.
std::string makeFile(const Job& job, OutputFile& out, OutputFile* copy) {
    switch (job.row->kind) {
    case Kind::Picture: return makePicture(*findPictureRecipe(job.row->settings.recipe()), job, out.tempPath());
    case Kind::Particle: return writeParticleFile(job, out.tempPath());
    case Kind::Voice:
    case Kind::Effect:
    case Kind::Music: return makeSound(job, out, copy);
    case Kind::Saved: return "";
    }
    return "unknown kind";
}
