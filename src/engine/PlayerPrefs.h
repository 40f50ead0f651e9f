#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine
{

// Key-value preferences of the player (flags, settings), one process-wide set kept in one JSON
// file of the data folder. Keys and strings are UTF-8. Values are typed: a getter of another type
// than the one stored returns its default. Main thread only.
class PlayerPrefs
{
public:
    static constexpr const char* kFileName = "PlayerPrefs.json";

    // Loads the preferences of a data folder and saves there from now on. An unreadable or corrupt
    // file is reported, moved aside and replaced by empty preferences; returns false then.
    static bool Open(const std::filesystem::path& folder);
    // Forgets every value and the folder (tests start from here).
    static void Reset();
    static std::filesystem::path FilePath();

    // Typed values; a setter with a key or text that is not UTF-8 is refused with an error.
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    // A once-only mark (value 1), written to the file at once when a data folder is open, so it
    // holds across a crash and a restart.
    static void SetFlag(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file: a temporary file first, renamed over the old one, so a crash leaves either
    // the old or the new file whole. False (with an error logged) when nothing was written.
    static bool Save();
};

} // namespace engine
