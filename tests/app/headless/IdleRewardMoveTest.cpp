#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace
{

using testing_support::RunProcess;

// A save from a screenshot run (which plays on 1 January 2026) is months old for a game on the
// real date: the headless player collects the twelve hours and the ad bonus once, and a run
// straight after finds nothing to collect.
TEST(IdleRewardMove, AGameLongAfterItsSaveCollectsTheIdleRewardAndItsBonusOnce)
{
    testing_support::TempDir data;
    const std::string dir = data.Path().string();
    const auto old =
        RunProcess(IDLERPG_EXE_PATH, {"--screenshot", (data.Path() / "old.png").string(), "--frames", "3000",
                                      "--seed", "7", "--data-dir", dir, "--assets", IDLERPG_SOURCE_ASSETS});
    ASSERT_EQ(old.exitCode, 0) << old.err;
    // The bonus's ad plays with the default settings.
    const std::vector<std::string> headless = {
        "--headless", "--minutes", "1", "--seed", "7", "--data-dir", dir, "--assets", IDLERPG_SOURCE_ASSETS};
    const auto first = RunProcess(IDLERPG_EXE_PATH, headless);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.out.find("idle rewards claimed 1, idle minutes 720, bonuses 1"), std::string::npos)
        << first.out;

    const auto next = RunProcess(IDLERPG_EXE_PATH, headless);
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(next.out.find("idle rewards claimed"), std::string::npos) << next.out;
}

} // namespace
