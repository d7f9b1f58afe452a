/*
 * Builds autoreleased frames, each tying a texture to a picture's rectangle, its stored part and
 * its file name, and keeps a run-wide table of frames by name. Without a separate stored part, the
 * whole rectangle counts as stored.
 */
#include "eng/SpriteFrame.h"

#include "eng/TextureCache.h"

namespace eng {

SpriteFrame* SpriteFrame::createWithFile(const std::string& file) { return TextureCache::instance().pictureFrame(file); }

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rectInPixels, const std::string& file) {
    return create(texture, rectInPixels, rectInPixels, file);
}

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rectInPixels, Rect storedInPixels, const std::string& file) {
    SpriteFrame* frame = new SpriteFrame();
    frame->texture_ = texture;
    frame->rect_ = rectInPixels;
    frame->stored_ = storedInPixels;
    frame->file_ = file;
    frame->autorelease();
    return frame;
}

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

// A null frame is ignored and leaves an entry of that name in place; a second frame under one name
// replaces the first.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeAll() { frames_.clear(); }

}  // namespace eng
