#include "app/headless/ResearchMove.h"

#include "app/headless/TutorialsDoneGame.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"

#include <gtest/gtest.h>

namespace
{

using ResearchMove = testing_support::OwnMovesGame<app::ResearchMove>;

// A player past the tutorials with points for a first research and a research already due: the
// headless player opens the research screen from the menu and the hub, which completes the due
// research, closes its result, starts the cheapest open research, and closes the screen and the hub.
TEST_F(ResearchMove, TheHeadlessPlayerTakesADueResearchAndStartsTheCheapest)
{
    SnapshotData& save = Player::Data();
    // Research 1 (10 points a level) ends now; its second level is the cheapest open research.
    save.SetResearchingIndex(1);
    save.SetResearchExpectedEndDate(Player::SnapshotDataProperty().UtcNow());
    save.SetResearchPoint(25);
    game.RunFrames(60 * 60);
    EXPECT_EQ(save.ResearchLevelDictionary().at("1"), 1);
    EXPECT_EQ(save.ResearchCount(), 1);
    EXPECT_EQ(save.ResearchingIndex(), 1) << "its second level runs";
    EXPECT_EQ(save.ResearchPoint(), 5);
    EXPECT_NE(game.Summary().find("researches started 1, completed 1"), std::string::npos) << game.Summary();
    EXPECT_NE(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::ExtensionContents)
        << "the hub is closed";
}

} // namespace
