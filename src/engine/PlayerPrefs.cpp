/*
 * Keeps one process-wide store of folder, JSON object and save block, which the static methods
 * share. Open fills it; setters and deletes change only memory, and Save writes the whole object,
 * so changes not saved before the next Open or Reset are lost. SetFlag is the one setter that
 * saves by itself. Getters look up through Find, which adds no key, and a setter that refuses its
 * input leaves the old value standing.
 */
#include "engine/PlayerPrefs.h"

#include "engine/BoundedFile.h"
#include "engine/FileReplacement.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>

namespace engine
{

namespace
{
struct Store
{
    std::filesystem::path folder;
    // Stays a JSON object: Open takes no other parsed value, and operator[] or erase with a string
    // key would throw on an array.
    nlohmann::json values = nlohmann::json::object();
    // Set when a bad file could not be moved aside: saving would destroy it.
    bool saveBlocked = false;
};

Store& TheStore()
{
    static Store store;
    return store;
}

// The pointer leads into the store itself, so it holds only until the next change; getters copy
// the value out before returning.
const nlohmann::json* Find(std::string_view key)
{
    const auto& values = TheStore().values;
    auto it = values.find(std::string(key));
    return it == values.end() ? nullptr : &*it;
}

// The JSON library's dump throws on text that is not UTF-8, so one bad key or value let in would
// break every later Save.
bool CheckText(std::string_view key, std::string_view value = {})
{
    if (!Utf8::IsValid(key))
    {
        Log::Error("PlayerPrefs: a key is not valid UTF-8; value not stored");
        return false;
    }
    if (!Utf8::IsValid(value))
    {
        Log::Error("PlayerPrefs: the text for key '{}' is not valid UTF-8; value not stored", key);
        return false;
    }
    return true;
}

// Preferences are a few settings; anything larger is not a preferences file.
constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

std::filesystem::path AsideName(const std::filesystem::path& file)
{
    std::error_code ec;
    auto aside = file;
    aside += ".corrupt";
    // symlink_status does not follow links, so a dangling link also counts as a taken name. With
    // .corrupt and .corrupt.1 both present, the result ends in .corrupt.2.
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n)
    {
        aside = file;
        aside += ".corrupt." + std::to_string(n);
    }
    return aside;
}

} // namespace

bool PlayerPrefs::Open(const std::filesystem::path& folder)
{
    Store& store = TheStore();
    // Drops the values and save block of an earlier folder. The new folder must be set before
    // FilePath, which reads it from the store.
    store = Store{};
    store.folder = folder;
    const auto file = FilePath();

    std::error_code ec;
    const auto status = std::filesystem::symlink_status(file, ec);
    if (!std::filesystem::exists(status))
        return true;

    std::string reason;
    if (auto bytes = BoundedFile::Read(file, kMaxFileBytes, reason))
    {
        auto parsed = JsonText::Parse(*bytes, kFileName);
        if (parsed.Ok() && parsed.value.is_object())
        {
            store.values = std::move(parsed.value);
            return true;
        }
        reason = parsed.Ok() ? "the top level is not a JSON object" : parsed.error;
    }

    const auto aside = AsideName(file);
    std::filesystem::rename(file, aside, ec);
    if (ec)
    {
        store.saveBlocked = true;
        Log::Error("PlayerPrefs: {} is unreadable ({}) and could not be moved aside ({}); preferences start "
                   "empty and will not be saved over it",
                   file.string(), reason, ec.message());
        return false;
    }
    Log::Warning("PlayerPrefs: {} is unreadable ({}); moved it to {} and started with empty preferences",
                 file.string(), reason, aside.string());
    return false;
}

void PlayerPrefs::Reset()
{
    TheStore() = Store{};
}

std::filesystem::path PlayerPrefs::FilePath()
{
    const Store& store = TheStore();
    return store.folder.empty() ? std::filesystem::path{} : store.folder / kFileName;
}

bool PlayerPrefs::HasKey(std::string_view key)
{
    return Find(key) != nullptr;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue)
{
    const auto* value = Find(key);
    if (value == nullptr || !value->is_number_integer())
        return defaultValue;
    // The parser keeps non-negative integers as unsigned while SetInt stores signed ones, so both
    // kinds occur. A 3000000000 in the file is above 2147483647 and gives the default, not a
    // wrapped int.
    if (value->is_number_unsigned())
    {
        const auto u = value->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u)
                                                                                : defaultValue;
    }
    const auto i = value->get<std::int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max() ? static_cast<int>(i)
                                                                                        : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value)
{
    if (CheckText(key))
        TheStore().values[std::string(key)] = value;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    const auto* value = Find(key);
    // A plain 1 in an edited file is an integer to the parser and gives the default; a stored 1.0f
    // is saved as 1.0 and reads back.
    if (value == nullptr || !value->is_number_float())
        return defaultValue;
    return static_cast<float>(value->get<double>());
}

void PlayerPrefs::SetFloat(std::string_view key, float value)
{
    if (!CheckText(key))
        return;
    // JSON has no NaN or infinity; storing one would come back as null after a save.
    if (!std::isfinite(value))
    {
        Log::Error("PlayerPrefs: key '{}': {} cannot be stored; value not stored", key, value);
        return;
    }
    // Every finite float fits a double exactly, so GetFloat's cast back gives the same value.
    TheStore().values[std::string(key)] = static_cast<double>(value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    const auto* value = Find(key);
    if (value == nullptr || !value->is_string())
        return std::string(defaultValue);
    return value->get<std::string>();
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    if (CheckText(key, value))
        TheStore().values[std::string(key)] = std::string(value);
}

void PlayerPrefs::SetFlag(std::string_view key)
{
    SetInt(key, 1);
    // With no folder Save would only log an error; the flag then lives in memory.
    if (!TheStore().folder.empty())
        Save();
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    TheStore().values.erase(std::string(key));
}

// Unlike Reset, this keeps the folder and the save block, so a later Save still aims at the same
// file.
void PlayerPrefs::DeleteAll()
{
    TheStore().values = nlohmann::json::object();
}

bool PlayerPrefs::Save()
{
    const Store& store = TheStore();
    const auto file = FilePath();
    if (file.empty())
    {
        Log::Error("PlayerPrefs: no data folder is open; preferences not saved");
        return false;
    }
    // The block lasts until the next Open or Reset.
    if (store.saveBlocked)
    {
        Log::Error("PlayerPrefs: {} could not be moved aside earlier; not saving over it", file.string());
        return false;
    }
    std::string reason;
    if (!FileReplacement::Write(file, store.values.dump(2) + "\n", 0644, reason))
    {
        Log::Error("PlayerPrefs: cannot write {}: {}; preferences not saved", file.string(), reason);
        return false;
    }
    return true;
}

} // namespace engine
