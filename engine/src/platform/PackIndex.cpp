/*
 * Reads tab-separated index files and tells when one has changed on disk. A caller can keep a
 * stamp of modification time and size, check it with statPackIndex, and read the rows again only
 * when it differs.
 */
#include "eng/PackIndex.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <sstream>

#include "eng/PictureFile.h"

namespace eng {

namespace {

constexpr size_t kMaxIndexBytes = size_t(4) << 20;

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

}  // namespace

bool statPackIndex(const std::string& path, PackIndexStamp& seen, bool& changed) {
    struct stat info {};
    changed = false;
    if (::stat(path.c_str(), &info) != 0) {
        // A file that cannot be examined resets the stamp and is reported by the return value, not
        // as a change.
        seen = PackIndexStamp();
        return false;
    }
    const long long mtime = (long long)info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
    changed = seen.mtime != mtime || seen.bytes != (long long)info.st_size;
    seen.mtime = mtime;
    seen.bytes = (long long)info.st_size;
    return true;
}

bool readPackIndex(const std::string& path, const char* header, const char* what, std::vector<PackIndexRow>& rows,
                   std::string& why) {
    rows.clear();
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!readRegularFile(path, kMaxIndexBytes, bytes, reason)) {
        why = "cannot be read (" + reason + ")";
        return false;
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    if (!std::getline(in, line) || line != header) {
        why = std::string("is not ") + what;
        return false;
    }
    for (int number = 2; std::getline(in, line); ++number)
        if (!line.empty()) rows.push_back({number, splitTabs(line)});
    return true;
}

bool readIndexNumber(const std::string& text, long limit, long& value) {
    // Digits only, so signs and spaces are refused, and the length cap keeps the conversion in
    // range of a 64-bit long.
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stol(text);
    // A number above the limit has already been stored in value, so callers must go by the result.
    return value <= limit;
}

std::string fullAssetPath(const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    char here[4096];
    return getcwd(here, sizeof here) ? std::string(here) + "/" + path : path;
}

}  // namespace eng
