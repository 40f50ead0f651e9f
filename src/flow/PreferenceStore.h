#pragma once

#include "core/Enums.h"
#include "core/RuntimePreference.h"
#include "player/PreferenceLink.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Keeps the device's settings record in "Preference.json" in the cache folder: loads it at start
// (a missing, partial or damaged file never stops the game: it gives the defaults and is written
// again) and saves it when a screen or the consent step changes it.
class PreferenceStore final : public PreferenceLink
{
public:
    static constexpr const char* kFileName = "Preference.json";
    // Reads an environment variable (tests pass their own).
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    explicit PreferenceStore(std::filesystem::path cacheFolder) : _file(std::move(cacheFolder) / kFileName) {}

    // Loads the record into RuntimePreference::Preference, or makes the first-run one for the
    // system's language and writes it. The texts then follow the record's language.
    void Load(eLanguage systemLanguage);
    const std::filesystem::path& File() const { return _file; }

    // PreferenceLink
    void SetConsentedGDPR(bool consented) override
    {
        RuntimePreference::Preference().ConsentedGDPR = consented;
    }
    // Writes the live record; false (and a warning) when the file cannot be written, the record
    // staying in force either way.
    void SavePreference() override { Save(); }
    bool Save();

    // The record as its file holds it: one JSON object, no spaces, the fields in order.
    static std::string ToText(const RuntimePreference::Settings& settings);
    // A record from file text: keys by name, unknown keys ignored, missing or unusable ones at their
    // value on construction. Nothing when the text is not a JSON object; `repaired` tells that some
    // key was missing or unusable, so the file should be written again.
    static std::optional<RuntimePreference::Settings> FromText(const std::string& text, bool& repaired);
    // The first-run language from the system locale (LC_ALL, LC_MESSAGES, LANG).
    static eLanguage SystemLanguage(const Environment& environment);

private:
    std::filesystem::path _file;
};
