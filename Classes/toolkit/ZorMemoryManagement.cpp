/*
 * Passes each request on to the engine's single shared texture cache, so a release here affects
 * every user of that cache.
 */
#include "ZorMemoryManagement.h"

#include "eng/TextureCache.h"

void ZorMemoryManagement::releaseAllImageCatch() { eng::TextureCache::instance().removeAllTextures(); }

void ZorMemoryManagement::releaseUnusedImageCatch() { eng::TextureCache::instance().removeUnusedTextures(); }

// The name serves directly as the cache key.
void ZorMemoryManagement::releaseImageCatchForName(const std::string& name) {
    eng::TextureCache::instance().removeTextureForKey(name);
}

void ZorMemoryManagement::fetchImageCatchMemory() { eng::TextureCache::instance().dumpCachedTextureInfo(); }
