/*
 * Loads monster rows from a temporary folder and checks how cells turn into the status, flags,
 * lists and colour of a monster. The attack range has no column of its own and is derived on
 * loading. The second test feeds bad tints and expects a single defect in that column.
 */
#include "data/MonsterTable.h"

#include "TableFolder.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header = "Index,ResourcePath,AttackEffectKey,HP,AttackDamage,AttackSpeed,"
                                    "MoveSpeed,Gold,SkinName,SpineUIKey,IsBoss,"
                                    "NarrationKey,TintColor";

TEST(MonsterTable, AMissileReachesFartherThanAMeleeAttack)
{
    data_test::TableFolder folder;
    folder.Table("MonsterTable",
                 {Header, "1001,Actor/Slime,0,40,4,0.8,3,3,Default,Spine/Slime,False,0,1|1|1|1",
                  "1003,Actor/Sprite,401,32,4,0.6,2.8,4,Default,Spine/Sprite,false,7|0,1|0.5|0.25|1",
                  "2001,Actor/Treant,0,900,18,0.7,2.2,60,Shade,Spine/Treant,TRUE,,1|1|1|1"});
    const auto table = folder.Load<MonsterTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);

    const Data::MonsterData& melee = *table->Item(1001);
    // The row has AttackEffectKey 0, which gives the short range of 5; the sprite with effect 401
    // gets 15 below.
    EXPECT_FLOAT_EQ(melee.Status.Range, 5.0f);
    EXPECT_FLOAT_EQ(melee.Status.HP, 40.0f);
    EXPECT_FLOAT_EQ(melee.Status.GoldAcquisition, 3.0f);
    EXPECT_FALSE(melee.IsBoss);

    const Data::MonsterData& ranged = *table->Item(1003);
    EXPECT_FLOAT_EQ(ranged.Status.Range, 15.0f);
    EXPECT_EQ(ranged.InitColor, (engine::Color{1.0f, 0.5f, 0.25f, 1.0f}));
    // The 0 after the bar is kept as an entry, while the empty cell of the boss gives an empty
    // list.
    EXPECT_EQ(ranged.NarrationKey, (std::vector<int32_t>{7, 0}));

    const Data::MonsterData& boss = *table->Item(2001);
    // The cell says TRUE and the other rows say False and false, so letter case does not count.
    EXPECT_TRUE(boss.IsBoss);
    EXPECT_TRUE(boss.NarrationKey.empty());
    EXPECT_EQ(boss.SkinName, "Shade");
    EXPECT_EQ(table->Item(9), nullptr);
}

TEST(MonsterTable, ATintIsFourChannelsInZeroToOne)
{
    // The first tint has three channels instead of four; the second has four, but its last value 2
    // is above 1.
    for (const std::string_view tint : {"1|1|1", "1|1|1|2"})
    {
        data_test::TableFolder folder;
        folder.Table("MonsterTable", {Header, "1,Actor/Slime,0,40,4,0.8,3,3,Default,Spine/Slime,False,0," +
                                                  std::string(tint)});
        const auto table = folder.Load<MonsterTable>();
        ASSERT_EQ(table->GetDefects().size(), 1u) << tint;
        EXPECT_EQ(table->GetDefects()[0].column, "TintColor");
    }
}

} // namespace
