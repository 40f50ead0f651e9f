#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace services
{

// Server-side functions called by name with a data object. Completions run later on the main thread.
class CloudFunctions
{
public:
    using Done = std::function<void(bool ok, const nlohmann::json& result, const std::string& error)>;

    virtual ~CloudFunctions() = default;

    virtual void Call(const std::string& name, const nlohmann::json& data, Done done) = 0;
};

} // namespace services
