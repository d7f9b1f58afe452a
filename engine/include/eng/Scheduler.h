// Per-node timers on the director's clock.
//
// A timer with (interval, repeat, delay) first fires after delay (or after one
// interval when delay is 0), then every interval: repeat + 1 calls in all, or
// forever with kRepeatForever. "Once after d" is (0, 0, d) and, even with d = 0,
// fires on the next tick, never at once. A timer fires at most once a tick and
// passes the time since its previous call.
//
// Scheduling a callback that is already scheduled on that node keeps the running
// timer and only updates its interval. Timers fire in the order they were first
// scheduled, after every per-frame update. Unscheduling from any callback, its
// own included, is safe; a timer added during a tick first fires on a later tick.
// Timers of a node that is not running (or paused by hand) wait.
#pragma once

#include <vector>

#include "eng/Node.h"

namespace eng {

class Scheduler {
public:
    void schedule(SEL_SCHEDULE selector, Node* target, float interval, unsigned repeat, float delay);
    void unschedule(SEL_SCHEDULE selector, Node* target);
    void unscheduleAllForTarget(Node* target);
    bool isScheduled(SEL_SCHEDULE selector, const Node* target) const;
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    void update(float dt);
    void removeAll();
    size_t timerCount() const;

private:
    struct Timer {
        Ref<Node> target;
        SEL_SCHEDULE selector = nullptr;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        double sinceLastCall = 0;
        unsigned repeat = 0;
        unsigned timesFired = 0;
        bool useDelay = false;
        bool removed = false;
        bool addedThisTick = false;
    };
    struct UpdateEntry {
        Ref<Node> target;
        bool removed = false;
        bool addedThisTick = false;
    };
    void fire(Timer& timer, double dt, size_t index);
    void compact();

    std::vector<Timer> timers_;
    std::vector<UpdateEntry> updates_;
    int updating_ = 0;
};

}  // namespace eng
