// The level's own small moves: the thorn wiggle, the step buttons' hops and
// frame animations.
#include "BackHandView.h"

#include "ZorActions.h"
#include "ZorFrameAnimation.h"
#include "ZorTimer.h"
#include "eng/Random.h"

// A pause of 1 to 3 s drawn once, then a small shake, forever.
void BackHandView::startThornWiggle(eng::Node* thorn) {
    const float pause = float(1 + 2.0 * eng::arc4random() / 4294967295.0);
    thorn->runAction(ZorRepeatForever::applyRepeatForever(
        ZorSequence::applySequence(ZorDelayTime::applyDelayTime(pause), eng::RotateTo::create(0.1f, 5),
                                   eng::RotateTo::create(0.1f, -5), nullptr)));
}

// A hop in place, repeated forever: the step whose turn it is.
void BackHandView::startJumping(eng::Node* button, float jumpTime) {
    button->runAction(ZorRepeatForever::applyRepeatForever(ZorJumpBy::applyJump(jumpTime, 0, 0, 30 * sy, 1)));
}

// The finished step's button dims; the next one jumps at full opacity.
void BackHandView::handOver(eng::Sprite* finished, eng::Sprite* next) {
    finished->setOpacity(130);
    next->stopAllActions();
    next->setOpacity(255);
    startJumping(next, 0.5f);
}

eng::Animate* BackHandView::frames(std::initializer_list<const char*> names, float delay) {
    return ZorFrameAnimation::applyFrame(delay, names);
}
