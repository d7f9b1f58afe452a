/*
 * Turns the toolkit's static factory calls into engine create calls, packing x and y pairs into an
 * eng::Vec2 and keeping no state between calls. The work done here is on the action lists of
 * sequences and spawns. The variadic templates in the header gather their arguments into a vector,
 * which untilNull() cuts at the first null, while the array forms go through actionsOf(), which
 * filters by type. The va_list forms hand their list to the engine unread.
 */
#include "ZorActions.h"

#include <algorithm>

#include "eng/Log.h"

namespace {

// Copies the part of the list before the first null: {a, b, null, c} gives {a, b}. Without a null,
// std::find returns end() and the whole list is kept; with a null in front the result is empty,
// and the callers pass that empty list on to the engine.
std::vector<eng::FiniteTimeAction*> untilNull(const std::vector<eng::FiniteTimeAction*>& actions) {
    return {actions.begin(), std::find(actions.begin(), actions.end(), nullptr)};
}

// Reads an engine array into a typed list, keeping its order. Unlike untilNull(), an unsuitable
// entry does not end the list: if the assertion lets execution go on, {move, sprite, fade} gives
// {move, fade}. The text in who names the calling factory in the assertion.
std::vector<eng::FiniteTimeAction*> actionsOf(const eng::Array* array, const char* who) {
    std::vector<eng::FiniteTimeAction*> actions;
    // A null array counts as an empty one, so the caller gets an empty list.
    const size_t count = array ? array->count() : 0;
    for (size_t i = 0; i < count; ++i) {
        // The cast gives null both for a null entry and for an object of another class, so the two
        // are handled alike below.
        auto* action = dynamic_cast<eng::FiniteTimeAction*>(array->objectAtIndex(i));
        ENG_ASSERT(action != nullptr, who);
        if (action) actions.push_back(action);
    }
    return actions;
}

}  // namespace

// A delay of zero seconds stands in for the empty action, returned through the base type
// eng::Action.
eng::Action* ZorAction::create() { return eng::DelayTime::create(0); }

// The same delay as ZorDelayTime::applyDelayTime(), but typed as the more general
// eng::ActionInterval for callers that hold interval actions.
eng::ActionInterval* ZorActionInterval::applyActionInterval(float duration) { return eng::DelayTime::create(duration); }

eng::MoveBy* ZorMoveBy::applyMove(float duration, float x, float y) {
    return eng::MoveBy::create(duration, eng::Vec2(x, y));
}

eng::MoveTo* ZorMoveTo::applyMove(float duration, float x, float y) {
    return eng::MoveTo::create(duration, eng::Vec2(x, y));
}

eng::ScaleBy* ZorScaleBy::applyScale(float duration, float scale) { return eng::ScaleBy::create(duration, scale); }

eng::ScaleBy* ZorScaleBy::applyScale(float duration, float scaleX, float scaleY) {
    return eng::ScaleBy::create(duration, scaleX, scaleY);
}

eng::ScaleTo* ZorScaleTo::applyScale(float duration, float scale) { return eng::ScaleTo::create(duration, scale); }

eng::ScaleTo* ZorScaleTo::applyScale(float duration, float scaleX, float scaleY) {
    return eng::ScaleTo::create(duration, scaleX, scaleY);
}

eng::RotateBy* ZorRotateBy::applyRotate(float duration, float angle) { return eng::RotateBy::create(duration, angle); }

// The angle is added to the node's current rotation: a node at 90 given 45 ends at 135, not at 45.
eng::RotateBy* ZorRotateTo::applyRotate(float duration, float angle) { return eng::RotateBy::create(duration, angle); }

eng::JumpTo* ZorJumpTo::applyJump(float duration, float x, float y, float height, int jumps) {
    return eng::JumpTo::create(duration, eng::Vec2(x, y), height, jumps);
}

// The jump count is unsigned here but signed in ZorJumpTo, so a negative int would convert to a
// huge count: -1 becomes 4294967295 with a 32-bit unsigned.
eng::JumpBy* ZorJumpBy::applyJump(float duration, float x, float y, float height, unsigned jumps) {
    return eng::JumpBy::create(duration, eng::Vec2(x, y), height, jumps);
}

eng::Sequence* ZorSequence::applyWithTwoActions(eng::FiniteTimeAction* a, eng::FiniteTimeAction* b) {
    return eng::Sequence::createWithTwoActions(a, b);
}

// The caller starts the list with va_start after first and closes it with va_end. The engine may
// read through it, so after this call the list must not be read again without a new va_start.
eng::Sequence* ZorSequence::applyWithVariableList(eng::FiniteTimeAction* first, va_list rest) {
    return eng::Sequence::createWithVariableList(first, rest);
}

eng::Sequence* ZorSequence::applyWithArray(const eng::Array* actions) {
    return eng::Sequence::create(actionsOf(actions, "ZorSequence::applyWithArray: not an action"));
}

// Reached from the applySequence() template, which has already cast its arguments to one pointer
// type; that lets this body stay out of the header.
eng::Sequence* ZorSequence::sequenceUntilNull(const std::vector<eng::FiniteTimeAction*>& actions) {
    return eng::Sequence::create(untilNull(actions));
}

eng::Spawn* ZorSpawn::applyWithTwoActions(eng::FiniteTimeAction* a, eng::FiniteTimeAction* b) {
    return eng::Spawn::createWithTwoActions(a, b);
}

eng::Spawn* ZorSpawn::applyWithVariableList(eng::FiniteTimeAction* first, va_list rest) {
    return eng::Spawn::createWithVariableList(first, rest);
}

eng::Spawn* ZorSpawn::applyWithArray(const eng::Array* actions) {
    return eng::Spawn::create(actionsOf(actions, "ZorSpawn::applyWithArray: not an action"));
}

// Cuts the list as sequenceUntilNull() does, so a null in the middle also drops the valid actions
// after it.
eng::Spawn* ZorSpawn::spawnUntilNull(const std::vector<eng::FiniteTimeAction*>& actions) {
    return eng::Spawn::create(untilNull(actions));
}

eng::RepeatForever* ZorRepeatForever::applyRepeatForever(eng::FiniteTimeAction* action) {
    return eng::RepeatForever::create(action);
}

// times is unsigned, so a negative count must be ruled out by the caller before it converts to a
// large one.
eng::Repeat* ZorRepeat::applyRepeat(eng::FiniteTimeAction* action, unsigned times) {
    return eng::Repeat::create(action, times);
}

eng::DelayTime* ZorDelayTime::applyDelayTime(float duration) { return eng::DelayTime::create(duration); }

eng::Hide* ZorHide::create() { return eng::Hide::create(); }

eng::Show* ZorShow::create() { return eng::Show::create(); }

eng::FadeIn* ZorFadeIn::applyFadeIn(float duration) { return eng::FadeIn::create(duration); }

eng::FadeOut* ZorFadeOut::applyFadeOut(float duration) { return eng::FadeOut::create(duration); }

// The opacity is already a byte: an int of 256 would arrive as 0, so callers limit the value to 0
// to 255 first.
eng::FadeTo* ZorFadeTo::applyFade(float duration, uint8_t opacity) { return eng::FadeTo::create(duration, opacity); }

eng::EaseBackIn* ZorEaseBackIn::applyAction(eng::FiniteTimeAction* action) { return eng::EaseBackIn::create(action); }

eng::EaseBackOut* ZorEaseBackOut::applyAction(eng::FiniteTimeAction* action) {
    return eng::EaseBackOut::create(action);
}

eng::EaseBackInOut* ZorEaseBackInOut::applyAction(eng::FiniteTimeAction* action) {
    return eng::EaseBackInOut::create(action);
}

eng::EaseIn* ZorEaseIn::applyEaseIn(eng::FiniteTimeAction* action, float rate) {
    return eng::EaseIn::create(action, rate);
}

eng::EaseOut* ZorEaseOut::applyEaseOut(eng::FiniteTimeAction* action, float rate) {
    return eng::EaseOut::create(action, rate);
}

eng::EaseInOut* ZorEaseInOut::applyEaseInOut(eng::FiniteTimeAction* action, float rate) {
    return eng::EaseInOut::create(action, rate);
}

eng::EaseElastic* ZorEaseElastic::applyEaseElastic(eng::FiniteTimeAction* action) {
    return eng::EaseElastic::create(action);
}

// The argument count alone picks the overload; a period given here replaces the engine's default.
eng::EaseElastic* ZorEaseElastic::applyEaseElastic(eng::FiniteTimeAction* action, float period) {
    return eng::EaseElastic::create(action, period);
}

eng::EaseElasticIn* ZorEaseElasticIn::applyEaseElasticIn(eng::FiniteTimeAction* action) {
    return eng::EaseElasticIn::create(action);
}

eng::EaseElasticIn* ZorEaseElasticIn::applyEaseElasticIn(eng::FiniteTimeAction* action, float period) {
    return eng::EaseElasticIn::create(action, period);
}

eng::EaseElasticOut* ZorEaseElasticOut::applyEaseElasticOut(eng::FiniteTimeAction* action) {
    return eng::EaseElasticOut::create(action);
}

eng::EaseElasticOut* ZorEaseElasticOut::applyEaseElasticOut(eng::FiniteTimeAction* action, float period) {
    return eng::EaseElasticOut::create(action, period);
}

eng::EaseElasticInOut* ZorEaseElasticInOut::applyEaseElasticInOut(eng::FiniteTimeAction* action) {
    return eng::EaseElasticInOut::create(action);
}

eng::EaseElasticInOut* ZorEaseElasticInOut::applyEaseElasticInOut(eng::FiniteTimeAction* action, float period) {
    return eng::EaseElasticInOut::create(action, period);
}

eng::EaseBounce* ZorEaseBounce::applyEaseBounce(eng::FiniteTimeAction* action) {
    return eng::EaseBounce::create(action);
}

eng::EaseBounceIn* ZorEaseBounceIn::applyEaseBounceIn(eng::FiniteTimeAction* action) {
    return eng::EaseBounceIn::create(action);
}

eng::EaseBounceOut* ZorEaseBounceOut::applyEaseBounceOut(eng::FiniteTimeAction* action) {
    return eng::EaseBounceOut::create(action);
}

eng::EaseBounceInOut* ZorEaseBounceInOut::applyEaseBounceInOut(eng::FiniteTimeAction* action) {
    return eng::EaseBounceInOut::create(action);
}

eng::CallFunc* ZorCallFunc::create(eng::Object* target, eng::SEL_CallFunc callback) {
    return eng::CallFunc::create(target, callback);
}

eng::CallFuncN* ZorCallFuncN::create(eng::Object* target, eng::SEL_CallFuncN callback) {
    return eng::CallFuncN::create(target, callback);
}

// data is a bare pointer without a size or type, so its contents cannot be copied on the way. What
// it points to must stay valid until the callback has run for the last time.
eng::CallFuncND* ZorCallFuncND::create(eng::Object* target, eng::SEL_CallFuncND callback, void* data) {
    return eng::CallFuncND::create(target, callback, data);
}
