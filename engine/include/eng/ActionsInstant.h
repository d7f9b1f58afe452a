// Actions that complete on their first step: show, hide, toggle, place, and
// the call-backs. Each does its work once per start, in update().
//
// A call-back keeps its target object alive while it exists. From inside a
// call-back the game may stop the node's actions, remove the node or replace
// the scene: the running sequence or repeat notices and goes no further.
#pragma once

#include <functional>

#include "eng/Action.h"
#include "eng/Types.h"

namespace eng {

using SEL_CallFunc = void (Object::*)();
using SEL_CallFuncN = void (Object::*)(Node*);
using SEL_CallFuncND = void (Object::*)(Node*, void*);
#define callfunc_selector(f) static_cast<eng::SEL_CallFunc>(&f)
#define callfuncN_selector(f) static_cast<eng::SEL_CallFuncN>(&f)
#define callfuncND_selector(f) static_cast<eng::SEL_CallFuncND>(&f)

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;
};

// Sets the position at once.
class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    void update(float t) override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

private:
    Vec2 position_;
};

// Calls target->member(). The lambda form is for engine code and tests.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Object* target, SEL_CallFunc member);
    static CallFunc* create(std::function<void()> call);
    void update(float t) override;
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    // Gets the node the action runs on.
    using Call = std::function<void(Node*)>;
    static CallFunc* createWithCall(Object* holder, Call call);

    Ref<Object> holder_;  // keeps the member's object alive
    Call call_;
};

// Calls target->member(node), node being the one the action runs on.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(Object* target, SEL_CallFuncN member);
    static CallFuncN* create(std::function<void(Node*)> call);
};

// Calls target->member(node, data).
class CallFuncND : public CallFunc {
public:
    static CallFuncND* create(Object* target, SEL_CallFuncND member, void* data);
};

}  // namespace eng
