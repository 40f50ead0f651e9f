#include "services/local/JsonRemoteConfig.h"

#include "engine/JsonText.h"

#include <fstream>
#include <sstream>

namespace services
{

std::unique_ptr<JsonRemoteConfig> JsonRemoteConfig::Load(const std::filesystem::path& file,
                                                         std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        error = "cannot read the remote configuration " + file.string();
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = engine::JsonText::Parse(text.str(), file.string());
    nlohmann::json& values = parsed.value;
    if (!values.is_object())
    {
        error = parsed.Ok() ? "the remote configuration " + file.string() + " is not a JSON object"
                            : parsed.error;
        return nullptr;
    }
    return std::make_unique<JsonRemoteConfig>(std::move(values));
}

std::string JsonRemoteConfig::GetString(const std::string& key, const std::string& fallback) const
{
    const auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool JsonRemoteConfig::GetBool(const std::string& key, bool fallback) const
{
    const auto it = values_.find(key);
    return it != values_.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

} // namespace services
