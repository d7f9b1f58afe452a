// Textures shared by name. The cache retains what it holds; sprites retain
// their texture too, so a removal never frees a texture still drawn.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "eng/Object.h"

namespace eng {

class Texture;

class TextureCache {
public:
    static TextureCache& instance();
    static void purge();  // removes all; the next instance() starts afresh

    // Resolves with resolveAssetPath and loads on first use; a file that cannot
    // be decoded falls back to the same name in a lower asset folder (one log
    // line). Null when no folder has it (noteMissingAsset once per attempt).
    Texture* addImage(const std::string& name);
    // The same, decoded before it returns: null (and one log line) when the file
    // is there but cannot be decoded, for a picture whose failure must be known now.
    Texture* addImageDecoded(const std::string& name);
    Texture* addImageWithKey(const std::string& key, Texture* texture);
    // Null on a miss; key is a name given to addImageWithKey, a file name or a resolved path.
    Texture* textureForKey(const std::string& key) const;

    void removeAllTextures();
    void removeUnusedTextures();  // drops entries only the cache still holds
    void removeTextureForKey(const std::string& key);
    void dumpCachedTextureInfo() const;
    void reloadAllTextures();
    // The director calls these: a scene has replaced another, and later, once
    // the old one is gone, every picture from a file that no live node holds
    // is let go (it comes back from its file when asked for again).
    void noteSceneChange() { sceneChanged_ = true; }
    void evictAfterSceneChange();
    size_t count() const { return textures_.size(); }

private:
    std::map<std::string, Ref<Texture>>::const_iterator find(const std::string& key) const;
    void removeUnused(bool onlyFilePictures);
    // One picture file decoded in the pool; where several asset folders hold
    // the name, decoded at once so a broken upper file falls back to the next.
    Texture* addFile(const std::string& name, bool decodeNow);
    Texture* load(const std::string& name);
    Texture* loadFromLayers(const std::vector<std::string>& paths);

    std::map<std::string, Ref<Texture>> textures_;
    bool sceneChanged_ = false;
};

}  // namespace eng
