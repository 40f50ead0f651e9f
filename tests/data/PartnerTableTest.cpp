/*
 * Writes a three-row partner table, loads it and reads it back through the lookups by grade, by
 * position and by key. The row of grade -1 must stay reachable by key and position while the grade
 * lists and draws leave it out. The same rows also cover per-level formulas and a list cell.
 */
#include "data/PartnerTable.h"

#include "TableFolder.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header =
    "Index,NameKey,DialogueKey,Grade,PartnerType,PartnerDamage,EffectOwn,AttackSpeed,"
    "ResourcePath,SkinName,IconPath,EffectOwnKey,AttackEffectKey,NarrationKey";

TEST(PartnerTable, AnUnnoticeablePartnerIsListedButNeverDrawn)
{
    data_test::TableFolder folder;
    folder.Table("PartnerTable",
                 {Header,
                  "5,1,2,1,Skeleton,30 + x * 5,1 + x,0.9,Actor/Partner/Rattle,Default,Icons/5.png,3,506,0",
                  "101,1,2,-1,Skeleton,60,1,0.4,Actor/Partner/Giant,Default,Icons/101.png,3,506,0",
                  "13,1,2,1,Bat,30,1,1.2,Actor/Partner/Dusk,Night,Icons/13.png,3,504,7|0"});
    auto table = folder.Load<PartnerTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    EXPECT_EQ(table->GradeIndexes(eGradeType::Uncommon), (std::vector<int64_t>{5, 13}));
    EXPECT_TRUE(table->GradeIndexes(eGradeType::Unnoticeable).empty());
    ASSERT_EQ(table->KeyArray().size(), 3u);
    // Position 1 shows that KeyArray keeps file order: sorted by number or by text, 13 would stand
    // there.
    EXPECT_EQ(table->KeyArray()[1].second, "101");
    for (int i = 0; i < 100; ++i)
        EXPECT_NE(table->DrawIndex(eGradeType::Uncommon), 101);
    EXPECT_THROW(table->DrawIndex(eGradeType::Unnoticeable), std::out_of_range);

    const Data::PartnerData& giant = *table->Item(101);
    EXPECT_EQ(giant.Grade, eGradeType::Unnoticeable);
    EXPECT_EQ(giant.PartnerType, ePartnerType::Skeleton);
    // At level 2 row 5 gives 30 + 2 * 5 = 40 damage and an owned effect of 1 + 2 = 3.
    EXPECT_DOUBLE_EQ(table->Item(5)->GetAttackDamage(2), 40);
    EXPECT_DOUBLE_EQ(table->Item(5)->GetEffectOwn(2), 3);
    EXPECT_EQ(table->Item(13)->NarrationKey, (std::vector<int32_t>{7, 0}));
}

} // namespace
