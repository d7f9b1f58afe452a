/*
 * Plays an Animation on a sprite by turning progress into a frame index. Starting shows frame 0,
 * updates go through show, which skips frames already on display, and stop puts the original frame
 * back if the animation asks for it.
 */
#include "eng/Animate.h"

#include <algorithm>
#include <cmath>

#include "eng/Log.h"
#include "eng/Sprite.h"

namespace eng {

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        ENG_ASSERT(false, "Animate with a null animation");
        // An empty animation stands in for null, so later code can use animation_ without checking
        // it.
        animation = Animation::create();
    }
    Animate* animate = new Animate();
    animate->animation_ = animation;
    animate->initWithDuration(animation->getDuration());
    animate->autorelease();
    return animate;
}

Sprite* Animate::sprite() const { return dynamic_cast<Sprite*>(target_); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared before show(0); otherwise a rerun could take frame 0 for already shown and skip it.
    anyShown_ = false;
    original_.reset();
    Sprite* s = sprite();
    if (!s) {
        ENG_ASSERT(false, "Animate runs on sprites only");
        return;
    }
    if (animation_->getRestoreOriginalFrame())
        original_ = s->displayFrame();
    show(0);
}

void Animate::show(size_t frame) {
    const auto& frames = animation_->getFrames();
    Sprite* s = sprite();
    if (!s || frame >= frames.size() || (anyShown_ && shown_ == frame)) return;
    s->setDisplayFrame(frames[frame].get());
    shown_ = frame;
    anyShown_ = true;
}

void Animate::update(float t) {
    const size_t n = animation_->getFrames().size();
    if (n == 0) return;
    // A hair of slack so that t = k/n, rounded a little low, still shows frame k.
    const double position = std::floor(double(t) * double(n) + 1e-5);
    // With 4 frames, t = 0.5 gives frame 2, while t = 1 gives 4 and is clamped to the last frame,
    // 3.
    show(size_t(std::clamp(position, 0.0, double(n - 1))));
}

void Animate::stop() {
    // The sprite is found through target_, so the frame must be restored before the base stop.
    Sprite* s = sprite();
    if (s && original_) s->setDisplayFrame(original_.get());
    original_.reset();
    ActionInterval::stop();
}

FiniteTimeAction* Animate::clone() const { return create(animation_.get()); }

FiniteTimeAction* Animate::reverse() const {
    Animation* backwards = Animation::create(animation_->getDelayPerUnit());
    const auto& frames = animation_->getFrames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) backwards->addSpriteFrame(it->get());
    backwards->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(backwards);
}

}  // namespace eng
