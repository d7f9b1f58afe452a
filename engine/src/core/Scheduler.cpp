/*
 * Runs per-frame updates and interval callbacks on nodes: update() goes through updates_ first,
 * then timers_. Callbacks may add or remove entries while the lists are being walked by index.
 * Removal therefore only sets a flag, and compact() erases flagged entries once no update is in
 * progress. Entries added during a tick wait for the next one. Nodes that aren't ticking are
 * skipped, and their timers gather no time meanwhile.
 */
#include "eng/Scheduler.h"

#include <algorithm>

#include "eng/Log.h"

namespace eng {

void Scheduler::schedule(SEL_SCHEDULE selector, Node* target, float interval, unsigned repeat, float delay) {
    if (!selector || !target) {
        ENG_ASSERT(false, "schedule with a null callback or target");
        return;
    }
    // A live timer with the same target and callback is reused: only its interval changes, while
    // its delay, repeat count and elapsed time stay as they were.
    for (Timer& t : timers_) {
        if (!t.removed && t.target.get() == target && t.selector == selector) {
            log("Scheduler: callback already scheduled, interval updated to %.4f", interval);
            t.interval = std::max(0.0f, interval);
            return;
        }
    }
    Timer timer;
    timer.target = target;
    timer.selector = selector;
    timer.interval = std::max(0.0f, interval);
    timer.repeat = repeat;
    timer.delay = std::max(0.0f, delay);
    timer.useDelay = delay > 0;
    // Keeps a timer created inside an update from being charged with the time of the frame that
    // created it.
    timer.addedThisTick = updating_ > 0;
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Node* target) {
    for (Timer& t : timers_)
        if (!t.removed && t.target.get() == target && t.selector == selector) t.removed = true;
    compact();
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    for (Timer& t : timers_)
        if (t.target.get() == target) t.removed = true;
    for (UpdateEntry& u : updates_)
        if (u.target.get() == target) u.removed = true;
    compact();
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Node* target) const {
    for (const Timer& t : timers_)
        if (!t.removed && t.target.get() == target && t.selector == selector) return true;
    return false;
}

void Scheduler::scheduleUpdate(Node* target) {
    if (!target) return;
    for (const UpdateEntry& u : updates_)
        if (!u.removed && u.target.get() == target) return;
    UpdateEntry entry;
    entry.target = target;
    entry.addedThisTick = updating_ > 0;
    updates_.push_back(std::move(entry));
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (UpdateEntry& u : updates_)
        if (u.target.get() == target) u.removed = true;
    compact();
}

void Scheduler::update(float dtIn) {
    const double dt = dtIn;
    ++updating_;
    for (size_t i = 0; i < updates_.size(); ++i) {
        if (updates_[i].removed || updates_[i].addedThisTick) continue;
        Ref<Node> target = updates_[i].target;
        if (target->isTicking()) target->update(dtIn);
    }
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].removed || timers_[i].addedThisTick) continue;
        if (!timers_[i].target->isTicking()) continue;
        fire(timers_[i], dt, i);
    }
    for (UpdateEntry& u : updates_) u.addedThisTick = false;
    for (Timer& t : timers_) t.addedThisTick = false;
    --updating_;
    compact();
}

void Scheduler::fire(Timer& timerRef, double dt, size_t index) {
    timerRef.elapsed += dt;
    timerRef.sinceLastCall += dt;
    double due = timerRef.useDelay ? timerRef.delay : timerRef.interval;
    if (timerRef.elapsed < due) return;
    // The callback may schedule more timers and reallocate the vector.
    timerRef.elapsed -= due;
    // What is left over after a call counts towards the next, but a long frame gives one call, not
    // a burst. With interval 0.5, an elapsed 0.6 fires and keeps 0.1; an elapsed 1.2 fires, leaves
    // 0.7, and is reset to 0.
    if (timerRef.elapsed > timerRef.interval && timerRef.interval > 0) timerRef.elapsed = 0;
    timerRef.useDelay = false;
    float passed = float(timerRef.sinceLastCall);
    timerRef.sinceLastCall = 0;
    ++timerRef.timesFired;
    // repeat counts the calls after the first: with 2, the third call makes timesFired 3 and ends
    // the timer.
    bool last = timerRef.repeat != kRepeatForever && timerRef.timesFired > timerRef.repeat;
    Ref<Node> target = timerRef.target;
    SEL_SCHEDULE selector = timerRef.selector;
    // Marked before the call, so a callback that schedules itself again gets a new timer instead
    // of updating this finished one.
    if (last) timerRef.removed = true;
    (target.get()->*selector)(passed);
    (void)index;
}

void Scheduler::removeAll() {
    for (Timer& t : timers_) t.removed = true;
    for (UpdateEntry& u : updates_) u.removed = true;
    compact();
}

size_t Scheduler::timerCount() const {
    size_t n = 0;
    for (const Timer& t : timers_)
        if (!t.removed) ++n;
    return n;
}

void Scheduler::compact() {
    if (updating_ > 0) return;
    // Dead entries are moved into locals, so they are destroyed at the end of the function, when
    // both lists are already in order for anything that calls back into the scheduler.
    std::vector<Timer> deadTimers;
    auto t = std::stable_partition(timers_.begin(), timers_.end(), [](const Timer& x) { return !x.removed; });
    std::move(t, timers_.end(), std::back_inserter(deadTimers));
    timers_.erase(t, timers_.end());
    std::vector<UpdateEntry> deadUpdates;
    auto u = std::stable_partition(updates_.begin(), updates_.end(), [](const UpdateEntry& x) { return !x.removed; });
    std::move(u, updates_.end(), std::back_inserter(deadUpdates));
    updates_.erase(u, updates_.end());
}

}  // namespace eng
