/*
 * Loads a JSON object from a file of limited size and answers typed lookups from memory. Load
 * builds the configuration only after the read, the parse and the object test have passed, and the
 * file is not read again.
 */
#include "services/local/JsonRemoteConfig.h"

#include "engine/BoundedFile.h"
#include "engine/JsonText.h"
#include "services/local/RunConfig.h"

namespace services
{

std::unique_ptr<JsonRemoteConfig> JsonRemoteConfig::Load(const std::filesystem::path& file,
                                                         std::string& error)
{
    std::string reason;
    const auto text = engine::BoundedFile::Read(file, RunConfig::kMaxFileBytes, reason);
    if (!text)
    {
        error = "cannot read the remote configuration " + file.string() + ": " + reason;
        return nullptr;
    }
    auto parsed = engine::JsonText::Parse(*text, file.string());
    if (!parsed.Ok() || !parsed.value.is_object())
    {
        // Valid JSON such as an array has no parser error to pass on, so it gets its own message.
        error = parsed.Ok() ? "the remote configuration " + file.string() + " is not a JSON object"
                            : parsed.error;
        return nullptr;
    }
    return std::make_unique<JsonRemoteConfig>(std::move(parsed.value));
}

std::string JsonRemoteConfig::GetString(const std::string& key, const std::string& fallback) const
{
    const auto it = values_.find(key);
    // Nothing is converted: a stored number 5 gives the fallback, as a missing key does.
    return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool JsonRemoteConfig::GetBool(const std::string& key, bool fallback) const
{
    const auto it = values_.find(key);
    return it != values_.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

} // namespace services
