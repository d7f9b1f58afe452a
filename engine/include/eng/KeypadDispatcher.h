// Delivers the Back and Menu keys to one handler: the newest registered one
// that is shown (it and its parents visible) in the scene the key speaks to
// (the running scene; during a transition its incoming scene). Keys are
// dropped while the app is in the background, like touches, and the Back key
// is ignored once the scene on screen has a navigation under way.
#pragma once

#include <vector>

#include "eng/Node.h"

namespace eng {

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
    virtual Node* keypadDelegateNode() = 0;
};

class KeypadDispatcher {
public:
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const KeypadDelegate* delegate) const;
    void dispatchBack();
    void dispatchMenu();

private:
    struct Handler {
        KeypadDelegate* delegate = nullptr;
        Ref<Node> keeper;
        bool removed = false;
    };
    void dispatch(bool back);
    KeypadDelegate* answeringDelegate() const;
    void compact();

    std::vector<Handler> handlers_;
    int dispatching_ = 0;
};

}  // namespace eng
