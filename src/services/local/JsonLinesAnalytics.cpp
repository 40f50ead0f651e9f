#include "services/local/JsonLinesAnalytics.h"

#include "engine/BoundedFile.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"

#include <cmath>
#include <fmt/format.h>
#include <iterator>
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
    // A failure is reported once, not at every event, until a line is written again. The line and
    // its end go out in one write, from room kept for the next line.
    return [file, failing = std::string(), text = std::string()](const std::string& line) mutable
    {
        std::string reason;
        text.assign(line).push_back('\n');
        if (engine::BoundedFile::Append(file, text, reason))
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

namespace
{

// A JSON string: quotes, backslashes and control characters escaped, the rest as it is (UTF-8).
void AppendString(std::string& out, std::string_view text)
{
    out.push_back('"');
    for (const char c : text)
    {
        switch (c)
        {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(c));
            else
                out.push_back(c);
        }
    }
    out.push_back('"');
}

void AppendValue(std::string& out, const AnalyticsService::Parameter& p)
{
    if (const auto* text = std::get_if<std::string>(&p.value))
        AppendString(out, *text);
    else if (const auto* whole = std::get_if<std::int64_t>(&p.value))
        fmt::format_to(std::back_inserter(out), "{}", *whole);
    else
    {
        const double number = std::get<double>(p.value);
        if (!std::isfinite(number))
        {
            out += "null";
            return;
        }
        // The shortest text that reads back the same, and a number with a fraction stays one.
        const std::size_t start = out.size();
        fmt::format_to(std::back_inserter(out), "{}", number);
        if (out.find_first_of(".e", start) == std::string::npos)
            out += ".0";
    }
}

} // namespace

void JsonLinesAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters)
{
    if (settings_.failLogging)
        throw std::runtime_error("the analytics service refused the event");
    if (!enabled_)
        return;
    // {"time":..,"user":..,"event":..,"params":{..}}, written into kept room.
    line_.clear();
    fmt::format_to(std::back_inserter(line_), "{{\"time\":{},\"user\":", unixSeconds_ ? unixSeconds_() : 0);
    AppendString(line_, userId_);
    line_ += ",\"event\":";
    AppendString(line_, name);
    line_ += ",\"params\":{";
    bool first = true;
    for (std::size_t i = 0; i < parameters.size(); ++i)
    {
        // A name given twice keeps its first place and its last value.
        const auto named = [&](std::size_t k) { return parameters[k].name == parameters[i].name; };
        bool earlier = false;
        for (std::size_t k = 0; k < i && !earlier; ++k)
            earlier = named(k);
        if (earlier)
            continue;
        std::size_t last = i;
        for (std::size_t k = i + 1; k < parameters.size(); ++k)
            if (named(k))
                last = k;
        if (!first)
            line_.push_back(',');
        first = false;
        AppendString(line_, parameters[i].name);
        line_.push_back(':');
        AppendValue(line_, parameters[last]);
    }
    line_ += "}}";
    sink_(line_);
}

} // namespace services
