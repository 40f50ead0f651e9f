#include "services/local/Delivery.h"

#include "engine/Time.h"

#include <memory>

namespace services
{

namespace
{

// On the main thread: the clock is the main thread's.
void RunWhenDue(double due, std::shared_ptr<std::function<void()>> job)
{
    if (engine::Time::realtimeSinceStartup() + 1e-9 < due)
        engine::MainThreadDispatcher::Shared().Post([due, job] { RunWhenDue(due, job); });
    else
        (*job)();
}

double Due(const ServiceConfig::Injection& injection)
{
    return injection.delaySeconds <= 0.0 ? 0.0
                                         : engine::Time::realtimeSinceStartup() + injection.delaySeconds;
}

// The job as the main thread runs it: at once, or at the first drain at or after `due`.
std::function<void()> WhenDue(double due, std::function<void()> job)
{
    if (due <= 0.0)
        return job;
    return [due, job = std::make_shared<std::function<void()>>(std::move(job))] { RunWhenDue(due, job); };
}

} // namespace

void Delivery::Post(const ServiceConfig::Injection& injection, std::function<void()> job)
{
    engine::MainThreadDispatcher::Shared().Post(WhenDue(Due(injection), std::move(job)));
}

Delivery::Pending Delivery::Expect(const ServiceConfig::Injection& injection)
{
    return {Due(injection), engine::MainThreadDispatcher::Shared().Expect()};
}

void Delivery::Answer(const Pending& pending, std::function<void()> job)
{
    pending.promise.Post(WhenDue(pending.due, std::move(job)));
}

} // namespace services
