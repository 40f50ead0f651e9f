#include "app/TutorialsDoneGame.h"
#include "battle/stages/StageManager.h"
#include "player/SnapshotData.h"

namespace
{

class DailyChoresMove : public testing_support::TutorialsDoneGame
{
};

// With a boss rush key the headless player opens the battle-content tab on its round of chores
// and joins the boss rush: the join is tapped once the tab has slid in (a tap on a row still
// moving is a drag), and the summary counts it only once the mode has taken the player in.
TEST_F(DailyChoresMove, TheHeadlessPlayerJoinsASideModeWithItsKey)
{
    Player::Data().SetBossRushKeyCount(1);
    bool joined = false;
    for (int second = 0; second < 240 && !joined; ++second)
    {
        game.RunFrames(60);
        joined = StageManager::Instance().ContentsType() == eContentsType::BossRush;
    }
    EXPECT_TRUE(joined);
    EXPECT_NE(game.Summary().find("side modes entered 1"), std::string::npos) << game.Summary();
}

} // namespace
