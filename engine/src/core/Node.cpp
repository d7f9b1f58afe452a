/*
 * Implements the scene tree: a node owns its children by reference count, places them through a
 * cached transform, passes lifecycle calls down to them and draws itself between those behind and
 * those in front. insertChild takes a reference that detachChild, removeAllChildrenWithCleanup or
 * the destructor gives back. running_ holds from onEnter to the end of onExit, and a child added
 * to or removed from a running node gets the matching calls at once. Actions and timers live in
 * the Director's managers with the node as their target, until cleanup removes them.
 */
#include "eng/Node.h"

#include <algorithm>
#include <cmath>

#include "eng/Action.h"
#include "eng/ActionManager.h"
#include "eng/Director.h"
#include "eng/GridBase.h"
#include "eng/Log.h"
#include "eng/Scheduler.h"

namespace eng {

namespace {
// Grows with each insertion and reorder in any parent, which gives siblings of equal z a definite
// order.
unsigned long g_arrival = 0;
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
}  // namespace

Node* Node::create() {
    Node* node = new Node();
    node->init();
    node->autorelease();
    return node;
}

Node::Node() = default;

Node::~Node() {
    if (grid_) grid_->release();
    for (Node* child : children_) {
        // A child may outlive this node through another reference, so its parent pointer must not
        // stay behind.
        child->setParent(nullptr);
        child->release();
    }
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    // Like the setters below, this only marks the cached matrix stale, and nodeToParentTransform
    // rebuilds it when next asked. Code that writes these fields directly has to mark it too.
    markTransformDirty();
}
void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    markTransformDirty();
}
void Node::ignoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}
void Node::setContentSize(Size size) {
    contentSize_ = size;
    markTransformDirty();
}
void Node::setScale(float s) {
    scaleX_ = scaleY_ = s;
    markTransformDirty();
}
void Node::setScaleX(float s) {
    scaleX_ = s;
    markTransformDirty();
}
void Node::setScaleY(float s) {
    scaleY_ = s;
    markTransformDirty();
}
void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

float Node::getScale() const {
    ENG_ASSERT(scaleX_ == scaleY_, "getScale with different x and y scales");
    return scaleX_;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

AffineTransform Node::nodeToParentTransform() const {
    if (transformDirty_) {
        nodeToParent_ = computeNodeToParentTransform();
        transformDirty_ = false;
    }
    return nodeToParent_;
}

AffineTransform Node::computeNodeToParentTransform() const {
    const Vec2 ap = getAnchorPointInPoints();
    const double rad = double(rotation_) * kDegToRad;
    const double c = std::cos(rad), s = std::sin(rad);
    // R maps (x, y) to (x cos + y sin, -x sin + y cos): clockwise on screen.
    AffineTransform t;
    // At 90 degrees and scale 1 this gives a = 0, b = -1, c = 1 and d = 0, so the local point (1,
    // 0) goes to (0, -1).
    t.a = c * scaleX_;
    t.b = -s * scaleX_;
    t.c = s * scaleY_;
    t.d = c * scaleY_;
    double offX = double(position_.x) + (ignoreAnchor_ ? ap.x : 0.0);
    double offY = double(position_.y) + (ignoreAnchor_ ? ap.y : 0.0);
    // Keeps the anchor point fixed while the node scales and turns. Width 100, anchor 0.5, scale 2
    // and position 200 give tx = 200 - 100 = 100, so the node spans 100 to 300. With the anchor
    // ignored, 50 is added first and it spans 150 to 350.
    t.tx = offX - (t.a * ap.x + t.c * ap.y);
    t.ty = offY - (t.b * ap.x + t.d * ap.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // concat applies its argument first, so each parent's matrix has to go on the left as the walk
    // climbs to the root.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

bool Node::convertToNodeSpace(Vec2 world, Vec2* out) const {
    AffineTransform t = nodeToWorldTransform();
    // A scale of 0 on this node or an ancestor leaves nothing to invert. On failure out is not
    // written.
    if (!t.invertible()) return false;
    Vec2 p = t.inverse().apply(world);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    if (out) *out = p;
    return true;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    Vec2 p;
    // NaN marks the failure. It is unequal even to itself, so a caller has to test for it with
    // std::isnan, or use the overload that returns bool.
    if (!convertToNodeSpace(world, &p)) return Vec2(NAN, NAN);
    return p;
}

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

// The null tests in the two short overloads only avoid reading from a null child; the full
// overload is the one that reports it.
void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0); }

void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int z, int tag) {
    if (!child) {
        ENG_ASSERT(false, "addChild with a null child");
        return;
    }
    // A node has a single parent pointer and so belongs to one tree at a time; it has to be
    // removed from the old parent first.
    if (child->parent_) {
        ENG_ASSERT(false, "addChild of a node that already has a parent");
        return;
    }
    if (child == this) {
        ENG_ASSERT(false, "addChild of a node to itself");
        return;
    }
    child->tag_ = tag;
    insertChild(child, z);
    // The child is linked in by now, so its onEnter can already use its parent. When the node is
    // not running, the child gets these calls later, along with the node.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z) {
    child->retain();
    child->zOrder_ = z;
    child->arrival_ = ++g_arrival;
    child->setParent(this);
    children_.push_back(child);
    // The child is only appended here; sorting waits until sortAllChildren is called, so adding
    // many children costs one sort.
    childrenDirty_ = true;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) {
        ENG_ASSERT(false, "reorderChild of a node that is not a child");
        return;
    }
    child->zOrder_ = z;
    child->arrival_ = ++g_arrival;  // after its new equal-z siblings
    childrenDirty_ = true;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) {
        ENG_ASSERT(false, "removeChild with a null child");
        return;
    }
    auto it = std::find(children_.begin(), children_.end(), child);
    // A node that is not a child here is passed over without an assertion, unlike a null.
    if (it == children_.end()) return;
    detachChild(child, size_t(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (child) removeChild(child, cleanup);
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    if (running_) {
        // The exit calls and cleanup run while the child still has its parent. The release comes
        // last because it may delete the child.
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child's actions and timers stay registered, which suits a node that is
    // to be added again.
    if (cleanup) child->cleanup();
    children_.erase(children_.begin() + long(index));
    child->setParent(nullptr);
    child->release();
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> old;
    // Taking the list first means a child that a callback adds goes into the new children_ and is
    // not removed by this loop.
    old.swap(children_);
    for (Node* child : old) {
        if (running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->setParent(nullptr);
        child->release();
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (!parent_) {
        log("removeFromParent on a node without a parent");
        return;
    }
    // The parent's reference may be the last one, so this node may be gone when the call returns
    // and nothing here may touch it afterwards.
    parent_->removeChild(this, cleanup);
}

bool Node::isAncestorChainVisible() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

void Node::onEnter() {
    // Set before the walk, so a child added by another child's onEnter is entered by addChild. The
    // copy does not contain it, so it is not entered twice.
    running_ = true;
    // Children may be added or removed by a child's onEnter; walk a copy.
    std::vector<Ref<Node>> kids(children_.begin(), children_.end());
    for (auto& child : kids)
        if (child->parent_ == this) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Ref<Node>> kids(children_.begin(), children_.end());
    for (auto& child : kids)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    std::vector<Ref<Node>> kids(children_.begin(), children_.end());
    for (auto& child : kids)
        if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    std::vector<Ref<Node>> kids(children_.begin(), children_.end());
    for (auto& child : kids)
        if (child->parent_ == this) child->onExit();
    // Cleared last, so while a child's onExit runs its parent still counts as running.
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<Ref<Node>> kids(children_.begin(), children_.end());
    // There is no parent check here, unlike in the walks above: a child taken out during the loop
    // is still cleaned up, and the copy keeps it alive until then.
    for (auto& child : kids) child->cleanup();
}

void Node::sortAllChildren() {
    if (!childrenDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        // Sorts by z and then by arrival: of two siblings at z 0 the one added later is drawn on
        // top, and reorderChild moves a node on top of its equals.
        if (a->zOrder_ != b->zOrder_) return a->zOrder_ < b->zOrder_;
        return a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

void Node::setGrid(GridBase* grid) {
    // Retaining first matters when the same grid is set again, as the release could otherwise drop
    // its last reference.
    if (grid) grid->retain();
    if (grid_) grid_->release();
    grid_ = grid;
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    // A grid draws in the node's place, except while it is capturing; then the visit takes the
    // ordinary path below, so a visit made from within the grid does not go round in circles.
    if (grid_ && !grid_->isCapturing()) {
        grid_->drawNode(this, renderer, parentToWorld);
        return;
    }
    const AffineTransform world = parentToWorld.concat(nodeToParentTransform());
    // The split below needs sorted children: with z values -1, 0 and 2, the first is drawn, then
    // this node, then the other two.
    sortAllChildren();
    size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world);
}

void Node::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    (void)renderer;
    (void)nodeToWorld;
}

Action* Node::runAction(Action* action) {
    if (!action) {
        ENG_ASSERT(false, "runAction with a null action");
        return nullptr;
    }
    Director::getInstance()->getActionManager()->addAction(action, this);
    // Returns the action it was given, so that a call can create, run and keep it for a later
    // stopAction in one expression.
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}
unsigned Node::numberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->numberOfRunningActionsInTarget(this);
}

void Node::schedule(SEL_SCHEDULE selector) { schedule(selector, 0.0f, kRepeatForever, 0.0f); }
void Node::schedule(SEL_SCHEDULE selector, float interval) { schedule(selector, interval, kRepeatForever, 0.0f); }
void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
    Director::getInstance()->getScheduler()->schedule(selector, this, interval, repeat, delay);
}
void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.0f, 0, delay); }
void Node::unschedule(SEL_SCHEDULE selector) { Director::getInstance()->getScheduler()->unschedule(selector, this); }
void Node::unscheduleAllSelectors() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }
void Node::scheduleUpdate() { Director::getInstance()->getScheduler()->scheduleUpdate(this); }
void Node::unscheduleUpdate() { Director::getInstance()->getScheduler()->unscheduleUpdate(this); }
// Sets this node's own flag and no more: the actions and timers stay registered, and the
// children's flags are not touched.
void Node::pauseSchedulerAndActions() { pausedByUser_ = true; }
void Node::resumeSchedulerAndActions() { pausedByUser_ = false; }

}  // namespace eng
