#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace services
{

// One thread that runs jobs one at a time in the order they were posted, so blocking work (a
// durable commit) never holds up the thread that asked. Jobs hand their own answers back; a job
// must not throw. Closing finishes every job already posted.
class SerialWorker
{
public:
    using Job = std::function<void()>;

    SerialWorker();
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    void Post(Job job);
    // Blocks until every job posted before the call has run.
    void Flush();
    // Runs `work` after the jobs posted before it and waits for its result.
    template <typename Work>
    auto Call(Work work) -> decltype(work())
    {
        std::packaged_task<decltype(work())()> task(std::move(work));
        auto result = task.get_future();
        Post([&task] { task(); });
        return result.get();
    }

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    bool running_ = false;
    bool closing_ = false;
    std::thread thread_;
};

} // namespace services
