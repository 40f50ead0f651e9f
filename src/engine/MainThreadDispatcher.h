#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine
{

// Hands work from worker threads back to the main thread. Post from any thread; the frame loop
// drains once per frame. A drain runs what was posted before it began, in posting order; work
// posted meanwhile waits for the next drain, so a completion never runs inside the call that
// started it.
class MainThreadDispatcher
{
public:
    using Job = std::function<void()>;

    // The dispatcher the frame loop drains.
    static MainThreadDispatcher& Shared();

    // Any thread. An empty job is ignored.
    void Post(Job job);

    // Main thread only. Runs the jobs and returns how many ran. A job that throws is logged as
    // an error and the rest still run. Calling Drain from inside a job does nothing.
    std::size_t Drain();

    // Jobs waiting for the next drain.
    std::size_t Pending() const;
    // Drops every waiting job (for tests that start from a fresh world).
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Job> queue_;
    bool draining_ = false;
};

} // namespace engine
