// One factory class per engine action: each static operation returns a new
// autoreleased engine action built from the same arguments. Points are two
// floats, durations seconds, angles degrees (clockwise), positions points.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <vector>

#include "eng/ActionsComposite.h"
#include "eng/ActionsEase.h"
#include "eng/ActionsInstant.h"
#include "eng/ActionsInterval.h"
#include "eng/Array.h"

// An action that does nothing and is done on its first step.
class ZorAction {
public:
    static eng::Action* create();
};

// An interval action that does nothing for its duration.
class ZorActionInterval {
public:
    static eng::ActionInterval* applyActionInterval(float duration);
};

class ZorMoveBy {
public:
    static eng::MoveBy* applyMove(float duration, float x, float y);
};

class ZorMoveTo {
public:
    static eng::MoveTo* applyMove(float duration, float x, float y);
};

class ZorScaleBy {
public:
    static eng::ScaleBy* applyScale(float duration, float scale);
    static eng::ScaleBy* applyScale(float duration, float scaleX, float scaleY);
};

class ZorScaleTo {
public:
    static eng::ScaleTo* applyScale(float duration, float scale);
    static eng::ScaleTo* applyScale(float duration, float scaleX, float scaleY);
};

class ZorRotateBy {
public:
    static eng::RotateBy* applyRotate(float duration, float angle);
};

// Turns BY angle, exactly as ZorRotateBy: the title's logo spin turns -360
// and then +360 with it.
class ZorRotateTo {
public:
    static eng::RotateBy* applyRotate(float duration, float angle);
};

class ZorJumpTo {
public:
    static eng::JumpTo* applyJump(float duration, float x, float y, float height, int jumps);
};

class ZorJumpBy {
public:
    static eng::JumpBy* applyJump(float duration, float x, float y, float height, unsigned jumps);
};

// The actions one after another. The variadic forms end at the first null.
class ZorSequence {
public:
    static eng::Sequence* applyWithTwoActions(eng::FiniteTimeAction* a, eng::FiniteTimeAction* b);
    template <class... More>
    static eng::Sequence* applySequence(eng::FiniteTimeAction* first, More... more) {
        return sequenceUntilNull({first, static_cast<eng::FiniteTimeAction*>(more)...});
    }
    static eng::Sequence* applyWithVariableList(eng::FiniteTimeAction* first, va_list rest);
    static eng::Sequence* applyWithArray(const eng::Array* actions);

private:
    static eng::Sequence* sequenceUntilNull(const std::vector<eng::FiniteTimeAction*>& actions);
};

// The actions all together. The variadic forms end at the first null.
class ZorSpawn {
public:
    static eng::Spawn* applyWithTwoActions(eng::FiniteTimeAction* a, eng::FiniteTimeAction* b);
    template <class... More>
    static eng::Spawn* applySpawn(eng::FiniteTimeAction* first, More... more) {
        return spawnUntilNull({first, static_cast<eng::FiniteTimeAction*>(more)...});
    }
    static eng::Spawn* applyWithVariableList(eng::FiniteTimeAction* first, va_list rest);
    static eng::Spawn* applyWithArray(const eng::Array* actions);

private:
    static eng::Spawn* spawnUntilNull(const std::vector<eng::FiniteTimeAction*>& actions);
};

class ZorRepeatForever {
public:
    static eng::RepeatForever* applyRepeatForever(eng::FiniteTimeAction* action);
};

class ZorRepeat {
public:
    static eng::Repeat* applyRepeat(eng::FiniteTimeAction* action, unsigned times);
};

class ZorDelayTime {
public:
    static eng::DelayTime* applyDelayTime(float duration);
};

class ZorHide {
public:
    static eng::Hide* create();
};

class ZorShow {
public:
    static eng::Show* create();
};

class ZorFadeIn {
public:
    static eng::FadeIn* applyFadeIn(float duration);
};

class ZorFadeOut {
public:
    static eng::FadeOut* applyFadeOut(float duration);
};

class ZorFadeTo {
public:
    static eng::FadeTo* applyFade(float duration, uint8_t opacity);
};

class ZorEaseBackIn {
public:
    static eng::EaseBackIn* applyAction(eng::FiniteTimeAction* action);
};

class ZorEaseBackOut {
public:
    static eng::EaseBackOut* applyAction(eng::FiniteTimeAction* action);
};

class ZorEaseBackInOut {
public:
    static eng::EaseBackInOut* applyAction(eng::FiniteTimeAction* action);
};

class ZorEaseIn {
public:
    static eng::EaseIn* applyEaseIn(eng::FiniteTimeAction* action, float rate);
};

class ZorEaseOut {
public:
    static eng::EaseOut* applyEaseOut(eng::FiniteTimeAction* action, float rate);
};

class ZorEaseInOut {
public:
    static eng::EaseInOut* applyEaseInOut(eng::FiniteTimeAction* action, float rate);
};

// Without a period, the engine's default one.
class ZorEaseElastic {
public:
    static eng::EaseElastic* applyEaseElastic(eng::FiniteTimeAction* action);
    static eng::EaseElastic* applyEaseElastic(eng::FiniteTimeAction* action, float period);
};

class ZorEaseElasticIn {
public:
    static eng::EaseElasticIn* applyEaseElasticIn(eng::FiniteTimeAction* action);
    static eng::EaseElasticIn* applyEaseElasticIn(eng::FiniteTimeAction* action, float period);
};

class ZorEaseElasticOut {
public:
    static eng::EaseElasticOut* applyEaseElasticOut(eng::FiniteTimeAction* action);
    static eng::EaseElasticOut* applyEaseElasticOut(eng::FiniteTimeAction* action, float period);
};

class ZorEaseElasticInOut {
public:
    static eng::EaseElasticInOut* applyEaseElasticInOut(eng::FiniteTimeAction* action);
    static eng::EaseElasticInOut* applyEaseElasticInOut(eng::FiniteTimeAction* action, float period);
};

// The plain bounce ease passes the time through unchanged.
class ZorEaseBounce {
public:
    static eng::EaseBounce* applyEaseBounce(eng::FiniteTimeAction* action);
};

class ZorEaseBounceIn {
public:
    static eng::EaseBounceIn* applyEaseBounceIn(eng::FiniteTimeAction* action);
};

class ZorEaseBounceOut {
public:
    static eng::EaseBounceOut* applyEaseBounceOut(eng::FiniteTimeAction* action);
};

class ZorEaseBounceInOut {
public:
    static eng::EaseBounceInOut* applyEaseBounceInOut(eng::FiniteTimeAction* action);
};

// Calls target's callback (callfunc_selector) without arguments.
class ZorCallFunc {
public:
    static eng::CallFunc* create(eng::Object* target, eng::SEL_CallFunc callback);
};

// Calls target's callback (callfuncN_selector) with the node.
class ZorCallFuncN {
public:
    static eng::CallFuncN* create(eng::Object* target, eng::SEL_CallFuncN callback);
};

// Calls target's callback (callfuncND_selector) with the node and data.
class ZorCallFuncND {
public:
    static eng::CallFuncND* create(eng::Object* target, eng::SEL_CallFuncND callback, void* data);
};
