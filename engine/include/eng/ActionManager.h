// Runs actions on their targets, in the order they were started.
// Retains each running action and its target until the action ends or is stopped.
#pragma once

#include <vector>

#include "eng/Action.h"
#include "eng/Node.h"

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    // Running an action that is already running logs an assertion and is ignored.
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;
    // Steps every action whose target is ticking; actions run during this
    // frame's input or callbacks get their first step next frame.
    void update(float dt);
    void removeAll();
    // Frame counter; the director advances it once per frame.
    void beginFrame() { ++frame_; }

private:
    struct Entry {
        Ref<Action> action;
        Ref<Node> target;
        unsigned long startFrame = 0;
        bool removed = false;
    };
    void compact();

    std::vector<Entry> entries_;
    unsigned long frame_ = 0;
    int updating_ = 0;
};

}  // namespace eng
