/*
 * Plays the equipment move on the character screen until it gives up its turn, then checks the
 * save, the closed panel and the move's own summary.
 */
#include "app/headless/EquipmentMove.h"

#include "app/headless/HeadlessTapper.h"
#include "core/ClientConst.h"
#include "ui/screens/character/CharacterScreenFixture.h"

#include <gtest/gtest.h>

namespace
{

class EquipmentMoveTest : public testing_support::CharacterScreenFixture
{
protected:
    EquipmentMoveTest()
    {
        Own(1, 1);
        Player::Data().SetMainCharacter(1);
        ClearEquipment();
    }
    int Play() { return PlayMove(tapper, move, kFrameLimit); }

    // A play that uses up this many frames counts as a move that never finished, so the test
    // expects fewer.
    static constexpr int kFrameLimit = 3000;
    app::HeadlessTapper tapper{{}};
    app::EquipmentMove move;
};

TEST_F(EquipmentMoveTest, EquipsTheBestItemsLevelsThemAndClosesWhatItOpened)
{
    OwnItem(3, 1);
    OwnItem(12, 1, 50);
    OwnItem(105, 1);
    // Weapon 3 is put on directly in the save, so the two equips in the summary are 12 replacing
    // it and 105 as armor.
    Player::Data().SetEquipWeapon(3);
    EXPECT_LT(Play(), kFrameLimit);
    EXPECT_EQ(Player::Data().EquipWeapon(), 12);
    EXPECT_EQ(Player::Data().EquipArmor(), 105);
    EXPECT_GT(Player::Data().EquipmentLevelDictionary().at("12"), 1);
    EXPECT_FALSE(driver.IsVisible(Safe("UMainUI/CharacterRect")));
    EXPECT_NE(move.Summary().find("equipment equipped 2"), std::string::npos) << move.Summary();
    // Nothing better and no copies left: the next turn opens nothing.
    EXPECT_FALSE(move.Step(tapper));
}

} // namespace
