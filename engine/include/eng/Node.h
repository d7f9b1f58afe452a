// The scene-graph node: transform, tree, z order, lifecycle, and shortcuts to
// the director's scheduler and action manager.
//
// Transform to the parent, with p in the node's content space (origin at the
// bottom-left of its content), ap = anchor * content size, rotation clockwise:
//   parent = R(rotation) * S(scaleX, scaleY) * (p - ap) + position + (ignoreAnchor ? ap : 0)
// so a layer, which ignores its anchor for positioning, still scales and
// rotates about the centre of its content.
#pragma once

#include <new>
#include <string>
#include <vector>

#include "eng/Object.h"
#include "eng/Types.h"

namespace eng {

class Action;
class GridBase;
class Node;
class Renderer;

using SEL_SCHEDULE = void (Node::*)(float);
#define schedule_selector(f) static_cast<eng::SEL_SCHEDULE>(&f)

constexpr int kInvalidTag = -1;
constexpr unsigned kRepeatForever = 0xFFFFFFFEu;

class Node : public Object {
public:
    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Geometry.
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize_; }

    virtual void setScale(float s);
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    float getScale() const;  // logs an assertion when x and y differ and returns x
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    virtual void setRotation(float degrees);  // clockwise
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    // Colour and opacity; no cascade to children (menu items forward to their images).
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    int getZOrder() const { return zOrder_; }
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }

    // Kept until a setter changes one of its inputs.
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    // Box of the content rectangle in the parent's space; children not included.
    Rect boundingBox() const;
    // False when the transform is singular (a scale of 0): the point maps nowhere.
    bool convertToNodeSpace(Vec2 world, Vec2* out) const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;

    // Tree.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    Node* getChildByTag(int tag) const;
    virtual void reorderChild(Node* child, int z);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    Node* getParent() const { return parent_; }
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    bool isAncestorChainVisible() const;  // this node and every ancestor

    // Lifecycle.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();  // stops actions and timers of this node and its subtree
    bool isRunning() const { return running_; }

    // Drawing.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);
    void sortAllChildren();
    // Set by grid actions and the orbit camera: while set, visit draws the
    // subtree through the grid (retained; null draws normally).
    void setGrid(GridBase* grid);
    GridBase* getGrid() const { return grid_; }

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;

    // Timers. The callback is a member of this node taking the seconds since its previous call.
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    // Timers and actions run only while the node is running and not paused by hand.
    bool isTicking() const { return running_ && !pausedByUser_; }

    // Picture file shown by this node, if any (tree dump).
    virtual std::string pictureFile() const { return {}; }

protected:
    void insertChild(Node* child, int z);
    void setParent(Node* parent) { parent_ = parent; }
    void detachChild(Node* child, size_t index, bool cleanup);
    // Call after writing any transform input (position, anchor, content size,
    // scale, rotation, ignoreAnchor) directly rather than through its setter.
    void markTransformDirty() { transformDirty_ = true; }

    Vec2 position_;
    Vec2 anchor_{0.5f, 0.5f};
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    int tag_ = kInvalidTag;
    int zOrder_ = 0;
    unsigned long arrival_ = 0;
    void* userData_ = nullptr;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool childrenDirty_ = false;
    bool running_ = false;
    bool pausedByUser_ = false;
    GridBase* grid_ = nullptr;

private:
    AffineTransform computeNodeToParentTransform() const;
    mutable AffineTransform nodeToParent_;
    mutable bool transformDirty_ = true;
};

// The usual factory: new T, init(), autorelease; null when init fails.
template <class T>
T* createNode() {
    T* node = new (std::nothrow) T();
    if (!node) return nullptr;
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

}  // namespace eng
