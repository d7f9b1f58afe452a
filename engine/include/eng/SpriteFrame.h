// A picture region used by frame animations: a texture and a rectangle of it.
#pragma once

#include <map>
#include <string>

#include "eng/Object.h"
#include "eng/Texture.h"
#include "eng/Types.h"

namespace eng {

class SpriteFrame : public Object {
public:
    // The whole image of a file; null when it cannot be loaded.
    static SpriteFrame* createWithFile(const std::string& file);
    static SpriteFrame* create(Texture* texture, Rect rectInPixels, const std::string& file);
    Texture* getTexture() const { return texture_.get(); }
    Rect getRect() const { return rect_; }
    const std::string& fileName() const { return file_; }

private:
    Ref<Texture> texture_;
    Rect rect_;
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
