/*
 * Boots a whole headless game on a temporary data folder, edits its live save so that the season
 * moves have work, runs a fixed number of frames and reads the outcome from that same save and the
 * game's summary. Preferences, constants, the asset root and the seed are set before the boot,
 * while the save is edited only after it.
 */
#include "app/AppOptions.h"
#include "app/HeadlessGame.h"
#include "core/ClientConst.h"
#include "data/SeasonQuestTable.h"
#include "data/loader/DataManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "flow/GuideManager.h"
#include "player/Player.h"
#include "player/PlayerSeasonPass.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "support/TempDir.h"
#include "ui/framework/UIManager.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{

// A player past the tutorials with the day's roulette spins, no blessing running and a finished
// daily season quest: the headless player spins the free spin, claims the quest and the first
// level's reward, starts the blessings through the simulated ad, and closes every popup again.
TEST(SeasonEventsMove, TheHeadlessPlayerSpinsBlessesAndClaimsTheSeason)
{
    testing_support::TempDir data;
    engine::PlayerPrefs::Open(data.Path());
    ClientConst::Initialize(data.Path());
    engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
    app::HeadlessGame game(false);
    app::AppOptions options;
    options.dataDir = data.Path().string();
    options.assetsDir = IDLERPG_SOURCE_ASSETS;
    options.seed = 7;
    const auto config = data.Path() / "ads.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Boot gets its path.
    std::ofstream(config) << R"({"ads": {"sdkKey": ")" << std::string(86, 'k')
                          << R"(", "unitId": "0123456789abcdef", "loadSeconds": 0}})";
    options.configFile = config.string();
    // Restarts the shared generator from 7, whatever earlier tests in this process drew from it.
    engine::Random::Shared().Seed(*options.seed);
    std::string error;
    ASSERT_TRUE(game.Boot(options, error)) << error;
    SnapshotData& save = Player::Data();
    GuideManager& guides = GuideManager::Instance();
    for (const std::int32_t key : guides.PendingGuides())
    {
        GuideManager::SetCompletedGuide(save, key);
        guides.OnCompleteGuide(key);
    }
    const auto& quests = DataManager::Get<SeasonQuestTable>();
    // Slot 0 holds the quest's key; its progress is set to exactly the table's ConditionAmount,
    // leaving only the claim.
    save.SeasonQuestStateDic()[0] = quests.Item(save.SeasonQuestDic()[0])->ConditionAmount;
    // Starting from five makes the four below mean exactly one spin.
    ASSERT_EQ(save.DailyRouletteSpinRemainedCount(), 5);
    game.RunFrames(60 * 360);
    EXPECT_EQ(save.DailyRouletteSpinRemainedCount(), 4);
    EXPECT_GT(save.GoldObtainBlessTime(), 0.0);
    EXPECT_TRUE(save.SeasonQuestRewardStateDic()[0]);
    EXPECT_EQ(
        Player::SnapshotDataProperty().SeasonPass().GetSeasonPassRewardState(eSeasonPassType::Normal, 1),
        eSeasonPassRewardState::Taked);
    EXPECT_NE(game.Summary().find("roulette spins 1, blessings started 3, season quests claimed 1"),
              std::string::npos)
        << game.Summary();
    EXPECT_FALSE(UIManager::Instance().IsPossibleClosePopup()) << "every popup is closed";
    game.Exit();
    // Comes after Exit but before the temporary folder, on which the preferences were opened, is
    // destroyed.
    engine::PlayerPrefs::Reset();
}

} // namespace
