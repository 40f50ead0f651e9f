#include "services/local/Delivery.h"

#include "engine/MainThreadDispatcher.h"
#include "engine/Time.h"

#include <memory>

namespace services
{

namespace
{

void PostWhenDue(double due, std::shared_ptr<std::function<void()>> job)
{
    engine::MainThreadDispatcher::Shared().Post(
        [due, job]
        {
            if (engine::Time::realtimeSinceStartup() + 1e-9 < due)
                PostWhenDue(due, job);
            else
                (*job)();
        });
}

} // namespace

void Delivery::Post(const ServiceConfig::Injection& injection, std::function<void()> job)
{
    PostAt(Due(injection), std::move(job));
}

double Delivery::Due(const ServiceConfig::Injection& injection)
{
    return injection.delaySeconds <= 0.0 ? 0.0
                                         : engine::Time::realtimeSinceStartup() + injection.delaySeconds;
}

void Delivery::PostAt(double due, std::function<void()> job)
{
    // The clock is the main thread's: only the job posted there reads it.
    if (due <= 0.0)
        engine::MainThreadDispatcher::Shared().Post(std::move(job));
    else
        PostWhenDue(due, std::make_shared<std::function<void()>>(std::move(job)));
}

} // namespace services
