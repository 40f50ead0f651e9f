#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace
{

// Chapter stages are numbered from 1 up; bosses and loop stages from 1000 on.
constexpr std::int64_t kFirstSpecialStage = 1000;

// The furthest chapter stage that the run's stage lines reached.
std::int64_t BestStage(const std::string& out)
{
    static const std::regex line(R"(on to stage (\d+))");
    std::int64_t best = 0;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
        if (const std::int64_t stage = std::stoll((*it)[1].str()); stage < kFirstSpecialStage && stage > best)
            best = stage;
    return best;
}

// A new record played for an hour spends its gold on stat levels through the status screen and
// climbs well past the stages 4 and 5 where a hero without upgrades stays for ever, and past the
// second chapter's boss; nothing the game puts up by itself (a review request, a side mode's
// result) stops the buying, so little gold is left unspent: less than about a minute of what the
// stages near the end of the last chapter pay (a gold pile that was never spent ran to millions).
TEST(HeadlessClimb, AnHourOfPlayKeepsSpendingItsGoldAndClimbsPastTheSecondChapter)
{
    testing_support::TempDir data;
    const auto r = testing_support::RunProcess(
        IDLERPG_EXE_PATH, {"--headless", "--minutes", "60", "--data-dir", data.Path().string(), "--assets",
                           IDLERPG_SOURCE_ASSETS, "--seed", "7"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_GE(BestStage(r.out), 25) << r.out;
    const std::size_t lastLine = r.out.rfind('\n', r.out.size() - 2);
    const std::string summary = r.out.substr(lastLine == std::string::npos ? 0 : lastLine + 1);
    std::smatch bought;
    ASSERT_TRUE(std::regex_search(summary, bought, std::regex(R"(stat levels bought (\d+), \w+ \d+)")))
        << summary;
    EXPECT_GE(std::stoll(bought[1].str()), 50) << summary;
    std::smatch gold;
    ASSERT_TRUE(std::regex_search(summary, gold, std::regex(R"(, (\d+) gold;)"))) << summary;
    EXPECT_LT(std::stoll(gold[1].str()), 250000) << summary;
}

} // namespace
