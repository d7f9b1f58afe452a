/*
 * Builds an animation by adding one frame per file name, in list order, and wraps it in an action
 * for the caller to run.
 */
#include "ZorFrameAnimation.h"

#include "eng/Log.h"
#include "eng/String.h"

eng::Animate* ZorFrameAnimation::applyFrame(float delay, const eng::Array* names) {
    eng::Animation* animation = eng::Animation::create(delay);
    ENG_ASSERT(names != nullptr, "ZorFrameAnimation::applyFrame: no names");
    // If execution goes on past the assertion, a null array counts as empty and the action gets no
    // frames.
    const size_t count = names ? names->count() : 0;
    for (size_t i = 0; i < count; ++i) {
        const auto* name = dynamic_cast<const eng::String*>(names->objectAtIndex(i));
        ENG_ASSERT(name != nullptr, "ZorFrameAnimation::applyFrame: a name is not a string");
        // Entries that are not strings are skipped, so four entries with one of them a number give
        // three frames.
        if (name) animation->addSpriteFrameWithFileName(name->getString());
    }
    return eng::Animate::create(animation);
}

eng::Animate* ZorFrameAnimation::applyFrame(float delay, std::initializer_list<const char*> names) {
    eng::Animation* animation = eng::Animation::create(delay);
    for (const char* name : names) animation->addSpriteFrameWithFileName(name);
    return eng::Animate::create(animation);
}
