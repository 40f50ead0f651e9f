#include "app/headless/TreasureMove.h"

#include "app/headless/TutorialsDoneGame.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"

#include <gtest/gtest.h>

namespace
{

using TreasureMove = testing_support::OwnMovesGame<app::TreasureMove>;

// A player past the tutorials with gold for the first hat (gold, which the plunder buildings do not
// take): the headless player opens the treasure screen from the menu and the hub, buys the hat,
// puts it in its empty slot, and closes the panel, the screen and the hub.
TEST_F(TreasureMove, TheHeadlessPlayerBuysATreasureAndWearsIt)
{
    SnapshotData& save = Player::Data();
    // The first hat costs 7 gold times 3.33.
    save.SetTreasureGold(23);
    game.RunFrames(60 * 60);
    ASSERT_TRUE(save.TreasureLevelDictionary().contains("21")) << game.Summary();
    EXPECT_EQ(save.TreasureLevelDictionary().at("21"), 1);
    EXPECT_EQ(save.SelectTreasureArray()[5], 21);
    EXPECT_EQ(save.TreasureGold(), 0);
    EXPECT_NE(game.Summary().find("treasures bought 1, equipped 1"), std::string::npos) << game.Summary();
    EXPECT_NE(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::ExtensionContents)
        << "the hub is closed";
}

} // namespace
