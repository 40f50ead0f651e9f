/*
 * Turns the live settings record into JSON text and back, and picks a first-run language from the
 * locale variables. Load reads the file through FromText, falls back to defaults plus the given
 * language, and calls Save when anything had to be filled in. Both work on the one global record
 * in RuntimePreference, so a caller changes that record first and saves afterwards.
 */
#include "flow/PreferenceStore.h"

#include "data/LocalizingManager.h"
#include "engine/BoundedFile.h"
#include "engine/FileReplacement.h"
#include "engine/JsonText.h"
#include "engine/Log.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <vector>

namespace
{

// A record of six settings; a larger file is not one.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

// Leaves `out` untouched when the key is missing or unusable, so the caller's default survives,
// and only ever raises `repaired`. Anything but bool takes the language branch, so a setting of
// another type needs a branch of its own.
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
        // None and End are both excluded. The comparison is made in 64 bits because the cast below
        // narrows: 4294967297 would otherwise turn into 1 and could pass for a language.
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
    // Stored as a number, so renumbering eLanguage changes the meaning of files already written.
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
    // Cleared once before the reads, so a single bad key is enough to mark the whole record. When
    // the text is no object, the flag keeps the caller's value.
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
    // The first variable that is set and not empty wins; an empty one counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const auto value = environment(name); value && !value->empty())
        {
            locale = *value;
            break;
        }
    // language[_territory][.codeset][@modifier], where a script may stand before the territory
    // ("zh_Hant_TW") and the parts may be joined by '-' ("zh-Hans").
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    // The `<=` lets an empty locale still yield one empty part, which parts.front() below relies
    // on. "zh_Hant_TW.UTF-8" has lost its codeset by now and gives "zh", "hant", "tw".
    for (std::size_t from = 0; from <= locale.size();)
    {
        const std::size_t end = std::min(locale.find_first_of("_-", from), locale.size());
        std::string part = locale.substr(from, end - from);
        std::ranges::transform(part, part.begin(), [](unsigned char c) { return std::tolower(c); });
        parts.push_back(std::move(part));
        from = end + 1;
    }
    const std::string& language = parts.front();
    if (language == "ko")
        return eLanguage::Korean;
    if (language == "ja")
        return eLanguage::Japan;
    if (language != "zh")
        return eLanguage::English;
    // The script decides; without one the simplified regions read simplified, every other one
    // (and none) traditional.
    for (const std::string& part : parts)
        if (part == "hans")
            return eLanguage::China2;
        else if (part == "hant")
            return eLanguage::China1;
    // Reached only without a script part, so "zh_Hant_CN" has already returned China1, while
    // "zh_SG" gives China2 here and "zh_HK" falls through to China1.
    for (const std::string& part : parts)
        if (part == "cn" || part == "sg")
            return eLanguage::China2;
    return eLanguage::China1;
}

void PreferenceStore::Load(eLanguage systemLanguage)
{
    std::error_code ec;
    // The error is not checked here: loading goes on with the defaults if need be, and a failed
    // write is reported by Save.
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
        // Makes a fresh record reach the disk through the same Save as a partly filled one.
        repaired = true;
    }
    if (repaired)
        Save();
    // The source reads the live record at each call, so a later language change needs no new
    // registration.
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
