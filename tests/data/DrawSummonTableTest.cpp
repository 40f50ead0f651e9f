/*
 * Checks how DrawSummonTable finds a summon level from experience. The lookups are repeated in
 * rising and falling order on one loaded table, since an answer may come from the cache left by an
 * earlier question.
 */
#include "data/DrawSummonTable.h"

#include "TableFolder.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header = "Index,Exp,Common,Uncommon,Rare,Epic,Legendary,Mystic,Exotic";

TEST(DrawSummonTable, TheLevelIsTheLastRowWhoseExperienceIsReached)
{
    data_test::TableFolder folder;
    folder.Table("DrawSummonTable",
                 {Header, "1,0,60,30,9,1,0,0,0", "2,100,55,31,11,2.5,0.5,0,0", "3,300,50,31,14,4,1,0,0"});
    const auto table = folder.Load<DrawSummonTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    struct Case
    {
        int64_t exp;
        int64_t level;
    };
    // Asked in this order, so that answers coming from the cache are checked too.
    for (const Case c : {Case{99, 1}, Case{100, 2}, Case{100, 2}, Case{1000, 3}, Case{299, 2}, Case{0, 1}})
    {
        // Thresholds are inclusive: 99 is still level 1 and 100 is level 2. Past the last
        // threshold, 1000 stays at level 3, and the following 299 must drop back to 2.
        EXPECT_EQ(table->GetLevel(c.exp), c.level) << c.exp;
        EXPECT_EQ(table->GetDataToExp(c.exp)->Level, c.level) << c.exp;
    }
    EXPECT_FLOAT_EQ(table->Item(2)->Legendary, 0.005f) << "percent cells are kept as fractions";
}

TEST(DrawSummonTable, TooLittleExperienceIsTheFirstLevelWhateverWasAskedBefore)
{
    data_test::TableFolder folder;
    folder.Table("DrawSummonTable", {Header, "1,50,100,0,0,0,0,0,0", "2,100,100,0,0,0,0,0,0"});
    const auto table = folder.Load<DrawSummonTable>();
    EXPECT_EQ(table->GetLevel(10), 1) << "before any other question";
    EXPECT_EQ(table->GetLevel(150), 2);
    // The first threshold is 50, so -5 reaches no row. It must give level 1 even though the
    // previous question left level 2 behind.
    EXPECT_EQ(table->GetLevel(-5), 1) << "not the previous answer";
    EXPECT_EQ(table->GetDataToExp(-5)->Level, 1);
}

TEST(DrawSummonTable, AnEmptyTableAnswersNoLevel)
{
    data_test::TableFolder folder;
    folder.Table("DrawSummonTable", {Header});
    const auto table = folder.Load<DrawSummonTable>();
    // With no rows there is no first level to fall back on, so callers must be ready for -1 and a
    // null row.
    EXPECT_EQ(table->GetLevel(100), -1);
    EXPECT_EQ(table->GetDataToExp(100), nullptr);
}

} // namespace
