// Transitions that move, turn and scale the two scenes as wholes: move in,
// slide in, jump and zoom, roto-zoom, shrink and grow. Scenes scale and turn
// about their middles. Factories return autoreleased transitions, null as
// TransitionScene::create.
#pragma once

#include "eng/Transitions.h"

namespace eng {

enum class SceneSide { Left, Right, Top, Bottom };

// The incoming scene comes in from one side over the still outgoing scene,
// slowing down as it arrives (rate 2 ease out).
class TransitionMoveIn : public AnimatedTransition {
public:
    static TransitionMoveIn* create(float duration, Scene* incoming, SceneSide from);
    explicit TransitionMoveIn(SceneSide from) : from_(from) {}
    SceneSide getSide() const { return from_; }

protected:
    void start() override;

private:
    SceneSide from_;
};

// Both scenes slide together: the incoming one in from one side, the
// outgoing one out on the other (rate 2 ease out).
class TransitionSlideIn : public AnimatedTransition {
public:
    static TransitionSlideIn* create(float duration, Scene* incoming, SceneSide from);
    explicit TransitionSlideIn(SceneSide from) : from_(from) {}
    SceneSide getSide() const { return from_; }

protected:
    void start() override;

private:
    SceneSide from_;
};

// First quarter: the outgoing scene shrinks to half; second: it jumps away to
// the left in two hops. Third: the incoming scene, at half size, jumps in from
// the right; fourth: it grows back to full size.
class TransitionJumpZoom : public AnimatedTransition {
public:
    static TransitionJumpZoom* create(float duration, Scene* incoming);

protected:
    void start() override;
};

// First half: the outgoing scene spins two turns while it shrinks to nothing;
// second half: the incoming one spins two turns while it grows from nothing.
class TransitionRotoZoom : public AnimatedTransition {
public:
    static TransitionRotoZoom* create(float duration, Scene* incoming);

protected:
    void start() override;
};

// Together: the outgoing scene shrinks towards a point two thirds across, the
// incoming one grows from a point one third across (rate 2 ease out).
class TransitionShrinkGrow : public AnimatedTransition {
public:
    static TransitionShrinkGrow* create(float duration, Scene* incoming);

protected:
    void start() override;
};

}  // namespace eng
