#include "services/local/JsonLinesAnalytics.h"

#include "engine/BoundedFile.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace services
{

JsonLinesAnalytics::JsonLinesAnalytics(EngagementConfig::Analytics settings, Sink sink,
                                       std::function<std::int64_t()> unixSeconds)
    : settings_(std::move(settings)), sink_(std::move(sink)), unixSeconds_(std::move(unixSeconds))
{
}

JsonLinesAnalytics::Sink JsonLinesAnalytics::FileSink(const std::filesystem::path& file)
{
    // A failure is reported once, not at every event, until a line is written again.
    return [file, failing = std::string()](const std::string& line) mutable
    {
        std::string reason;
        if (engine::BoundedFile::Append(file, line + '\n', reason))
            failing.clear();
        else if (reason != failing)
        {
            engine::Log::Error("analytics: cannot append to {}: {}", file.string(), reason);
            failing = std::move(reason);
        }
    };
}

void JsonLinesAnalytics::CheckAndFixDependencies(std::function<void(const std::string& status)> done)
{
    engine::MainThreadDispatcher::Shared().Post([done = std::move(done), status = settings_.dependencyStatus]
                                                { done(status); });
}

void JsonLinesAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters)
{
    if (settings_.failLogging)
        throw std::runtime_error("the analytics service refused the event");
    if (!enabled_)
        return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const Parameter& p : parameters)
        std::visit([&](const auto& value) { params[p.name] = value; }, p.value);
    nlohmann::ordered_json line;
    line["time"] = unixSeconds_ ? unixSeconds_() : 0;
    line["user"] = userId_;
    line["event"] = name;
    line["params"] = std::move(params);
    sink_(line.dump());
}

} // namespace services
