#include "engine/MainThreadDispatcher.h"

#include "engine/Log.h"

#include <atomic>
#include <exception>
#include <utility>

namespace engine
{

struct MainThreadDispatcher::Promise::State
{
    explicit State(MainThreadDispatcher& owner) : dispatcher(owner) {}
    // A worker that gives up without posting still lets the frame go on.
    ~State()
    {
        if (!posted.exchange(true))
            dispatcher.Settle();
    }

    MainThreadDispatcher& dispatcher;
    std::atomic<bool> posted = false;
};

void MainThreadDispatcher::Promise::Post(Job job) const
{
    if (!state_ || state_->posted.exchange(true))
        return;
    state_->dispatcher.Post(std::move(job));
    state_->dispatcher.Settle();
}

MainThreadDispatcher& MainThreadDispatcher::Shared()
{
    static MainThreadDispatcher dispatcher;
    return dispatcher;
}

void MainThreadDispatcher::Post(Job job)
{
    if (!job)
        return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
}

MainThreadDispatcher::Promise MainThreadDispatcher::Expect()
{
    {
        std::lock_guard lock(mutex_);
        ++promised_;
    }
    return Promise(std::make_shared<Promise::State>(*this));
}

void MainThreadDispatcher::Settle()
{
    {
        std::lock_guard lock(mutex_);
        --promised_;
    }
    settled_.notify_all();
}

bool MainThreadDispatcher::AwaitPromised(std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex_);
    // Nearly always nothing is out: then the clock is not read for a wait that does not happen.
    if (promised_ == 0)
        return true;
    return settled_.wait_for(lock, limit, [this] { return promised_ == 0; });
}

std::size_t MainThreadDispatcher::Drain()
{
    if (draining_)
        return 0;
    // The two lists trade places, so each keeps its room and a post after the drain finds some.
    std::vector<Job>& jobs = running_;
    {
        std::lock_guard lock(mutex_);
        jobs.swap(queue_);
    }
    draining_ = true;
    std::size_t index = 0;
    for (Job& job : jobs)
    {
        ++index;
        try
        {
            job();
        }
        catch (const std::exception& e)
        {
            Log::Error("main-thread job {} of {} failed: {}", index, jobs.size(), e.what());
        }
        catch (...)
        {
            Log::Error("main-thread job {} of {} failed with a non-standard exception", index, jobs.size());
        }
    }
    const std::size_t ran = jobs.size();
    jobs.clear();
    draining_ = false;
    return ran;
}

std::size_t MainThreadDispatcher::Pending() const
{
    std::lock_guard lock(mutex_);
    return queue_.size();
}

std::size_t MainThreadDispatcher::Promised() const
{
    std::lock_guard lock(mutex_);
    return promised_;
}

void MainThreadDispatcher::Clear()
{
    std::lock_guard lock(mutex_);
    queue_.clear();
}

} // namespace engine
