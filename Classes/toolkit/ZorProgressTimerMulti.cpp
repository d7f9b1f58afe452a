/*
 * Stores states under growing keys and picks among them when the percentage changes, using the
 * cached bounds of the current state to skip the search.
 */
#include "ZorProgressTimerMulti.h"

#include "ZorByte.h"

ZorProgressTimerMulti::ZorProgressTimerMulti() = default;

ZorProgressTimerMulti::~ZorProgressTimerMulti() = default;

void ZorProgressTimerMulti::addState(float min, float max, const std::string& file, float opacity) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    sprite->setOpacity(ZorByte::lowByteOfFloat(opacity));
    if (currentKey_ == -1) {
        currentKey_ = 0;
        currentMin_ = min;
        currentMax_ = max;
        setSprite(eng::Sprite::create(file));
    }
    const int key = int(states_.size());
    states_[key] = ProgressStates{sprite, min, max};
}

void ZorProgressTimerMulti::setPercentage(float p) {
    if (p < currentMin_ || p > currentMax_) {
        // There is no break, so a later match overwrites an earlier one. With states 0..50 and
        // 40..100, a rise to 60 selects key 1, and a fall back to 45 keeps it, since 45 is still
        // in its range. If no range holds p, the current picture stays.
        for (const auto& [key, state] : states_) {
            if (p < state.min || p > state.max) continue;
            currentKey_ = key;
            currentMin_ = state.min;
            currentMax_ = state.max;
            setSprite(state.sprite.get());
        }
    }
    eng::ProgressTimer::setPercentage(p);
}
