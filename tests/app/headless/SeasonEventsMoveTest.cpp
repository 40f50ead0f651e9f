#include "app/headless/SeasonEventsMove.h"

#include "app/headless/InterruptionsMove.h"
#include "app/headless/OffersMove.h"
#include "app/headless/TutorialsDoneGame.h"
#include "data/SeasonQuestTable.h"
#include "data/loader/DataManager.h"
#include "player/PlayerSeasonPass.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"

#include <memory>
#include <string>

namespace
{

class SeasonEventsMove : public testing_support::TutorialsDoneGame
{
protected:
    app::HeadlessPlayer Moves() override
    {
        app::HeadlessPlayer player;
        // What the game puts up by itself (offers among it) is answered first, as in every round.
        player.Add(std::make_unique<app::InterruptionsMove>());
        player.Add(std::make_unique<app::OffersMove>());
        player.Add(std::make_unique<app::SeasonEventsMove>());
        return player;
    }
};

// A player past the tutorials with the day's roulette spins, no blessing running and a finished
// daily season quest: the headless player spins the free spin, claims the quest and the first
// level's reward, starts the blessings through the simulated ad (on by default), and closes every
// popup again.
TEST_F(SeasonEventsMove, TheHeadlessPlayerSpinsBlessesAndClaimsTheSeason)
{
    SnapshotData& save = Player::Data();
    const auto& quests = DataManager::Get<SeasonQuestTable>();
    save.SeasonQuestStateDic()[0] = quests.Item(save.SeasonQuestDic()[0])->ConditionAmount;
    ASSERT_EQ(save.DailyRouletteSpinRemainedCount(), 5);
    game.RunFrames(60 * 360);
    EXPECT_EQ(save.DailyRouletteSpinRemainedCount(), 4);
    EXPECT_GT(save.GoldObtainBlessTime(), 0.0);
    EXPECT_TRUE(save.SeasonQuestRewardStateDic()[0]);
    EXPECT_EQ(
        Player::SnapshotDataProperty().SeasonPass().GetSeasonPassRewardState(eSeasonPassType::Normal, 1),
        eSeasonPassRewardState::Taked);
    // The offers' double-speed ad may take an ad's turn from a blessing.
    const std::string summary = game.Summary();
    EXPECT_NE(summary.find("roulette spins 1, blessings started "), std::string::npos) << summary;
    EXPECT_NE(summary.find("season quests claimed 1"), std::string::npos) << summary;
    EXPECT_FALSE(UIManager::Instance().IsPossibleClosePopup()) << "every popup is closed";
}

} // namespace
