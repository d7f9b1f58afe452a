/*
 * Names the Ogg copies of sounds, writes the index that lists them and deletes copies whose sound
 * is gone. The index text is built in memory from the file sizes on disk, so the sounds and their
 * copies must exist before writeSoundIndex runs. It is then compared with the present index and
 * goes through a temporary file only if the two differ.
 */
#include "SoundCopies.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "OutputFile.h"

namespace fs = std::filesystem;

namespace {

constexpr char kIndexHeader[] = "hand-clinic-sounds 1";
constexpr char kCopyFolder[] = "sounds/";
constexpr char kCopyExtension[] = ".ogg";

// Failure is told through `why`, which the caller must check. An empty sound list is no failure
// and gives just the header line.
std::string indexText(const std::vector<std::string>& sounds, const std::string& pack, std::string& why) {
    std::string text = std::string(kIndexHeader) + "\n";
    for (const std::string& name : sounds) {
        std::error_code fileError, copyError;
        const std::uintmax_t bytes = fs::file_size(pack + "/" + name, fileError);
        const std::uintmax_t copyBytes = fs::file_size(pack + "/" + soundCopyName(name), copyError);
        if (fileError || copyError) {
            why = "cannot read the size of " + name + " or of its copy";
            return "";
        }
        // name, copy (in sounds/), the copy's bytes, the bytes of the file made with it
        text += name + "\t" + name + kCopyExtension + "\t" + std::to_string(copyBytes) + "\t" +
                std::to_string(bytes) + "\n";
    }
    return text;
}

}  // namespace

std::string soundCopyName(const std::string& name) { return kCopyFolder + name + kCopyExtension; }

std::string writeSoundIndex(const std::vector<std::string>& sounds, const std::string& pack,
                            const std::string& tempDir) {
    std::string why;
    const std::string text = indexText(sounds, pack, why);
    if (!why.empty()) return why;
    const std::string path = pack + "/" + kCopyFolder + "index";
    std::ifstream old(path);
    std::stringstream oldText;
    oldText << old.rdbuf();
    // Leaves an identical index untouched, so its modification time doesn't change.
    if (old && oldText.str() == text) return "";
    OutputFile out(path, tempDir, "");
    {
        // The inner block closes the stream before commit takes over the temporary file.
        std::ofstream file(out.tempPath());
        file << text;
        if (!file.flush()) return "cannot write " + path;
    }
    return out.commit();
}

int removeStaleSoundCopies(const std::string& pack, const std::set<std::string>& sounds) {
    int removed = 0;
    std::error_code ec;
    // With the error code passed in, a missing folder gives an empty loop and a result of 0
    // instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(pack + "/" + kCopyFolder, ec)) {
        const std::string file = entry.path().filename().string();
        const size_t stem = file.size() - std::string(kCopyExtension).size();
        // For names under four characters the subtraction in `stem` wraps to a huge value. The
        // size test catches that before compare, which would throw for a position past the end.
        // The index file fails the extension test and is kept.
        if (!entry.is_regular_file() || file.size() <= stem || file.compare(stem, std::string::npos, kCopyExtension) != 0)
            continue;
        if (sounds.count(file.substr(0, stem))) continue;
        fs::remove(entry.path(), ec);
        ++removed;
    }
    return removed;
}
