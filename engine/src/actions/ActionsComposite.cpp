/*
 * Actions built from other actions, run one after another, side by side, repeatedly, at another
 * pace or backwards. Sequence, Spawn and Repeat turn the progress of the whole into seconds and
 * then into progress of the part concerned; RepeatForever and Speed pass frame time on in step()
 * instead. An inner update may run a callback that stops or restarts the composite, so those that
 * go on working after such a call first check that the run they began with still holds. Starting
 * and stopping are forwarded to the inner actions, which are started before they are updated.
 */
#include "eng/ActionsComposite.h"

#include <algorithm>
#include <cmath>

#include "eng/ActionsInterval.h"
#include "eng/Log.h"
#include "eng/Node.h"

namespace eng {

namespace {

// Keeps each given action; one that is already in the list is cloned, so no
// object runs twice at once. Nulls are dropped.
std::vector<Ref<FiniteTimeAction>> collectParts(const std::vector<FiniteTimeAction*>& given) {
    std::vector<Ref<FiniteTimeAction>> parts;
    for (FiniteTimeAction* action : given) {
        if (!action) {
            ENG_ASSERT(false, "null action in a sequence or spawn");
            continue;
        }
        const bool seen = std::any_of(parts.begin(), parts.end(), [action](const Ref<FiniteTimeAction>& p) {
            return p.get() == action;
        });
        parts.push_back(seen ? action->clone() : action);
    }
    return parts;
}

// Cuts the list at its first null, so that null is an end mark here and does not reach the assert
// in collectParts().
std::vector<FiniteTimeAction*> untilNull(const std::vector<FiniteTimeAction*>& given) {
    auto end = std::find(given.begin(), given.end(), nullptr);
    return std::vector<FiniteTimeAction*>(given.begin(), end);
}

// The arguments must end with a null pointer, as nothing else stops the reading.
std::vector<FiniteTimeAction*> fromVariableList(FiniteTimeAction* first, va_list rest) {
    std::vector<FiniteTimeAction*> list;
    for (FiniteTimeAction* action = first; action; action = va_arg(rest, FiniteTimeAction*)) list.push_back(action);
    return list;
}

}  // namespace

// ---- Sequence

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& given) {
    Sequence* sequence = new Sequence();
    sequence->parts_ = collectParts(given);
    float end = 0;
    for (const auto& part : sequence->parts_) {
        // Running sums: parts of 1, 2 and 0.5 s end at 1, 3 and 3.5, and the last sum is the whole
        // duration.
        end += part->getDuration();
        sequence->ends_.push_back(end);
    }
    sequence->initWithDuration(end);
    sequence->autorelease();
    return sequence;
}

Sequence* Sequence::createUntilNull(const std::vector<FiniteTimeAction*>& given) { return create(untilNull(given)); }

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* a, FiniteTimeAction* b) {
    return create(std::vector<FiniteTimeAction*>{a, b});
}

Sequence* Sequence::createWithVariableList(FiniteTimeAction* first, va_list rest) {
    return create(fromVariableList(first, rest));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A new number for each start; update() keeps the one it began with and hands it to
    // interrupted() after finishing a part.
    ++run_;
    current_ = 0;
    currentStarted_ = false;
    // Only the first part starts now. The others start in update() when their turn comes, after
    // the parts before them have been finished and stopped.
    if (!parts_.empty()) {
        parts_[0]->startWithTarget(target);
        currentStarted_ = true;
    }
}

// Finishes the parts whose end has been passed, then gives the current one its own progress. With
// parts of 1 and 2 s, t = 0.5 is 1.5 s: the first part gets 1 and is stopped, the second starts
// and gets (1.5 - 1) / 2 = 0.25. A long frame can pass several parts, and each still starts and
// reaches 1. current_ only moves forward, so time that falls back gives the current part a
// negative progress and does not reopen an earlier one.
void Sequence::update(float t) {
    if (!target_) return;
    const unsigned run = run_;
    const float now = t * duration_;
    while (current_ < parts_.size()) {
        FiniteTimeAction* part = parts_[current_].get();
        if (!currentStarted_) {
            part->startWithTarget(target_);
            currentStarted_ = true;
        }
        const float length = part->getDuration();
        const bool last = current_ + 1 == parts_.size();
        // Raising negative time to 0 lets a first part of length 0 run even when an ease has
        // pushed t below 0.
        const bool reached = t >= 1.0f || std::max(now, 0.0f) >= ends_[current_];
        // The last part keeps taking the time (eased time may pass 1 and come back).
        if (reached && (!last || length <= 0)) {
            part->update(1.0f);
            if (interrupted(run)) return;
            part->stop();
            ++current_;
            currentStarted_ = false;
            continue;
        }
        // At t = 1 the part gets exactly 1, where the division could round to slightly less.
        const float local = (t == 1.0f || length <= 0) ? 1.0f : (now - partStart(current_)) / length;
        part->update(local);
        return;
    }
}

void Sequence::stop() {
    // Parts before current_ were stopped in update() and later ones have not started, so at most
    // one needs stopping.
    if (currentStarted_ && current_ < parts_.size()) parts_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

FiniteTimeAction* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& part : parts_) copies.push_back(part->clone());
    return create(copies);
}

// Reverses the parts and their order. One part without a reverse makes the whole result null.
FiniteTimeAction* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
        FiniteTimeAction* back = (*it)->reverse();
        if (!back) return nullptr;
        reversed.push_back(back);
    }
    return create(reversed);
}

// ---- Spawn

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& given) {
    Spawn* spawn = new Spawn();
    spawn->parts_ = collectParts(given);
    float longest = 0;
    // The longest part sets the duration; update() lets the shorter ones end early.
    for (const auto& part : spawn->parts_) longest = std::max(longest, part->getDuration());
    spawn->finished_.assign(spawn->parts_.size(), false);
    spawn->initWithDuration(longest);
    spawn->autorelease();
    return spawn;
}

Spawn* Spawn::createUntilNull(const std::vector<FiniteTimeAction*>& given) { return create(untilNull(given)); }

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* a, FiniteTimeAction* b) {
    return create(std::vector<FiniteTimeAction*>{a, b});
}

Spawn* Spawn::createWithVariableList(FiniteTimeAction* first, va_list rest) {
    return create(fromVariableList(first, rest));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++run_;
    finished_.assign(parts_.size(), false);
    for (const auto& part : parts_) part->startWithTarget(target);
}

// With parts of 1 and 4 s, t = 0.125 is 0.5 s: the first gets 0.5 and the second 0.125. From t =
// 0.25 on the first is finished: it gets a last 1, is stopped and then skipped. Full-length parts
// take t unchanged, including values outside 0 to 1 from an ease.
void Spawn::update(float t) {
    if (!target_) return;
    const unsigned run = run_;
    const float now = t * duration_;
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* part = parts_[i].get();
        const float length = part->getDuration();
        const bool shorter = length < duration_;
        if (length <= 0 || (shorter && now >= length)) {
            part->update(1.0f);
            if (interrupted(run)) return;
            part->stop();
            finished_[i] = true;
            continue;
        }
        part->update(shorter ? now / length : t);
        if (interrupted(run)) return;
    }
}

void Spawn::stop() {
    // update() does not mark parts of the full, non-zero length as finished, so they are stopped
    // here; the shorter ones may already have been.
    for (size_t i = 0; i < parts_.size(); ++i)
        if (!finished_[i]) parts_[i]->stop();
    ActionInterval::stop();
}

FiniteTimeAction* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& part : parts_) copies.push_back(part->clone());
    return create(copies);
}

FiniteTimeAction* Spawn::reverse() const {
    // Backwards, a shorter part waits first so that it ends with the others.
    std::vector<FiniteTimeAction*> reversed;
    for (const auto& part : parts_) {
        FiniteTimeAction* back = part->reverse();
        if (!back) return nullptr;
        // Of parts lasting 1 and 3 s, the first waits 2 s before running backwards, since forwards
        // it stood finished for those 2 s.
        const float wait = duration_ - part->getDuration();
        if (wait > 0) back = Sequence::create(DelayTime::create(wait), back, nullptr);
        reversed.push_back(back);
    }
    return create(reversed);
}

// ---- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        ENG_ASSERT(false, "Repeat of a null action");
        return nullptr;
    }
    Repeat* repeat = new Repeat();
    repeat->inner_ = action;
    repeat->times_ = times;
    repeat->initWithDuration(action->getDuration() * float(times));
    repeat->autorelease();
    return repeat;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++run_;
    passesDone_ = 0;
    // With 0 times the inner action is not started, and update() and stop() leave it alone too.
    if (times_ > 0) inner_->startWithTarget(target);
}

// Ends one pass at exactly 1 and starts the next unless it was the last. The update may call back
// into this action, so the run is checked before the inner action or the count is touched.
void Repeat::finishPass(unsigned run) {
    inner_->update(1.0f);
    if (interrupted(run)) return;
    inner_->stop();
    ++passesDone_;
    if (passesDone_ < times_) inner_->startWithTarget(target_);
}

void Repeat::update(float t) {
    if (!target_ || times_ == 0) return;
    const unsigned run = run_;
    const float length = inner_->getDuration();
    if (length <= 0) {
        // Every pass at once.
        while (passesDone_ < times_ && !interrupted(run)) finishPass(run);
        return;
    }
    const float now = t * duration_;
    // Finds the pass that now falls in. For 3 passes of 2 s, t = 0.75 is 4.5 s, so pass is 2:
    // passes 0 and 1 are finished first, then the inner action gets (4.5 - 4) / 2 = 0.25. From t =
    // 1 on it stays the last pass, which is left running until stop().
    unsigned pass = times_ - 1;
    if (t < 1.0f && now <= 0) pass = 0;
    if (t < 1.0f && now > 0) pass = unsigned(std::min(double(times_ - 1), std::floor(double(now) / length)));
    while (passesDone_ < pass) {
        finishPass(run);
        if (interrupted(run)) return;
    }
    inner_->update(t == 1.0f ? 1.0f : (now - float(pass) * length) / length);
}

void Repeat::stop() {
    // When passes of length 0 have all run, the count equals times_ and finishPass() has already
    // stopped the inner action.
    if (passesDone_ < times_) inner_->stop();
    ActionInterval::stop();
}

FiniteTimeAction* Repeat::clone() const { return create(inner_->clone(), times_); }

FiniteTimeAction* Repeat::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(back, times_) : nullptr;
}

// ---- RepeatForever

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) {
        ENG_ASSERT(false, "RepeatForever of a null action");
        return nullptr;
    }
    RepeatForever* repeat = new RepeatForever();
    repeat->inner_ = action;
    repeat->initWithDuration(action->getDuration());
    repeat->autorelease();
    return repeat;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++run_;
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!target_) return;
    const unsigned run = run_;
    inner_->step(dt);
    // The inner step may have stopped or restarted this action through a callback; going on would
    // then restart an inner action that belongs to another run, or to none.
    if (!target_ || run != run_ || !inner_->isDone()) return;
    // Carry the time past the end into the next pass; an inner action of
    // length 0 carries nothing, so it runs once a step.
    const float length = inner_->getDuration();
    // An inner action of 1 s that has reached 2.3 s leaves 0.3 s for the next pass. Whole passes
    // missed in a long frame are dropped, not played.
    double over = 0;
    if (auto* interval = dynamic_cast<ActionInterval*>(inner_.get()); interval && length > 0)
        over = std::fmod(double(interval->getElapsed()) - length, double(length));
    inner_->stop();
    inner_->startWithTarget(target_);
    if (over > 0) inner_->step(float(over));
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

FiniteTimeAction* RepeatForever::clone() const { return create(inner_->clone()); }

FiniteTimeAction* RepeatForever::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(back) : nullptr;
}

// ---- Speed

Speed* Speed::create(FiniteTimeAction* action, float speed) {
    if (!action) {
        ENG_ASSERT(false, "Speed of a null action");
        return nullptr;
    }
    Speed* wrapper = new Speed();
    wrapper->inner_ = action;
    wrapper->speed_ = speed;
    wrapper->autorelease();
    return wrapper;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

// Only the frame time is scaled, and the inner action itself decides when it is done: at speed 2,
// a 4 s action ends after 2 s.
void Speed::step(float dt) { inner_->step(dt * speed_); }
bool Speed::isDone() const { return inner_->isDone(); }

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

Speed* Speed::clone() const { return create(inner_->clone(), speed_); }

Speed* Speed::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(back, speed_) : nullptr;
}

// ---- ReverseTime

ReverseTime* ReverseTime::create(FiniteTimeAction* action) {
    if (!action) {
        ENG_ASSERT(false, "ReverseTime of a null action");
        return nullptr;
    }
    ReverseTime* reversed = new ReverseTime();
    reversed->inner_ = action;
    reversed->initWithDuration(action->getDuration());
    reversed->autorelease();
    return reversed;
}

void ReverseTime::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

// The inner action sees its time fall from 1 to 0: a progress of 0.25 reaches it as 0.75.
void ReverseTime::update(float t) { inner_->update(1.0f - t); }

void ReverseTime::stop() {
    inner_->stop();
    ActionInterval::stop();
}

FiniteTimeAction* ReverseTime::clone() const { return create(inner_->clone()); }
// Backwards twice is forwards, so a plain copy of the inner action is enough and no inner
// reverse() is needed.
FiniteTimeAction* ReverseTime::reverse() const { return inner_->clone(); }

}  // namespace eng
