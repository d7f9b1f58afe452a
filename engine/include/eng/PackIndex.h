// The tab-separated indexes tools/assetgen writes into a pack folder ("atlases/index",
// "sounds/index"): a header line, then one row of fields per file.
#pragma once

#include <string>
#include <vector>

namespace eng {

struct PackIndexRow {
    int line = 0;  // in the file, from 1 (the header)
    std::vector<std::string> fields;
};

// The index file as last seen: it is read again only when its time or size changes.
struct PackIndexStamp {
    long long mtime = -1;
    long long bytes = -1;
};

// False when the file is missing (the stamp is reset). Otherwise true, with `changed` telling
// whether it differs from the stamp, which then takes the file's time and size.
bool statPackIndex(const std::string& path, PackIndexStamp& seen, bool& changed);

// The rows after the header, blank lines skipped. False with why when the file cannot be
// read ("cannot be read (<reason>)") or starts with another header ("is not <what>").
bool readPackIndex(const std::string& path, const char* header, const char* what, std::vector<PackIndexRow>& rows,
                   std::string& why);

// A field of decimal digits only, at most limit.
bool readIndexNumber(const std::string& text, long limit, long& value);

// The path made absolute against the working folder, so that one file has one name.
std::string fullAssetPath(const std::string& path);

}  // namespace eng
