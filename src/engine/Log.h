#pragma once

#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace engine
{

// The engine log at three levels. Messages go to the current sink (stderr by default);
// tests swap the sink to capture what was logged.
class Log
{
public:
    enum class Level
    {
        Info,
        Warning,
        Error
    };
    using Sink = std::function<void(Level, std::string_view)>;

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Format(Level::Info, format, fmt::make_format_args(args...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Format(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Format(Level::Error, format, fmt::make_format_args(args...));
    }

    static void Write(Level level, std::string_view message);

    // Replaces the sink and returns the previous one; an empty sink restores stderr.
    static Sink SetSink(Sink sink);
    // Messages below this level are dropped (the headless run keeps info quiet).
    static void SetMinimumLevel(Level level);
    static std::string_view LevelName(Level level);

private:
    // Formats only a message that passes the minimum level, into a buffer on the stack for a
    // message of usual length: logging stays off the heap.
    static void Format(Level level, fmt::string_view format, fmt::format_args args);
};

} // namespace engine
