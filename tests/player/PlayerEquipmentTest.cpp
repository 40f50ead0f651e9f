/*
 * Checks drawing, levelling and granting of weapons and armors. Both kinds share one level and one
 * experience dictionary keyed by the index as text, with armors from 101 up in this data, so the
 * tests watch that an action on one kind leaves the other alone. Draws also raise badges and move
 * the summon experience and the quest, which the world records.
 */
#include "player/PlayerEquipment.h"

#include "PlayerWorld.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>

namespace
{

using player_test::HubWorld;

class Equipment : public ::testing::Test
{
protected:
    PlayerEquipment& Items() { return Player::SnapshotDataProperty().Equipment(); }

    HubWorld world;
};

TEST_F(Equipment, CopiesAtOrAboveTheEquippedItemRaiseTheAutoBadges)
{
    world.NewPlayer();
    // Every common item owned, so each draw is a copy; weapon 2 and armor 101 are equipped.
    world.Data().SetEquipmentLevelDictionary({{"1", 1}, {"2", 1}, {"101", 1}, {"102", 1}});
    world.Data().SetEquipmentExpDictionary({{"1", 0}, {"2", 0}, {"101", 0}, {"102", 0}});
    // The equipped items set the bar for the auto badges. Weapon 2 is the higher of the two
    // weapons, so copies of weapon 1 stay below it; armor 101 is the lower one, so copies of 101
    // and 102 both count.
    world.Data().SetEquipWeapon(2);
    world.Data().SetEquipArmor(101);
    const auto results = Items().DrawSummonEquipment(40, true);
    int autoWeapon = 0;
    int autoArmor = 0;
    for (const SummonResultStruct& r : results)
    {
        EXPECT_FALSE(r.IsNew);
        autoWeapon += r.Index == 2;
        autoArmor += r.Index >= 101;
    }
    EXPECT_EQ(world.attention.Count(eAttentionType::WeaponAuto), autoWeapon) << "one per copy of weapon 2";
    EXPECT_EQ(world.attention.Count(eAttentionType::ArmorAuto), autoArmor) << "one per armor copy";
    // 40 copies over four items: some item now pays for a level, and so its kind's badge shows once.
    EXPECT_LE(world.attention.Count(eAttentionType::Weapon), 1);
    EXPECT_LE(world.attention.Count(eAttentionType::Armor), 1);
    // Forty copies over four items leave at least ten on one of them, so one kind's badge is
    // certain, but chance decides which.
    EXPECT_GE(world.attention.Count(eAttentionType::Weapon) + world.attention.Count(eAttentionType::Armor),
              1);
    EXPECT_EQ(world.Data().EquipmentDrawEXP(), 40);
}

TEST_F(Equipment, OneItemOfAGrade)
{
    world.NewPlayer();
    // Makes summoning equipment the current quest's condition. Both draws below refresh it,
    // whether or not they count toward the summon level.
    world.quest.condition = eQuestType::SummonEquip;
    const SummonResultStruct first = Items().DrawSummonEquipment(eGradeType::Uncommon, false);
    // The grade fixes the choice to one weapon or one armor, and the draw picks between them.
    EXPECT_TRUE(first.Index == 3 || first.Index == 103);
    EXPECT_TRUE(first.IsNew);
    EXPECT_EQ(world.Data().EquipmentLevelDictionary().at(std::to_string(first.Index)), 1);
    EXPECT_EQ(world.Data().EquipmentDrawEXP(), 0);
    Items().DrawSummonEquipment(eGradeType::Uncommon, true);
    // The flag decides whether a draw adds summon experience: the first passed false and left 0,
    // the second passed true and added 1.
    EXPECT_EQ(world.Data().EquipmentDrawEXP(), 1);
    EXPECT_EQ(world.quest.refreshes, 2);
    EXPECT_EQ(world.attention.Count(eAttentionType::WeaponAuto) +
                  world.attention.Count(eAttentionType::ArmorAuto),
              0)
        << "the single draw raises no auto badge";
}

TEST_F(Equipment, AutoLevelUpStaysWithinItsKind)
{
    world.NewPlayer();
    world.Data().SetEquipmentLevelDictionary({{"1", 1}, {"101", 1}});
    // Equal copies for both kinds, so the armor could level up too and staying at 1 shows that the
    // weapon call passed it over.
    world.Data().SetEquipmentExpDictionary({{"1", 5}, {"101", 5}});
    const auto weapons = Items().AutoLevelUpperWeapon();
    ASSERT_EQ(weapons.size(), 1u);
    EXPECT_EQ(weapons[0].Index, 1);
    // Automatic levelling goes on while the copies last, here two levels from five copies;
    // EquipmentLevelUpper below adds one level a call.
    EXPECT_EQ(weapons[0].DeltaLevel, 2);
    EXPECT_EQ(world.Data().EquipmentLevelDictionary().at("101"), 1);
    EXPECT_TRUE(Items().IsPossibleArmorLevelUpper(101));
    EXPECT_TRUE(Items().EquipmentLevelUpper(101));
    EXPECT_EQ(world.Data().EquipmentLevelDictionary().at("101"), 2);
}

TEST_F(Equipment, GrantedCopiesOfAnUnknownItemAreRefused)
{
    world.NewPlayer();
    // No item has index 50, so the copies are dropped with a warning and no entry is written.
    Items().AddExp(50, 3);
    EXPECT_FALSE(world.Data().EquipmentLevelDictionary().contains("50"));
    EXPECT_EQ(world.warnings.size(), 1u);
}

} // namespace
