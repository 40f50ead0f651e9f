#include "flow/PreferenceStore.h"

#include "data/LocalizingManager.h"
#include "engine/BoundedFile.h"
#include "engine/JsonText.h"
#include "engine/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace
{

// A record of six settings; a larger file is not one.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

template <typename T>
void ReadKey(const nlohmann::json& object, const char* key, T& out, bool& repaired)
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
    // The file keeps its keys in this order.
    nlohmann::ordered_json json;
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
    const auto parsed = engine::JsonText::Parse(text, PreferenceStore::kFileName);
    const nlohmann::json& json = parsed.value;
    if (!json.is_object())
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
    std::string reason;
    if (const auto text = engine::BoundedFile::ReadIfPresent(_file, kMaxFileBytes, reason))
    {
        loaded = FromText(*text, repaired);
        if (!loaded)
            engine::Log::Info("{} is not a settings record: the first-run settings replace it",
                              _file.string());
    }
    else if (!reason.empty())
        engine::Log::Warning("{} cannot be read ({}): the first-run settings replace it", _file.string(),
                             reason);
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
    const std::filesystem::path temp = _file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << ToText(RuntimePreference::Preference());
        if (!out.flush())
        {
            engine::Log::Warning("cannot write {}: the settings stay as they are for this run",
                                 _file.string());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, _file, ec);
    if (ec)
    {
        engine::Log::Warning("cannot write {}: {}", _file.string(), ec.message());
        return false;
    }
    return true;
}
