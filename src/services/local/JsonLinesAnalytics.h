#pragma once

#include "services/AnalyticsService.h"
#include "services/local/EngagementConfig.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace services
{

// Analytics written as JSON lines, one event a line: {"time", "user", "event", "params"}, the
// parameters in the order they were given. The sink is a file in the data folder, or memory in tests.
class JsonLinesAnalytics final : public AnalyticsService
{
public:
    using Sink = std::function<void(const std::string& line)>;
    // `unixSeconds` stamps each line.
    JsonLinesAnalytics(EngagementConfig::Analytics settings, Sink sink,
                       std::function<std::int64_t()> unixSeconds);
    // Appends to `file`, a regular file only; the sink reports a failure in the log, once until a
    // line is written again.
    static Sink FileSink(const std::filesystem::path& file);

    void CheckAndFixDependencies(std::function<void(const std::string& status)> done) override;
    void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    bool IsReachable() const override { return settings_.reachable; }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

private:
    EngagementConfig::Analytics settings_;
    Sink sink_;
    std::function<std::int64_t()> unixSeconds_;
    std::string userId_;
    bool enabled_ = false;
    // The line being written, kept so that its room serves the next one.
    std::string line_;
};

} // namespace services
