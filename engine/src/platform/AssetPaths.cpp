#include "eng/AssetPaths.h"

#include <cstdlib>

#include "eng/Log.h"

namespace eng {

namespace {

std::string defaultRoot() {
    if (const char* env = std::getenv("HANDCLINIC_ASSETS"); env && *env) return env;
#ifdef HC_DEFAULT_ASSET_DIR
    return HC_DEFAULT_ASSET_DIR;
#else
    return "assets";
#endif
}

std::string& root() {
    static std::string dir = defaultRoot();
    return dir;
}

std::vector<std::string>& missingList() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

void setAssetRoot(const std::string& dir) { root() = dir; }

const std::string& assetRoot() { return root(); }

std::string resolveAssetPath(const std::string& name) {
    if (name.empty()) return name;
    if (name[0] == '/') return name;
    const std::string& dir = root();
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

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
