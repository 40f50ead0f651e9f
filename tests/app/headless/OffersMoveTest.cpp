#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{

using testing_support::RunProcess;

// With the default settings (ads on), the headless player watches the double-speed ad through its
// offer once double speed has run out, and closes the offers the game puts before it.
TEST(OffersMove, TheHeadlessPlayerWatchesTheDoubleSpeedAdAndDeclinesOffers)
{
    testing_support::TempDir data;
    const auto run =
        RunProcess(IDLERPG_EXE_PATH, {"--headless", "--minutes", "5", "--seed", "7", "--data-dir",
                                      data.Path().string(), "--assets", IDLERPG_SOURCE_ASSETS});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("double-speed ads 1"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("offers declined"), std::string::npos) << run.out;
}

// With ads switched off no ad is ready: the double-speed offer's ad is cancelled and pays nothing,
// nor does any other ad (no blessing starts), and the game plays on.
TEST(OffersMove, WithAdsOffNoAdPays)
{
    testing_support::TempDir data;
    const auto config = data.Path() / "no-ads.json";
    std::ofstream(config) << R"({"ads": {"enabled": false}})";
    const auto run = RunProcess(IDLERPG_EXE_PATH, {"--headless", "--minutes", "6", "--seed", "7",
                                                   "--data-dir", data.Path().string(), "--config",
                                                   config.string(), "--assets", IDLERPG_SOURCE_ASSETS});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("double-speed ads"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("blessings started"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("stat levels bought"), std::string::npos) << run.out;
}

} // namespace
