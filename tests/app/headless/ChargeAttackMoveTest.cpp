#include "app/headless/ChargeAttackMove.h"

#include "app/headless/InterruptionsMove.h"
#include "app/headless/TutorialsDoneGame.h"
#include "battle/stages/StageManager.h"
#include "flow/QuestManager.h"
#include "player/SnapshotData.h"

namespace
{

class ChargeAttackMove : public testing_support::TutorialsDoneGame
{
protected:
    app::HeadlessPlayer Moves() override
    {
        app::HeadlessPlayer player;
        player.Add(std::make_unique<app::InterruptionsMove>());
        player.Add(std::make_unique<app::ChargeAttackMove>());
        return player;
    }
};

// The main quest that asks for a charged attack, the hero before the first boss: the headless
// player holds a finger on the battlefield until the charge is ready, lets go, and the quest is
// cleared.
TEST_F(ChargeAttackMove, TheHeadlessPlayerChargesWhenTheQuestAsks)
{
    constexpr std::int64_t kChargeQuest = 14;
    constexpr std::int64_t kFirstBoss = 1010;
    Player::Data().SetQuestOrder(kChargeQuest);
    game.RunFrames(600);
    Player::Data().SetCurrentStageIndex(kFirstBoss);
    StageManager::Instance().Restart();
    for (int second = 0; second < 120 && QuestManager::GetQuestOrder() == kChargeQuest; ++second)
        game.RunFrames(60);
    // Without the move's hold the quest stays (the hero does not charge by itself).
    EXPECT_GT(QuestManager::GetQuestOrder(), kChargeQuest);
    // The move looks at the game's count once the charged attack has landed.
    game.RunFrames(180);
    // Counted as the game counted the charge, not as the finger went down.
    EXPECT_NE(game.Summary().find("charged attacks 1"), std::string::npos) << game.Summary();
}

} // namespace
