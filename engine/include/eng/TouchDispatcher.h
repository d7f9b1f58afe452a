// Delivers touches to handlers.
//
// Targeted handlers are asked first, lowest priority first, and among equal
// priorities the most recently registered first. On began each may claim a
// touch; a swallowing claim hides that touch from everyone after it in every
// phase. Moved, ended and cancelled go only to the handlers that claimed the
// touch. Standard (all-touches) handlers then get the touches nobody swallowed,
// as one set, newest handler first. Registering or removing during a dispatch
// takes effect when that dispatch ends; a handler removed mid-touch gets
// nothing more. Nothing is delivered while dispatch is off (transitions).
#pragma once

#include <vector>

#include "eng/Node.h"
#include "eng/Touch.h"

namespace eng {

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    // Targeted handlers.
    virtual bool touchBegan(Touch* touch) { (void)touch; return false; }
    virtual void touchMoved(Touch* touch) { (void)touch; }
    virtual void touchEnded(Touch* touch) { (void)touch; }
    virtual void touchCancelled(Touch* touch) { (void)touch; }
    // Standard handlers.
    virtual void touchesBegan(const TouchSet& touches) { (void)touches; }
    virtual void touchesMoved(const TouchSet& touches) { (void)touches; }
    virtual void touchesEnded(const TouchSet& touches) { (void)touches; }
    virtual void touchesCancelled(const TouchSet& touches) { (void)touches; }
    // The node kept alive while the handler is registered.
    virtual Node* touchDelegateNode() = 0;
};

class TouchDispatcher {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const TouchDelegate* delegate) const;

    void setDispatchEvents(bool enabled) { dispatchEvents_ = enabled; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    void dispatch(Phase phase, const TouchSet& touches);

private:
    struct Handler {
        TouchDelegate* delegate = nullptr;
        Ref<Node> keeper;
        int priority = 0;
        bool targeted = false;
        bool swallows = false;
        unsigned long order = 0;
        std::vector<int> claimed;  // touch ids
        bool removed = false;
    };
    struct Pending {
        bool add = false;
        Handler handler;
        TouchDelegate* delegate = nullptr;
    };
    void insert(Handler handler);
    void erase(TouchDelegate* delegate);
    void applyPending();
    void dispatchTargeted(Phase phase, TouchSet& remaining);
    void dispatchStandard(Phase phase, const TouchSet& remaining);

    std::vector<Handler> handlers_;  // targeted in dispatch order, then standard newest first
    std::vector<Pending> pending_;
    unsigned long order_ = 0;
    int dispatching_ = 0;
    bool dispatchEvents_ = true;
};

}  // namespace eng
