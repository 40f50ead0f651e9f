#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using testing_support::RunProcess;

// `days` days of two short sessions each, the rest of each day away, from a new data folder.
testing_support::ProcessResult PlayDays(const testing_support::TempDir& data, const char* days)
{
    return RunProcess(IDLERPG_EXE_PATH,
                      {"--days", days, "--sessions", "08:00-08:10,20:00-20:10", "--seed", "7", "--data-dir",
                       data.Path().string(), "--assets", IDLERPG_SOURCE_ASSETS});
}

std::vector<std::string> DayLines(const std::string& out)
{
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("day "))
            lines.push_back(line);
    return lines;
}

// The count a day line gives for `what` ("roulette spins"); -1 when the line has none.
std::int64_t Count(const std::string& line, const std::string& what)
{
    std::smatch found;
    if (!std::regex_search(line, found, std::regex(what + " (\\d+)")))
        return -1;
    return std::stoll(found[1].str());
}

// Each session is a new start on the same folder after the time away on the run's own clock: the
// second day's first start finds the idle reward of the night with its bonus, a new day of
// attendance, daily quests, reward boxes, roulette spins (the free one and those behind ads), free
// gems and mail, and plays them; the same seed and sessions give the same days.
TEST(HeadlessDays, EachStartAfterAnAbsenceMeetsTheNewDayAndTheSameSeedGivesTheSameDays)
{
    const testing_support::TempDir first;
    const auto run = PlayDays(first, "2");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> days = DayLines(run.out);
    ASSERT_EQ(days.size(), 2u) << run.out;
    EXPECT_NE(days[0].find("sessions 08:00 new player, 20:00 after 710 min away"), std::string::npos)
        << days[0];
    const std::string& second = days[1];
    EXPECT_TRUE(second.starts_with("day 2: best stage ")) << second;
    EXPECT_NE(second.find("sessions 08:00 after 710 min away, 20:00 after 710 min away"), std::string::npos)
        << second;
    // The night's idle time is paid at the morning's start, with the ad bonus of each start.
    EXPECT_GE(Count(second, "idle minutes"), 1400) << second;
    EXPECT_EQ(Count(second, "bonuses"), 2) << second;
    EXPECT_EQ(Count(second, "attendance days"), 1) << second;
    EXPECT_GE(Count(second, "daily quests claimed"), 1) << second;
    EXPECT_GE(Count(second, "reward boxes paid"), 1) << second;
    EXPECT_GE(Count(second, "roulette spins"), 2) << second;
    EXPECT_EQ(Count(second, "free gem gifts"), 1) << second;
    EXPECT_GE(Count(second, "gem ads"), 1) << second;
    EXPECT_GE(Count(second, "mails received"), 3) << "the day's gem, ad-gem and key mails: " << second;
    EXPECT_NE(run.out.find("headless: 2 days of the sessions 08:00-08:10,20:00-20:10, 4 starts"),
              std::string::npos)
        << run.out;

    // The same first day again, its evening start included, on a new folder.
    const testing_support::TempDir again;
    const auto repeat = PlayDays(again, "1");
    ASSERT_EQ(repeat.exitCode, 0) << repeat.err;
    EXPECT_EQ(DayLines(repeat.out), std::vector<std::string>{days[0]});
}

TEST(HeadlessDays, ASessionListThatIsNoDayIsRefused)
{
    const testing_support::TempDir data;
    for (const char* sessions :
         {"8:00-9:00", "09:00-08:00", "08:00-09:00,08:30-10:00", "20:00-24:00,00:00-01:00"})
    {
        const auto run =
            RunProcess(IDLERPG_EXE_PATH, {"--days", "1", "--sessions", sessions, "--data-dir",
                                          data.Path().string(), "--assets", IDLERPG_SOURCE_ASSETS});
        EXPECT_EQ(run.exitCode, 2) << sessions;
        EXPECT_NE(run.err.find("--sessions"), std::string::npos) << run.err;
    }
}

} // namespace
