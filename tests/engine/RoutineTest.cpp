/*
 * Runs coroutines on a host component and steps the engine frame by frame to see in which frame
 * each wait lets them go on. A started routine runs at once up to its first wait, and later frames
 * resume it when that wait is over. The tests record frame numbers or count passes, so the
 * expected values follow from the number of frames stepped. The later tests cover the ways a
 * routine ends early: its object goes inactive or is destroyed, it is stopped, or it throws.
 */
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine
{
namespace
{

struct Host : Behaviour
{
};

class RoutineTest : public testing_support::EngineFixture
{
protected:
    // The fixture base is constructed before this member, so the engine is ready when the object
    // is created.
    Host& host = GameObject::Create("host").AddComponent<Host>();
    std::vector<std::int64_t> marks; // frame numbers at which the routine reached a point

    void Mark() { marks.push_back(Time::frameCount()); }
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOncePerFrame)
{
    // The lambda is kept in a local because a coroutine reaches its captures through the lambda
    // object, which must outlive the suspended routine. The same holds for the other routines
    // here.
    auto routine = [this]() -> Routine
    {
        Mark();
        co_await WaitForNextFrame{};
        Mark();
        co_await WaitForFrames{3};
        Mark();
    };
    host.StartCoroutine(routine());
    EXPECT_EQ(marks, (std::vector<std::int64_t>{0}));
    Frames(5);
    // The first mark falls in frame 0, inside StartCoroutine. The next frame is 1, and three more
    // frames from there give 4.
    EXPECT_EQ(marks, (std::vector<std::int64_t>{0, 1, 4}));
}

TEST_F(RoutineTest, ScaledSecondsStopWithTheTimeScaleUnscaledDoNot)
{
    clock().SetFrameDelta(0.1);
    std::int64_t scaledDone = -1, unscaledDone = -1;
    auto scaled = [&]() -> Routine
    {
        co_await WaitForSeconds{0.3};
        scaledDone = Time::frameCount();
    };
    auto unscaled = [&]() -> Routine
    {
        co_await WaitForSecondsRealtime{0.3};
        unscaledDone = Time::frameCount();
    };
    host.StartCoroutine(scaled());
    host.StartCoroutine(unscaled());
    Frames(1);
    Time::SetTimeScale(0);
    Frames(4);
    EXPECT_EQ(scaledDone, -1);
    // Three frames of 0.1 s make 0.3 s of real time, whatever the time scale.
    EXPECT_EQ(unscaledDone, 3);
    Time::SetTimeScale(1);
    Frames(2);
    // Scaled time gains 0.1 s in frame 1 and nothing in frames 2 to 5, then 0.1 s in each of
    // frames 6 and 7, which completes the 0.3 s.
    EXPECT_EQ(scaledDone, 7);
}

TEST_F(RoutineTest, PredicateNestedAndAsyncWaits)
{
    bool open = false;
    auto op = std::make_shared<AsyncOperation>();
    auto child = [this]() -> Routine
    {
        co_await WaitForFrames{2};
        Mark();
    };
    auto parent = [&, this]() -> Routine
    {
        co_await WaitUntil{[&] { return open; }};
        Mark();
        // The child starts in the frame in which the parent awaits it, and the parent resumes in
        // the frame in which the child ends, so nesting costs no extra frame.
        co_await child();
        Mark();
        co_await op;
        Mark();
        co_await WaitWhile{[&] { return open; }};
        Mark();
    };
    host.StartCoroutine(parent());
    Frames(2);
    open = true;
    Frames(3); // frame 3 passes the predicate, the child ends at frame 5 and the parent goes on
    EXPECT_EQ(marks, (std::vector<std::int64_t>{3, 5, 5}));
    op->Complete();
    open = false;
    Frames(1);
    // Both remaining waits pass in frame 6: the operation is complete, and the last condition is
    // already false when it is first tested.
    EXPECT_EQ(marks, (std::vector<std::int64_t>{3, 5, 5, 6, 6}));
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedOrDestroyedOrStopped)
{
    int ticks = 0;
    auto forever = [&]() -> Routine
    {
        for (;;)
        {
            ++ticks;
            co_await WaitForNextFrame{};
        }
    };
    auto handle = host.StartCoroutine(forever());
    Frames(2);
    // One pass runs inside StartCoroutine and one in each of the two frames.
    EXPECT_EQ(ticks, 3);
    host.gameObject().SetActive(false);
    // Activating the object again does not revive the routine; deactivation ended it for good.
    host.gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(host.IsRunning(handle));

    handle = host.StartCoroutine(forever());
    host.StopCoroutine(handle);
    Frames(1);
    EXPECT_EQ(ticks, 4);

    host.StartCoroutine(forever());
    // Destruction is deferred: the start made the count 5, and the routine still gets one pass in
    // the next frame, which makes 6.
    GameObject::Destroy(&host.gameObject());
    Frames(3);
    EXPECT_EQ(ticks, 6) << "runs in the frame of the destroy, then never";
}

TEST_F(RoutineTest, ARoutineMayStopItselfWhileRunning)
{
    int after = 0;
    auto self = [&]() -> Routine
    {
        co_await WaitForNextFrame{};
        // Stopping does not cut off the code that is running. The routine goes on to its next wait
        // and is not resumed from there.
        host.StopAllCoroutines();
        co_await WaitForNextFrame{};
        ++after;
    };
    host.StartCoroutine(self());
    Frames(3);
    EXPECT_EQ(after, 0);
}

TEST_F(RoutineTest, OneRoutineStepsAnotherByHand)
{
    std::vector<int> steps;
    auto inner = [&]() -> Routine
    {
        steps.push_back(1);
        co_await WaitForSeconds{100}; // ignored when stepped by hand
        steps.push_back(2);
    };
    Routine manual = inner();
    auto outer = [&]() -> Routine
    {
        // MoveNext resumes the inner routine without regard to what it waits for, and returns
        // false once it has ended. The outer routine therefore sets the pace of one step per
        // frame.
        while (manual.MoveNext())
            co_await WaitForNextFrame{};
        steps.push_back(3);
    };
    host.StartCoroutine(outer());
    Frames(2);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
}

TEST_F(RoutineTest, AnExceptionIsLoggedWithTheRoutineNameAndStopsIt)
{
    std::vector<std::string> errors;
    auto previous = Log::SetSink([&](Log::Level, std::string_view m) { errors.emplace_back(m); });
    auto failing = []() -> Routine
    {
        co_await WaitForNextFrame{};
        throw std::runtime_error("bad row");
    };
    // The exception starts in a nested routine, yet it is logged once, under the name given to the
    // outermost one.
    auto parent = [&]() -> Routine { co_await failing(); };
    auto handle = host.StartCoroutine(parent(), "IEStageProcess");
    Frames(2);
    // Put back before the assertions, because a failed ASSERT returns at once and would leave the
    // sink holding a reference to the local list.
    Log::SetSink(std::move(previous));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("IEStageProcess"), std::string::npos);
    EXPECT_NE(errors[0].find("bad row"), std::string::npos);
    EXPECT_FALSE(host.IsRunning(handle));
}

} // namespace
} // namespace engine
