// An ordered list of frames shown for a fixed delay each. It keeps its frames,
// and they their textures, so emptying the texture cache never drops them.
#pragma once

#include <string>
#include <vector>

#include "eng/SpriteFrame.h"

namespace eng {

class Animation : public Object {
public:
    static Animation* create();
    static Animation* create(float delayPerFrame);
    // A missing file is logged by the cache and shows nothing.
    void addSpriteFrameWithFileName(const std::string& file);
    void addSpriteFrame(SpriteFrame* frame);
    void setDelayPerUnit(float delay) { delay_ = delay; }
    float getDelayPerUnit() const { return delay_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginal_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginal_; }
    const std::vector<Ref<SpriteFrame>>& getFrames() const { return frames_; }
    float getDuration() const { return delay_ * float(frames_.size()); }

private:
    std::vector<Ref<SpriteFrame>> frames_;
    float delay_ = 0;
    bool restoreOriginal_ = false;
};

}  // namespace eng
