/*
 * Filters messages by level, then passes each survivor to the installed sink or, when the sink is
 * empty, prints it escaped to stderr. Formatted calls go through Format and end in Write, so both
 * routes share one sink and one minimum level.
 */
#include "engine/Log.h"

#include "engine/QuotedText.h"

#include <cstdio>
#include <iterator>
#include <utility>

namespace engine
{

namespace
{
// Built on first call, so code logging during static initialisation still finds a constructed
// sink.
Log::Sink& CurrentSink()
{
    static Log::Sink sink;
    return sink;
}
Log::Level& MinimumLevel()
{
    static Log::Level level = Log::Level::Info;
    return level;
}
} // namespace

void Log::Write(Level level, std::string_view message)
{
    if (level < MinimumLevel())
        return;
    if (auto& sink = CurrentSink())
    {
        sink(level, message);
        return;
    }
    // Messages quote file contents; the terminal sees no control characters from them.
    fmt::print(stderr, "[{}] {}\n", LevelName(level), QuotedText::Escape(message, true));
}

void Log::Format(Level level, fmt::string_view format, fmt::format_args args)
{
    // Tested before formatting, though Write tests again, so a dropped message costs no formatting
    // work.
    if (level < MinimumLevel())
        return;
    fmt::memory_buffer message;
    fmt::vformat_to(std::back_inserter(message), format, args);
    Write(level, {message.data(), message.size()});
}

Log::Sink Log::SetSink(Sink sink)
{
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::SetMinimumLevel(Level level)
{
    MinimumLevel() = level;
}

std::string_view Log::LevelName(Level level)
{
    switch (level)
    {
    case Level::Info:
        return "info";
    case Level::Warning:
        return "warning";
    case Level::Error:
        return "error";
    }
    return "?";
}

} // namespace engine
