// Textures shared by name. The cache retains what it holds; sprites retain
// their texture too, so a removal never frees a texture still drawn.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "eng/Object.h"

namespace eng {

class SpriteFrame;
class Texture;
struct AtlasEntry;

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
    // The picture of that name framed where it lies (autoreleased): on its atlas page, unless
    // a folder above the atlas's holds the picture's own file, or the atlas's folder holds a
    // different file of that name; else the whole of its own file (addImage). A page that
    // cannot be had is one log line, and its pictures come from their own files. Null when
    // the picture cannot be had at all.
    SpriteFrame* pictureFrame(const std::string& name);
    // Starts decoding the files these pictures are drawn from (their atlas pages
    // or their own files) for a scene still to be built; needs no GL context,
    // logs nothing (what cannot be had is logged when the scene asks for it).
    void prefetch(const std::vector<std::string>& names);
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
    // The atlas entry the picture is drawn from; null when it comes from its own file.
    static const AtlasEntry* pageEntry(const std::string& name);
    // The page's frame of the picture; null when the page cannot be had.
    SpriteFrame* frameOnPage(const AtlasEntry& entry, const std::string& name);

    std::map<std::string, Ref<Texture>> textures_;
    bool sceneChanged_ = false;
    std::set<std::string> brokenPages_;  // logged once; their pictures come from their own files
};

}  // namespace eng
