#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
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

    // A worker's word that it will post one completion: taken on the main thread when the work is
    // handed over, settled by its Post, or when its last copy goes unposted. A fixed-step frame
    // waits for every promise before it drains, so each answer lands on the frame after its
    // request however busy the machine is.
    class Promise
    {
    public:
        // Any thread: posts the completion and settles the promise; later calls are ignored.
        void Post(Job job) const;

    private:
        friend class MainThreadDispatcher;
        struct State;
        explicit Promise(std::shared_ptr<State> state) : state_(std::move(state)) {}
        std::shared_ptr<State> state_;
    };

    // The dispatcher the frame loop drains.
    static MainThreadDispatcher& Shared();

    // Any thread. An empty job is ignored.
    void Post(Job job);
    // Main thread, as the work goes to its worker.
    Promise Expect();

    // Main thread only. Runs the jobs and returns how many ran. A job that throws is logged as
    // an error and the rest still run. Calling Drain from inside a job does nothing.
    std::size_t Drain();
    // Main thread only. Waits until every promise is settled, at most `limit`; false when some
    // were not by then.
    bool AwaitPromised(std::chrono::milliseconds limit);

    // Jobs waiting for the next drain.
    std::size_t Pending() const;
    // Promises not settled yet.
    std::size_t Promised() const;
    // Drops every waiting job (for tests that start from a fresh world).
    void Clear();

private:
    void Settle();

    mutable std::mutex mutex_;
    std::condition_variable settled_;
    std::vector<Job> queue_;
    // The jobs of the drain under way (main thread only).
    std::vector<Job> running_;
    std::size_t promised_ = 0;
    bool draining_ = false;
};

} // namespace engine
