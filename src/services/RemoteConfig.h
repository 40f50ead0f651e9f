#pragma once

#include <string>

namespace services
{

// Remote configuration values by key, with the caller's default for a key it does not hold.
class RemoteConfig
{
public:
    virtual ~RemoteConfig() = default;

    virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
    virtual bool GetBool(const std::string& key, bool fallback) const = 0;
};

} // namespace services
