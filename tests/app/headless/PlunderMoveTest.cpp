#include "app/headless/PlunderMove.h"

#include "app/headless/TutorialsDoneGame.h"
#include "player/SnapshotData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"

namespace
{

using PlunderMove = testing_support::OwnMovesGame<app::PlunderMove>;

// A player past the tutorials whose first building holds a pile and has no one at work: the
// headless player opens the plunder screen from the menu, collects, puts its best free character
// to work there, upgrades the building with the treasure, and closes the screen and the hub.
TEST_F(PlunderMove, TheHeadlessPlayerCollectsAssignsAndUpgrades)
{
    SnapshotData& save = Player::Data();
    save.PlunderBuildingAccumulatedAssets().insert_or_assign("1", 5000.0);
    ASSERT_EQ(save.PlunderCharacters()[0], 0);
    ASSERT_FALSE(save.CharacterLevelDictionary().empty());
    const std::int64_t level = save.PlunderBuildingLevelDictionary().at("1");
    game.RunFrames(60 * 60);
    EXPECT_NE(save.PlunderCharacters()[0], 0);
    EXPECT_GT(save.PlunderBuildingLevelDictionary().at("1"), level);
    EXPECT_LT(save.PlunderBuildingAccumulatedAssets().at("1"), 5000.0);
    EXPECT_NE(game.Summary().find("plunder collections 1, characters assigned 1, building levels "),
              std::string::npos)
        << game.Summary();
    EXPECT_NE(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::ExtensionContents)
        << "the hub is closed";
}

} // namespace
