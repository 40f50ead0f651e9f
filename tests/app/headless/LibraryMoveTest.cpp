#include "app/headless/TutorialsDoneGame.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"

#include <gtest/gtest.h>

namespace
{

using LibraryMove = testing_support::TutorialsDoneGame;

// A player past the tutorials with the library's tools: the headless player opens the library from
// the menu and the hub, taps standing blocks with the voidness tool, and closes the library and the
// hub; the broken blocks stay broken in the save.
TEST_F(LibraryMove, TheHeadlessPlayerBreaksBlocks)
{
    SnapshotData& save = Player::Data();
    const std::int64_t tools = save.VoidnessCount();
    ASSERT_GE(tools, 10);
    game.RunFrames(60 * 120);
    EXPECT_LT(save.VoidnessCount(), tools + 8) << game.Summary();
    EXPECT_NE(game.Summary().find("library tools used 8"), std::string::npos) << game.Summary();
    EXPECT_NE(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::ExtensionContents)
        << "the hub is closed";
}

} // namespace
