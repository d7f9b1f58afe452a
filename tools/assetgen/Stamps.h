// Per-output stamps: a file is made again only when what it is made from has changed.
#pragma once

#include <cstdint>
#include <set>
#include <string>

std::uint64_t hashText(const std::string& text, std::uint64_t seed = 1469598103934665603ull);

class Stamps {
public:
    explicit Stamps(const std::string& packDir);

    // True when `name` exists in the pack and its stamp holds `key`.
    bool upToDate(const std::string& name, std::uint64_t key) const;
    void record(const std::string& name, std::uint64_t key) const;
    // Removes files (and their stamps) that an earlier run made but the manifest no longer names.
    int removeStale(const std::set<std::string>& current) const;

private:
    std::string stampPath(const std::string& name) const;

    std::string pack_;
    std::string dir_;
};
