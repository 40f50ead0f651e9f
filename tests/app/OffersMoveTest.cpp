#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{

using testing_support::RunProcess;

// With ads on, the headless player watches the double-speed ad through its offer once double
// speed has run out, and closes the offers the game puts before it.
TEST(OffersMove, TheHeadlessPlayerWatchesTheDoubleSpeedAdAndDeclinesOffers)
{
    testing_support::TempDir data;
    const auto config = data.Path() / "ads.json";
    std::ofstream(config) << R"({"ads": {"sdkKey": ")" << std::string(86, 'k')
                          << R"(", "unitId": "0123456789abcdef", "loadSeconds": 0}})";
    const auto run = RunProcess(IDLERPG_EXE_PATH, {"--headless", "--minutes", "5", "--seed", "7",
                                                   "--data-dir", data.Path().string(), "--config",
                                                   config.string(), "--assets", IDLERPG_SOURCE_ASSETS});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("double-speed ads 1"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("offers declined"), std::string::npos) << run.out;
}

} // namespace
