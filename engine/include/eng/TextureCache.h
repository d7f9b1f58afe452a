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

    // Resolves with resolveAssetPath and loads on first use; a file that cannot
    // be decoded falls back to the same name in a lower asset folder (one log
    // line). Null when no folder has it (noteMissingAsset once per attempt).
    Texture* addImage(const std::string& name);
    Texture* addImageWithKey(const std::string& key, Texture* texture);
    // Null on a miss; key is a name given to addImageWithKey, a file name or a resolved path.
    Texture* textureForKey(const std::string& key) const;

    void removeAllTextures();
    void removeUnusedTextures();  // drops entries only the cache still holds
    void removeTextureForKey(const std::string& key);
    void dumpCachedTextureInfo() const;
    void reloadAllTextures();
    size_t count() const { return textures_.size(); }

private:
    std::map<std::string, Ref<Texture>>::const_iterator find(const std::string& key) const;
    Texture* loadFromLayers(const std::string& name);

    std::map<std::string, Ref<Texture>> textures_;
};

}  // namespace eng
