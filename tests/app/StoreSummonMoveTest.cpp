#include "app/TutorialsDoneGame.h"
#include "player/SnapshotData.h"

namespace
{

class StoreSummonMove : public testing_support::TutorialsDoneGame
{
};

// A player past the tutorials with gems for a large summon and a small one: the headless player
// opens the store from the menu and spends them on the kind it has summoned least.
TEST_F(StoreSummonMove, TheHeadlessPlayerSummonsWhileTheGemsAllow)
{
    SnapshotData& save = Player::Data();
    save.SetGuideBitMask(save.GuideBitMask() | 0x700);
    save.SetGem(2100);
    const std::int64_t exp = save.SkillDrawEXP() + save.PartnerDrawEXP() + save.EquipmentDrawEXP();
    game.RunFrames(60 * 60);
    // A large summon, then a small one (the other moves may earn gems meanwhile, e.g. from quests).
    EXPECT_EQ(save.SkillDrawEXP() + save.PartnerDrawEXP() + save.EquipmentDrawEXP(), exp + 35 + 11);
    EXPECT_NE(game.Summary().find("summons 2 for 2000 gems"), std::string::npos) << game.Summary();
}

} // namespace
