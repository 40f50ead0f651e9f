/*
 * Answers a time request with the clock plus the offset, wrapped as JSON and handed back through
 * the main-thread dispatcher.
 */
#include "services/local/LocalBackendTimeService.h"

#include "engine/MainThreadDispatcher.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace services
{

void LocalBackendTimeService::GetServerTime(std::function<void(bool ok, const std::string& reply)> done)
{
    // Flooring drops what is finer than a millisecond and never gives a time later than the moved
    // clock.
    const auto now = std::chrono::floor<std::chrono::milliseconds>(
        (now_ ? now_() : std::chrono::system_clock::now()) + offset_);
    const std::string reply = nlohmann::json{{"utcTime", fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", now)}}.dump();
    engine::MainThreadDispatcher::Shared().Post([done = std::move(done), reply] { done(true, reply); });
}

} // namespace services
