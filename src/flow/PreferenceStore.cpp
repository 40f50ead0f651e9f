#include "flow/PreferenceStore.h"

#include "data/LocalizingManager.h"
#include "engine/FileReplacement.h"
#include "engine/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace
{

using Json = nlohmann::ordered_json;

template <typename T>
void ReadKey(const Json& object, const char* key, T& out, bool& repaired)
{
    const auto it = object.find(key);
    if (it == object.end())
    {
        repaired = true;
        return;
    }
    if constexpr (std::is_same_v<T, bool>)
    {
        if (it->is_boolean())
            out = it->get<bool>();
        else
            repaired = true;
    }
    else
    {
        const bool valid = it->is_number_integer() &&
                           it->get<std::int64_t>() > static_cast<int>(eLanguage::None) &&
                           it->get<std::int64_t>() < static_cast<int>(eLanguage::End);
        if (valid)
            out = static_cast<eLanguage>(it->get<std::int32_t>());
        else
            repaired = true;
    }
}

} // namespace

std::string PreferenceStore::ToText(const RuntimePreference::Settings& s)
{
    Json json;
    json["MuteMusic"] = s.MuteMusic;
    json["MuteSFX"] = s.MuteSFX;
    json["Vibration"] = s.Vibration;
    json["Notice"] = s.Notice;
    json["ConsentedGDPR"] = s.ConsentedGDPR;
    json["Language"] = static_cast<std::int32_t>(s.Language);
    return json.dump();
}

std::optional<RuntimePreference::Settings> PreferenceStore::FromText(const std::string& text, bool& repaired)
{
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    RuntimePreference::Settings settings;
    repaired = false;
    ReadKey(json, "MuteMusic", settings.MuteMusic, repaired);
    ReadKey(json, "MuteSFX", settings.MuteSFX, repaired);
    ReadKey(json, "Vibration", settings.Vibration, repaired);
    ReadKey(json, "Notice", settings.Notice, repaired);
    ReadKey(json, "ConsentedGDPR", settings.ConsentedGDPR, repaired);
    ReadKey(json, "Language", settings.Language, repaired);
    return settings;
}

eLanguage PreferenceStore::SystemLanguage(const Environment& environment)
{
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const auto value = environment(name); value && !value->empty())
        {
            locale = *value;
            break;
        }
    auto starts = [&](const char* prefix) { return locale.rfind(prefix, 0) == 0; };
    if (starts("ko"))
        return eLanguage::Korean;
    if (starts("ja"))
        return eLanguage::Japan;
    if (starts("zh"))
    {
        const bool simplified = locale.find("CN") != std::string::npos ||
                                locale.find("SG") != std::string::npos ||
                                locale.find("Hans") != std::string::npos;
        return simplified ? eLanguage::China2 : eLanguage::China1;
    }
    return eLanguage::English;
}

void PreferenceStore::Load(eLanguage systemLanguage)
{
    std::error_code ec;
    std::filesystem::create_directories(_file.parent_path(), ec);
    std::optional<RuntimePreference::Settings> loaded;
    bool repaired = false;
    if (std::ifstream in{_file, std::ios::binary})
    {
        std::ostringstream text;
        text << in.rdbuf();
        loaded = FromText(text.str(), repaired);
        if (!loaded)
            engine::Log::Info("{} is not a settings record: the first-run settings replace it",
                              _file.string());
    }
    if (loaded)
    {
        RuntimePreference::Preference() = *loaded;
    }
    else
    {
        RuntimePreference::Reset();
        RuntimePreference::Preference().Language = systemLanguage;
        repaired = true;
    }
    if (repaired)
        Save();
    LocalizingManager::SetLanguageSource([] { return RuntimePreference::Preference().Language; });
}

bool PreferenceStore::Save()
{
    std::string reason;
    if (!engine::FileReplacement::Write(_file, ToText(RuntimePreference::Preference()), 0644, reason))
    {
        engine::Log::Warning("cannot write {}: {}; the settings stay as they are for this run",
                             _file.string(), reason);
        return false;
    }
    return true;
}
