/*
 * Runs posted jobs on one thread, with the queue and both flags guarded by one mutex. Post signals
 * wake_ for the worker, and the worker signals idle_ for Flush.
 */
#include "services/local/SerialWorker.h"

namespace services
{

// thread_ is declared last, so the mutex, conditions and flags exist before Run uses them.
SerialWorker::SerialWorker() : thread_([this] { Run(); }) {}

SerialWorker::~SerialWorker()
{
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SerialWorker::Post(Job job)
{
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void SerialWorker::Flush()
{
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: a job leaves it before it runs.
    idle_.wait(lock, [this] { return queue_.empty() && !running_; });
}

void SerialWorker::Run()
{
    std::unique_lock lock(mutex_);
    for (;;)
    {
        wake_.wait(lock, [this] { return closing_ || !queue_.empty(); });
        if (queue_.empty())
            return; // closing, and nothing left to do
        Job job = std::move(queue_.front());
        queue_.pop_front();
        running_ = true;
        // Unlocked while the job runs, so others, and the job itself, can post.
        lock.unlock();
        job();
        // Destroys what the job captured before Flush can see the worker idle, and outside the
        // lock.
        job = nullptr;
        lock.lock();
        running_ = false;
        if (queue_.empty())
            idle_.notify_all();
    }
}

} // namespace services
