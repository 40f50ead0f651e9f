/*
 * Checks the game clock: the time step that game code reads each frame, the controls that slow,
 * stop or double it, and the calendar and idle-time calculations. The fixture fixes the frame
 * length and supplies a fake save, so the steps can be worked out by hand. Tests change a setting,
 * run a frame and then read the step, because it is computed once per frame. Date tests set the
 * device time directly and need no frame.
 */
#include "core/TimeManager.h"

#include "core/Culture.h"
#include "core/EditorDebug.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace
{

using namespace std::chrono;

// Starts from midnight of the given day and adds the time of day, all in UTC.
DateTime Utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0)
{
    return DateTime{sys_days{year{y} / mo / d}} + hours{h} + minutes{mi} + seconds{s};
}

// Stands in for the player's save. The clock reads it through a pointer, so a test can change a
// field between two calls.
struct FakeSave final : ITimeSaveFields
{
    bool AccelMode() const override { return accel; }
    DateTime IdleRewardDate() const override { return idle; }
    DateTime IdleBonusRewardDate() const override { return idleBonus; }
    bool accel = false;
    DateTime idle{};
    DateTime idleBonus{};
};

// Runs a callback in the Update phase, after the clock.
class Probe : public engine::Behaviour
{
public:
    // May be empty, in which case the component does nothing; tests clear it to silence one probe.
    std::function<void()> onUpdate;

protected:
    void Update() override
    {
        if (onUpdate)
            onUpdate();
    }
};

class TimeManagerTest : public testing_support::EngineFixture
{
protected:
    TimeManagerTest()
    {
        clock().SetFrameDelta(0.125);
        // The clock gets a function and not a pointer, so a test can take the save away by
        // clearing hasSave_ at any moment.
        Clock().SetSaveFields([this]() -> const ITimeSaveFields* { return hasSave_ ? &save_ : nullptr; });
    }
    // The engine's time scale is global, so it goes back to 1 lest one test slow down the next.
    ~TimeManagerTest() override { engine::Time::SetTimeScale(1.0f); }

    // Not to be confused with the fixture's own clock(), which drives the engine's frame length
    // and device time.
    TimeManager& Clock() { return TimeManager::Instance(); }
    void SetNow(DateTime now)
    {
        clock().SetUtcNow(
            system_clock::time_point{duration_cast<system_clock::duration>(now.time_since_epoch())});
    }

    FakeSave save_;
    bool hasSave_ = true;
};

TEST_F(TimeManagerTest, TheStepIsCachedForTheWholeFrame)
{
    std::vector<float> seen;
    auto& first = engine::GameObject::Create("first").AddComponent<Probe>();
    auto& second = engine::GameObject::Create("second").AddComponent<Probe>();
    first.onUpdate = [&]
    {
        // The first probe changes both controls in the middle of a frame. The second runs after it
        // in the same frame and must still read 0.125, so that components do not disagree about
        // the step.
        seen.push_back(TimeManager::DeltaTime());
        Clock().IsActiveTimeFlow = false; // shows from the next frame on
        Clock().SetElastedTimeScale(3.0f);
    };
    second.onUpdate = [&] { seen.push_back(TimeManager::DeltaTime()); };
    Frames(1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], 0.125f);
    EXPECT_FLOAT_EQ(seen[1], 0.125f);
    first.onUpdate = {};
    Frames(1);
    // Just the second probe still records, and with the flow off it reads 0 in spite of the scale
    // of 3.
    EXPECT_FLOAT_EQ(seen.back(), 0.0f);
}

TEST_F(TimeManagerTest, StepsUnderTheSpeedControls)
{
    struct Case
    {
        const char* name;
        bool flow;
        float scale;
        bool accel;
        bool save;
        float delta;
        float fixed;
    };
    // The step is the frame time times the scale, doubled in fast mode: 0.125 * 0.5 * 2 gives
    // 0.125 again. The fixed step starts from 0.02 and follows the same factors, but ignores the
    // flow switch. Without a save the fast mode cannot be read and counts as off.
    for (const Case& c : {Case{"plain", true, 1.0f, false, true, 0.125f, 0.02f},
                          Case{"flow off: only the fixed step runs", false, 1.0f, false, true, 0.0f, 0.02f},
                          Case{"frozen", true, 0.0f, false, true, 0.0f, 0.0f},
                          Case{"double speed", true, 1.0f, true, true, 0.25f, 0.04f},
                          Case{"double speed at half scale", true, 0.5f, true, true, 0.125f, 0.02f},
                          Case{"no save: no double speed", true, 1.0f, true, false, 0.125f, 0.02f}})
    {
        Clock().IsActiveTimeFlow = c.flow;
        Clock().SetElastedTimeScale(c.scale);
        save_.accel = c.accel;
        hasSave_ = c.save;
        Frames(1);
        EXPECT_FLOAT_EQ(TimeManager::DeltaTime(), c.delta) << c.name;
        EXPECT_FLOAT_EQ(TimeManager::FixedDeltaTime(), c.fixed) << c.name;
    }
}

TEST_F(TimeManagerTest, EachSlowDownHoldsItsOwnScaleAndTheLowestRuns)
{
    using Holder = TimeManager::eTimeScaleHolder;
    struct Step
    {
        const char* what;
        Holder holder;
        std::optional<float> scale; // nothing: let go
        float runs;
    };
    // The rows build on each other, so their order matters. A holder that sets a scale again
    // replaces its own: the kill goes from 0 to 0.2, which leaves the charge's 0.1 as the lowest.
    // When the charge lets go, the kill's 0.2 takes over, and with no holder left the scale is 1.
    for (const Step& s :
         {Step{"a boss kill freezes", Holder::BossKill, 0.0f, 0.0f},
          Step{"a charge under the freeze", Holder::ChargeAttack, 0.1f, 0.0f},
          Step{"the kill slows instead", Holder::BossKill, 0.2f, 0.1f},
          Step{"the kill ends: the charge keeps its own", Holder::BossKill, std::nullopt, 0.1f},
          Step{"another kill", Holder::BossKill, 0.2f, 0.1f},
          Step{"the charge ends: the kill's stays", Holder::ChargeAttack, std::nullopt, 0.2f},
          Step{"all over", Holder::BossKill, std::nullopt, 1.0f}})
    {
        if (s.scale)
            Clock().HoldTimeScale(s.holder, *s.scale);
        else
            Clock().ReleaseTimeScale(s.holder);
        Frames(1);
        EXPECT_FLOAT_EQ(Clock().ElastedTimeScale(), s.runs) << s.what;
        EXPECT_FLOAT_EQ(TimeManager::DeltaTime(), 0.125f * s.runs) << s.what;
    }
    Clock().HoldTimeScale(Holder::ChargeAttack, 0.1f);
    Clock().ReleaseAllTimeScales();
    // Read without running a frame: the scale itself changes at once, while the step follows with
    // the next frame.
    EXPECT_FLOAT_EQ(Clock().ElastedTimeScale(), 1.0f) << "a stage's exit lets go of everything";
}

TEST_F(TimeManagerTest, EngineTimeScaleDoesNotReachGameTime)
{
    engine::Time::SetTimeScale(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(TimeManager::DeltaTime(), 0.125f);
    // The engine's own step is halved to 0.0625, which shows that the scale was in force while the
    // game step ignored it.
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.0625f);
}

TEST_F(TimeManagerTest, TagTimeCountsDownToZero)
{
    clock().SetFrameDelta(0.5);
    Clock().TagTime = 0.3f;
    Frames(1);
    // The step of 0.5 is longer than the 0.3 left, so the timer must stop at exactly 0 and not go
    // to -0.2.
    EXPECT_EQ(Clock().TagTime, 0.0f);
    Clock().TagTime = 5.0f;
    Clock().IsActiveTimeFlow = false;
    Frames(3);
    // The countdown uses the game step, which is 0 with the flow off, so three frames take nothing
    // away.
    EXPECT_EQ(Clock().TagTime, 5.0f);
}

TEST_F(TimeManagerTest, CalendarCountdownsAtFixedInstants)
{
    // One moment in time with the hours to the next midnight and the days and hours to the next
    // weekly reset.
    struct Case
    {
        DateTime now;
        double hoursToTomorrow;
        double daysToWeekend;
        double hoursToWeekend;
    };
    // The weekly reset is Monday 2024-03-11 00:00 UTC, and a week later on that Monday itself.
    for (const Case& c : {Case{Utc(2024, 3, 5, 12, 0), 12, 5, 132},   // Tuesday
                          Case{Utc(2024, 3, 6, 0, 0), 24, 5, 120},    // Wednesday
                          Case{Utc(2024, 3, 7, 23, 59), 0, 3, 72},    // Thursday
                          Case{Utc(2024, 3, 8, 6, 0), 18, 2, 66},     // Friday
                          Case{Utc(2024, 3, 9, 18, 0), 6, 1, 30},     // Saturday evening
                          Case{Utc(2024, 3, 10, 6, 0), 18, 0, 18},    // Sunday
                          Case{Utc(2024, 3, 10, 0, 0), 24, 1, 24},    // Sunday midnight
                          Case{Utc(2024, 3, 11, 0, 0), 24, 7, 168},   // Monday, at the reset
                          Case{Utc(2024, 3, 11, 0, 30), 23, 6, 167}}) // Monday
    {
        SetNow(c.now);
        EXPECT_EQ(TimeManager::GetHourOfTommorow(), c.hoursToTomorrow) << Culture::FormatDateTime(c.now);
        EXPECT_EQ(TimeManager::GetDayOfWeekend(), c.daysToWeekend) << Culture::FormatDateTime(c.now);
        EXPECT_EQ(TimeManager::GetHourOfWeekend(), c.hoursToWeekend) << Culture::FormatDateTime(c.now);
    }
    SetNow(Utc(2024, 3, 9, 18, 0));
    // Saturday 18:00 has 6 hours left of that day and 24 of Sunday.
    EXPECT_EQ(TimeManager::SubWeek(), hours{30});
}

TEST_F(TimeManagerTest, PeriodsAndIdleTimes)
{
    SetNow(Utc(2024, 3, 9, 18, 0));
    // Days are counted from today's midnight, not from the current time: from the 9th at 0:00 to
    // the 12th at noon is 3.5, while from 18:00 it would be 2.75. A past date gives a negative
    // number.
    EXPECT_DOUBLE_EQ(TimeManager::GetDaysOfPeriod(Utc(2024, 3, 12, 12, 0)), 3.5);
    EXPECT_DOUBLE_EQ(TimeManager::GetDaysOfPeriod(Utc(2024, 3, 8, 0, 0)), -1.0);

    save_.idle = Utc(2024, 3, 9, 17, 0);
    save_.idleBonus = Utc(2024, 3, 9, 17, 59, 30);
    EXPECT_DOUBLE_EQ(Clock().IdleTime(), 3600.0);
    EXPECT_DOUBLE_EQ(Clock().IdleBonusTime(), 30.0);
    save_.idle = Utc(2024, 3, 9, 18, 0, 10);
    // The difference is not held at zero, so callers have to expect a negative idle time.
    EXPECT_DOUBLE_EQ(Clock().IdleTime(), -10.0) << "the device clock is behind the saved date";
    hasSave_ = false;
    EXPECT_EQ(Clock().IdleTime(), 0.0);
}

TEST_F(TimeManagerTest, DebugClockOnlyInDebugModeAndNeverForIdleTime)
{
    SetNow(Utc(2024, 3, 9, 18, 0));
    save_.idle = Utc(2024, 3, 9, 17, 0);
    auto& debug = engine::GameObject::Create("EditorDebug").AddComponent<EditorDebug>();
    // The debug time is set while the mode is off, and becomes visible once the mode is switched
    // on, without being set again.
    TimeManager::SetUtcNow(Utc(2024, 3, 10, 18, 0));
    EXPECT_EQ(TimeManager::UtcNow(), Utc(2024, 3, 9, 18, 0)) << "debug mode is off by default";

    debug.SetEditorDebugMode(true);
    if (EditorDebug::DebugToolsBuilt)
        EXPECT_EQ(TimeManager::UtcNow(), Utc(2024, 3, 10, 18, 0));
    else
        EXPECT_EQ(TimeManager::UtcNow(), Utc(2024, 3, 9, 18, 0)) << "no debug clock without the debug tools";
    // Idle time is measured on the device clock; with the debug time, a day later, it would be
    // 90000 seconds.
    EXPECT_DOUBLE_EQ(Clock().IdleTime(), 3600.0);
    EXPECT_EQ(TimeManager::DeviceUtcNow(), Utc(2024, 3, 9, 18, 0));
}

TEST_F(TimeManagerTest, RunsBeforeOtherComponents)
{
    // A component created before the clock still sees this frame's timers already ticked.
    int fired = 0;
    // Starts at -1 so that a probe that never ran can be told from one that ran before the timer
    // fired.
    int seenAtUpdate = -1;
    auto& probe = engine::GameObject::Create("early").AddComponent<Probe>();
    probe.onUpdate = [&] { seenAtUpdate = fired; };
    // A delay of zero fires on the first tick, so a value of 1 in the probe means the timers were
    // ticked earlier in the same frame.
    Timer::SetTimer(0.0f, [&] { ++fired; });
    Frames(1);
    EXPECT_EQ(seenAtUpdate, 1);
}

} // namespace
