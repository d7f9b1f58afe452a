/*
 * Sends the Back and Menu keys to one delegate: the most recently added one whose node is running
 * and visible in the scene that Director names as answering. Handlers marked as removed stay in
 * the list until no key is being delivered, and compact() then sweeps them out. Each handler holds
 * a reference to its delegate's node as well as the bare delegate pointer.
 */
#include "eng/KeypadDispatcher.h"

#include <algorithm>

#include "eng/Director.h"
#include "eng/Log.h"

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

namespace {
// Shown, and in `scene`: every node up to the scene's root is visible. The
// root itself may be hidden for a while by a transition.
bool isShownIn(const Node* node, const Scene* scene) {
    if (!node || !node->isRunning()) return false;
    const Node* n = node;
    // The loop stops at the node without a parent, so the root's own visibility is not tested. For
    // a button in a menu in a scene, the button and the menu are checked and n ends on the scene.
    for (; n->getParent(); n = n->getParent())
        if (!n->isVisible()) return false;
    return n == scene;
}
}  // namespace

KeypadDelegate* KeypadDispatcher::answeringDelegate() const {
    const Scene* scene = Director::getInstance()->getAnsweringScene();
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
        if (!it->removed && isShownIn(it->keeper.get(), scene)) return it->delegate;
    return nullptr;
}

void KeypadDispatcher::dispatch(bool back) {
    const char* key = back ? "Back" : "Menu";
    Director* director = Director::getInstance();
    if (!director->isAnimating()) {
        log("%s key dropped: the app is in the background", key);
        return;
    }
    // Only Back is held off while a scene change is claimed; Menu still goes through.
    if (back && director->isSceneChangeClaimed()) {
        log("Back key ignored: the scene is already changing");
        return;
    }
    KeypadDelegate* delegate = answeringDelegate();
    if (!delegate) return;
    ++dispatching_;
    // Holds the node through the callback, which may remove its own delegate.
    Ref<Node> keep = delegate->keypadDelegateNode();
    if (back)
        delegate->keyBackClicked();
    else
        delegate->keyMenuClicked();
    --dispatching_;
    compact();
}

void KeypadDispatcher::compact() {
    // A callback can lead to another dispatch, so the sweep waits until the outermost one has
    // finished.
    if (dispatching_ > 0) return;
    std::vector<Handler> gone;
    auto it = std::stable_partition(handlers_.begin(), handlers_.end(), [](const Handler& h) { return !h.removed; });
    // The handlers leave the list before their node references are dropped at the end of the
    // function, so code run by a node's destruction finds a list that is already whole.
    std::move(it, handlers_.end(), std::back_inserter(gone));
    handlers_.erase(it, handlers_.end());
}

}  // namespace eng
