#include "eng/Animation.h"

namespace eng {

Animation* Animation::create() { return create(0); }

Animation* Animation::create(float delayPerFrame) {
    Animation* animation = new Animation();
    animation->delay_ = delayPerFrame;
    animation->autorelease();
    return animation;
}

void Animation::addSpriteFrameWithFileName(const std::string& file) {
    // A missing picture keeps its place as an empty frame, so the timing holds.
    SpriteFrame* frame = SpriteFrame::createWithFile(file);
    if (!frame) frame = SpriteFrame::create(Texture::emptyTexture(), Rect(), file);
    frames_.push_back(frame);
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) frames_.push_back(frame);
}

}  // namespace eng
