#include "support/FileFacts.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace
{

using testing_support::ReadFile;

using testing_support::EnvironmentChanges;
using testing_support::RunProcess;

// Whether the text holds a Hangul syllable (U+AC00 to U+D7A3).
bool HasHangul(const std::string& text)
{
    for (std::size_t i = 0; i + 2 < text.size(); ++i)
    {
        const auto byte = [&](std::size_t k)
        { return static_cast<unsigned>(static_cast<unsigned char>(text[k])); };
        if ((byte(i) & 0xF0u) != 0xE0u)
            continue;
        const unsigned code =
            ((byte(i) & 0x0Fu) << 12) | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu);
        if (code >= 0xAC00 && code <= 0xD7A3)
            return true;
    }
    return false;
}

// A device set to `locale` through LANG alone.
EnvironmentChanges Locale(const char* locale)
{
    return {{"LC_ALL", std::nullopt}, {"LC_MESSAGES", std::nullopt}, {"LANG", locale}};
}

struct GameRun
{
    testing_support::ProcessResult process;
    nlohmann::json preference;
    // The push topic the game subscribed under, by its text language.
    std::string topic;
};

// The whole start, as a player's: title, consent, sign-in, the game, the quit.
GameRun Start(const std::filesystem::path& data, const EnvironmentChanges& environment,
              std::vector<std::string> extra = {})
{
    std::vector<std::string> args = {"--headless",          "--frames",    "30",
                                     "--data-dir",          data.string(), "--assets",
                                     IDLERPG_SOURCE_ASSETS, "--seed",      "7"};
    args.insert(args.end(), extra.begin(), extra.end());
    GameRun run{RunProcess(IDLERPG_EXE_PATH, args, environment), {}, {}};
    run.preference = nlohmann::json::parse(ReadFile(data / "Cache" / "Preference.json"), nullptr, false);
    const auto push = nlohmann::json::parse(ReadFile(data / "push.json"), nullptr, false);
    if (push.is_object() && push.contains("topic"))
        run.topic = push["topic"].get<std::string>();
    return run;
}

// A first start takes its language from the device's locale, LC_ALL before LC_MESSAGES before LANG.
TEST(Language, AFirstStartTakesTheSystemLocale)
{
    struct Case
    {
        EnvironmentChanges environment;
        int language;
        const char* topic;
    };
    const Case cases[] = {
        {Locale("ja_JP.UTF-8"), 3, "ja-JP"},
        {{{"LC_ALL", "ko_KR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, 1, "ko-kr"},
        {{{"LC_ALL", std::nullopt}, {"LC_MESSAGES", "zh_CN.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, 5, "zh_CN"},
        {Locale("zh_TW.UTF-8"), 4, "zh_TW"},
        {Locale("C.UTF-8"), 2, "en-us"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.topic);
        testing_support::TempDir data;
        const GameRun run = Start(data.Path(), c.environment);
        ASSERT_EQ(run.process.exitCode, 0) << run.process.err;
        ASSERT_TRUE(run.preference.is_object());
        EXPECT_EQ(run.preference["Language"], c.language);
        EXPECT_EQ(run.topic, c.topic);
    }
}

// --language holds for the whole run, a normal start included, and is not saved: the settings
// keep the language they had, on a first start and on a later one.
TEST(Language, TheLanguageOptionHoldsForTheRunAndLeavesTheSettingsAlone)
{
    testing_support::TempDir data;
    const GameRun first = Start(data.Path(), Locale("en_US.UTF-8"), {"--language", "ko"});
    ASSERT_EQ(first.process.exitCode, 0) << first.process.err;
    EXPECT_EQ(first.topic, "ko-kr");
    // The reminders left for the device are written in the run's language.
    const auto schedule = nlohmann::json::parse(ReadFile(data.Path() / "notifications.json"));
    ASSERT_FALSE(schedule["scheduled"].empty());
    for (const auto& reminder : schedule["scheduled"])
        EXPECT_TRUE(HasHangul(reminder["text"].get<std::string>())) << reminder.dump();
    ASSERT_TRUE(first.preference.is_object());
    EXPECT_EQ(first.preference["Language"], 2) << "the device's language, not the option's";

    const std::string settings = ReadFile(data.Path() / "Cache" / "Preference.json");
    const GameRun second = Start(data.Path(), Locale("en_US.UTF-8"), {"--language", "zh-Hans"});
    ASSERT_EQ(second.process.exitCode, 0) << second.process.err;
    EXPECT_EQ(second.topic, "zh_CN");
    EXPECT_EQ(ReadFile(data.Path() / "Cache" / "Preference.json"), settings);

    const GameRun third = Start(data.Path(), Locale("ja_JP.UTF-8"));
    ASSERT_EQ(third.process.exitCode, 0) << third.process.err;
    EXPECT_EQ(third.topic, "en-us") << "without the option the settings' language is back";
}

} // namespace
