// Texture cache housekeeping.
#pragma once

#include <string>

class ZorMemoryManagement {
public:
    static void releaseAllImageCatch();
    static void releaseUnusedImageCatch();  // the textures no node uses
    static void releaseImageCatchForName(const std::string& name);
    static void fetchImageCatchMemory();  // the cache's contents, to the log
};
