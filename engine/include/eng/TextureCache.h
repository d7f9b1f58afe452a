// Textures shared by name. The cache retains what it holds; sprites retain
// their texture too, so a removal never frees a texture still drawn.
#pragma once

#include <map>
#include <string>

#include "eng/Object.h"

namespace eng {

class Texture;

class TextureCache {
public:
    static TextureCache& instance();
    static void purge();  // removes all; the next instance() starts afresh

    // Resolves with resolveAssetPath and loads on first use. Null when the
    // file cannot be loaded (noteMissingAsset is called once per attempt).
    Texture* addImage(const std::string& name);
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

    std::map<std::string, Ref<Texture>> textures_;
    bool sceneChanged_ = false;
};

}  // namespace eng
