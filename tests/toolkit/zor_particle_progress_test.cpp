/*
 * Tests a helper that places a particle system from a plist, a progress bar that changes its
 * picture by percentage range, and a helper that builds such a bar turned upright. A shared
 * fixture gives each test a fresh director with an empty scene, gathers log lines through a sink
 * and advances time by hand in fixed frames, so results do not depend on the clock. The progress
 * tests also put small pictures into the texture cache under file names. Plists go to the
 * temporary directory and are removed by the tests that wrote them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ZorParticle.h"
#include "ZorProgressBar.h"
#include "ZorProgressTimerMulti.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/ParticleSystem.h"
#include "eng/Scene.h"
#include "eng/Texture.h"
#include "eng/TextureCache.h"

namespace {

using eng::Vec2;

constexpr float kFrame = 1.0f / 60.0f;

// A fresh director, with no view, running one empty scene.
class ToolkitScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The director is a singleton and outlives a test, so one left by an earlier test is
        // dropped before the new scene is made.
        eng::Director::destroyInstance();
        eng::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        frames(1);
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture does. Clearing it
        // ahead of the director also keeps teardown messages out of logLines.
        eng::setLogSink(nullptr);
        eng::Director::destroyInstance();
        eng::TextureCache::purge();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance()->mainLoop(kFrame);
    }
    int linesWith(const std::string& text) const {
        int n = 0;
        for (const std::string& line : logLines) n += line.find(text) != std::string::npos;
        return n;
    }

    eng::Scene* scene = nullptr;
    std::vector<std::string> logLines;
};

// ---- Particles

// A plist of an endless emitter of plain dots, written for the test.
std::string writePlist(const std::string& name, int maxParticles) {
    // The process id keeps test runs that share a temporary directory from writing over each
    // other's plist.
    const std::string path = ::testing::TempDir() + name + "_" + std::to_string(getpid()) + ".plist";
    std::ofstream out(path);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        << "  <key>maxParticles</key><integer>" << maxParticles << "</integer>\n"
        << "  <key>duration</key><real>-1</real>\n"
        << "  <key>particleLifespan</key><real>1</real>\n"
        << "  <key>startParticleSize</key><real>4</real>\n"
        << "</dict>\n</plist>\n";
    // The stream closes as this function returns, so the whole plist is written out before the
    // caller loads it.
    return path;
}

using ZorParticleAdd = ToolkitScene;

TEST_F(ZorParticleAdd, PlacesTheSystemInItsParentAndItEmits) {
    const std::string plist = writePlist("zor_particle_add", 60);
    eng::ParticleSystem* particle = ZorParticle::particleAdd(scene, plist, 120, 340);
    EXPECT_EQ(particle->getParent(), scene);
    EXPECT_EQ(particle->getZOrder(), 0);
    EXPECT_EQ(particle->getTag(), eng::kInvalidTag);
    EXPECT_EQ(particle->getPosition(), Vec2(120, 340));
    EXPECT_EQ(particle->plistFile(), plist);
    EXPECT_EQ(particle->config().maxParticles, 60);
    // Ten frames are a sixth of a second, less than the one second lifespan in the plist, so what
    // was emitted is still alive when counted.
    frames(10);
    EXPECT_TRUE(particle->isActive());
    EXPECT_GT(particle->particleCount(), 0u);
    std::remove(plist.c_str());
}

// A plist that cannot be found still yields a node attached to its parent; it just never holds a
// particle in the ten frames that follow.
TEST_F(ZorParticleAdd, AMissingPlistGivesASilentSystem) {
    eng::ParticleSystem* particle = ZorParticle::particleAdd(scene, "no_such_system.plist", 10, 20);
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getParent(), scene);
    frames(10);
    EXPECT_EQ(particle->particleCount(), 0u);
}

TEST_F(ZorParticleAdd, ParticleChangeOnlyLogs) {
    const std::string plist = writePlist("zor_particle_keep", 60);
    // Seven differs from the 60 of the first plist, so a change that did take effect would show in
    // maxParticles.
    const std::string other = writePlist("zor_particle_other", 7);
    eng::ParticleSystem* particle = ZorParticle::particleAdd(scene, plist, 0, 0);
    ZorParticle::particleChange(particle, other);
    EXPECT_EQ(linesWith("Assert failed: ZorParticle: particle change not implemented. (Classes/ZorParticle)"), 1);
    EXPECT_EQ(particle->plistFile(), plist);
    EXPECT_EQ(particle->config().maxParticles, 60);
    std::remove(plist.c_str());
    std::remove(other.c_str());
}

// ---- Multi-picture progress bars

class ProgressMulti : public ToolkitScene {
protected:
    void SetUp() override {
        ToolkitScene::SetUp();
        for (const Picture& p : kPictures) {
            // Four bytes per pixel, filled in memory: the bars find their pictures in the cache by
            // name and need no image files. The base teardown purges them again.
            std::vector<uint8_t> pixels(size_t(p.w) * size_t(p.h) * 4, 200);
            eng::TextureCache::instance().addImageWithKey(
                p.file, eng::Texture::createFromPixels(pixels.data(), p.w, p.h, true));
        }
    }
    struct Picture {
        const char* file;
        int w, h;
    };
    static constexpr Picture kPictures[] = {{"bar_a.png", 40, 10}, {"bar_b.png", 50, 12}, {"bar_c.png", 60, 14}};
};

TEST_F(ProgressMulti, PercentageSearchesOnlyOnceItLeavesTheCurrentRange) {
    struct State {
        float min, max;
        const char* file;
    };
    struct Step {
        float percentage;
        int currentKey;
    };
    struct Case {
        const char* name;
        std::vector<State> states;
        std::vector<Step> steps;
    };
    // A key is the index of a state in the order of addState. With states 0-50 and 40-100, 80
    // leaves the first range and selects key 1; 45 lies in both, so key 1 stays; 30 goes back to
    // key 0; 50 is still inside 0-50 because the upper bound counts; 50.5 moves on to key 1.
    const Case cases[] = {
        {"inside the current range nothing is searched",
         {{0, 50, "bar_a.png"}, {40, 100, "bar_b.png"}},
         {{80, 1}, {45, 1}, {30, 0}, {50, 0}, {50.5f, 1}}},
        {"of several matches the last added wins",
         {{0, 30, "bar_a.png"}, {20, 60, "bar_b.png"}, {50, 100, "bar_c.png"}},
         {{80, 2}, {25, 1}, {10, 0}, {55, 2}}},
        {"outside every state the picture stays", {{0, 30, "bar_a.png"}, {70, 100, "bar_b.png"}}, {{60, 0}, {71, 1}}},
        {"no state at all", {}, {{50, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* bar = eng::createNode<ZorProgressTimerMulti>();
        for (const State& s : c.states) bar->addState(s.min, s.max, s.file);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.percentage);
            bar->setPercentage(step.percentage);
            // The percentage is kept even when no state covers it: 60, between 0-30 and 70-100,
            // leaves the picture alone but is still what the bar reports.
            EXPECT_FLOAT_EQ(bar->getPercentage(), step.percentage);
            ASSERT_EQ(bar->fetchCurrentKey(), step.currentKey);
            if (step.currentKey < 0) continue;
            const State& current = c.states[size_t(step.currentKey)];
            EXPECT_EQ(bar->fetchCurrentMin(), current.min);
            EXPECT_EQ(bar->fetchCurrentMax(), current.max);
            EXPECT_EQ(bar->getSprite()->pictureFile(), current.file);
        }
    }
}

TEST_F(ProgressMulti, TheFirstStateIsCurrentAtOnceOnASecondPicture) {
    auto* bar = eng::createNode<ZorProgressTimerMulti>();
    EXPECT_EQ(bar->fetchCurrentKey(), -1);
    EXPECT_EQ(bar->fetchCurrentMin(), -1);
    EXPECT_EQ(bar->fetchCurrentMax(), -1);

    // The opacity of 128 tells the state's own sprite from the one shown at first, which stays at
    // 255.
    bar->addState(10, 20, "bar_a.png", 128);
    bar->addState(30, 90, "bar_b.png");
    EXPECT_EQ(bar->fetchCurrentKey(), 0);
    EXPECT_EQ(bar->fetchCurrentMin(), 10);
    EXPECT_EQ(bar->fetchCurrentMax(), 20);
    const ProgressStates& first = bar->fetchStates().at(0);
    eng::Sprite* shown = bar->getSprite();
    EXPECT_NE(shown, first.sprite.get());
    EXPECT_EQ(shown->pictureFile(), "bar_a.png");
    EXPECT_EQ(shown->getOpacity(), 255);
    EXPECT_EQ(first.sprite->getOpacity(), 128);

    bar->setPercentage(50);  // the state's own picture from now on
    EXPECT_EQ(bar->getSprite(), bar->fetchStates().at(1).sprite.get());
}

TEST_F(ProgressMulti, StateOpacityKeepsTheLowByte) {
    struct Case {
        float opacity;
        uint8_t byte;
    };
    // The fraction is dropped and the low eight bits remain: 255.9 gives 255, 256 gives 0 and 300
    // gives 300 - 256 = 44. A negative value gives 0; -5 does not wrap to 251.
    const Case cases[] = {{255, 255}, {255.9f, 255}, {256, 0}, {300, 44}, {-5, 0}, {0, 0}};
    auto* bar = eng::createNode<ZorProgressTimerMulti>();
    for (const Case& c : cases) bar->addState(0, 100, "bar_a.png", c.opacity);
    bar->addState(0, 100, "bar_a.png");
    const auto& states = bar->fetchStates();
    ASSERT_EQ(states.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].opacity);
        EXPECT_EQ(states.at(int(i)).sprite->getOpacity(), cases[i].byte);
    }
    EXPECT_EQ(states.at(int(std::size(cases))).sprite->getOpacity(), 255);
}

TEST_F(ProgressMulti, ZorProgressBarBuildsATurnedBarTheCallerOwns) {
    // Lets the pool drop what setup left in it, so the live count taken next does not include
    // objects about to go.
    frames(1);
    const long before = eng::Object::liveCount();
    ZorProgressTimerMulti* bar = ZorProgressBar::addProgressBar("bar_b.png", 0, 100, 35, Vec2(200, 300));
    frames(1);  // the pool does not take it
    // The one reference is the caller's, who must release it; the bar has no parent that would do
    // so.
    ASSERT_EQ(bar->referenceCount(), 1u);
    EXPECT_EQ(bar->getParent(), nullptr);
    EXPECT_EQ(bar->getPosition(), Vec2(200, 300));
    EXPECT_EQ(bar->getRotation(), 90);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 35);
    eng::ProgressTimer* timer = bar;
    EXPECT_EQ(timer->getType(), eng::ProgressTimerType::Bar);
    EXPECT_EQ(timer->getBarChangeRate(), Vec2(1, 0));
    EXPECT_EQ(timer->getMidpoint(), Vec2(1, 1));

    // Turned about its centre, which stays where the bar was placed.
    const Vec2 centre = bar->convertToWorldSpace(bar->getAnchorPointInPoints());
    EXPECT_NEAR(centre.x, 200, 1e-3);
    EXPECT_NEAR(centre.y, 300, 1e-3);
    // The quarter turn makes the 50 x 12 picture 12 wide and 50 high.
    const eng::Rect box = bar->boundingBox();
    EXPECT_NEAR(box.size.width, 12, 1e-3);
    EXPECT_NEAR(box.size.height, 50, 1e-3);

    bar->release();
    frames(1);
    // Back at the starting count, so the bar took its states and their sprites with it.
    EXPECT_EQ(eng::Object::liveCount(), before);
}

}  // namespace
