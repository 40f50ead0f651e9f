/*
 * Chooses one candidate folder from the explicit argument, then XDG_DATA_HOME, then HOME, and runs
 * it through the same checks whatever its source. Each failure returns early with a message; a
 * failed candidate is never swapped for the next source.
 */
#include "engine/DataFolder.h"

#include "engine/Log.h"

#include <cstdlib>
#include <fmt/format.h>
#include <system_error>
#include <unistd.h>

namespace engine
{

namespace
{
// A variable set to an empty string counts as unset, so the choice moves on to the next source.
std::optional<std::string> NonEmpty(const DataFolder::Environment& environment, const char* name)
{
    auto value = environment(name);
    if (value && value->empty())
        return std::nullopt;
    return value;
}
} // namespace

DataFolder DataFolder::Resolve(const std::filesystem::path& explicitFolder, Missing missing)
{
    return Resolve(explicitFolder, &SystemEnvironment, missing);
}

DataFolder DataFolder::Resolve(const std::filesystem::path& explicitFolder, const Environment& environment,
                               Missing missing)
{
    DataFolder result;
    std::filesystem::path candidate;
    std::string source;
    if (!explicitFolder.empty())
    {
        std::error_code ec;
        // A relative folder is fixed against the current directory now: "saves" started in /home/u
        // becomes /home/u/saves.
        candidate = std::filesystem::absolute(explicitFolder, ec);
        if (ec)
        {
            result.error_ = fmt::format("cannot use the data folder '{}' (from --data-dir): {}",
                                        explicitFolder.string(), ec.message());
            return result;
        }
        source = "--data-dir";
    }
    else if (auto xdg = NonEmpty(environment, "XDG_DATA_HOME");
             xdg && std::filesystem::path(*xdg).is_absolute())
    {
        candidate = std::filesystem::path(*xdg) / kAppFolderName;
        source = "XDG_DATA_HOME";
    }
    else if (auto home = NonEmpty(environment, "HOME"))
    {
        // A relative XDG_DATA_HOME is invalid by the XDG rules and must be ignored.
        if (xdg)
            Log::Warning("XDG_DATA_HOME '{}' is not an absolute path; ignoring it", *xdg);
        // With XDG_DATA_HOME=data and HOME=/home/u this gives /home/u/.local/share/idlerpg.
        candidate = std::filesystem::path(*home) / ".local" / "share" / kAppFolderName;
        source = "HOME";
    }
    else
    {
        result.error_ = "cannot choose a data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir";
        return result;
    }
    // Works on the text alone: /srv/a/../b becomes /srv/b without touching the disk.
    candidate = candidate.lexically_normal();

    std::error_code ec;
    const auto status = std::filesystem::status(candidate, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
    {
        result.error_ = fmt::format("the data folder '{}' (from {}) exists but is not a folder",
                                    candidate.string(), source);
        return result;
    }
    // Has to precede the creation below, after which the folder would no longer be missing.
    if (missing == Missing::Refuse && !std::filesystem::exists(status))
    {
        result.error_ = fmt::format("there is no data folder '{}' (from {})", candidate.string(), source);
        return result;
    }
    // Creates missing parents too and accepts an existing folder. It sets ec afresh, so what the
    // status call left there does not count.
    std::filesystem::create_directories(candidate, ec);
    if (ec)
    {
        result.error_ = fmt::format("cannot create the data folder '{}' (from {}): {}", candidate.string(),
                                    source, ec.message());
        return result;
    }
    // An existing folder can be read-only and still get this far. Adding files needs both write
    // and search permission.
    if (::access(candidate.c_str(), W_OK | X_OK) != 0)
    {
        result.error_ = fmt::format("the data folder '{}' (from {}) is not writable: {}", candidate.string(),
                                    source, std::error_code(errno, std::generic_category()).message());
        return result;
    }
    // Set only here, so a failed result keeps an empty path.
    result.path_ = candidate;
    return result;
}

std::optional<std::string> DataFolder::SystemEnvironment(const std::string& name)
{
    // Copied at once, since a later change to the environment can invalidate the pointer.
    if (const char* value = std::getenv(name.c_str()))
        return std::string(value);
    return std::nullopt;
}

} // namespace engine
