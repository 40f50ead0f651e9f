#include "support/FileFacts.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace
{

using testing_support::ReadFile;

using testing_support::RunProcess;

// The running game loads its content through the catalogue, logs analytics into the data folder
// and leaves its reminders and push registration there when it quits.
TEST(Engagement, TheHeadlessGameLoadsCheckedContentLogsAnalyticsAndRecordsRemindersOnQuit)
{
    testing_support::TempDir data;
    const auto r =
        RunProcess(IDLERPG_EXE_PATH, {"--headless", "--minutes", "2", "--data-dir", data.Path().string(),
                                      "--assets", IDLERPG_SOURCE_ASSETS, "--seed", "7"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("content: catalogue version "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("playing with the content already here"), std::string::npos) << r.out;

    std::istringstream analytics(ReadFile(data.Path() / "analytics.jsonl"));
    // The run taps through the consent before the analytics start: once the guest account exists
    // every event carries its one pseudonymous id (none before).
    std::vector<std::string> events;
    std::set<std::string> users;
    for (std::string line; std::getline(analytics, line);)
    {
        const auto json = nlohmann::json::parse(line);
        events.push_back(json["event"]);
        users.insert(json["user"].get<std::string>());
    }
    users.erase("");
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users.begin()->size(), 32u) << *users.begin();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "LoadingEntered");
    EXPECT_NE(std::find(events.begin(), events.end(), "AssetsEvent"), events.end()) << "a race stage began";

    const auto schedule = nlohmann::json::parse(ReadFile(data.Path() / "notifications.json"));
    EXPECT_EQ(schedule["channels"].size(), 2u);
    ASSERT_FALSE(schedule["scheduled"].empty()) << "the idle-storage reminder, at least";
    const auto push = nlohmann::json::parse(ReadFile(data.Path() / "push.json"));
    EXPECT_FALSE(push["token"].get<std::string>().empty());
    EXPECT_FALSE(push["topic"].get<std::string>().empty());
}

// A shipped file that no longer matches the catalogue is left out and reported; the game plays on.
TEST(Engagement, ATamperedAssetIsRefusedAndTheGameStillStarts)
{
    testing_support::TempDir assets;
    std::filesystem::copy(IDLERPG_SOURCE_ASSETS, assets.Path(), std::filesystem::copy_options::recursive);
    const auto icon = assets.Path() / "Icons/AssetIcons/00_Icon_GoldCoin.png";
    std::ofstream(icon, std::ios::binary | std::ios::app) << "tampered";
    testing_support::TempDir data;
    const auto r = RunProcess(IDLERPG_EXE_PATH, {"--headless", "--frames", "30", "--data-dir",
                                                 data.Path().string(), "--assets", assets.Path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("00_Icon_GoldCoin.png"), std::string::npos) << r.err;
}

} // namespace
