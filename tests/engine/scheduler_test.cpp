// Timers on the director's virtual clock: counts over time, once-after-0,
// rescheduling, unscheduling from inside callbacks, and timers that wait for
// their node to enter or to be resumed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "eng/ActionsInterval.h"
#include "eng/Director.h"
#include "eng/Scene.h"
#include "eng/Scheduler.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A node whose callbacks record their calls and may run a hook.
class Ticker : public Node {
public:
    // The object is autoreleased, so it lives on past the pool's next drain only if a parent or an
    // explicit retain holds it.
    static Ticker* create() {
        auto* t = new Ticker();
        t->autorelease();
        return t;
    }
    void tick(float dt) { record("tick", dt, onTick); }
    void tock(float dt) { record("tock", dt, onTock); }
    // Runs through scheduleUpdate and not through a selector. The nullptr becomes an empty
    // std::function, which record skips.
    void update(float dt) override { record("update", dt, nullptr); }

    int count(const std::string& name) const {
        int n = 0;
        for (const std::string& c : calls) n += c == name;
        return n;
    }

    // One list for all three callbacks, so a test can check the order between them as well as the
    // counts.
    std::vector<std::string> calls;
    std::vector<float> tickTimes;  // dt passed to tick
    std::function<void(Ticker*)> onTick, onTock;

private:
    // The call is recorded before the hook runs, so a hook that asks for count() already sees the
    // current call. The hook may schedule or unschedule on the node it is given.
    void record(const char* name, float dt, const std::function<void(Ticker*)>& hook) {
        calls.push_back(name);
        if (std::string(name) == "tick") tickTimes.push_back(dt);
        if (hook) hook(this);
    }
};

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
        ticker_ = Ticker::create();
        scene_->addChild(ticker_);
        frames(1);  // the first frame after a scene switch has dt 0
    }
    // Drops the director with its scene and timers, so each test starts on a new one. The raw
    // pointers below own nothing.
    void TearDown() override { Director::destroyInstance(); }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) Director::getInstance()->mainLoop(kFrame);
    }
    // Rounds to the nearest whole frame, so a product just under a whole number does not lose one.
    // 0.18 s becomes 11 frames, or about 0.183 s.
    static void seconds(float s) { frames(int(std::lround(s * 60))); }

    Scene* scene_ = nullptr;
    Ticker* ticker_ = nullptr;
};

struct CountCase {
    float interval;
    unsigned repeat;
    float delay;
    float after;  // seconds
    int calls;
};

TEST_F(SchedulerTest, IntervalRepeatAndDelayCounts) {
    // In the last row 10.6 s is 636 frames. With the remainder kept, 10.6 / 0.21 gives 50 calls;
    // if every interval started afresh at the frame that fired, 0.21 s would take 13 frames each
    // and only 48 calls would fit.
    const CountCase cases[] = {
        {0.2f, kRepeatForever, 0, 1.0f, 5},
        {0.2f, kRepeatForever, 0, 0.18f, 0},
        {0, kRepeatForever, 0, 0.5f, 30},        // every frame
        {0.2f, 2, 0, 5.0f, 3},                   // repeat + 1 calls
        {0.1f, 2, 0.5f, 0.45f, 0},               // waits for the delay
        {0.1f, 2, 0.5f, 0.5f, 1},                // then fires at once
        {0.1f, 2, 0.5f, 0.65f, 2},               // then every interval
        {0.1f, 2, 0.5f, 5.0f, 3},
        {0, 0, 0.3f, 0.28f, 0},                  // once after 0.3 s
        {0, 0, 0.3f, 2.0f, 1},
        {0.21f, kRepeatForever, 0, 10.6f, 50},   // the remainder is kept: no drift
    };
    for (const CountCase& c : cases) {
        // All cases share one ticker, so the calls are cleared here and the timer is removed at
        // the end of the loop. A timer left pending would keep its old deadline when scheduled
        // again.
        ticker_->calls.clear();
        ticker_->schedule(schedule_selector(Ticker::tick), c.interval, c.repeat, c.delay);
        seconds(c.after);
        EXPECT_EQ(ticker_->count("tick"), c.calls)
            << "interval " << c.interval << " repeat " << c.repeat << " delay " << c.delay << " after " << c.after;
        ticker_->unschedule(schedule_selector(Ticker::tick));
    }
}

TEST_F(SchedulerTest, CallbackGetsTheTimeSinceItsPreviousCall) {
    ticker_->schedule(schedule_selector(Ticker::tick), 0.25f);
    seconds(1);
    ASSERT_EQ(ticker_->tickTimes.size(), 4u);
    // The callback is given the 0.25 s since its last call, not the length of the frame it fires
    // in.
    for (float dt : ticker_->tickTimes) EXPECT_NEAR(dt, 0.25f, 1e-4f);
}

TEST_F(SchedulerTest, OnceAfterZeroRunsOnTheNextTickNeverAtOnce) {
    ticker_->scheduleOnce(schedule_selector(Ticker::tick), 0);
    EXPECT_EQ(ticker_->count("tick"), 0);
    frames(1);
    EXPECT_EQ(ticker_->count("tick"), 1);
    frames(5);
    EXPECT_EQ(ticker_->count("tick"), 1);

    // Asked for from inside a callback: not in that same tick either.
    ticker_->onTock = [](Ticker* t) { t->scheduleOnce(schedule_selector(Ticker::tick), 0); };
    ticker_->scheduleOnce(schedule_selector(Ticker::tock), 0);
    // This frame runs tock, which asks for tick. The count stays at 1 here and reaches 2 only in
    // the following frame.
    frames(1);
    EXPECT_EQ(ticker_->count("tick"), 1);
    frames(1);
    EXPECT_EQ(ticker_->count("tick"), 2);
}

TEST_F(SchedulerTest, ReschedulingWhilePendingKeepsTheFirstDeadline) {
    ticker_->scheduleOnce(schedule_selector(Ticker::tick), 1.3f);
    seconds(0.5f);
    // Asked for again at 0.5 s. A restarted wait would end at 1.8 s, but the call comes between
    // 1.25 s and 1.35 s. The second request is not queued either: two more seconds bring no
    // further call.
    ticker_->scheduleOnce(schedule_selector(Ticker::tick), 1.3f);
    seconds(0.75f);
    EXPECT_EQ(ticker_->count("tick"), 0);
    seconds(0.1f);  // 1.35 s after the first request
    EXPECT_EQ(ticker_->count("tick"), 1);
    seconds(2);
    EXPECT_EQ(ticker_->count("tick"), 1);
}

TEST_F(SchedulerTest, UnscheduleInsideItsOwnCallback) {
    // The count includes the call in progress, so the timer removes itself during its second call,
    // at 0.2 s, and the rest of the second stays silent.
    ticker_->onTick = [](Ticker* t) {
        if (t->count("tick") == 2) t->unschedule(schedule_selector(Ticker::tick));
    };
    ticker_->schedule(schedule_selector(Ticker::tick), 0.1f);
    seconds(1);
    EXPECT_EQ(ticker_->count("tick"), 2);
}

TEST_F(SchedulerTest, UnscheduleAllThenScheduleInsideOneCallback) {
    // The hook removes the very timer that is calling it, and the per-frame update with it, then
    // adds a new timer to the same node before returning.
    ticker_->onTick = [](Ticker* t) {
        t->unscheduleAllSelectors();
        t->schedule(schedule_selector(Ticker::tock), 0.1f);
    };
    ticker_->schedule(schedule_selector(Ticker::tick), 0.5f);
    ticker_->scheduleUpdate();
    seconds(0.5f);
    EXPECT_EQ(ticker_->count("tick"), 1);
    const int updates = ticker_->count("update");
    // Tock was asked for at 0.5 s, so it is due at 0.6, 0.7 and 0.8 s, and 0.85 s is reached here:
    // three calls.
    seconds(0.35f);
    EXPECT_EQ(ticker_->count("tick"), 1) << "the old timer is gone";
    EXPECT_EQ(ticker_->count("update"), updates) << "and so is the per-frame update";
    EXPECT_EQ(ticker_->count("tock"), 3) << "the new one runs from when it was asked for";
}

TEST_F(SchedulerTest, UnscheduledDuringATickNeverFiresAgain) {
    // tock, scheduled first, takes tick away in the same tick.
    ticker_->onTock = [](Ticker* t) { t->unschedule(schedule_selector(Ticker::tick)); };
    // Interval 0 makes both due in every frame, and the order of scheduling puts tock first. Tick
    // is thus removed in the middle of the pass in which it was about to fire.
    ticker_->schedule(schedule_selector(Ticker::tock), 0);
    ticker_->schedule(schedule_selector(Ticker::tick), 0);
    frames(3);
    EXPECT_EQ(ticker_->count("tick"), 0);
}

TEST_F(SchedulerTest, UpdatesRunBeforeTimersAndTimersInTheOrderFirstScheduled) {
    ticker_->schedule(schedule_selector(Ticker::tock), 0);
    ticker_->schedule(schedule_selector(Ticker::tick), 0);
    // Scheduled after both timers, yet expected first in each frame: updates come before timers
    // whatever the order of the requests.
    ticker_->scheduleUpdate();
    ticker_->schedule(schedule_selector(Ticker::tock), 0);  // already there: keeps its place
    frames(2);
    const std::vector<std::string> expected = {"update", "tock", "tick", "update", "tock", "tick"};
    EXPECT_EQ(ticker_->calls, expected);
}

TEST_F(SchedulerTest, NodeAddedLaterStartsItsTimersOnEnter) {
    Ticker* late = Ticker::create();
    late->schedule(schedule_selector(Ticker::tick), 0.1f);
    late->runAction(MoveBy::create(0.3f, {30, 0}));
    // The node has no parent yet, so this reference keeps it alive through the second of frames
    // below. It is given back only after addChild has taken the node over.
    late->retain();
    seconds(1);
    EXPECT_EQ(late->count("tick"), 0);
    EXPECT_EQ(late->getPositionX(), 0);
    scene_->addChild(late);
    late->release();
    // Time before the entry does not count: the timer and the 0.3 s move both start from zero,
    // giving three calls and the full 30 points.
    seconds(0.3f);
    EXPECT_EQ(late->count("tick"), 3);
    EXPECT_EQ(late->getPositionX(), 30) << "its actions wait for the entry too";
}

TEST_F(SchedulerTest, PauseAndResumeWithTheNode) {
    ticker_->schedule(schedule_selector(Ticker::tick), 0.1f);
    ticker_->runAction(MoveBy::create(1, {60, 0}));
    seconds(0.2f);
    EXPECT_EQ(ticker_->count("tick"), 2);
    const float x = ticker_->getPositionX();
    ticker_->pauseSchedulerAndActions();
    seconds(1);
    EXPECT_EQ(ticker_->count("tick"), 2);
    EXPECT_EQ(ticker_->getPositionX(), x);
    ticker_->resumeSchedulerAndActions();
    // Two more calls, not twelve: the paused second is not made up for. The timer and the move go
    // on from where they stopped.
    seconds(0.2f);
    EXPECT_EQ(ticker_->count("tick"), 4);
    EXPECT_GT(ticker_->getPositionX(), x);
}

TEST_F(SchedulerTest, CoveredSceneFreezesAndResumesOnPop) {
    ticker_->schedule(schedule_selector(Ticker::tick), 0.1f);
    seconds(0.2f);
    Director::getInstance()->pushScene(Scene::create());
    seconds(1);
    EXPECT_EQ(ticker_->count("tick"), 2);
    Director::getInstance()->popScene();
    seconds(0.3f);
    // The frame after a scene switch has dt 0, so the 0.3 s can fall just short of the fifth call;
    // both 4 and 5 are right. Had the covered second counted, there would be about ten more.
    EXPECT_GE(ticker_->count("tick"), 4);
    EXPECT_LE(ticker_->count("tick"), 5);
}

TEST_F(SchedulerTest, CleanupRemovesTimersAndFreesTheNode) {
    // Taken before the node exists. The move lasts 5 s and the timer repeats forever, so both are
    // still active at the removal; if either kept a reference to the node, the count could not
    // return to this value.
    const long before = Object::liveCount();
    Ticker* gone = Ticker::create();
    scene_->addChild(gone);
    gone->schedule(schedule_selector(Ticker::tick), 0.1f);
    gone->runAction(MoveBy::create(5, {1, 0}));
    frames(3);
    gone->removeFromParent();
    frames(2);
    EXPECT_EQ(Object::liveCount(), before);
}

}  // namespace
