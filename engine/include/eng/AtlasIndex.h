// The atlas index of an asset folder ("atlases/index", written by tools/assetgen): where each
// packed picture lies on its page. A picture's pixels outside its stored part are clear.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "eng/Types.h"

namespace eng {

struct AtlasEntry {
    std::string page;    // the page file's full path
    Rect stored;         // the part of the picture the page holds, page pixels from the top-left
    Size size;           // the whole picture
    Vec2 offset;         // where the stored part lies in the picture, from its top-left
    uintmax_t fileBytes = 0;  // the size of the picture's own file the page was made from
};

// The entry of a picture in the folder's index; null when it has none. The index is read once
// (again when the file changes); an index that cannot be read is one log line and serves nothing.
const AtlasEntry* findAtlasEntry(const std::string& root, const std::string& name);

// The stored parts of the pictures packed on the page at that path (from its folder's index,
// read afresh: safe off the main thread); none when it is no atlas page.
std::vector<Rect> picturesOnPage(const std::string& pagePath);

}  // namespace eng
