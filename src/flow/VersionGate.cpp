/*
 * Reads both versions into three numbers and compares them from the first to the last, so 1.10.0
 * passes against 1.9.5; an unreadable version on either side gives a pass.
 */
#include "flow/VersionGate.h"

#include "engine/Log.h"

#include <charconv>

std::optional<VersionGate::Version> VersionGate::Parse(std::string_view text)
{
    Version version{};
    std::size_t part = 0;
    while (true)
    {
        // A fourth part is refused, and so is a trailing dot: "1.2.3." still comes back here with
        // three parts read.
        if (part == version.size())
            return std::nullopt;
        const std::size_t dot = text.find('.');
        const std::string_view digits = text.substr(0, dot);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), version[part]);
        // Digits alone may still overflow 64 bits, which from_chars reports as an error.
        if (error != std::errc{} || end != digits.data() + digits.size())
            return std::nullopt;
        ++part;
        if (dot == std::string_view::npos)
            return version;
        text.remove_prefix(dot + 1);
    }
}

bool VersionGate::Passes(std::string_view appVersion, std::string_view remoteVersion)
{
    engine::Log::Info("Version: {}", remoteVersion);
    const auto app = Parse(appVersion);
    const auto remote = Parse(remoteVersion);
    if (!app || !remote)
    {
        engine::Log::Error("version gate: {} version \"{}\" is not major.minor.patch; the app runs",
                           app ? "required" : "app", app ? remoteVersion : appVersion);
        return true;
    }
    return *app >= *remote;
}
