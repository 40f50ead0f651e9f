#include "engine/MainThreadDispatcher.h"

#include "engine/Log.h"

#include <exception>
#include <utility>

namespace engine
{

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

std::size_t MainThreadDispatcher::Drain()
{
    if (draining_)
        return 0;
    std::vector<Job> jobs;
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
    draining_ = false;
    return jobs.size();
}

std::size_t MainThreadDispatcher::Pending() const
{
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void MainThreadDispatcher::Clear()
{
    std::lock_guard lock(mutex_);
    queue_.clear();
}

} // namespace engine
