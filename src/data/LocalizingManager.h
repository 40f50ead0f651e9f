#pragma once

#include "core/Enums.h"
#include "core/NetFormat.h"
#include "core/TSingletonMono.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Texts shown to the player, by localisation key, in the current language. A lookup never fails:
// a key that is not in the table reads as "Unfound table".
class LocalizingManager final : public TSingletonMono<LocalizingManager>
{
public:
    static constexpr std::string_view UnfoundText = "Unfound table";

    static const std::string& GetLocalizing(int32_t key);
    // The key is narrowed to its low 32 bits.
    static const std::string& GetLocalizing(int64_t key);
    // The text of `key` as a composite format ("{0}", "{1:D2}", "{{"), filled with the parameters.
    // A text whose items do not fit the parameters is logged and returned unfilled.
    template <typename... Parameters>
    requires(sizeof...(Parameters) > 0) static std::string
        GetLocalizing(int32_t key, const Parameters&... parsingParameters)
    {
        const std::array<NetFormat::Arg, sizeof...(Parameters)> args{NetFormat::Arg(parsingParameters)...};
        return FillParameters(key, GetLocalizing(key), args);
    }

    // Where the current language comes from; the local preferences set it when they load. Without a
    // source the language is English. A value outside the five languages reads as English.
    using LanguageSource = std::function<eLanguage()>;
    static void SetLanguageSource(LanguageSource source);
    // A language the whole run keeps over the source's (asked for on the command line); the
    // settings are not touched, so the next run goes back to theirs. None: the source's.
    static void SetRunLanguage(std::optional<eLanguage> language);
    static std::optional<eLanguage> GetRunLanguage();
    static eLanguage GetCurrentLanguage();

protected:
    // Nothing to set up; IsLoad is never set, nothing waits for this manager.
    void OnInitialize() override {}

private:
    static std::string FillParameters(int32_t key, const std::string& text,
                                      std::span<const NetFormat::Arg> args);
};
