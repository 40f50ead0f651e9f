#pragma once

#include "services/RemoteConfig.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

namespace services
{

// Remote configuration values from a JSON object file; without a file, every key gives its default.
class JsonRemoteConfig final : public RemoteConfig
{
public:
    explicit JsonRemoteConfig(nlohmann::json values = nlohmann::json::object()) : values_(std::move(values))
    {
    }
    // None with `error` naming the file when it cannot be read or is no JSON object.
    static std::unique_ptr<JsonRemoteConfig> Load(const std::filesystem::path& file, std::string& error);

    std::string GetString(const std::string& key, const std::string& fallback) const override;
    bool GetBool(const std::string& key, bool fallback) const override;

private:
    nlohmann::json values_;
};

} // namespace services
