#pragma once

#include "services/local/EngagementConfig.h"
#include "services/local/ServiceConfig.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace services
{

// The whole configuration file of a run (`--config FILE`), read once: the service settings and the
// engagement sections. A key that no setting knows is refused, as a bad value is.
struct RunConfig
{
    // A configuration is a few settings; a larger file is not one.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
    // How long a pipe given as the file may stay silent before the start gives up on it.
    static constexpr int kPipeWaitSeconds = 10;

    ServiceConfig services;
    EngagementConfig engagement;
    // The file the settings came from, for messages; empty for the defaults.
    std::string source;

    // Reads the file (a pipe too, since it is read only once) over the defaults. None with `error`
    // naming the file and the key.
    static std::optional<RunConfig> Load(const std::filesystem::path& file, std::string& error);
    // Reads configuration text; `where` names it in errors.
    static std::optional<RunConfig> Parse(const std::string& text, const std::string& where,
                                          std::string& error);
};

} // namespace services
