#include "engine/MainThreadDispatcher.h"

#include "engine/Log.h"

#include <gtest/gtest.h>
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
        for (int i = 0; i < kJobs; ++i)
            ASSERT_EQ(perThread[i], i);
    }
    for (auto id : ranOn)
        ASSERT_EQ(id, std::this_thread::get_id());
}

} // namespace
} // namespace engine
