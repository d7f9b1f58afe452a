/*
 * Keeps the running actions with their targets and steps them in update(). A removal marks the
 * entry and stops its action at once, while compact() takes marked entries out of the list later,
 * never during an update. Callbacks run by a step may therefore add or remove actions without
 * shifting the indexes the walk relies on.
 */
#include "eng/ActionManager.h"

#include <algorithm>

#include "eng/Action.h"
#include "eng/Log.h"
#include "eng/Node.h"

namespace eng {

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) {
        ENG_ASSERT(false, "runAction with a null action or target");
        return;
    }
    // An action object holds the state of one run, so it cannot be listed twice; a removed entry
    // still waiting for compact() does not count.
    for (const Entry& e : entries_) {
        if (!e.removed && e.action.get() == action) {
            ENG_ASSERT(false, "action is already running");
            return;
        }
    }
    Entry entry;
    entry.action = action;
    entry.target = target;
    entry.startFrame = frame_;
    entries_.push_back(std::move(entry));
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (Entry& e : entries_) {
        if (!e.removed && e.action.get() == action) {
            e.removed = true;
            e.action->stop();
        }
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (Entry& e : entries_) {
        if (!e.removed && e.target.get() == target) {
            e.removed = true;
            e.action->stop();
        }
    }
    compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (Entry& e : entries_) {
        if (!e.removed && e.target.get() == target && e.action->getTag() == tag) {
            e.removed = true;
            e.action->stop();
            break;
        }
    }
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : entries_)
        if (!e.removed && e.target.get() == target && e.action->getTag() == tag) return e.action.get();
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    unsigned n = 0;
    for (const Entry& e : entries_)
        if (!e.removed && e.target.get() == target) ++n;
    return n;
}

void ActionManager::update(float dt) {
    ++updating_;
    // Entries added during the loop are appended; index-based walk sees them
    // but skips them through startFrame.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed || entries_[i].startFrame == frame_) continue;
        Node* target = entries_[i].target.get();
        // The action gets no time at all here, so it resumes where it was once the target ticks
        // again.
        if (!target->isTicking()) continue;
        Ref<Action> action = entries_[i].action;  // survives a stop from its own callback
        action->step(dt);
        // The step may have removed this very entry and stopped its action; the test keeps stop()
        // from running twice.
        if (i < entries_.size() && !entries_[i].removed && action->isDone()) {
            entries_[i].removed = true;
            action->stop();
        }
    }
    --updating_;
    compact();
}

void ActionManager::removeAll() {
    for (Entry& e : entries_)
        if (!e.removed) {
            e.removed = true;
            e.action->stop();
        }
    compact();
}

void ActionManager::compact() {
    // Inside an update, even a nested one, the list stays as it is; the outermost update()
    // compacts at its end.
    if (updating_ > 0) return;
    // Releasing an entry can free a node whose destructor stops its actions,
    // so take the dead entries out before they are released.
    std::vector<Entry> dead;
    // Stable, so the remaining actions keep stepping in the order they were added.
    auto alive = std::stable_partition(entries_.begin(), entries_.end(),
                                       [](const Entry& e) { return !e.removed; });
    std::move(alive, entries_.end(), std::back_inserter(dead));
    entries_.erase(alive, entries_.end());
}

}  // namespace eng
