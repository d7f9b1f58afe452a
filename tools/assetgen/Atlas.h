// Atlas pages: the pictures of each group (assets/atlases) trimmed to their drawn part and packed
// into pages of at most 2048 x 2048, with the index the engine reads (atlases/index).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AtlasRule {
    int line = 0;
    std::string group;    // "loose" keeps the picture in its own file
    std::string pattern;  // * stands for any run of characters
};

class AtlasTable {
public:
    // Reads the rules; false and "<path>:<line>: <what is wrong>" on a bad row.
    bool load(const std::string& path, std::string& error);
    // The group of a picture, or "" when it stays loose.
    std::string groupOf(const std::string& name) const;
    // "" when every rule matches one of the pictures, else "<path>:<line>: ..." for the first that does not.
    std::string ruleMatchingNothing(const std::vector<std::string>& pictures) const;
    const std::string& text() const { return text_; }

private:
    std::vector<AtlasRule> rules_;
    std::string path_;
    std::string text_;
};

// Whether every page the pack's index names is there.
bool atlasPagesPresent(const std::string& pack);

// Packs the pictures (names in the pack, already made) into <pack>/atlases/<group>-<n>.png and
// writes <pack>/atlases/index last; temporary files go to tempDir. Returns "" or what went wrong.
std::string makeAtlases(const AtlasTable& table, const std::vector<std::string>& pictures, const std::string& pack,
                        const std::string& tempDir, unsigned threads);
