/*
 * Remembers, in one small file per output, the key an output was made from and its name. A caller
 * asks upToDate before making a file and calls record afterwards; removeStale then uses the stored
 * names to find outputs no longer wanted.
 */
#include "Stamps.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::uint64_t hashText(const std::string& text, std::uint64_t seed) {
    std::uint64_t h = seed;
    // The unsigned type keeps bytes above 127 from being sign-extended, which would change the
    // hash between platforms.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

namespace {

std::string hex(std::uint64_t value) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

}  // namespace

Stamps::Stamps(const std::string& packDir) : pack_(packDir), dir_(packDir + "/.stamps") {
    fs::create_directories(dir_);
}

// Hashing gives a flat, fixed-length file name even when `name` contains slashes.
std::string Stamps::stampPath(const std::string& name) const { return dir_ + "/" + hex(hashText(name)); }

bool Stamps::upToDate(const std::string& name, std::uint64_t key) const {
    std::error_code ec;
    if (!fs::exists(pack_ + "/" + name, ec)) return false;
    std::ifstream in(stampPath(name));
    std::string storedKey, storedName;
    if (!std::getline(in, storedKey) || !std::getline(in, storedName)) return false;
    // Comparing the name too keeps two outputs whose names share a hash from passing for each
    // other.
    return storedKey == hex(key) && storedName == name;
}

void Stamps::record(const std::string& name, std::uint64_t key) const {
    std::string path = stampPath(name);
    {
        // Written beside the stamp and closed before the rename, so a half-written stamp doesn't
        // take the real name.
        std::ofstream out(path + ".new");
        out << hex(key) << "\n" << name << "\n";
    }
    std::rename((path + ".new").c_str(), path.c_str());
}

int Stamps::removeStale(const std::set<std::string>& current) const {
    int removed = 0;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_, ec)) {
        // Stamp names are 16 hex digits, so a leftover ".new" file, 20 characters long, is passed
        // over.
        if (!entry.is_regular_file() || entry.path().filename().string().size() != 16) continue;
        std::ifstream in(entry.path());
        std::string key, name;
        if (!std::getline(in, key) || !std::getline(in, name)) continue;
        if (current.count(name)) continue;
        in.close();
        fs::remove(pack_ + "/" + name, ec);
        fs::remove(entry.path(), ec);
        ++removed;
    }
    return removed;
}
