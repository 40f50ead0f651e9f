/*
 * Tests a job queue that other threads post to and that runs its jobs on the thread calling Drain.
 * A promise from Expect stays open until its first Post or until it is dropped, and AwaitPromised
 * waits for the open ones. The last test goes through Engine::Tick and the shared dispatcher, once
 * with a ManualClock and once with a SystemClock.
 */
#include "engine/MainThreadDispatcher.h"

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <atomic>
#include <cstdint>
#include <gtest/gtest.h>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine
{
namespace
{

TEST(MainThreadDispatcher, WorkPostedWhileDrainingWaitsForTheNextDrain)
{
    MainThreadDispatcher dispatcher;
    std::string log;
    dispatcher.Post(
        [&]
        {
            log += "1";
            dispatcher.Post([&] { log += "3"; });
            EXPECT_EQ(dispatcher.Drain(), 0u); // a nested drain must not run the new job early
        });
    dispatcher.Post([&] { log += "2"; });
    // Counts the two jobs queued before this drain began; the one posted by the first job stays
    // pending.
    EXPECT_EQ(dispatcher.Drain(), 2u);
    EXPECT_EQ(log, "12");
    EXPECT_EQ(dispatcher.Pending(), 1u);
    EXPECT_EQ(dispatcher.Drain(), 1u);
    EXPECT_EQ(log, "123");
}

TEST(MainThreadDispatcher, FailingJobIsLoggedAndTheRestStillRun)
{
    MainThreadDispatcher dispatcher;
    std::vector<std::string> errors;
    auto previous = Log::SetSink(
        [&](Log::Level level, std::string_view message)
        {
            if (level == Log::Level::Error)
                errors.emplace_back(message);
        });
    int ran = 0;
    dispatcher.Post([&] { ++ran; });
    dispatcher.Post([] { throw std::runtime_error("socket closed"); });
    // An int is no std::exception, so a handler for that type alone would let this one escape and
    // the last job would not run.
    dispatcher.Post([] { throw 42; });
    dispatcher.Post([&] { ++ran; });
    dispatcher.Drain();
    Log::SetSink(std::move(previous));
    EXPECT_EQ(ran, 2);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("socket closed"), std::string::npos);
}

TEST(MainThreadDispatcher, JobsFromWorkerThreadsRunOnTheDrainingThreadInEachPostersOrder)
{
    MainThreadDispatcher dispatcher;
    constexpr int kThreads = 4;
    constexpr int kJobs = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread::id> ranOn;
    {
        // Each jthread joins when the vector is destroyed, so all 4 * 500 = 2000 jobs are queued
        // before Drain. The jobs themselves run on this thread, which is why `seen` and `ranOn`
        // need no lock.
        std::vector<std::jthread> workers;
        for (int t = 0; t < kThreads; ++t)
            workers.emplace_back(
                [&, t]
                {
                    for (int i = 0; i < kJobs; ++i)
                        dispatcher.Post(
                            [&, t, i]
                            {
                                seen[t].push_back(i);
                                ranOn.push_back(std::this_thread::get_id());
                            });
                });
    }
    EXPECT_EQ(dispatcher.Drain(), std::size_t{kThreads * kJobs});
    for (const auto& perThread : seen)
    {
        ASSERT_EQ(perThread.size(), std::size_t{kJobs});
        // Order is promised within one poster; how the four threads interleave is left open.
        for (int i = 0; i < kJobs; ++i)
            ASSERT_EQ(perThread[i], i);
    }
    for (auto id : ranOn)
        ASSERT_EQ(id, std::this_thread::get_id());
}

TEST(MainThreadDispatcher, APromiseIsSettledByItsPostOrWhenItGoesUnposted)
{
    MainThreadDispatcher dispatcher;
    int ran = 0;
    {
        std::jthread worker(
            [promise = dispatcher.Expect()]
            {
                (void)promise; // the worker gives up
            });
    }
    auto promise = dispatcher.Expect();
    // The first promise died with its worker's closure, joined at the end of the block above, so
    // just the new one counts.
    EXPECT_EQ(dispatcher.Promised(), 1u);
    // Nobody has posted yet, so the wait runs out.
    EXPECT_FALSE(dispatcher.AwaitPromised(std::chrono::milliseconds(1)));
    std::jthread worker(
        [&ran, promise]
        {
            promise.Post([&ran] { ++ran; });
            promise.Post([&ran] { ran += 10; }); // one completion per promise
        });
    EXPECT_TRUE(dispatcher.AwaitPromised(std::chrono::seconds(30)));
    // The second Post queued nothing: one job runs and `ran` is 1, not 11.
    EXPECT_EQ(dispatcher.Drain(), 1u);
    EXPECT_EQ(ran, 1);
}

// Answers a worker promised reach a fixed-step frame however long the worker takes; a frame on the
// wall clock never waits for them.
class SlowWorker
{
public:
    // The promise is taken before the thread starts, so a Tick right after construction already
    // finds it open.
    SlowWorker() : promise_(MainThreadDispatcher::Shared().Expect())
    {
        worker_ = std::jthread(
            [this]
            {
                go_.wait();
                // Busy for a while, as on a loaded machine.
                std::uint64_t x = 1;
                for (int i = 0; i < 20'000'000; ++i)
                    x = x * 6364136223846793005ull + 1442695040888963407ull;
                sink_ = x;
                promise_.Post([this] { answered_ = true; });
            });
    }
    void Go() { go_.count_down(); }
    bool Answered() const { return answered_; }

private:
    MainThreadDispatcher::Promise promise_;
    std::latch go_{1};
    std::atomic<std::uint64_t> sink_ = 0;
    // A plain bool is enough, since the posted job sets it on the draining thread, which is also
    // the one that reads it.
    bool answered_ = false;
    // Declared last so that it is destroyed, and joined, first, while the members its thread uses
    // still exist. Go must have been called by then, or the join never ends.
    std::jthread worker_;
};

TEST(MainThreadDispatcher, AFixedStepFrameTakesThePromisedAnswersAndALiveFrameDoesNot)
{
    {
        Engine engine(std::make_unique<ManualClock>());
        SlowWorker slow;
        slow.Go();
        engine.Tick();
        EXPECT_TRUE(slow.Answered()) << "the fixed-step frame after the request";
    }
    {
        Engine engine(std::make_unique<SystemClock>());
        SlowWorker slow;
        engine.Tick();
        // The worker is still held at the latch, so Tick came back without its answer.
        EXPECT_FALSE(slow.Answered());
        slow.Go();
        // Once this returns the answer is queued, so the next Tick is sure to find it.
        ASSERT_TRUE(MainThreadDispatcher::Shared().AwaitPromised(std::chrono::seconds(30)));
        engine.Tick();
        EXPECT_TRUE(slow.Answered());
    }
}

} // namespace
} // namespace engine
