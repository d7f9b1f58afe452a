// A picture region: a texture, the picture's rectangle on it and the part of that
// rectangle the texture holds (an atlas page keeps only a picture's drawn part;
// the rest of the picture is clear).
#pragma once

#include <map>
#include <string>

#include "eng/Object.h"
#include "eng/Texture.h"
#include "eng/Types.h"

namespace eng {

class SpriteFrame : public Object {
public:
    // The picture of a file, framed on its atlas page or whole; null when it cannot be loaded.
    static SpriteFrame* createWithFile(const std::string& file);
    static SpriteFrame* create(Texture* texture, Rect rectInPixels, const std::string& file);
    static SpriteFrame* create(Texture* texture, Rect rectInPixels, Rect storedInPixels, const std::string& file);
    Texture* getTexture() const { return texture_.get(); }
    Rect getRect() const { return rect_; }
    Rect storedRect() const { return stored_; }
    const std::string& fileName() const { return file_; }

private:
    Ref<Texture> texture_;
    Rect rect_;
    Rect stored_;
    std::string file_;
};

// Frames looked up by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* spriteFrameByName(const std::string& name) const;  // null on a miss
    void removeAll();

private:
    std::map<std::string, Ref<SpriteFrame>> frames_;
};

}  // namespace eng
