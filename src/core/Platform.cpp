/*
 * Keeps one process-wide record of device facts and replaceable hooks, which the static methods
 * read and the setters overwrite. The getters hand out references into that record, so a later
 * setter call changes what an earlier reference shows. OpenURL prefers an installed hook and
 * otherwise starts a separate handler process; the clipboard and battery calls have no such
 * fallback.
 */
#include "core/Platform.h"

#include "engine/Log.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace
{

struct PlatformState
{
    // The member initializers run before this body, so when uname fails the model stays "unknown"
    // and the platform "Linux".
    PlatformState()
    {
        utsname names{};
        if (uname(&names) == 0)
        {
            deviceModel = std::string(names.sysname) + " " + names.machine;
            platformName = names.sysname;
        }
    }

    std::string deviceModel = "unknown";
    std::string appVersion = "unknown";
    std::string platformName = "Linux";
    Platform::UrlOpener opener;
    Platform::ClipboardWriter clipboard;
    Platform::BatteryReader battery;
};

PlatformState& State()
{
    // Built on the first call, so a setter or getter works even during static initialization of
    // another source file.
    static PlatformState state;
    return state;
}

} // namespace

const std::string& Platform::DeviceModel()
{
    return State().deviceModel;
}

const std::string& Platform::AppVersion()
{
    return State().appVersion;
}

const std::string& Platform::PlatformName()
{
    return State().platformName;
}

bool Platform::OpenURL(std::string_view url)
{
    const UrlOpener& opener = State().opener;
    return opener ? opener(url) : OpenWithSystemHandler(url);
}

void Platform::SetDeviceModel(std::string model)
{
    State().deviceModel = std::move(model);
}

void Platform::SetAppVersion(std::string version)
{
    State().appVersion = std::move(version);
}

void Platform::SetPlatformName(std::string name)
{
    State().platformName = std::move(name);
}

void Platform::SetUrlOpener(UrlOpener opener)
{
    State().opener = std::move(opener);
}

bool Platform::CopyToClipboard(std::string_view text)
{
    const ClipboardWriter& writer = State().clipboard;
    return writer && writer(text);
}

float Platform::BatteryLevel()
{
    const BatteryReader& reader = State().battery;
    return reader ? reader() : -1.0f;
}

void Platform::SetClipboardWriter(ClipboardWriter writer)
{
    State().clipboard = std::move(writer);
}

void Platform::SetBatteryReader(BatteryReader reader)
{
    State().battery = std::move(reader);
}

bool Platform::OpenWithSystemHandler(std::string_view url)
{
    // The URL goes to the handler as one argument of its own, never through a shell, so no
    // character in it can start a command.
    std::string program = "xdg-open";
    // The view may lack a terminating null and argv needs writable strings, hence this copy.
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns its error code instead of setting errno. Zero means only that the
    // handler started, not that it opened the URL.
    if (error != 0)
    {
        engine::Log::Error("cannot open {}: {} ({})", program, std::strerror(error), url.substr(0, 64));
        return false;
    }
    // Reap the handler when it ends, without holding up the frame.
    std::thread(
        [child]
        {
            int status = 0;
            while (waitpid(child, &status, 0) < 0 && errno == EINTR)
            {
            }
        })
        .detach();
    return true;
}
