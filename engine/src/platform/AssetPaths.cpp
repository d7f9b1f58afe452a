/*
 * Finds asset files by trying a list of root folders in order, and records the names of assets
 * that could not be loaded. The list is made on first use from the environment variable and the
 * pack folder, unless a caller replaces it, and it is never empty. Absolute names and the empty
 * name skip the roots and come back unchanged.
 */
#include "eng/AssetPaths.h"

#include <sys/stat.h>

#include <cstdlib>

#include "eng/Log.h"

namespace eng {

namespace {

std::vector<std::string> defaultRoots() {
    std::vector<std::string> dirs;
    if (const char* env = std::getenv("HANDCLINIC_ASSETS"); env && *env) dirs.emplace_back(env);
    const std::string pack = packAssetRoot();
    // The pack folder is the fallback after the override, and is not listed twice when both are
    // the same.
    if (dirs.empty() || dirs.front() != pack) dirs.push_back(pack);
    return dirs;
}

std::vector<std::string>& roots() {
    static std::vector<std::string> dirs = defaultRoots();
    return dirs;
}

std::vector<std::string>& missingList() {
    static std::vector<std::string> names;
    return names;
}

std::string joinRoot(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

std::string packAssetRoot() {
#ifdef HC_DEFAULT_ASSET_DIR
    return HC_DEFAULT_ASSET_DIR;
#else
    return "assets";
#endif
}

void setAssetRoots(std::vector<std::string> dirs) {
    // An empty root stands for names used just as given, and keeps front() valid.
    if (dirs.empty()) dirs.emplace_back();
    roots() = std::move(dirs);
}

const std::vector<std::string>& assetRoots() { return roots(); }

void setAssetRoot(const std::string& dir) { setAssetRoots({dir}); }

const std::string& assetRoot() { return roots().front(); }

std::string resolveAssetPath(const std::string& name) {
    if (name.empty() || name[0] == '/') return name;
    const std::vector<std::string>& dirs = roots();
    // With a single root there is nothing to choose, so the disk is not asked.
    if (dirs.size() > 1) {
        for (const std::string& dir : dirs) {
            std::string path = joinRoot(dir, name);
            if (exists(path)) return path;
        }
    }
    // When no root has the file, the path in the first root is returned, so the caller's open
    // fails with a sensible name. With roots "a" and "b", "x.png" gives "b/x.png" if only b has
    // it, and "a/x.png" if neither does.
    return joinRoot(dirs.front(), name);
}

std::string assetPathIn(const std::string& root, const std::string& name) { return joinRoot(root, name); }

std::vector<std::string> assetCandidates(const std::string& name) {
    if (name.empty() || name[0] == '/') return {name};
    std::vector<std::string> paths;
    for (const std::string& dir : roots()) {
        std::string path = joinRoot(dir, name);
        if (exists(path)) paths.push_back(std::move(path));
    }
    if (paths.empty()) paths.push_back(joinRoot(roots().front(), name));
    return paths;
}

// Set per thread: while it points to a list, this thread's notes go there instead of to the log
// and the shared missing list. Null restores direct reporting.
thread_local std::vector<std::pair<std::string, std::string>>* deferredNotes = nullptr;

void deferMissingAssetNotes(std::vector<std::pair<std::string, std::string>>* into) { deferredNotes = into; }

void noteMissingAsset(const std::string& name, const char* why) {
    if (deferredNotes) {
        deferredNotes->emplace_back(name, why ? why : "unknown error");
        return;
    }
    logWarning("Cannot load '%s': %s", name.c_str(), why ? why : "unknown error");
    missingList().push_back(name);
}

int missingAssetCount() { return int(missingList().size()); }

const std::vector<std::string>& missingAssets() { return missingList(); }

void resetMissingAssets() { missingList().clear(); }

}  // namespace eng
