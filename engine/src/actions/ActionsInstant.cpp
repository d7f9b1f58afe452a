/*
 * Implements actions whose effect takes place in a single update call: changing a node's
 * visibility, placing it, or calling back into user code. The create functions hand out
 * autoreleased actions, and update ignores its time argument and works on target_, doing nothing
 * when that is null. The call-back variants wrap their argument in one callable taking a Node*,
 * kept in call_ beside holder_, so what runs later no longer depends on which create was used.
 */
#include "eng/ActionsInstant.h"

#include "eng/Log.h"
#include "eng/Node.h"

namespace eng {

namespace {

template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

}  // namespace

// ---- Show, Hide, ToggleVisibility, Place

Show* Show::create() { return autoreleased(new Show()); }
void Show::update(float) {
    if (target_) target_->setVisible(true);
}
FiniteTimeAction* Show::clone() const { return create(); }
FiniteTimeAction* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return autoreleased(new Hide()); }
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}
FiniteTimeAction* Hide::clone() const { return create(); }
FiniteTimeAction* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }
// The result depends on the state found, so a second call undoes the first: visible, hidden,
// visible. That is also why reverse can be just another toggle.
void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}
FiniteTimeAction* ToggleVisibility::clone() const { return create(); }
FiniteTimeAction* ToggleVisibility::reverse() const { return create(); }

Place* Place::create(Vec2 position) {
    Place* action = new Place();
    action->position_ = position;
    return autoreleased(action);
}
void Place::update(float) {
    if (target_) target_->setPosition(position_);
}
FiniteTimeAction* Place::clone() const { return create(position_); }
// The position held before the action ran is not recorded, so the reverse places the node at the
// same spot instead of moving it back.
FiniteTimeAction* Place::reverse() const { return create(position_); }

// ---- Call-backs

CallFunc* CallFunc::createWithCall(Object* holder, Call call) {
    CallFunc* action = new CallFunc();
    action->holder_ = holder;
    action->call_ = std::move(call);
    return autoreleased(action);
}

CallFunc* CallFunc::create(Object* target, SEL_CallFunc member) {
    if (!target || !member) ENG_ASSERT(false, "CallFunc with a null target or member");
    return createWithCall(target, [target, member](Node*) {
        // Tested again here so that, if execution goes on past the assertion, the action runs and
        // does nothing. The lambda captures a raw pointer, so it does not itself keep the target
        // alive.
        if (target && member) (target->*member)();
    });
}

CallFunc* CallFunc::create(std::function<void()> call) {
    return createWithCall(nullptr, [call = std::move(call)](Node*) {
        if (call) call();
    });
}

void CallFunc::update(float) {
    if (!target_) return;
    // The call may stop this action (clearing target_) or free the node.
    Ref<Node> node = target_;
    // Run from a local copy, because the call may release this action and destroy call_ while it
    // is executing. For the same reason no member is touched afterwards.
    Call call = call_;
    call(node.get());
}

FiniteTimeAction* CallFunc::clone() const { return createWithCall(holder_.get(), call_); }
FiniteTimeAction* CallFunc::reverse() const { return clone(); }

CallFuncN* CallFuncN::create(Object* target, SEL_CallFuncN member) {
    if (!target || !member) ENG_ASSERT(false, "CallFuncN with a null target or member");
    CallFuncN* action = new CallFuncN();
    action->holder_ = target;
    action->call_ = [target, member](Node* node) {
        if (target && member) (target->*member)(node);
    };
    return autoreleased(action);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> call) {
    CallFuncN* action = new CallFuncN();
    action->call_ = [call = std::move(call)](Node* node) {
        if (call) call(node);
    };
    return autoreleased(action);
}

CallFuncND* CallFuncND::create(Object* target, SEL_CallFuncND member, void* data) {
    if (!target || !member) ENG_ASSERT(false, "CallFuncND with a null target or member");
    CallFuncND* action = new CallFuncND();
    action->holder_ = target;
    // data is captured as a bare pointer and handed back unchanged; it must stay valid for as long
    // as this call or a copy of it can run.
    action->call_ = [target, member, data](Node* node) {
        if (target && member) (target->*member)(node, data);
    };
    return autoreleased(action);
}

}  // namespace eng
