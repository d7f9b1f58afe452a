/*
 * Checks the Zor wrappers for images, buttons, menus, layers, particles, strings, arrays, frame
 * animations and the texture cache against the engine objects they return. The fixture puts three
 * pictures of different sizes in the texture cache under file names, so the wrappers find them by
 * name and a test can tell by pointer which one is in use. Several tests rest on reference counts
 * and the autorelease pool, which a frame of the main loop drains. Objects therefore have to be
 * taken or released in the order shown. A derived fixture adds a menu of three items for the
 * layout tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ZorArray.h"
#include "ZorButton.h"
#include "ZorButtonImage.h"
#include "ZorFrameAnimation.h"
#include "ZorImage.h"
#include "ZorLayer.h"
#include "ZorMemoryManagement.h"
#include "ZorParticle.h"
#include "ZorString.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/ParticleSystem.h"
#include "eng/Scene.h"
#include "eng/Texture.h"
#include "eng/TextureCache.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Pictures of known sizes held by the texture cache under file names.
eng::Texture* cachePicture(const std::string& name, int w, int h) {
    // Four bytes for each pixel; their value does not matter, as the tests compare only sizes and
    // texture pointers.
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4, 200);
    return eng::TextureCache::instance().addImageWithKey(name,
                                                         eng::Texture::createFromPixels(pixels.data(), w, h, true));
}

// A fresh director, with no view, running one empty scene.
class ZorNodes : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::destroyInstance();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        small = cachePicture("zor_small.png", 10, 10);
        wide = cachePicture("zor_wide.png", 40, 20);
        tall = cachePicture("zor_tall.png", 8, 30);
        // The autorelease pool would otherwise still hold a reference to each picture, and the
        // cache test could not see any of them as unused.
        frames(1);  // only the cache holds the pictures now
    }
    void TearDown() override {
        // A test may install a sink that writes to one of its local variables. That variable is
        // gone by now, so the sink is removed before the teardown below can log anything.
        eng::setLogSink(nullptr);
        eng::Director::destroyInstance();
        // The purge comes after the director has let go of its scene, and it keeps pictures or
        // keys of one test from reaching the next.
        eng::TextureCache::purge();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance()->mainLoop(kFrame);
    }

    eng::Scene* scene = nullptr;
    // Borrowed pointers: the cache owns the pictures, so these are good only as long as it keeps
    // them.
    eng::Texture* small = nullptr;
    eng::Texture* wide = nullptr;
    eng::Texture* tall = nullptr;
};

TEST_F(ZorNodes, AlphaKeepsTheLowByteOfTheUnsignedValue) {
    struct Case {
        float alpha;
        uint8_t opacity;
    };
    // The fraction is cut off first and then the low byte is kept: 300 gives 300 - 256 = 44, and
    // 511.5 gives 511, whose low byte is 255. Negative values and NaN give 0 and do not wrap,
    // while a value far too large gives 255.
    const Case cases[] = {
        {0, 0},     {128, 128}, {255, 255},    {255.9f, 255},
        {256, 0},   {300, 44},  {511.5f, 255}, {-1, 0},
        {-0.5f, 0}, {-300, 0},  {1e20f, 255},  {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    eng::Sprite* image = ZorImage::imageAdd(scene, "zor_small.png");
    eng::MenuItemImage* item = ZorButtonImage::imageAdd("zor_small.png", "zor_small.png");
    eng::Menu* menu = ZorButton::btnAdd(item, scene);
    for (const Case& c : cases) {
        // 77 is not an expected result in the table, so a call that left the opacity alone would
        // fail.
        image->setOpacity(77);
        item->setOpacity(77);
        menu->setOpacity(77);
        ZorImage::applyAlpha(image, c.alpha);
        ZorButtonImage::applyAlpha(item, c.alpha);
        ZorButton::applyAlpha(menu, c.alpha);
        EXPECT_EQ(image->getOpacity(), c.opacity) << "image, alpha " << c.alpha;
        EXPECT_EQ(item->getOpacity(), c.opacity) << "item, alpha " << c.alpha;
        EXPECT_EQ(menu->getOpacity(), c.opacity) << "menu, alpha " << c.alpha;
        // The getters return the stored byte as a float, not the value passed in: after 300 they
        // read 44.
        EXPECT_EQ(ZorImage::fetchAlpha(image), float(c.opacity));
        EXPECT_EQ(ZorButtonImage::fetchAlpha(item), float(c.opacity));
        EXPECT_EQ(ZorButton::fetchAlpha(menu), float(c.opacity));
    }
}

TEST_F(ZorNodes, ColoursKeepTheLowByteOfEachChannel) {
    eng::Sprite* image = ZorImage::imageAdd("zor_small.png");
    // Integer channels wrap in both directions: 256 becomes 0 and -1 becomes 255.
    ZorImage::applyColor(image, 256, -1, 10);
    EXPECT_EQ(image->getColor(), eng::Color3B(0, 255, 10));
    ZorImage::applyColor(image, 511, 1024, -256);
    EXPECT_EQ(image->getColor(), eng::Color3B(255, 0, 0));

    eng::MenuItemImage* item = ZorButtonImage::imageAdd("zor_small.png", "zor_wide.png");
    // The button form takes floats, and there a negative channel gives 0 where the integer form
    // gives 255. Fractions are dropped, so 10.9 becomes 10.
    ZorButtonImage::applyColor(item, 256.0f, -1.0f, 10.9f);
    EXPECT_EQ(item->getColor(), eng::Color3B(0, 0, 10));
    ZorButtonImage::applyColor(item, 300.5f, 255.9f, 1e12f);
    EXPECT_EQ(item->getColor(), eng::Color3B(44, 255, 255));

    // The fourth number is the opacity and wraps like the colours, 300 to 44. Without a size the
    // layer fills the 768 x 1024 window.
    eng::LayerColor* layer = ZorLayer::layerAdd(scene, 256, -1, 10, 300);
    EXPECT_EQ(layer->getParent(), scene);
    EXPECT_EQ(layer->getColor(), eng::Color3B(0, 255, 10));
    EXPECT_EQ(layer->getOpacity(), 44);
    EXPECT_EQ(layer->getContentSize(), eng::Size(768, 1024));
    eng::LayerColor* sized = ZorLayer::layerAdd(scene, 1, 2, 3, 4, 120, 80);
    EXPECT_EQ(sized->getContentSize(), eng::Size(120, 80));
    EXPECT_EQ(sized->getColor(), eng::Color3B(1, 2, 3));
}

TEST_F(ZorNodes, ImageFactoriesPlaceAndAddAtZeroWithoutATag) {
    eng::Sprite* placed = ZorImage::imageAdd(scene, "zor_wide.png", 120, 340);
    EXPECT_EQ(placed->getParent(), scene);
    EXPECT_EQ(placed->getPosition(), eng::Vec2(120, 340));
    EXPECT_EQ(placed->getZOrder(), 0);
    EXPECT_EQ(placed->getTag(), eng::kInvalidTag);
    EXPECT_EQ(placed->getTexture(), wide);

    eng::Sprite* unplaced = ZorImage::imageAdd(scene, "zor_small.png");
    EXPECT_EQ(unplaced->getParent(), scene);
    EXPECT_EQ(unplaced->getPosition(), eng::Vec2(0, 0));

    // Without a parent argument the sprite belongs to no node; the caller has to add it to a
    // scene.
    EXPECT_EQ(ZorImage::imageAdd("zor_small.png")->getParent(), nullptr);

    // The count runs on across tests, so only the difference matters. A null parent raises one
    // assertion, yet the sprite is still made and returned.
    const int asserts = eng::assertionCount();
    eng::Sprite* orphan = ZorImage::imageAdd(nullptr, "zor_small.png", 1, 2);
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->getParent(), nullptr);
    EXPECT_EQ(eng::assertionCount(), asserts + 1);
}

TEST_F(ZorNodes, SpriteFramesByNameOrNullWithTheAssertion) {
    EXPECT_EQ(ZorImage::imageAddWithSpriteFrame(nullptr), nullptr);

    // Registers a 16 x 12 region of the wide picture under a name of its own; the sprite made from
    // it must take the region's size and not the picture's 40 x 20.
    eng::SpriteFrameCache::instance().addSpriteFrame(
        eng::SpriteFrame::create(wide, eng::Rect(4, 2, 16, 12), "zor_wide.png"), "zor_wide_region");
    eng::Sprite* region = ZorImage::imageAddWithSpriteFrameName("zor_wide_region");
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->getTexture(), wide);
    EXPECT_EQ(region->getContentSize(), eng::Size(16, 12));

    std::vector<std::string> lines;
    // The sink writes to the local vector by reference, so it must not be called once this test
    // has returned; TearDown removes it.
    eng::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    const int asserts = eng::assertionCount();
    EXPECT_EQ(ZorImage::imageAddWithSpriteFrameName("zor_no_such_frame"), nullptr);
    EXPECT_EQ(eng::assertionCount(), asserts + 1);
    // Other messages may be logged as well, so one matching line anywhere is enough.
    bool named = false;
    for (const std::string& line : lines)
        named |= line.find("Invalid spriteFrameName: zor_no_such_frame") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(ZorNodes, ImageChangeSwapsOnlyTheTexture) {
    eng::Sprite* image = ZorImage::imageAdd(scene, "zor_small.png", 50, 60);
    image->setScale(2);
    image->setRotation(30);
    // Scale, rotation and position were set to unusual values above so that a change which rebuilt
    // the sprite would show.
    ZorImage::imageChange(image, "zor_wide.png");
    EXPECT_EQ(image->getTexture(), wide);
    EXPECT_EQ(image->getTextureRect().size,
              eng::Size(10, 10));  // the wider picture shows only inside the old rectangle
    EXPECT_EQ(image->getContentSize(), eng::Size(10, 10));
    EXPECT_EQ(image->getPosition(), eng::Vec2(50, 60));
    EXPECT_EQ(image->getScaleX(), 2);
    EXPECT_EQ(image->getRotation(), 30);
    EXPECT_EQ(image->pictureFile(), "zor_wide.png");

    // A name that cannot be loaded still leaves a texture on the sprite, one of width 0, and the
    // content size stays at 10 x 10.
    ZorImage::imageChange(image, "zor_no_such_picture.png");
    ASSERT_NE(image->getTexture(), nullptr);
    EXPECT_EQ(image->getTexture()->width(), 0);
    EXPECT_EQ(image->getContentSize(), eng::Size(10, 10));
}

TEST_F(ZorNodes, ButtonImagesSwapTheirPictures) {
    eng::MenuItemImage* item = ZorButtonImage::imageAdd("zor_small.png", "zor_wide.png", "zor_tall.png");
    // The normal picture goes from small to tall and the selected one from wide to small, so a
    // change that reached the wrong slot would fail one of the checks below.
    ZorButtonImage::changeNormalImage(item, "zor_tall.png");
    ZorButtonImage::changeSelectedImage(item, "zor_small.png");
    // The item hands out its images as a more general type; the cast is needed to reach the
    // texture and gives null if the image is not a sprite.
    auto* normal = dynamic_cast<eng::Sprite*>(item->getNormalImage());
    auto* selected = dynamic_cast<eng::Sprite*>(item->getSelectedImage());
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(normal->getTexture(), tall);
    EXPECT_EQ(selected->getTexture(), small);
}

// A target that counts the items it was called with.
class Presses : public eng::Object {
public:
    void pressed(eng::Object* sender) { senders.push_back(sender); }
    std::vector<eng::Object*> senders;
};

TEST_F(ZorNodes, ButtonImageCallbackGetsTheItem) {
    Presses presses;
    eng::MenuItemImage* item =
        ZorButtonImage::imageAdd("zor_small.png", "zor_small.png", &presses, menu_selector(Presses::pressed));
    item->activate();
    // A disabled item ignores activate, so the second call must leave the list at one sender.
    ZorButtonImage::applyEnabled(item, false);
    EXPECT_FALSE(ZorButtonImage::fetchEnable(item));
    item->activate();
    ASSERT_EQ(presses.senders.size(), 1u);
    EXPECT_EQ(presses.senders[0], item);
}

TEST_F(ZorNodes, BtnAddHoldsTheFirstItemAlone) {
    // Both a and b are passed to the menu wrapper, but only a may end up in it. The forms without
    // coordinates place the menu at the window centre, (384, 512).
    struct Case {
        const char* form;
        std::function<eng::Menu*(eng::MenuItem* a, eng::Node* parent, eng::MenuItem* b)> build;
        eng::Vec2 position;
    };
    const Case cases[] = {
        {"item, parent, x, y, more",
         [](eng::MenuItem* a, eng::Node* parent, eng::MenuItem* b) {
             return ZorButton::btnAdd(a, parent, 100, 200, b, nullptr);
         },
         {100, 200}},
        {"item, parent, more",
         [](eng::MenuItem* a, eng::Node* parent, eng::MenuItem* b) { return ZorButton::btnAdd(a, parent, b, nullptr); },
         {384, 512}},
        {"parent, item, more",
         [](eng::MenuItem* a, eng::Node* parent, eng::MenuItem* b) { return ZorButton::btnAdd(parent, a, b, nullptr); },
         {384, 512}},
    };
    for (const Case& c : cases) {
        // Each form needs new items, since the first item of the previous round already has a menu
        // as its parent.
        eng::MenuItemImage* a = ZorButtonImage::imageAdd("zor_small.png", "zor_small.png");
        eng::MenuItemImage* b = ZorButtonImage::imageAdd("zor_wide.png", "zor_wide.png");
        eng::Menu* menu = c.build(a, scene, b);
        ASSERT_NE(menu, nullptr) << c.form;
        EXPECT_EQ(menu->getParent(), scene) << c.form;
        EXPECT_EQ(menu->getZOrder(), 0) << c.form;
        EXPECT_EQ(menu->getTag(), eng::kInvalidTag) << c.form;
        EXPECT_EQ(menu->getPosition(), c.position) << c.form;
        ASSERT_EQ(menu->getChildrenCount(), 1u) << c.form;
        EXPECT_EQ(menu->getChildren()[0], a) << c.form;
        // The extra item is left without a parent, so a caller who wants it in the menu has to add
        // it separately.
        EXPECT_EQ(b->getParent(), nullptr) << c.form;
    }
}

TEST_F(ZorNodes, BtnAddWithArrayTakesEveryItemAndAddsTheMenuNowhere) {
    eng::MenuItemImage* a = ZorButtonImage::imageAdd("zor_small.png", "zor_small.png");
    eng::MenuItemImage* b = ZorButtonImage::imageAdd("zor_wide.png", "zor_wide.png");
    eng::MenuItemImage* c = ZorButtonImage::imageAdd("zor_tall.png", "zor_tall.png");
    // Unlike the argument lists of btnAdd, the array puts each of its items in the menu, in array
    // order. The menu has no parent until the caller adds it.
    eng::Menu* menu = ZorButton::btnAddWithArray(ZorArray::setObjects(a, b, c, nullptr));
    EXPECT_EQ(menu->getParent(), nullptr);
    ASSERT_EQ(menu->getChildrenCount(), 3u);
    EXPECT_EQ(menu->getChildren()[0], a);
    EXPECT_EQ(menu->getChildren()[1], b);
    EXPECT_EQ(menu->getChildren()[2], c);
}

TEST_F(ZorNodes, MenuEnabledAndTouchSwitchesAreApart) {
    eng::Menu* menu = ZorButton::btnAdd(ZorButtonImage::imageAdd("zor_small.png", "zor_small.png"), scene);
    // The switches are turned off one at a time, and after each change both are read, so a setter
    // that touched the other flag would be caught.
    ZorButton::applyEnabled(menu, false);
    EXPECT_FALSE(ZorButton::fetchEnable(menu));
    EXPECT_TRUE(ZorButton::fetchTouchEnable(menu));
    ZorButton::applyEnabled(menu, true);
    ZorButton::applyTouchEnabled(menu, false);
    EXPECT_TRUE(ZorButton::fetchEnable(menu));
    EXPECT_FALSE(ZorButton::fetchTouchEnable(menu));
}

// Three items of different sizes and scales in a menu away from the centre.
class ZorMenuLayout : public ZorNodes {
protected:
    void SetUp() override {
        ZorNodes::SetUp();
        // The menu is created with one item and the others are added later, because btnAdd keeps
        // only the first. The order of adding is the order in which they are laid out.
        menu = ZorButton::btnAdd(item(100, 40, 1, 1), scene, 100, 200);
        ZorButton::addObject(menu, item(50, 20, 2, 3));
        ZorButton::addObject(menu, item(30, 10, 0.5f, 0.5f));
    }
    static eng::MenuItem* item(float w, float h, float sx, float sy) {
        eng::MenuItem* item = eng::MenuItem::create();
        item->setContentSize(eng::Size(w, h));
        item->setScaleX(sx);
        item->setScaleY(sy);
        // A position far from the expected ones shows whether aligning sets both coordinates,
        // including the one that must become 0.
        item->setPosition(999, 999);
        return item;
    }
    std::vector<eng::Vec2> positions() const {
        std::vector<eng::Vec2> out;
        for (const eng::Node* child : menu->getChildren()) out.push_back(child->getPosition());
        return out;
    }
    eng::Menu* menu = nullptr;
};

// Row with padding 10: 100 + 100 + 15 + 2 x 10 = 235, so the left edge is at -117.5 and the first
// centre at -117.5 + 50 = -67.5. The default padding works out as 5: the total is 225 and the
// first centre -112.5 + 50 = -62.5. Columns run from the top down: 40 + 60 + 5 + 20 = 125 puts the
// top at 62.5 and the first centre at 42.5.
TEST_F(ZorMenuLayout, RowsAndColumnsCentreOnTheMenu) {
    struct Case {
        const char* name;
        std::function<void(eng::Menu*)> align;
        std::vector<eng::Vec2> expected;
    };
    // Scaled widths 100, 100, 15; scaled heights 40, 60, 5.
    const Case cases[] = {
        {"row, padding 10",
         [](eng::Menu* m) { ZorButton::alignItemsHorizontallyWithPadding(m, 10); },
         {{-67.5f, 0}, {42.5f, 0}, {110, 0}}},
        {"row, default padding",
         [](eng::Menu* m) { ZorButton::alignItemsHorizontally(m); },
         {{-62.5f, 0}, {42.5f, 0}, {105, 0}}},
        {"column, padding 10",
         [](eng::Menu* m) { ZorButton::alignItemsVerticallyWithPadding(m, 10); },
         {{0, 42.5f}, {0, -17.5f}, {0, -60}}},
        {"column, default padding",
         [](eng::Menu* m) { ZorButton::alignItemsVertically(m); },
         {{0, 37.5f}, {0, -17.5f}, {0, -55}}},
    };
    for (const Case& c : cases) {
        // The same menu is aligned again for each case, so a layout must replace both coordinates
        // left by the one before.
        c.align(menu);
        const std::vector<eng::Vec2> got = positions();
        // A wrong count stops the test before the loop can index past the end of either list.
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-4) << c.name << ", item " << i;
            EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-4) << c.name << ", item " << i;
        }
        // Item positions are relative to the menu, so aligning must leave the menu itself where it
        // was.
        EXPECT_EQ(menu->getPosition(), eng::Vec2(100, 200)) << c.name;
    }
}

TEST_F(ZorNodes, HiddenReadsShownExceptOnParticles) {
    eng::Sprite* image = ZorImage::imageAdd(scene, "zor_small.png");
    eng::MenuItemImage* item = ZorButtonImage::imageAdd("zor_small.png", "zor_small.png");
    eng::Layer* layer = ZorLayer::layerAdd(scene);
    eng::ParticleSystem* particle = eng::ParticleSystem::createWithConfig(eng::ParticleConfig(), nullptr);
    eng::Menu* menu = ZorButton::btnAdd(item, scene);

    // Hiding comes first, so the second round also shows that the objects can be made visible
    // again.
    for (bool hidden : {true, false}) {
        ZorImage::applyHidden(image, hidden);
        ZorButtonImage::applyHidden(item, hidden);
        ZorLayer::applyHidden(layer, hidden);
        ZorParticle::applyHidden(particle, hidden);
        ZorButton::applyHidden(menu, hidden);
        // The image, item and layer getters return the visible flag: after applyHidden with true
        // they read false. The particle getter below returns the hidden flag itself.
        EXPECT_EQ(ZorImage::fetchHidden(image), !hidden);
        EXPECT_EQ(ZorButtonImage::fetchHidden(item), !hidden);
        EXPECT_EQ(ZorLayer::checkHidden(layer), !hidden);
        EXPECT_EQ(ZorParticle::fetchHidden(particle), hidden);
        EXPECT_EQ(menu->isVisible(), !hidden);
        EXPECT_EQ(particle->isVisible(), !hidden);
    }
}

TEST_F(ZorNodes, LayerConvertsWorldPointsIntoItsOwnSpace) {
    eng::Layer* layer = ZorLayer::layerAdd(scene);
    ZorLayer::applyPosition(layer, 100, 50);
    // Unscaled, the layer only shifts the point: 150 - 100 = 50 and 80 - 50 = 30.
    eng::Vec2 p = ZorLayer::ZorconvertToNodeSpace(layer, eng::Vec2(150, 80));
    EXPECT_NEAR(p.x, 50, 1e-4);
    EXPECT_NEAR(p.y, 30, 1e-4);
    // Distances from the centre (384, 512) are halved: (50 - 384) / 2 + 384 = 217 and (30 - 512) /
    // 2 + 512 = 271.
    ZorLayer::applyScale(layer, 2);  // about the centre of its 768 x 1024 content
    p = ZorLayer::ZorconvertToNodeSpace(layer, eng::Vec2(150, 80));
    EXPECT_NEAR(p.x, 217, 1e-3);
    EXPECT_NEAR(p.y, 271, 1e-3);
}

TEST_F(ZorNodes, StringFromTextIsOwnedByTheCaller) {
    // The frame run in SetUp has already drained the pool, so later changes in this count come
    // from the string alone.
    const long live = eng::Object::liveCount();
    const size_t pending = eng::AutoreleasePool::instance().pending();
    eng::String* owned = ZorString::string("Hand_1.png");
    // One reference and an unchanged pool mean that the caller holds the only claim and has to
    // release the string.
    EXPECT_EQ(owned->referenceCount(), 1u);
    EXPECT_EQ(eng::AutoreleasePool::instance().pending(), pending);
    EXPECT_STREQ(ZorString::fetchstring(owned), "Hand_1.png");
    ZorString::applystring(owned, "Hand_2.png");
    EXPECT_STREQ(ZorString::fetchstring(owned), "Hand_2.png");
    frames(1);  // a drained pool must not free it
    EXPECT_EQ(eng::Object::liveCount(), live + 1);
    owned->release();
    EXPECT_EQ(eng::Object::liveCount(), live);

    // Read again because the frame above drained the pool. The formatted string adds one entry to
    // it, so the caller must not release it, unlike the string made from plain text.
    const size_t drained = eng::AutoreleasePool::instance().pending();
    eng::String* formatted = ZorString::stringWithFormat("Eye_%d_%s.png", 3, "open");
    EXPECT_STREQ(ZorString::fetchstring(formatted), "Eye_3_open.png");
    EXPECT_EQ(eng::AutoreleasePool::instance().pending(), drained + 1);
}

TEST_F(ZorNodes, ArraysHoldTheirElementsUpToTheFirstNull) {
    eng::String* a = ZorString::stringWithFormat("a");
    eng::String* b = ZorString::stringWithFormat("b");
    eng::String* c = ZorString::stringWithFormat("c");

    // The null ends the list, so c is left out although it is passed; a list that begins with null
    // gives no array at all.
    ZorArray* listed = ZorArray::setObjects(a, b, nullptr, c);
    ASSERT_NE(listed, nullptr);
    ASSERT_EQ(listed->fetchObjectCount(), 2u);
    EXPECT_EQ(listed->fetchObject(0), a);
    EXPECT_EQ(listed->fetchObject(1), b);
    EXPECT_EQ(ZorArray::setObjects(nullptr, a, b), nullptr);

    const long live = eng::Object::liveCount();
    // Made with new, the array starts with one reference that belongs to this test, and the
    // release below destroys it.
    auto* made = new ZorArray();
    EXPECT_EQ(made->referenceCount(), 1u);
    made->setObject(c);
    // The count without the array's own reference; c must fall back to it when the array is
    // destroyed, which shows that the array holds its elements and lets them go.
    const unsigned heldByOthers = c->referenceCount() - 1;
    EXPECT_EQ(made->fetchObjectCount(), 1u);
    EXPECT_EQ(made->fetchObject(0), c);
    // An index past the end gives null.
    EXPECT_EQ(made->fetchObject(1), nullptr);
    made->release();
    EXPECT_EQ(c->referenceCount(), heldByOthers);
    EXPECT_EQ(eng::Object::liveCount(), live);
}

TEST_F(ZorNodes, FrameAnimationPlaysTheNamesInOrderAndKeepsNoArray) {
    auto* names = new ZorArray();
    for (const char* file : {"zor_small.png", "zor_wide.png", "zor_tall.png"})
        names->setObject(ZorString::stringWithFormat("%s", file));
    eng::Animate* animate = ZorFrameAnimation::applyFrame(0.25f, names);
    // The array is released before the animation has played a single frame, so the picture names
    // must have been used up inside applyFrame.
    names->release();  // the animation must not need it any more

    ASSERT_NE(animate, nullptr);
    // Three pictures at 0.25 s each.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.75f);
    // The sprite starts with the last picture, so seeing the small one first proves that the
    // animation set it.
    eng::Sprite* image = ZorImage::imageAdd(scene, "zor_tall.png");
    image->runAction(animate);
    frames(1);  // the frame it is run in; it steps from the next one on
    const eng::Texture* shown[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The samples fall 1, 16 and 31 frames after the start, at 0.017, 0.267 and 0.517 s, each
        // a little after a picture change.
        frames(i == 0 ? 1 : 15);  // into each quarter second
        shown[i] = image->getTexture();
    }
    EXPECT_EQ(shown[0], small);
    EXPECT_EQ(shown[1], wide);
    EXPECT_EQ(shown[2], tall);
}

TEST_F(ZorNodes, TextureCacheHousekeeping) {
    eng::Sprite* user = ZorImage::imageAdd(scene, "zor_small.png");
    ASSERT_EQ(user->getTexture(), small);
    small = wide = tall = nullptr;  // the cache may drop them now
    auto cached = [](const char* name) { return eng::TextureCache::instance().textureForKey(name) != nullptr; };

    ZorMemoryManagement::fetchImageCatchMemory();
    // Drops the pictures that only the cache still holds. The small one stays because the sprite
    // uses it.
    ZorMemoryManagement::releaseUnusedImageCatch();
    EXPECT_TRUE(cached("zor_small.png"));
    EXPECT_FALSE(cached("zor_wide.png"));
    EXPECT_FALSE(cached("zor_tall.png"));

    // Puts a second picture back, so that the release by name can be seen to leave other entries
    // alone.
    cachePicture("zor_wide.png", 4, 4);
    // Release by name takes the entry out of the cache even though the sprite is still using the
    // picture.
    ZorMemoryManagement::releaseImageCatchForName("zor_small.png");
    EXPECT_FALSE(cached("zor_small.png"));
    EXPECT_TRUE(cached("zor_wide.png"));

    ZorMemoryManagement::releaseAllImageCatch();
    EXPECT_EQ(eng::TextureCache::instance().count(), 0u);
    // The sprite has its own reference to its texture, so emptying the cache does not take the
    // picture away from it.
    EXPECT_NE(user->getTexture(), nullptr);
}

}  // namespace
