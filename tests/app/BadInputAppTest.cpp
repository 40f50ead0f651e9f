// The executable refuses what it cannot play or read, with the reason and a non-zero exit.
#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace
{

using testing_support::RunProcess;
namespace fs = std::filesystem;

// Replaces the whole file. The stream is a temporary, so the text is flushed and the file closed
// before the next statement starts the game. The folder has to exist, as a file stream does not
// create it.
void Write(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// One way to spoil a copy of the assets. breakIt gets the root of that copy, and reason is the
// text that both the data check and the game have to print.
struct Case
{
    const char* name;
    std::function<void(const fs::path&)> breakIt;
    const char* reason;
};

// Built at the first call and then shared: the suite takes its size and test names from it, and
// each test looks up its entry by index. A new entry becomes a test without further changes.
const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"a broken background template",
         [](const fs::path& a)
         { Write(a / "Templates/Background/Boss_Dungeon_1.json", R"({"components": [{"type": "Nope"}]})"); },
         "Templates/Background/Boss_Dungeon_1: /components/0/type: unknown component type 'Nope'"},
        {"a broken library pattern file",
         [](const fs::path& a)
         { Write(a / "Database/Json/Library/LibraryPatterns.json", R"({"Patterns": [1e999]})"); },
         "invalid JSON in Database/Json/Library/LibraryPatterns.json"},
        {"a stage table without stages",
         [](const fs::path& a)
         {
             // The header alone, with no rows: the columns are all there, but no stage is.
             Write(
                 a / "Database/StageTable",
                 "Index,StageType,MonsterIndex,MonsterCount,HPScale,AttackDamageScale,GoldScale,SuccessIndex,"
                 "FailedIndex,PrefixNameKey,SuffixName,BackGroundKey,IdleRewardKey,ChapterClearReward,"
                 "BackGroundLocalKey");
         },
         "the first stage, where a new player starts, does not exist"},
        {"a template nested 100,000 levels deep",
         [](const fs::path& a)
         {
             // Each level adds the five characters {"a": to the text. 256 levels take 1280 bytes,
             // so the brace that opens level 257 is byte 1281, the position the expected message
             // gives.
             constexpr std::size_t depth = 100'000;
             std::string text;
             for (std::size_t i = 0; i < depth; ++i)
                 text += R"({"a":)";
             // The innermost value and all closing braces are written too, so the text is well
             // formed and its depth is the one thing to refuse.
             text += "1" + std::string(depth, '}');
             Write(a / "Templates/Effect/Nested.json", text);
         },
         "invalid JSON in Templates/Effect/Nested.json at line 1, column 1281 (byte 1281): nested deeper "
         "than "
         "256 levels"},
        {"a missing hero template",
         [](const fs::path& a) { fs::remove(a / "Templates/Actor/Hero/Hero_Pip.json"); },
         "no object template at Templates/Actor/Hero/Hero_Pip.json"},
    };
    return cases;
}

// One frame is enough to get through the start. The data folder comes from the caller: a second
// call with the same one is a returning start.
testing_support::ProcessResult Play(const fs::path& assets, const fs::path& data)
{
    return RunProcess(IDLERPG_EXE_PATH, {"--headless", "--frames", "1", "--boot-timing", "--assets",
                                         assets.string(), "--data-dir", data.string()});
}

// The game started before on the intact assets, so a verdict of its data check is kept: the file
// broken afterwards is still caught before it is used.
class BadAssets : public testing::TestWithParam<std::size_t>
{
};

// Each case in a test of its own, so the cases run side by side.
TEST_P(BadAssets, CheckDataAndTheGameRefuseAssetsThatCannotPlay)
{
    const Case& c = Cases()[GetParam()];
    testing_support::TempDir dir;
    const fs::path assets = dir.Path() / "assets";
    fs::copy(IDLERPG_SOURCE_ASSETS, assets, fs::copy_options::recursive);
    // Shows that the copy plays before it is broken, so a later failure comes from breakIt. The
    // run further down uses the same data folder.
    const auto intact = Play(assets, dir.Path() / "data");
    ASSERT_EQ(intact.exitCode, 0) << c.name << "\n" << intact.err;
    c.breakIt(assets);

    const auto check = RunProcess(IDLERPG_EXE_PATH, {"--check-data", "--assets", assets.string()});
    EXPECT_EQ(check.exitCode, 1) << c.name << "\n" << check.out;
    // The check reports the reason on stdout, the game on stderr, so each is searched in its own
    // stream.
    EXPECT_NE(check.out.find(c.reason), std::string::npos) << c.name << "\n" << check.out;

    const auto run = Play(assets, dir.Path() / "data");
    EXPECT_EQ(run.exitCode, 1) << c.name << "\n" << run.out;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.name << "\n" << run.err;
    EXPECT_NE(run.err.find("the game cannot play: "), std::string::npos) << c.name << "\n" << run.err;
    // No summary may appear: the start has to fail before any play is reported.
    EXPECT_EQ(run.out.find("headless:"), std::string::npos) << c.name << "\n" << run.out;
}

// The range excludes its end, so five cases give the indexes 0 to 4. The names come from the case
// texts, and two that differ merely in spaces or punctuation would collide.
INSTANTIATE_TEST_SUITE_P(BadInputApp, BadAssets, testing::Range<std::size_t>(0, Cases().size()),
                         [](const testing::TestParamInfo<std::size_t>& info)
                         {
                             std::string name;
                             // GoogleTest does not accept spaces or punctuation in a test name, so
                             // just letters and digits are kept: "a missing hero template" becomes
                             // "amissingherotemplate".
                             for (const char ch : std::string_view(Cases()[info.param].name))
                                 if (std::isalnum(static_cast<unsigned char>(ch)))
                                     name += ch;
                             return name;
                         });

// The data check runs once per build and content: a returning start loads the checked tables, a
// start after any file changed checks again, and a failed check leaves no verdict behind.
TEST(BadInputApp, AReturningStartTrustsItsCheckOnlyWhileTheAssetsStayTheSame)
{
    testing_support::TempDir dir;
    const fs::path assets = dir.Path() / "assets";
    const fs::path data = dir.Path() / "data";
    fs::copy(IDLERPG_SOURCE_ASSETS, assets, fs::copy_options::recursive);
    // True when the run succeeds and one of its timing lines ends in exactly this text. Each call
    // also starts the game on the shared data folder, so the order of the calls below is part of
    // the test.
    const auto started = [&](const char* how)
    {
        const auto run = Play(assets, data);
        return run.exitCode == 0 && run.out.find(std::string(" ms ") + how + "\n") != std::string::npos;
    };
    constexpr const char* checked = "data checked";
    constexpr const char* before = "data as checked before (same build and assets)";
    EXPECT_TRUE(started(checked));
    EXPECT_TRUE(started(before));
    EXPECT_TRUE(started(before));

    // A table changed, still sound: checked again, then trusted again.
    std::ofstream(assets / "Database/LocalizingTable", std::ios::binary | std::ios::app) << "\n";
    EXPECT_TRUE(started(checked));
    EXPECT_TRUE(started(before));

    const std::string template_ = (assets / "Templates/Background/Boss_Dungeon_1.json").string();
    // Keeps the exact bytes, so the file can be put back as it was.
    const std::string sound = [&]
    {
        std::ifstream in(template_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    Write(template_, "{");
    EXPECT_EQ(Play(assets, data).exitCode, 1);
    Write(template_, sound);
    // The content is again that of the last trusted start, yet the answer is a new check: the
    // failed start in between removed the verdict.
    EXPECT_TRUE(started(checked));
}

TEST(BadInputApp, NumbersOutOfRangeAreRefusedWithAPlainMessage)
{
    struct Option
    {
        std::vector<std::string> args;
        const char* message;
    };
    // The two limits describe the same length of play: 10080 minutes * 60 seconds * 60 frames =
    // 36288000.
    const std::string frames = "--frames must be a whole number from 1 to 36288000";
    const std::string minutes = "--minutes must be a number of minutes above 0 and at most 10080";
    const std::string seed = "--seed must be a whole number from 0 to 18446744073709551615";
    // The entries point into the three strings above, which therefore have to outlive the table.
    // Several values are one step too far: 36288001 for the frames, 9223372036854775808 for a
    // signed 64-bit number and 18446744073709551616 for an unsigned one, where a careless
    // conversion would wrap or clamp.
    const std::vector<Option> cases = {
        {{"--frames", "0"}, frames.c_str()},
        {{"--frames", "36288001"}, frames.c_str()},
        {{"--frames", "9223372036854775808"}, frames.c_str()},
        {{"--frames", "1.5"}, frames.c_str()},
        {{"--minutes", "nan"}, minutes.c_str()},
        {{"--minutes", "inf"}, minutes.c_str()},
        {{"--minutes", "1e300"}, minutes.c_str()},
        {{"--minutes", "0"}, minutes.c_str()},
        {{"--minutes", "-2"}, minutes.c_str()},
        {{"--seed", "-1"}, seed.c_str()},
        {{"--seed", "18446744073709551616"}, seed.c_str()},
        {{"--seed", "100000000000000000000000"}, seed.c_str()},
        {{"--seed", "1e5"}, seed.c_str()},
    };
    for (const Option& c : cases)
    {
        std::vector<std::string> args = {"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = RunProcess(IDLERPG_EXE_PATH, args);
        // Bad options give 2, unlike the 1 of assets that cannot be played.
        EXPECT_EQ(r.exitCode, 2) << c.args[1];
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args[1] << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

// A store page the link settings do not allow stops the start with the setting named.
TEST(BadInputApp, AStorePageOffTheAllowListIsRefusedAtStart)
{
    testing_support::TempDir dir;
    // The list has one entry and the store page is on another host, so the page matches nothing
    // allowed.
    const auto config = dir.Write("config.json", R"({"links": {"allowed": ["https://help.example/"],
                                                           "store_page": "https://store.example/idlerpg"}})");
    const auto run = RunProcess(IDLERPG_EXE_PATH,
                                {"--headless", "--frames", "10", "--assets", IDLERPG_SOURCE_ASSETS,
                                 "--data-dir", (dir.Path() / "data").string(), "--config", config.string()});
    EXPECT_NE(run.exitCode, 0) << run.out;
    EXPECT_NE(run.err.find("/links/store_page 'https://store.example/idlerpg' is not on /links/allowed"),
              std::string::npos)
        << run.err;
    // The refusal has to come before the game scene is reported, not after play has begun.
    EXPECT_EQ(run.out.find("scene GameScene"), std::string::npos) << run.out;
}

} // namespace
