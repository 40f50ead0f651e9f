/*
 * Turns a localisation key into text in the current language. A lookup asks GetCurrentLanguage,
 * which takes the run language first, then the registered source, then English, and passes the
 * result to LocalizingTable; a missing table or key ends in one shared fallback text. The run
 * language and the source live in function-local statics, so both can be set before the table is
 * loaded.
 */
#include "data/LocalizingManager.h"

#include "data/LocalizingTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"

#include <stdexcept>

namespace
{

LocalizingManager::LanguageSource& Source()
{
    static LocalizingManager::LanguageSource source;
    return source;
}

std::optional<eLanguage>& RunLanguage()
{
    static std::optional<eLanguage> language;
    return language;
}

// Lookups return a reference, so the fallback has to be a string that outlives the call.
const std::string& Unfound()
{
    static const std::string text(LocalizingManager::UnfoundText);
    return text;
}

} // namespace

const std::string& LocalizingManager::GetLocalizing(int32_t key)
{
    if (const LocalizingTable* table = DataManager::Find<LocalizingTable>())
    {
        if (const std::string* text = table->Item(key, GetCurrentLanguage()))
            return *text;
    }
    return Unfound();
}

const std::string& LocalizingManager::GetLocalizing(int64_t key)
{
    // The casts keep the low 32 bits: 4294967297 (2^32 + 1) reads key 1.
    return GetLocalizing(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(key))));
}

void LocalizingManager::SetLanguageSource(LanguageSource source)
{
    Source() = std::move(source);
}

void LocalizingManager::SetRunLanguage(std::optional<eLanguage> language)
{
    RunLanguage() = language;
}

std::optional<eLanguage> LocalizingManager::GetRunLanguage()
{
    return RunLanguage();
}

eLanguage LocalizingManager::GetCurrentLanguage()
{
    if (const auto& held = RunLanguage())
        return LocalizingTable::Readable(*held);
    const auto& source = Source();
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    return LocalizingTable::Readable(source ? source() : eLanguage::English);
}

std::string LocalizingManager::FillParameters(int32_t key, const std::string& text,
                                              std::span<const NetFormat::Arg> args)
{
    try
    {
        return NetFormat::Composite(text, args);
    }
    catch (const std::invalid_argument& e)
    {
        // A text with a bad placeholder is a data mistake; show it unfilled rather than stop the screen.
        engine::Log::Error("localisation key {}: {}", key, e.what());
        return text;
    }
}
