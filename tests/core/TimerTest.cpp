/*
 * Checks how timers count down, run their actions and leave the list that TimeManager keeps. Time
 * moves only by hand: a test sets the seconds per frame, and Frames(n) then walks the listed
 * timers once per frame. The fixture points the manager at a fake save, through which a test can
 * switch double speed. Callbacks count into local variables captured by reference, so a timer must
 * not tick again once those locals are gone.
 */
#include "core/Timer.h"

#include "core/TimeManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace
{

// Stands in for the save data the manager reads. Only accel varies here; the two dates stay at a
// default DateTime.
struct FakeSave final : ITimeSaveFields
{
    bool AccelMode() const override { return accel; }
    DateTime IdleRewardDate() const override { return {}; }
    DateTime IdleBonusRewardDate() const override { return {}; }
    bool accel = false;
};

class TimerTest : public testing_support::EngineFixture
{
protected:
    TimerTest()
    {
        // A tenth of a second per frame unless a test sets its own, so 0.25 s is due on the third
        // frame.
        clock().SetFrameDelta(0.1);
        // The manager gets a pointer to save_, not a copy, so a test can flip accel without
        // registering it again.
        TimeManager::Instance().SetSaveFields([this] { return &save_; });
    }
    TimeManager& Clock() { return TimeManager::Instance(); }

    FakeSave save_;
};

TEST_F(TimerTest, ZeroSecondsRunsOnTheNextFrameNotAtOnce)
{
    int runs = 0;
    Timer::SetTimer(0.0f, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
    Frames(3);
    EXPECT_EQ(runs, 1) << "one-shot";
    EXPECT_EQ(Clock().TimerCount(), 0u);
}

TEST_F(TimerTest, FalseConditionSkipsTheActionAndEndsTheTimer)
{
    int runs = 0;
    // Due on the third of the five frames. The false condition holds back the action, yet the
    // timer still leaves the list.
    auto timer = Timer::SetTimer(
        0.25f, [&] { ++runs; }, true, [] { return false; });
    Frames(5);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(Clock().HasTimer(*timer));
}

// A game-time timer counts frame time × scale, doubled by accel, and nothing while the flow is
// off; an engine-time timer ignores all three. Slow motion gives 0.125 × 0.25 = 0.03125 s a frame,
// hence 32 frames.
TEST_F(TimerTest, GameTimeAndEngineTimeUnderTheSpeedControls)
{
    struct Case
    {
        const char* name;
        bool flow;
        float scale;
        bool accel;
        int gameFrames;   // frames of 1/8 s until a 1-second game-time timer runs (0: never)
        int engineFrames; // the same for an engine-time timer
    };
    clock().SetFrameDelta(0.125); // exact in binary, so the counts below are exact too
    for (const Case& c :
         {Case{"normal", true, 1.0f, false, 8, 8}, Case{"flow off", false, 1.0f, false, 0, 8},
          Case{"scale 0", true, 0.0f, false, 0, 8}, Case{"double speed", true, 1.0f, true, 4, 8},
          Case{"double speed, half scale", true, 0.5f, true, 8, 8},
          Case{"slow motion", true, 0.25f, false, 32, 8}})
    {
        Clock().IsActiveTimeFlow = c.flow;
        Clock().SetElastedTimeScale(c.scale);
        save_.accel = c.accel;
        int gameAt = 0;
        int engineAt = 0;
        int frame = 0;
        Timer::SetTimer(
            1.0f, [&] { gameAt = frame; }, true);
        Timer::SetTimer(
            1.0f, [&] { engineAt = frame; }, false);
        // 45 frames go past the longest expected wait of 32, so a count still at 0 means the timer
        // did not run.
        for (frame = 1; frame <= 45; ++frame)
            Frames(1);
        EXPECT_EQ(gameAt, c.gameFrames) << c.name;
        EXPECT_EQ(engineAt, c.engineFrames) << c.name;
        // Normal speed returns only after the checks: a frozen timer now runs and writes to
        // gameAt, so it has to end while this case's locals still exist.
        Clock().IsActiveTimeFlow = true;
        Clock().SetElastedTimeScale(1.0f);
        save_.accel = false;
        Frames(1000); // let a frozen timer finish before the next case
    }
}

TEST_F(TimerTest, UpdateSeesTheTimeLeftDecreaseToZeroOrBelow)
{
    std::vector<float> left;
    // The time left goes 0.25, 0.15, 0.05, -0.05: four updates, the last on the frame that ends
    // the timer, and none in the two frames after it.
    Timer::SetTimer(
        0.35f, [] {}, true, {}, [&](float remaining) { left.push_back(remaining); });
    Frames(6);
    ASSERT_EQ(left.size(), 4u);
    for (std::size_t i = 1; i < left.size(); ++i)
        EXPECT_LT(left[i], left[i - 1]);
    EXPECT_GT(left[2], 0.0f);
    EXPECT_LE(left[3], 0.0f);
}

TEST_F(TimerTest, StartTimerRestartsTheCountOnce)
{
    int runs = 0;
    int ticks = 0;
    auto timer = Timer::SetTimer(
        0.5f, [&] { ++runs; }, true, {}, [&](float) { ++ticks; });
    Frames(3);
    timer->StartTimer(0.5f); // still running: counts from zero again, and is listed once
    timer->StartTimer(0.5f);
    EXPECT_EQ(Clock().TimerCount(), 1u);
    // The restart dropped the first 0.3 s, so only 0.4 s count after these frames. Ticks are 3 + 4
    // = 7; a timer listed twice would give 3 + 8 = 11.
    Frames(4);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(ticks, 7);
    Frames(1);
    EXPECT_EQ(runs, 1);
    // A done timer can be started again.
    timer->StartTimer(0.2f);
    Frames(2);
    EXPECT_EQ(runs, 2);
}

TEST_F(TimerTest, AnActionThatRearmsItsOwnTimerKeepsIt)
{
    int runs = 0;
    std::shared_ptr<Timer> timer;
    // The action reads timer by reference, which works because no action runs before SetTimer has
    // returned and the variable is filled.
    timer = Timer::SetTimer(0.2f,
                            [&]
                            {
                                ++runs;
                                if (runs < 3)
                                    timer->StartTimer(0.2f);
                            });
    Frames(20);
    EXPECT_EQ(runs, 3) << "each restart must survive the tick that made it";
    EXPECT_FALSE(Clock().HasTimer(*timer));
}

TEST_F(TimerTest, ActionsThatRemoveOtherTimersNeitherSkipNorDoubleTick)
{
    // Walk order is last to first: d, c, b, a.
    std::map<std::string, int> ticks;
    std::map<std::string, std::shared_ptr<Timer>> timers;
    const auto counting = [&](const char* name) { return [&ticks, name](float) { ++ticks[name]; }; };
    // a and b last 5 s, far longer than the two frames run here, so their empty actions never come
    // due.
    timers["a"] = Timer::SetTimer(5.0f, {}, true, {}, counting("a"));
    timers["b"] = Timer::SetTimer(5.0f, {}, true, {}, counting("b"));
    timers["c"] = Timer::SetTimer(
        0.0f, [&] { Clock().RemoveTimer(*timers["b"]); }, true, {}, counting("c"));
    // d ends first in the walk and removes c, the next one in the walk.
    timers["d"] = Timer::SetTimer(
        0.0f, [&] { Clock().RemoveTimer(*timers["c"]); }, true, {}, counting("d"));
    Frames(1);
    EXPECT_EQ(ticks["d"], 1);
    EXPECT_EQ(ticks["c"], 0) << "removed before its turn";
    EXPECT_EQ(ticks["b"], 1) << "c never ran, so b stays";
    EXPECT_EQ(ticks["a"], 1);
    Frames(1);
    EXPECT_EQ(ticks["b"], 2);
    EXPECT_EQ(ticks["a"], 2);
    EXPECT_EQ(Clock().TimerCount(), 2u);
}

TEST_F(TimerTest, RemovingAnAlreadyTickedTimerSkipsNobody)
{
    std::map<std::string, int> ticks;
    std::map<std::string, std::shared_ptr<Timer>> timers;
    const auto counting = [&](const char* name) { return [&ticks, name](float) { ++ticks[name]; }; };
    timers["a"] = Timer::SetTimer(5.0f, {}, true, {}, counting("a"));
    timers["b"] = Timer::SetTimer(
        0.0f, [&] { Clock().RemoveTimer(*timers["c"]); }, true, {}, counting("b"));
    timers["c"] = Timer::SetTimer(5.0f, {}, true, {}, counting("c"));
    // The walk goes c, b, a. When b removes c, which has had its turn, a must still get its own.
    Frames(1);
    EXPECT_EQ(ticks["c"], 1);
    EXPECT_EQ(ticks["b"], 1);
    EXPECT_EQ(ticks["a"], 1) << "the removal of c must not make the walk skip a";
    EXPECT_EQ(Clock().TimerCount(), 1u);
}

TEST_F(TimerTest, ATimerAddedByAnActionWaitsForTheNextFrame)
{
    int innerTicks = 0;
    Timer::SetTimer(0.0f,
                    [&]
                    {
                        Timer::SetTimer(
                            0.0f, [] {}, true, {}, [&](float) { ++innerTicks; });
                    });
    // The inner timer has 0 s and would end at once if this walk reached it, so the first frame
    // must leave it listed but unticked.
    Frames(1);
    EXPECT_EQ(innerTicks, 0);
    EXPECT_EQ(Clock().TimerCount(), 1u);
    Frames(1);
    EXPECT_EQ(innerTicks, 1);
    EXPECT_EQ(Clock().TimerCount(), 0u);
}

TEST_F(TimerTest, AFailingActionIsDroppedAndTheOthersGoOn)
{
    int runs = 0;
    Timer::SetTimer(0.0f, [&] { ++runs; });
    // Added last and so walked first: runs can reach 1 only if the throw does not stop the walk.
    Timer::SetTimer(0.0f, [] { throw std::runtime_error("boom"); });
    auto previous = engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    Frames(2);
    engine::Log::SetSink(std::move(previous));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Clock().TimerCount(), 0u);
}

TEST_F(TimerTest, AddingTwiceListsOnceAndRemovingTwiceIsHarmless)
{
    // A timer built directly is not listed until AddTimer. Removal only takes it off the list; the
    // object stays valid for its owner.
    auto timer = std::make_shared<Timer>(1.0f, [] {});
    Clock().AddTimer(timer);
    Clock().AddTimer(timer);
    EXPECT_EQ(Clock().TimerCount(), 1u);
    Clock().RemoveTimer(*timer);
    Clock().RemoveTimer(*timer);
    EXPECT_EQ(Clock().TimerCount(), 0u);
    EXPECT_TRUE(timer->IsValid());
}

} // namespace
