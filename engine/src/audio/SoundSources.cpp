#include "eng/SoundSources.h"

#include <sys/stat.h>

#include <map>
#include <set>

#include "eng/AssetPaths.h"
#include "eng/Log.h"
#include "eng/PackIndex.h"

namespace eng {

namespace {

constexpr char kIndexFile[] = "sounds/index";
constexpr char kIndexHeader[] = "hand-clinic-sounds 1";
constexpr long kMaxBytes = 0x7fffffffL;

struct SoundCopy {
    std::string path;
    uintmax_t copyBytes = 0;  // the copy as it was written
    uintmax_t fileBytes = 0;  // the sound's own file it was made from
};

struct FolderCopies {
    PackIndexStamp stamp;
    bool readable = false;
    std::map<std::string, SoundCopy> copies;
};

// One row: name, copy file (in sounds/), copy bytes, own file bytes.
bool parseRow(const std::vector<std::string>& f, const std::string& root, SoundCopy& copy) {
    if (f.size() != 4 || f[0].empty() || f[1].empty() || f[1].find('/') != std::string::npos) return false;
    long copyBytes = 0, fileBytes = 0;
    if (!readIndexNumber(f[2], kMaxBytes, copyBytes) || !readIndexNumber(f[3], kMaxBytes, fileBytes)) return false;
    copy.path = fullAssetPath(assetPathIn(root, std::string("sounds/") + f[1]));
    copy.copyBytes = uintmax_t(copyBytes);
    copy.fileBytes = uintmax_t(fileBytes);
    return true;
}

void readCopies(const std::string& root, const std::string& path, FolderCopies& folder) {
    folder.copies.clear();
    folder.readable = false;
    std::vector<PackIndexRow> rows;
    std::string why;
    if (!readPackIndex(path, kIndexHeader, "a sound index", rows, why)) {
        logWarning("Sound index '%s' %s; its sounds play from their own files", path.c_str(), why.c_str());
        return;
    }
    std::map<std::string, SoundCopy> copies;
    for (const PackIndexRow& row : rows) {
        SoundCopy copy;
        if (!parseRow(row.fields, root, copy)) {
            logWarning("Sound index '%s' line %d is bad; its sounds play from their own files", path.c_str(),
                       row.line);
            return;
        }
        copies[row.fields[0]] = std::move(copy);
    }
    folder.copies = std::move(copies);
    folder.readable = true;
}

// The folder's index, read again when it changes; null when the folder has none.
const FolderCopies* folderCopies(const std::string& root) {
    static std::map<std::string, FolderCopies> folders;
    const std::string path = assetPathIn(root, kIndexFile);
    FolderCopies& folder = folders[root];
    bool changed = false;
    if (!statPackIndex(path, folder.stamp, changed)) {
        folder = FolderCopies();
        return nullptr;
    }
    if (changed) readCopies(root, path, folder);
    return &folder;
}

// Whether something of that name is there (a file, or anything else that then fails to play).
bool present(const std::string& path, uintmax_t& bytes, bool* regular = nullptr) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    bytes = uintmax_t(info.st_size);
    if (regular) *regular = S_ISREG(info.st_mode);
    return true;
}

// The copy of the name in that folder when it stands for the sound; a copy cut short or
// written again is one log line.
const SoundCopy* standingCopy(const std::string& root, const std::string& name, bool ownFile, uintmax_t ownBytes) {
    const FolderCopies* folder = folderCopies(root);
    if (!folder) return nullptr;
    auto it = folder->copies.find(name);
    if (it == folder->copies.end() || (ownFile && ownBytes != it->second.fileBytes)) return nullptr;
    uintmax_t copyBytes = 0;
    bool regular = false;
    if (!present(it->second.path, copyBytes, &regular) || !regular || copyBytes != it->second.copyBytes) {
        static std::set<std::string> told;
        if (told.insert(it->second.path).second)
            logWarning("Sound copy '%s' is missing or not the one its index lists; '%s' plays from its own file",
                       it->second.path.c_str(), name.c_str());
        return nullptr;
    }
    return &it->second;
}

}  // namespace

std::vector<SoundSource> soundSources(const std::string& name) {
    if (name.empty() || name[0] == '/') return {{name, false}};
    std::vector<SoundSource> sources;
    bool copiesLeft = true;  // below a folder that has the sound, copies are of another file
    for (const std::string& root : assetRoots()) {
        const std::string own = assetPathIn(root, name);
        uintmax_t ownBytes = 0;
        const bool ownFile = present(own, ownBytes);
        if (copiesLeft)
            if (const SoundCopy* copy = standingCopy(root, name, ownFile, ownBytes)) sources.push_back({copy->path, true});
        if (ownFile) sources.push_back({own, false});
        if (ownFile || !sources.empty()) copiesLeft = false;
    }
    if (sources.empty()) sources.push_back({assetPathIn(assetRoot(), name), false});
    return sources;
}

bool someSoundNeedsItsOwnFile() {
    bool anyIndex = false;
    for (const std::string& root : assetRoots()) {
        const FolderCopies* folder = folderCopies(root);
        if (!folder) continue;
        if (!folder->readable) return true;
        anyIndex = true;
        for (const auto& [name, copy] : folder->copies)
            if (!soundSources(name).front().copy) return true;
    }
    return !anyIndex;
}

}  // namespace eng
