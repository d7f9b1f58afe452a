#include "eng/TextureCache.h"

#include <sys/stat.h>

#include <map>
#include <memory>

#include "eng/AssetPaths.h"
#include "eng/AtlasIndex.h"
#include "eng/Log.h"
#include "eng/Platform.h"
#include "eng/SpriteFrame.h"
#include "eng/Texture.h"

namespace eng {

namespace {
std::unique_ptr<TextureCache>& cacheSlot() {
    static std::unique_ptr<TextureCache> cache;
    return cache;
}
}  // namespace

TextureCache& TextureCache::instance() {
    auto& slot = cacheSlot();
    if (!slot) slot = std::make_unique<TextureCache>();
    return *slot;
}

void TextureCache::purge() {
    auto& slot = cacheSlot();
    if (slot) slot->removeAllTextures();
    slot.reset();
}

std::map<std::string, Ref<Texture>>::const_iterator TextureCache::find(const std::string& key) const {
    auto it = textures_.find(key);
    if (it != textures_.end() || key.empty()) return it;
    return textures_.find(resolveAssetPath(key));
}

Texture* TextureCache::addImage(const std::string& name) { return addFile(name, false); }

Texture* TextureCache::addImageDecoded(const std::string& name) { return addFile(name, true); }

Texture* TextureCache::addFile(const std::string& name, bool decodeNow) {
    if (name.empty()) {
        noteMissingAsset(name, "no file name given");
        return nullptr;
    }
    auto it = find(name);
    if (it != textures_.end()) return it->second.get();
    Texture* tex = decodeNow ? loadFromLayers(assetCandidates(name)) : load(name);
    if (!tex) return nullptr;
    textures_[resolveAssetPath(name)] = tex;
    return tex;
}

Texture* TextureCache::load(const std::string& name) {
    const std::vector<std::string> paths = assetCandidates(name);
    if (paths.size() > 1) return loadFromLayers(paths);
    // Decoded by the pool while the scene builds; the first draw waits for it.
    Texture* tex = Texture::createFromFileAsync(paths.front());
    return tex ? tex : Texture::createFromFile(paths.front());
}

Texture* TextureCache::loadFromLayers(const std::vector<std::string>& paths) {
    // A broken file in an upper folder falls back to the one beneath it.
    std::string firstPath, firstWhy;
    for (const std::string& path : paths) {
        std::string why;
        Texture* tex = Texture::tryCreateFromFile(path, why);
        if (tex && !firstPath.empty())
            logWarning("Cannot load '%s': %s; using '%s' instead", firstPath.c_str(), firstWhy.c_str(), path.c_str());
        if (tex) return tex;
        if (firstPath.empty()) {
            firstPath = path;
            firstWhy = why;
        }
    }
    noteMissingAsset(firstPath, firstWhy.c_str());
    return nullptr;
}

const AtlasEntry* TextureCache::pageEntry(const std::string& name) {
    if (name.empty() || name[0] == '/') return nullptr;
    for (const std::string& root : assetRoots()) {
        struct stat info {};
        const bool ownFile = ::stat(assetPathIn(root, name).c_str(), &info) == 0;
        const AtlasEntry* entry = findAtlasEntry(root, name);
        // A file of the name in the atlas's own folder that is not the one packed replaces it.
        if (entry && (!ownFile || uintmax_t(info.st_size) == entry->fileBytes)) return entry;
        if (ownFile) return nullptr;
    }
    return nullptr;
}

SpriteFrame* TextureCache::pictureFrame(const std::string& name) {
    if (const AtlasEntry* entry = pageEntry(name))
        if (SpriteFrame* frame = frameOnPage(*entry, name)) return frame;
    Texture* texture = addImage(name);
    if (!texture) return nullptr;
    return SpriteFrame::create(texture, Rect(0, 0, float(texture->width()), float(texture->height())), name);
}

void TextureCache::prefetch(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const AtlasEntry* entry = pageEntry(name);
        const std::string file = entry ? entry->page : name;
        if (file.empty() || brokenPages_.count(file) || find(file) != textures_.end()) continue;
        const std::vector<std::string> paths = assetCandidates(file);
        if (paths.size() != 1) continue;  // layered files are decoded together when asked for
        // Quiet: what cannot be read is logged when the scene asks for it.
        if (Texture* tex = Texture::createFromFileAsync(paths.front())) textures_[resolveAssetPath(file)] = tex;
    }
}

SpriteFrame* TextureCache::frameOnPage(const AtlasEntry& entry, const std::string& name) {
    if (brokenPages_.count(entry.page)) return nullptr;
    Texture* page = addImage(entry.page);  // a missing or unreadable page is logged here
    if (page && (entry.stored.maxX() > float(page->width()) || entry.stored.maxY() > float(page->height()))) {
        logWarning("Atlas page '%s' is smaller than its index says; its pictures come from their own files",
                   entry.page.c_str());
        removeTextureForKey(entry.page);
        page = nullptr;
    }
    if (!page) {
        brokenPages_.insert(entry.page);
        return nullptr;
    }
    // The picture's rectangle on the page reaches past the stored part, which is all that is drawn.
    const Rect rect(entry.stored.minX() - entry.offset.x, entry.stored.minY() - entry.offset.y, entry.size.width,
                    entry.size.height);
    return SpriteFrame::create(page, rect, entry.stored, name);
}

Texture* TextureCache::addImageWithKey(const std::string& key, Texture* texture) {
    if (!texture || key.empty()) {
        log("TextureCache: cannot add '%s' without a texture and a key", key.c_str());
        return nullptr;
    }
    textures_[key] = texture;
    return texture;
}

Texture* TextureCache::textureForKey(const std::string& key) const {
    auto it = find(key);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::removeUnusedTextures() { removeUnused(false); }

void TextureCache::removeUnused(bool onlyFilePictures) {
    // A texture cached under two keys holds two references of the cache's own.
    std::map<const Texture*, unsigned> cacheRefs;
    for (const auto& entry : textures_) ++cacheRefs[entry.second.get()];
    for (auto it = textures_.begin(); it != textures_.end();) {
        const Texture* tex = it->second.get();
        const bool removable = !onlyFilePictures || !tex->path().empty();
        if (removable && tex->referenceCount() <= cacheRefs[tex])
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::evictAfterSceneChange() {
    if (!sceneChanged_) return;
    sceneChanged_ = false;
    // Only pictures that can come back from their file; those added under a key stay.
    removeUnused(true);
    // What the decoders and the old scene freed goes back to the system.
    returnFreedMemory();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = find(key);
    if (it != textures_.end()) textures_.erase(it);
}

void TextureCache::dumpCachedTextureInfo() const {
    size_t total = 0;
    for (const auto& [key, tex] : textures_) {
        log("TextureCache: '%s' refs=%u %dx%d %zu bytes", key.c_str(), tex->referenceCount(), tex->width(),
            tex->height(), tex->bytes());
        total += tex->bytes();
    }
    log("TextureCache: %zu textures, %zu bytes (%.2f MiB)", textures_.size(), total, double(total) / (1024.0 * 1024.0));
}

void TextureCache::reloadAllTextures() {
    for (auto& entry : textures_) entry.second->reload();
}

}  // namespace eng
