/*
 * Plays the character move turn by turn through a tapper on the character screen, then compares
 * stones, levels, the main character and what is still visible. Character 1, at level 1, starts as
 * the main one, and each test adds stones or characters to steer the move towards feeding,
 * switching or declining.
 */
#include "app/headless/CharacterChangeMove.h"

#include "app/headless/HeadlessTapper.h"
#include "ui/hud/GuideButtons.h"
#include "ui/screens/character/CharacterScreenFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace
{

// GoogleTest builds a new fixture for each test, so the move's counts start empty but add up over
// several Play calls within one test.
class CharacterChangeMoveTest : public testing_support::CharacterScreenFixture
{
protected:
    CharacterChangeMoveTest()
    {
        Own(1, 1);
        Player::Data().SetMainCharacter(1);
    }

    // A result below kFrameLimit means the turn ended by itself.
    int Play() { return PlayMove(tapper, move, kFrameLimit); }
    bool ChangeButtonShown()
    {
        return driver.IsVisible(
            Safe("UMainUI/CharacterRect/InformationRect/ProfileRect/Btn_ChangeCharacter"));
    }

    static constexpr int kFrameLimit = 3000;
    app::HeadlessTapper tapper{{}};
    app::CharacterChangeMove move;
};

TEST_F(CharacterChangeMoveTest, FeedsTheMainCharacterItsStonesAndClosesWhatItOpened)
{
    Stones(10);
    EXPECT_LT(Play(), kFrameLimit);
    EXPECT_EQ(Stones(), 0);
    // 500 experience from level 1 reaches level 11.
    EXPECT_EQ(Level(1), 11);
    EXPECT_FALSE(SelectScreen().IsActive());
    EXPECT_FALSE(ChangeButtonShown());
    EXPECT_EQ(move.Summary(), "characters levelled 10");
    // Nothing left to feed: the next turn opens nothing.
    EXPECT_FALSE(move.Step(tapper));
}

TEST_F(CharacterChangeMoveTest, TakesAFingerfulOfStonesATurnSoTheOtherMovesGetTheirs)
{
    Stones(1000);
    Play();
    // Each tap feeds one stone, so the stones spent count the taps; the supply must exceed
    // kTapsPerTurn for the cap to end the turn.
    EXPECT_EQ(1000 - Stones(), app::CharacterChangeMove::kTapsPerTurn);
    EXPECT_FALSE(SelectScreen().IsActive());
}

TEST_F(CharacterChangeMoveTest, SwitchesToABetterOwnedCharacterThenFeedsThatOne)
{
    // Character 3 is of grade A, above the main character's C; character 2 (B) is not owned.
    Own(3, 4);
    Stones(2);
    Play();
    EXPECT_EQ(Player::Data().MainCharacter(), 3);
    EXPECT_FALSE(SelectScreen().IsActive());
    EXPECT_EQ(Stones(), 2) << "the switch closes the screen before anything is fed";
    Play();
    EXPECT_EQ(Stones(), 0);
    // Two stones raise it from level 4 to 6.
    EXPECT_EQ(Level(3), 6);
    EXPECT_EQ(Level(1), 1);
    EXPECT_FALSE(ChangeButtonShown());
    EXPECT_EQ(move.Summary(), "characters levelled 2, main character switches 1");
}

TEST_F(CharacterChangeMoveTest, GivesItsTurnUpAtOnceWhileTheTutorialLocksTheTab)
{
    GuideButtons guide;
    ASSERT_TRUE(guide.LockButton("USafeArea/UMenuButtonUI/Layout/Btn_Character", [] {}));
    Stones(5);
    // Calls Step directly, to see the refusal on the very first step.
    EXPECT_FALSE(move.Step(tapper));
    EXPECT_EQ(Stones(), 5);
    guide.UnlockButton("USafeArea/UMenuButtonUI/Layout/Btn_Character");
    // The same move object feeds once unlocked, so a refusal does not last.
    Play();
    EXPECT_EQ(Stones(), 0);
}

TEST_F(CharacterChangeMoveTest, HasNothingToDoWithoutStonesOrABetterCharacter)
{
    // Character 1 is still owned, but its grade is lower, so no switch is due.
    Own(2, 1);
    Player::Data().SetMainCharacter(2);
    Stones(0);
    EXPECT_FALSE(move.Step(tapper));
    EXPECT_FALSE(SelectScreen().IsActive());
    EXPECT_EQ(move.Summary(), "");
}

} // namespace
