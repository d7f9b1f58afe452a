/*
 * Delivers touch events to registered delegates in two passes. Targeted handlers come first, one
 * touch at a time, and may claim a touch or swallow it; the standard handlers then get whatever is
 * left as one set. While a dispatch runs, the handler list keeps its size and order: additions
 * wait in pending_, and removals only set a flag until the outermost dispatch ends. A touch that a
 * targeted handler claimed in its began phase is followed by id through the later phases.
 */
#include "eng/TouchDispatcher.h"

#include <algorithm>

#include "eng/Log.h"

namespace eng {

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    if (!delegate) return;
    Handler h;
    h.delegate = delegate;
    h.priority = priority;
    h.targeted = false;
    insert(std::move(h));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows) {
    if (!delegate) return;
    Handler h;
    h.delegate = delegate;
    h.priority = priority;
    h.targeted = true;
    h.swallows = swallows;
    insert(std::move(h));
}

void TouchDispatcher::insert(Handler handler) {
    // The node is held from here on, also while the handler waits in pending_.
    handler.keeper = handler.delegate->touchDelegateNode();
    handler.order = ++order_;
    if (dispatching_ > 0) {
        Pending p;
        p.add = true;
        p.delegate = handler.delegate;
        p.handler = std::move(handler);
        pending_.push_back(std::move(p));
        return;
    }
    // Adding a delegate again replaces its old entry, along with its priority and claimed touches.
    erase(handler.delegate);
    handlers_.push_back(std::move(handler));
    std::stable_sort(handlers_.begin(), handlers_.end(), [](const Handler& a, const Handler& b) {
        // Targeted handlers sort before standard ones, then by ascending priority, so -128 is
        // asked before 0. Equal priorities, and all standard handlers, go newest first.
        if (a.targeted != b.targeted) return a.targeted;
        if (a.targeted && a.priority != b.priority) return a.priority < b.priority;
        return a.order > b.order;
    });
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    if (dispatching_ > 0) {
        // The flag silences the delegate at once, even for the rest of the running dispatch; the
        // queued removal takes the entry out later.
        for (Handler& h : handlers_)
            if (h.delegate == delegate) h.removed = true;
        // A pending add of the same delegate is cancelled too.
        for (Pending& p : pending_)
            if (p.add && p.delegate == delegate) p.add = false, p.delegate = nullptr;
        Pending p;
        p.delegate = delegate;
        pending_.push_back(std::move(p));
        return;
    }
    erase(delegate);
}

void TouchDispatcher::erase(TouchDelegate* delegate) {
    // Move the handler out before its keeper is released: that may free the delegate.
    std::vector<Handler> gone;
    auto it = std::stable_partition(handlers_.begin(), handlers_.end(),
                                    [delegate](const Handler& h) { return h.delegate != delegate; });
    std::move(it, handlers_.end(), std::back_inserter(gone));
    handlers_.erase(it, handlers_.end());
}

void TouchDispatcher::removeAllDelegates() {
    if (dispatching_ > 0) {
        for (Handler& h : handlers_) removeDelegate(h.delegate);
        return;
    }
    std::vector<Handler> gone;
    // Swapping first means the list is already empty when the node references are released.
    gone.swap(handlers_);
    pending_.clear();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    for (const Handler& h : handlers_)
        if (h.delegate == delegate && !h.removed) return true;
    for (const Pending& p : pending_)
        if (p.add && p.delegate == delegate) return true;
    return false;
}

void TouchDispatcher::applyPending() {
    std::vector<Pending> todo;
    // Requests are replayed in the order they were made, so a remove followed by an add leaves the
    // delegate registered. The swap lets code called from here queue or remove handlers without
    // disturbing the loop.
    todo.swap(pending_);
    for (Pending& p : todo) {
        if (p.add)
            insert(std::move(p.handler));
        else if (p.delegate)
            erase(p.delegate);
    }
}

void TouchDispatcher::dispatch(Phase phase, const TouchSet& touches) {
    if (!dispatchEvents_ || touches.empty()) return;
    ++dispatching_;
    // Works on a copy, because swallowed touches are taken out of it and the caller's set must
    // stay as it was.
    TouchSet remaining = touches;
    dispatchTargeted(phase, remaining);
    if (!remaining.empty()) dispatchStandard(phase, remaining);
    --dispatching_;
    if (dispatching_ == 0) applyPending();
}

void TouchDispatcher::dispatchTargeted(Phase phase, TouchSet& remaining) {
    const size_t count = handlers_.size();
    // Walks a second copy, since swallowing erases from remaining inside the loop.
    for (Touch* touch : TouchSet(remaining)) {
        const int id = touch->getID();
        for (size_t i = 0; i < count && i < handlers_.size(); ++i) {
            Handler& h = handlers_[i];
            if (!h.targeted || h.removed) continue;
            // Keeps the node alive if the delegate removes itself during the callback.
            Ref<Node> keep = h.keeper;
            auto claim = std::find(h.claimed.begin(), h.claimed.end(), id);
            bool swallowed = false;
            if (phase == Phase::Began) {
                if (h.delegate->touchBegan(touch)) {
                    // The handler may have been removed inside its own began.
                    Handler& again = handlers_[i];
                    again.claimed.push_back(id);
                    swallowed = again.swallows;
                }
            } else if (claim != h.claimed.end()) {
                swallowed = h.swallows;
                // The claim is dropped before the callback, while the iterator is still good; the
                // callback could start another dispatch that changes the claimed list.
                if (phase == Phase::Ended || phase == Phase::Cancelled) h.claimed.erase(claim);
                TouchDelegate* d = h.delegate;
                if (phase == Phase::Moved)
                    d->touchMoved(touch);
                else if (phase == Phase::Ended)
                    d->touchEnded(touch);
                else
                    d->touchCancelled(touch);
            }
            if (swallowed) {
                remaining.erase(std::find(remaining.begin(), remaining.end(), touch));
                break;
            }
        }
    }
}

void TouchDispatcher::dispatchStandard(Phase phase, const TouchSet& remaining) {
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count && i < handlers_.size(); ++i) {
        Handler& h = handlers_[i];
        // Standard handlers have no claims: each one that is not removed gets the full remaining
        // set in every phase.
        if (h.targeted || h.removed) continue;
        Ref<Node> keep = h.keeper;
        TouchDelegate* d = h.delegate;
        switch (phase) {
            case Phase::Began: d->touchesBegan(remaining); break;
            case Phase::Moved: d->touchesMoved(remaining); break;
            case Phase::Ended: d->touchesEnded(remaining); break;
            case Phase::Cancelled: d->touchesCancelled(remaining); break;
        }
    }
}

}  // namespace eng
