/*
 * Finds the asset folder and window icon by probing candidate paths, and words the error when no
 * pack turns up. An explicit choice replaces the default folders: the option wins over the
 * environment, and neither falls back if its folder is unusable. The caller gets the folders tried
 * along with the result, and noPackMessage builds its text from them.
 */
#include "AssetPack.h"

#include <filesystem>

// Paths from the installed program's folder, set by the build to match the install layout.
#ifndef HC_INSTALLED_PACK
#define HC_INSTALLED_PACK "../share/handclinic/assets"
#endif
#ifndef HC_INSTALLED_ICON
#define HC_INSTALLED_ICON "../share/icons/hicolor/128x128/apps/handclinic.png"
#endif
#ifndef HC_BUILD_ICON
#define HC_BUILD_ICON "icons/hicolor/128x128/apps/handclinic.png"
#endif

namespace fs = std::filesystem;

namespace {

std::string besideProgram(const std::string& programDir, const char* relative) {
    // Purely textual, so nothing need exist: "/usr/bin" with "../share/x" gives "/usr/share/x".
    return (fs::path(programDir) / relative).lexically_normal().string();
}

}  // namespace

bool isUsablePack(const std::string& dir) {
    std::error_code ec;
    // The error_code overloads turn a missing or unreadable folder into false instead of an
    // exception.
    if (dir.empty() || !fs::is_directory(dir, ec)) return false;
    return fs::directory_iterator(dir, ec) != fs::directory_iterator();
}

PackSearch findAssetPack(const std::string& optionDir, const char* envDir, const std::string& programDir) {
    const std::vector<std::string> generated = {besideProgram(programDir, HC_INSTALLED_PACK),
                                                besideProgram(programDir, "assets")};
    auto firstUsable = [](const std::vector<std::string>& dirs) {
        for (const std::string& dir : dirs)
            if (isUsablePack(dir)) return dir;
        return std::string();
    };
    PackSearch search;
    if (!optionDir.empty())
        search.tried = {optionDir};
    else if (envDir && *envDir)
        search.tried = {envDir};
    else
        search.tried = generated;
    search.dir = firstUsable(search.tried);
    // Records a usable default pack that the explicit choice bypassed, even when that choice
    // failed; it is cleared if both are the same path.
    if (search.tried != generated) {
        search.under = firstUsable(generated);
        if (search.under == search.dir) search.under.clear();
    }
    return search;
}

std::string noPackMessage(const PackSearch& search) {
    std::string folders;
    for (const std::string& dir : search.tried) folders += (folders.empty() ? "'" : " or '") + dir + "'";
    return "handclinic: no asset pack in " + folders +
           " (missing or empty); point at one with --assets DIR or HANDCLINIC_ASSETS=DIR";
}

std::string findWindowIcon(const std::string& programDir) {
    for (const char* relative : {HC_INSTALLED_ICON, HC_BUILD_ICON}) {
        const std::string file = besideProgram(programDir, relative);
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) return file;
    }
    return "";
}
