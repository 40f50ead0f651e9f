#include "app/headless/StoreSummonMove.h"

#include "app/headless/TutorialsDoneGame.h"
#include "player/SnapshotData.h"

#include <regex>
#include <string>

namespace
{

using StoreSummonMove = testing_support::OwnMovesGame<app::StoreSummonMove>;

// A player past the tutorials with gems for a large summon and a small one: the headless player
// opens the store from the menu and spends them on the kind it has summoned least.
TEST_F(StoreSummonMove, TheHeadlessPlayerSummonsWhileTheGemsAllow)
{
    SnapshotData& save = Player::Data();
    save.SetGuideBitMask(save.GuideBitMask() | 0x700);
    save.SetGem(2100);
    const std::int64_t exp = save.SkillDrawEXP() + save.PartnerDrawEXP() + save.EquipmentDrawEXP();
    game.RunFrames(60 * 60);
    // A large summon, then small ones: one for what is left, more for the store's free gems and its
    // gem ad, which the move takes too.
    std::smatch summons;
    const std::string summary = game.Summary();
    ASSERT_TRUE(
        std::regex_search(summary, summons, std::regex("summons (\\d+), gems spent on summons (\\d+)")))
        << summary;
    const int count = std::stoi(summons[1]);
    EXPECT_GE(count, 2) << summary;
    EXPECT_EQ(std::stoi(summons[2]), 1500 + 500 * (count - 1)) << summary;
    EXPECT_EQ(save.SkillDrawEXP() + save.PartnerDrawEXP() + save.EquipmentDrawEXP(),
              exp + 35 + 11 * (count - 1));
}

} // namespace
