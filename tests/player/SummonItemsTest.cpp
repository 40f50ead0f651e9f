/*
 * Exercises the summon bookkeeping on plain maps keyed by the item number as text: grants of
 * several copies, single drawn copies and the growth of the free draw.
 */
#include "player/SummonItems.h"

#include <gtest/gtest.h>

namespace
{

using LevelMap = SummonItems::LevelMap;

TEST(SummonItems, GrantedCopiesMakeTheFirstOneTheItem)
{
    struct Case
    {
        const char* what;
        LevelMap levels, copies;
        std::int64_t exp;
        bool granted;
        std::optional<std::int64_t> level, copiesAfter;
    };
    // The first copy of an unowned item becomes level 1 and the rest count as copies, so 3 granted
    // to empty maps give level 1 and 2 copies. An owned item keeps its level 7 and adds them all:
    // 2 + 3 = 5.
    const Case cases[] = {
        {"a first copy", {}, {}, 1, true, 1, 0},
        {"three copies of a new item", {}, {}, 3, true, 1, 2},
        {"copies of an owned item", {{"4", 7}}, {{"4", 2}}, 3, true, 7, 5},
        {"owned without a copies entry", {{"4", 7}}, {}, 3, true, 7, 3},
        {"nothing to grant", {}, {}, 0, false, std::nullopt, std::nullopt},
        {"a negative grant", {{"4", 7}}, {{"4", 2}}, -2, false, 7, 2},
    };
    // Taken by value because the table is const and AddExp writes to the maps.
    for (Case c : cases)
    {
        EXPECT_EQ(SummonItems::AddExp(c.levels, c.copies, 4, c.exp), c.granted) << c.what;
        const auto level = c.levels.find("4");
        const auto copies = c.copies.find("4");
        EXPECT_EQ(level == c.levels.end() ? std::nullopt : std::optional(level->second), c.level) << c.what;
        EXPECT_EQ(copies == c.copies.end() ? std::nullopt : std::optional(copies->second), c.copiesAfter)
            << c.what;
    }
}

TEST(SummonItems, DrawnCopiesOfOneBatch)
{
    LevelMap levels;
    LevelMap copies;
    EXPECT_TRUE(SummonItems::AddDrawnCopy(levels, copies, 9));
    // False means the item was already owned; the copy is still counted.
    EXPECT_FALSE(SummonItems::AddDrawnCopy(levels, copies, 9)) << "the second copy of one batch";
    EXPECT_EQ(levels.at("9"), 1);
    EXPECT_EQ(copies.at("9"), 1);
}

TEST(SummonItems, FreeSummonGrowsToThirtyFive)
{
    EXPECT_EQ(SummonItems::NextFreeDrawSize(10), 11);
    EXPECT_EQ(SummonItems::NextFreeDrawSize(34), 35);
    EXPECT_EQ(SummonItems::NextFreeDrawSize(35), 35);
}

} // namespace
