/*
 * Checks node geometry, the kept node-to-parent transform and child ordering. Most geometry tests
 * need no window: they set inputs on loose nodes, compare the result with hand-worked numbers,
 * then drain the autorelease pool that holds those nodes. One table drives the setters through a
 * single sprite and compares its transform with that of a newly built node. The drawing test runs
 * a real scene in a window and reads pixels back, to show that a moved node is also drawn in its
 * new place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "eng/Director.h"
#include "eng/Layer.h"
#include "eng/Node.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "render_fixture.h"

namespace {

// One row of the bounding box table. The anchor is a fraction of the content size, the rotation is
// in degrees, and the expected rectangle is in the parent's coordinates.
struct BoxCase {
    const char* name;
    eng::Vec2 position;
    eng::Vec2 anchor;
    float scaleX, scaleY, rotation;
    eng::Size content;
    eng::Rect expected;
};

void expectRect(const eng::Rect& r, const eng::Rect& e, const char* name) {
    EXPECT_NEAR(r.minX(), e.minX(), 1e-3) << name;
    EXPECT_NEAR(r.minY(), e.minY(), 1e-3) << name;
    EXPECT_NEAR(r.size.width, e.size.width, 1e-3) << name;
    EXPECT_NEAR(r.size.height, e.size.height, 1e-3) << name;
}

TEST(NodeGeometry, BoundingBoxInTheParentSpace) {
    const BoxCase cases[] = {
        {"centred", {100, 100}, {0.5f, 0.5f}, 1, 1, 0, {40, 20}, {80, 90, 40, 20}},
        {"anchor bottom, scale 2", {100, 100}, {0.5f, 0}, 2, 2, 0, {40, 20}, {60, 100, 80, 40}},
        {"quarter turn", {0, 0}, {0, 0}, 1, 1, 90, {40, 20}, {0, -40, 20, 40}},
        {"scale 0 is a point", {50, 60}, {0.5f, 0.5f}, 0, 0, 0, {40, 20}, {50, 60, 0, 0}},
    };
    // The box is found by placing the scaled content around the anchor. For "anchor bottom, scale
    // 2", 40 x 20 becomes 80 x 40, and half the width lies left of x = 100, so the box starts at
    // (60, 100). A clockwise quarter turn sends (x, y) to (y, -x), so 40 x 20 covers x 0 to 20 and
    // y -40 to 0.
    for (const BoxCase& c : cases) {
        eng::Node* n = eng::Node::create();
        n->setContentSize(c.content);
        n->setAnchorPoint(c.anchor);
        n->setPosition(c.position);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotation(c.rotation);
        expectRect(n->boundingBox(), c.expected, c.name);
    }
    eng::AutoreleasePool::instance().drain();
}

TEST(NodeGeometry, PositiveRotationIsClockwise) {
    eng::Node* n = eng::Node::create();
    n->setAnchorPoint({0, 0});
    n->setRotation(90);
    eng::Vec2 p = n->convertToWorldSpace({1, 0});
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, -1, 1e-5);
    eng::AutoreleasePool::instance().drain();
}

TEST(NodeGeometry, LayerScalesAboutItsCentreButIgnoresItsAnchorForPosition) {
    eng::Layer* layer = eng::Layer::create();
    layer->setScale(1.5f);
    layer->setPosition(300, 100);
    // The numbers imply a 768 x 1024 layer with its centre at (384, 512). For x: (330 - 300 - 384)
    // / 1.5 + 384 = 148; for y: (468 - 100 - 512) / 1.5 + 512 = 416.
    eng::Vec2 local = layer->convertToNodeSpace(eng::Vec2(330, 468));
    EXPECT_NEAR(local.x, 148, 0.01);
    EXPECT_NEAR(local.y, 416, 0.01);
    // A child's position is measured from the parent's bottom-left content corner.
    eng::Node* child = eng::Node::create();
    child->setPosition(10, 20);
    layer->setScale(1);
    layer->setPosition(0, 0);
    layer->addChild(child);
    EXPECT_NEAR(child->convertToWorldSpace({0, 0}).x, 10, 1e-4);
    EXPECT_NEAR(child->convertToWorldSpace({0, 0}).y, 20, 1e-4);
    eng::Director::destroyInstance();
}

// A sprite that can be made without a picture, for its texture rectangle.
struct RectSprite : eng::Sprite {};

// A new node with the same inputs: its transform is worked out from scratch.
eng::AffineTransform freshTransformLike(const eng::Node* n) {
    // The getters are read on the node under test and nothing is asked of the new node until its
    // inputs are set, so no earlier result can be reused. An input added to the transform has to
    // be copied here too.
    eng::Node* fresh = eng::Node::create();
    fresh->setContentSize(n->getContentSize());
    fresh->setAnchorPoint(n->getAnchorPoint());
    fresh->ignoreAnchorPointForPosition(n->isIgnoreAnchorPointForPosition());
    fresh->setPosition(n->getPosition());
    fresh->setScaleX(n->getScaleX());
    fresh->setScaleY(n->getScaleY());
    fresh->setRotation(n->getRotation());
    return fresh->nodeToParentTransform();
}

// Exact comparison is meant: both transforms come from the same arithmetic on the same inputs, and
// a tolerance could hide a small stale difference.
bool sameTransform(const eng::AffineTransform& t, const eng::AffineTransform& u) {
    return t.a == u.a && t.b == u.b && t.c == u.c && t.d == u.d && t.tx == u.tx && t.ty == u.ty;
}

TEST(NodeGeometry, KeptTransformFollowsEverySetter) {
    struct SetterCase {
        const char* name;
        std::function<void(RectSprite*)> change;
    };
    // The cases run in order on one node and build on each other. Turning the anchor switch off
    // only changes something because an earlier case turned it on, and setTextureRect moves the
    // node while the anchor is ignored because scale and rotation are no longer neutral by then.
    const SetterCase cases[] = {
        {"setPosition", [](RectSprite* n) { n->setPosition(120, 80); }},
        {"setPositionX", [](RectSprite* n) { n->setPositionX(30); }},
        {"setPositionY", [](RectSprite* n) { n->setPositionY(-45); }},
        {"setContentSize", [](RectSprite* n) { n->setContentSize({60, 20}); }},
        {"setAnchorPoint", [](RectSprite* n) { n->setAnchorPoint({0.2f, 0.9f}); }},
        {"setScale", [](RectSprite* n) { n->setScale(1.5f); }},
        {"setScaleX", [](RectSprite* n) { n->setScaleX(-2); }},
        {"setScaleY", [](RectSprite* n) { n->setScaleY(0.25f); }},
        {"setRotation", [](RectSprite* n) { n->setRotation(33); }},
        {"ignoreAnchorPointForPosition", [](RectSprite* n) { n->ignoreAnchorPointForPosition(true); }},
        {"setTextureRect", [](RectSprite* n) { n->setTextureRect({0, 0, 90, 14}); }},
        {"ignoreAnchorPointForPosition off", [](RectSprite* n) { n->ignoreAnchorPointForPosition(false); }},
    };
    RectSprite* node = eng::createNode<RectSprite>();
    ASSERT_NE(node, nullptr);
    node->setContentSize({10, 10});
    for (const SetterCase& c : cases) {
        const eng::AffineTransform before = node->nodeToParentTransform();  // kept from here on
        c.change(node);
        const eng::AffineTransform after = node->nodeToParentTransform();
        // Guards the next check: a setter that changed nothing would match the new node as well.
        EXPECT_FALSE(sameTransform(after, before)) << c.name << " should move the node";
        EXPECT_TRUE(sameTransform(after, freshTransformLike(node))) << c.name;
    }
    eng::AutoreleasePool::instance().drain();
}

using KeptTransformDrawTest = rendertest::WindowFrameFixture;

TEST_F(KeptTransformDrawTest, ADrawAfterAMoveShowsTheNodeAtItsNewPlace) {
    const std::vector<uint8_t> red = rendertest::solid(40, 40, 255, 0, 0, 255);
    eng::Scene* scene = eng::Scene::create();
    eng::Sprite* sprite = eng::Sprite::createWithTexture(eng::Texture::createFromPixels(red.data(), 40, 40, true));
    sprite->setPosition(200, 300);
    scene->addChild(sprite);
    director()->runWithScene(scene);
    frames(1);
    // This first draw uses the transform at the old place, so the later draws can tell whether it
    // was replaced.
    EXPECT_EQ(draw().at(200, 300).r, 255);

    sprite->setPosition(500, 700);
    sprite->setScale(2);  // 80 x 80 about the middle
    const rendertest::WindowPicture moved = draw();
    EXPECT_EQ(moved.at(200, 300).r, 0) << "the old place is empty";
    EXPECT_EQ(moved.at(500, 700).r, 255);
    // At scale 2 the square reaches 40 points from its middle, so an offset of 35 on both axes is
    // inside it.
    EXPECT_EQ(moved.at(535, 735).r, 255) << "drawn at the new scale";

    sprite->setRotation(45);
    // Turned by 45 degrees, the square covers points whose x and y offsets add up to at most 40 *
    // sqrt(2), about 56.6. Here they add up to 70.
    EXPECT_EQ(draw().at(535, 735).r, 0) << "the turned corner is no longer there";
}

TEST(NodeGeometry, SingularTransformMapsNowhere) {
    eng::Node* n = eng::Node::create();
    n->setScaleX(0);
    eng::Vec2 out;
    // A zero x scale makes the determinant zero, so there is no inverse; this overload reports
    // that through its return value.
    EXPECT_FALSE(n->convertToNodeSpace({1, 1}, &out));
    eng::AutoreleasePool::instance().drain();
}

TEST(NodeTree, EqualZKeepsInsertionOrderAndReorderMovesAfterEqualSiblings) {
    eng::Node* parent = eng::Node::create();
    eng::Node* a = eng::Node::create();
    eng::Node* b = eng::Node::create();
    eng::Node* c = eng::Node::create();
    parent->addChild(a, 1, 1);
    parent->addChild(b, 0, 2);
    parent->addChild(c, 1, 3);
    parent->sortAllChildren();
    ASSERT_EQ(parent->getChildren().size(), 3u);
    EXPECT_EQ(parent->getChildren()[0], b);
    EXPECT_EQ(parent->getChildren()[1], a);
    EXPECT_EQ(parent->getChildren()[2], c);
    // The z value stays 1, yet the call still counts as a fresh insertion, so a goes behind c.
    parent->reorderChild(a, 1);
    parent->sortAllChildren();
    EXPECT_EQ(parent->getChildren()[2], a);
    parent->addChild(eng::Node::create(), 0, 2);
    EXPECT_EQ(parent->getChildByTag(2), b);  // first match
    eng::AutoreleasePool::instance().drain();
}

}  // namespace
