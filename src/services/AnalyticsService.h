#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services
{

// The analytics platform: named events with typed parameters.
class AnalyticsService
{
public:
    // Named by the game's fixed keys, which outlive every call.
    struct Parameter
    {
        std::string_view name;
        std::variant<std::string, std::int64_t, double> value;
    };

    virtual ~AnalyticsService() = default;

    // Checks (and repairs) what the platform needs; `done` gets "Available" on success, or the
    // failed status, on the main thread on a later frame.
    virtual void CheckAndFixDependencies(std::function<void(const std::string& status)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    // Pseudonymous; empty while the player has not consented.
    virtual void SetUserId(const std::string& userId) = 0;
    // The device has an internet connection.
    virtual bool IsReachable() const = 0;
    // Throws std::runtime_error when the event cannot be logged.
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

} // namespace services
