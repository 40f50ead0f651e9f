/*
 * Loads two stories and checks that list cells are split at the bar, and that portrait and icon
 * paths are built from the raw names on request. Both rows load without defects; too few pictures
 * show up only when the paths are asked for.
 */
#include "data/StoryTable.h"

#include "TableFolder.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header =
    "Index,NameKey,StoryKey,TypeKey,Grade,Age,Height,HabitKey,FavouriteKey,NarrationKey,"
    "OpenPortaitLevel,PortraitPath,IconPath";

TEST(StoryTable, PortraitsAndIconsComeFromTheRawCells)
{
    data_test::TableFolder folder;
    folder.Table("StoryTable",
                 {Header,
                  "1,10,11,12,3,17,150,13,14,15|16,1|25|50|100,Kes_01|Kes_02|Kes_03|Kes_04|Kes_05,"
                  "Kes_01|Kes_02|Kes_03|Kes_04",
                  "2,20,21,22,3,19,154,23,24,,1|25,Mar_01|Mar_02,Mar_01"});
    const auto table = folder.Load<StoryTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);

    const Data::StoryData& story = *table->Item(1);
    EXPECT_EQ(story.Habit, 13);
    EXPECT_EQ(story.Favourite, 14);
    EXPECT_EQ(story.Narrationkeys, (std::vector<int32_t>{15, 16}));
    EXPECT_EQ(story.UnlockLevel, (std::vector<int32_t>{1, 25, 50, 100}));

    const StoryTable::PathArray& portraits = table->GetPortraitArray(1);
    // The cell holds just Kes_01; folder and prefix are added.
    EXPECT_EQ(portraits[0], "Sprite/Portrait/Chara_Kes_01");
    EXPECT_EQ(portraits[3], "Sprite/Portrait/Chara_Kes_04") << "only the first four";
    // Comparing addresses shows that the second call returns the same stored array.
    EXPECT_EQ(&table->GetPortraitArray(1), &portraits) << "built once";
    EXPECT_EQ(table->GetIconArray(1)[2], "Sprite/Portrait/Chara_Kes_03_140x140.png");

    // Story 2 has two portraits, and its empty narration cell is no defect.
    EXPECT_THROW(table->GetPortraitArray(2), std::out_of_range) << "fewer than four pictures";
    EXPECT_THROW(table->GetIconArray(9), std::out_of_range) << "no such story";
}

} // namespace
