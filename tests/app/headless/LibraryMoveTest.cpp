#include "app/headless/LibraryMove.h"

#include "app/headless/TutorialsDoneGame.h"
#include "battle/stages/library/LibraryPatternSequencer.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"

#include <gtest/gtest.h>
#include <numeric>

namespace
{

// The taps of one visit.
constexpr std::int64_t kTaps = 8;

class LibraryMove : public testing_support::OwnMovesGame<app::LibraryMove>
{
protected:
    // The board's hit points as the save holds them, line by line.
    static std::vector<std::int64_t> SavedBoard()
    {
        const SnapshotData& save = Player::Data();
        std::vector<std::int64_t> board;
        for (const auto* line : {&save.LibraryFirstLineHPStates(), &save.LibrarySecondLineHPStates(),
                                 &save.LibraryThirdLineHPStates(), &save.LibraryFourthLineHPStates(),
                                 &save.LibraryFifthLineHPStates()})
            board.insert(board.end(), line->begin(), line->end());
        return board;
    }
};

// A player past the tutorials with the library's tools: the headless player opens the library from
// the menu and the hub, taps standing blocks with the voidness tool, and closes the library and the
// hub. The save holds the board as the taps left it: the drawn pattern with one hit point less for
// each tool spent, the blocks broken at 0.
TEST_F(LibraryMove, TheHeadlessPlayerBreaksBlocks)
{
    const std::int64_t tools = Player::Data().VoidnessCount();
    ASSERT_GE(tools, kTaps);
    game.RunFrames(60 * 120);
    const std::string summary = game.Summary();
    EXPECT_NE(summary.find("library tools used 8"), std::string::npos) << summary;
    EXPECT_NE(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::ExtensionContents)
        << "the hub is closed";

    std::string error;
    const auto patterns = LibraryPatternSequencer::Load(error);
    ASSERT_TRUE(patterns) << error;
    const std::int64_t id = Player::Data().CurrentLibraryPatternID();
    ASSERT_GE(id, 0) << "a pattern was drawn";
    ASSERT_LT(id, static_cast<std::int64_t>(patterns->LibraryPatterns().size()));
    const LibraryPatternProperty& drawn = patterns->LibraryPatterns()[static_cast<std::size_t>(id)];
    const std::vector<std::int64_t> board = SavedBoard();
    std::int64_t fresh = 0;
    int broken = 0;
    for (int line = 0; line < LibraryPatternProperty::LineCount; ++line)
        for (int position = 0; position < LibraryPatternProperty::BoxCount; ++position)
        {
            const std::int64_t full =
                LibraryPatternProperty::InitialHP(drawn.Codes(line)[static_cast<std::size_t>(position)]);
            const std::int64_t left =
                board[static_cast<std::size_t>(line * LibraryPatternProperty::BoxCount + position)];
            EXPECT_LE(left, full) << "line " << line << ", block " << position;
            fresh += full;
            broken += left == 0 ? 1 : 0;
        }
    EXPECT_EQ(fresh - std::accumulate(board.begin(), board.end(), std::int64_t{0}), kTaps) << summary;
    EXPECT_GE(broken, 1);
}

} // namespace
