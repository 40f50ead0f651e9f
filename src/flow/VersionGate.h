#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The start-up's check of the app's version against the version the remote configuration requires.
class VersionGate
{
public:
    using Version = std::array<std::int64_t, 3>;

    // The remote configuration key of the required version on this platform.
    static std::string_view RemoteKey(bool android) { return android ? "AppVersion" : "iosAppVersion"; }
    // "major.minor.patch" as whole numbers; "1.5" reads as 1.5.0. None for anything else.
    static std::optional<Version> Parse(std::string_view text);
    // The app may run: its (major, minor, patch) is at least the required one, compared in that
    // order. A version that does not read is logged and lets the app run, so a bad remote value
    // cannot lock every player out.
    static bool Passes(std::string_view appVersion, std::string_view remoteVersion);
};
