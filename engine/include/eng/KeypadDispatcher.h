// Delivers the Back key to every registered handler, in registration order.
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
    void compact();

    std::vector<Handler> handlers_;
    int dispatching_ = 0;
};

}  // namespace eng
