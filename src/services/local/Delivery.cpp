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
    if (injection.delaySeconds <= 0.0)
    {
        engine::MainThreadDispatcher::Shared().Post(std::move(job));
        return;
    }
    PostWhenDue(engine::Time::realtimeSinceStartup() + injection.delaySeconds,
                std::make_shared<std::function<void()>>(std::move(job)));
}

} // namespace services
