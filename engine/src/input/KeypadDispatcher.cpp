#include "eng/KeypadDispatcher.h"

#include <algorithm>

namespace eng {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate || isRegistered(delegate)) return;
    Handler h;
    h.delegate = delegate;
    h.keeper = delegate->keypadDelegateNode();
    handlers_.push_back(std::move(h));
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    for (Handler& h : handlers_)
        if (h.delegate == delegate) h.removed = true;
    compact();
}

void KeypadDispatcher::removeAllDelegates() {
    for (Handler& h : handlers_) h.removed = true;
    compact();
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    for (const Handler& h : handlers_)
        if (h.delegate == delegate && !h.removed) return true;
    return false;
}

void KeypadDispatcher::dispatchBack() { dispatch(true); }
void KeypadDispatcher::dispatchMenu() { dispatch(false); }

void KeypadDispatcher::dispatch(bool back) {
    ++dispatching_;
    // Handlers added during the dispatch wait for the next key.
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count && i < handlers_.size(); ++i) {
        if (handlers_[i].removed) continue;
        Ref<Node> keep = handlers_[i].keeper;
        KeypadDelegate* d = handlers_[i].delegate;
        if (back)
            d->keyBackClicked();
        else
            d->keyMenuClicked();
    }
    --dispatching_;
    compact();
}

void KeypadDispatcher::compact() {
    if (dispatching_ > 0) return;
    std::vector<Handler> gone;
    auto it = std::stable_partition(handlers_.begin(), handlers_.end(), [](const Handler& h) { return !h.removed; });
    std::move(it, handlers_.end(), std::back_inserter(gone));
    handlers_.erase(it, handlers_.end());
}

}  // namespace eng
