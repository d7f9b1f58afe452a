#include "eng/AtlasIndex.h"

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <sstream>
#include <vector>

#include "eng/AssetPaths.h"
#include "eng/Log.h"
#include "eng/PictureFile.h"

namespace eng {

namespace {

constexpr char kIndexFile[] = "atlases/index";
constexpr char kIndexHeader[] = "hand-clinic-atlas 1";
constexpr size_t kMaxIndexBytes = size_t(4) << 20;
constexpr long kMaxSide = 4096;

struct FolderIndex {
    long long mtime = -1;
    long long bytes = -1;
    std::map<std::string, AtlasEntry> entries;
};

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

// The page is named by its full path, so the cache takes it from this folder and no other layer.
std::string fullPath(const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    char here[4096];
    return getcwd(here, sizeof here) ? std::string(here) + "/" + path : path;
}

bool readNumber(const std::string& text, long limit, long& value) {
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stol(text);
    return value <= limit;
}

// One line: name, page, stored x y w h, picture w h, offset x y, file bytes.
bool parseLine(const std::string& line, const std::string& root, AtlasEntry& entry, std::string& name) {
    const std::vector<std::string> f = splitTabs(line);
    if (f.size() != 11 || f[0].empty() || f[1].empty() || f[1].find('/') != std::string::npos) return false;
    long n[9];
    for (int i = 0; i < 8; ++i)
        if (!readNumber(f[2 + i], kMaxSide, n[i])) return false;
    if (!readNumber(f[10], 0x7fffffffL, n[8])) return false;
    const long x = n[0], y = n[1], w = n[2], h = n[3], width = n[4], height = n[5], left = n[6], top = n[7];
    if (width == 0 || height == 0 || left + w > width || top + h > height) return false;
    name = f[0];
    entry.page = fullPath(assetPathIn(root, std::string("atlases/") + f[1]));
    entry.stored = Rect(float(x), float(y), float(w), float(h));
    entry.size = Size(float(width), float(height));
    entry.offset = Vec2(float(left), float(top));
    entry.fileBytes = uintmax_t(n[8]);
    return true;
}

// What is wrong is logged unless `quiet`.
void readIndex(const std::string& root, const std::string& path, FolderIndex& index, bool quiet = false) {
    index.entries.clear();
    std::vector<uint8_t> bytes;
    std::string why;
    if (!readRegularFile(path, kMaxIndexBytes, bytes, why)) {
        if (!quiet)
            logWarning("Atlas index '%s' cannot be read (%s); its pictures come from their own files", path.c_str(),
                   why.c_str());
        return;
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    if (!std::getline(in, line) || line != kIndexHeader) {
        if (!quiet)
            logWarning("Atlas index '%s' is not an atlas index; its pictures come from their own files", path.c_str());
        return;
    }
    std::map<std::string, AtlasEntry> entries;
    for (int number = 2; std::getline(in, line); ++number) {
        if (line.empty()) continue;
        AtlasEntry entry;
        std::string name;
        if (!parseLine(line, root, entry, name)) {
            if (!quiet)
                logWarning("Atlas index '%s' line %d is bad; its pictures come from their own files", path.c_str(), number);
            return;
        }
        entries[name] = std::move(entry);
    }
    index.entries = std::move(entries);
}

}  // namespace

const AtlasEntry* findAtlasEntry(const std::string& root, const std::string& name) {
    static std::map<std::string, FolderIndex> folders;
    const std::string path = assetPathIn(root, kIndexFile);
    struct stat info {};
    FolderIndex& index = folders[root];
    if (::stat(path.c_str(), &info) != 0) {
        index = FolderIndex();
        return nullptr;
    }
    if (index.mtime != (long long)info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec ||
        index.bytes != (long long)info.st_size) {
        index.mtime = (long long)info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
        index.bytes = (long long)info.st_size;
        readIndex(root, path, index);
    }
    auto it = index.entries.find(name);
    return it == index.entries.end() ? nullptr : &it->second;
}

std::vector<Rect> picturesOnPage(const std::string& pagePath) {
    const size_t folder = pagePath.rfind("/atlases/");
    if (folder == std::string::npos) return {};
    const std::string root = pagePath.substr(0, folder);
    FolderIndex index;
    readIndex(root, assetPathIn(root, kIndexFile), index, true);
    std::vector<Rect> stored;
    for (const auto& [name, entry] : index.entries)
        if (entry.page == fullPath(pagePath)) stored.push_back(entry.stored);
    return stored;
}

}  // namespace eng
