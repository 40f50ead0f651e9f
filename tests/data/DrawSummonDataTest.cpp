/*
 * Checks how one row of summon chances maps a number from 0 to 1 to a grade, first with chosen
 * numbers and then with a seeded generator.
 */
#include "data/DrawSummonData.h"

#include "TableFolder.h"
#include "data/DrawSummonTable.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

namespace
{

TEST(DrawSummonData, DrawsFollowTheRunningTotalOfTheChances)
{
    data_test::TableFolder folder;
    folder.Table("DrawSummonTable", {"Index,Exp,Common,Uncommon,Rare,Epic,Legendary,Mystic,Exotic",
                                     "1,0,50,30,15,5,0,0,0", "2,10,10,0,0,0,0,0,0"});
    const auto table = folder.Load<DrawSummonTable>();
    const Data::DrawSummonData& row = *table->Item(1);
    struct Case
    {
        float r;
        eGradeType grade;
    };
    // Chances 50, 30, 15 and 5 give running totals 0.5, 0.8, 0.95 and 1. A total belongs to the
    // next grade, so 0.5 is Uncommon and 0.8 is Rare; 1.0 lies past the last and falls back to
    // Common.
    for (const Case c :
         {Case{0.0f, eGradeType::Common}, Case{0.49f, eGradeType::Common}, Case{0.5f, eGradeType::Uncommon},
          Case{0.79f, eGradeType::Uncommon}, Case{0.8f, eGradeType::Rare}, Case{0.96f, eGradeType::Epic},
          Case{1.0f, eGradeType::Common}})
        EXPECT_EQ(row.GradeAt(c.r), c.grade) << c.r;

    engine::Random random(7);
    for (int i = 0; i < 2000; ++i)
        EXPECT_LE(row.DrawGrade(random), eGradeType::Epic);
    // Row 2 adds up to only 0.1, so 0.5 matches no grade and Common is the fallback.
    EXPECT_EQ(table->Item(2)->GradeAt(0.5f), eGradeType::Common) << "past the total of the chances";
}

} // namespace
