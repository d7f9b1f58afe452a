/*
 * Finds where a named picture lies on a shared atlas page, from the index each asset root keeps. A
 * lookup stats that index first and parses it again only when its stamp has changed, so the rows
 * stay cached per root between calls. An index is taken whole or not at all: one bad row leaves it
 * with no entries. The reverse question, which stored boxes a page holds, reads the index afresh
 * and leaves that cache alone, as PictureDecode::run() asks it from worker threads.
 */
#include "eng/AtlasIndex.h"

#include <map>
#include <vector>

#include "eng/AssetPaths.h"
#include "eng/Log.h"
#include "eng/PackIndex.h"

namespace eng {

namespace {

constexpr char kIndexFile[] = "atlases/index";
constexpr char kIndexHeader[] = "hand-clinic-atlas 1";
constexpr long kMaxSide = 4096;

struct FolderIndex {
    PackIndexStamp stamp;
    std::map<std::string, AtlasEntry> entries;
};

// One row: name, page, stored x y w h, picture w h, offset x y, file bytes.
bool parseRow(const std::vector<std::string>& f, const std::string& root, AtlasEntry& entry) {
    if (f.size() != 11 || f[0].empty() || f[1].empty() || f[1].find('/') != std::string::npos) return false;
    long n[9];
    for (int i = 0; i < 8; ++i)
        if (!readIndexNumber(f[2 + i], kMaxSide, n[i])) return false;
    // The file's bytes may far exceed a page's side, so this field has its own limit.
    if (!readIndexNumber(f[10], 0x7fffffffL, n[8])) return false;
    const long x = n[0], y = n[1], w = n[2], h = n[3], width = n[4], height = n[5], left = n[6], top = n[7];
    // The stored box, put at its offset, must fit in the picture: one 100 wide with offset 10 can
    // store at most 90 columns. A stored side of 0 passes, a picture side of 0 does not.
    if (width == 0 || height == 0 || left + w > width || top + h > height) return false;
    entry.page = fullAssetPath(assetPathIn(root, std::string("atlases/") + f[1]));
    entry.stored = Rect(float(x), float(y), float(w), float(h));
    entry.size = Size(float(width), float(height));
    entry.offset = Vec2(float(left), float(top));
    entry.fileBytes = uintmax_t(n[8]);
    return true;
}

// What is wrong is logged unless `quiet`.
void readIndex(const std::string& root, const std::string& path, FolderIndex& index, bool quiet = false) {
    index.entries.clear();
    std::vector<PackIndexRow> rows;
    std::string why;
    if (!readPackIndex(path, kIndexHeader, "an atlas index", rows, why)) {
        if (!quiet) logWarning("Atlas index '%s' %s; its pictures come from their own files", path.c_str(), why.c_str());
        return;
    }
    // Filled aside and moved in after the last row, so a bad row half way leaves no partial index.
    std::map<std::string, AtlasEntry> entries;
    for (const PackIndexRow& row : rows) {
        AtlasEntry entry;
        if (!parseRow(row.fields, root, entry)) {
            if (!quiet)
                logWarning("Atlas index '%s' line %d is bad; its pictures come from their own files", path.c_str(),
                           row.line);
            return;
        }
        // A name listed twice keeps its later row.
        entries[row.fields[0]] = std::move(entry);
    }
    index.entries = std::move(entries);
}

}  // namespace

// The pointer returned stays good until a later call for the same root finds the index changed or
// gone, as both clear the map.
const AtlasEntry* findAtlasEntry(const std::string& root, const std::string& name) {
    static std::map<std::string, FolderIndex> folders;
    const std::string path = assetPathIn(root, kIndexFile);
    FolderIndex& index = folders[root];
    bool changed = false;
    if (!statPackIndex(path, index.stamp, changed)) {
        index.entries.clear();
        return nullptr;
    }
    if (changed) readIndex(root, path, index);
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
        if (entry.page == fullAssetPath(pagePath)) stored.push_back(entry.stored);
    return stored;
}

}  // namespace eng
