// Frame animation on a sprite: of n frames, frame k shows for t in
// [k/n, (k+1)/n); the first frame shows as soon as it starts, and the last
// stays shown at the end unless the animation restores the original frame.
// Duration = n * delay per frame. It keeps its animation alive.
#pragma once

#include "eng/Action.h"
#include "eng/Animation.h"

namespace eng {

class Sprite;

class Animate : public ActionInterval {
public:
    // A null animation gives an animate with no frames (logged).
    static Animate* create(Animation* animation);
    Animation* getAnimation() const { return animation_.get(); }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;  // the frames in reverse order

private:
    Sprite* sprite() const;
    void show(size_t frame);

    Ref<Animation> animation_;
    Ref<SpriteFrame> original_;
    size_t shown_ = 0;
    bool anyShown_ = false;
};

}  // namespace eng
