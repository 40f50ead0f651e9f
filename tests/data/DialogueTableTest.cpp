/*
 * Checks how DialogueTable turns text cells into typed dialogue lines and how it reports bad
 * composite cells. Each test writes a one-row table into a temporary folder, loads it, and looks
 * at either the parsed row or the collected defects.
 */
#include "data/DialogueTable.h"

#include "TableFolder.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

constexpr std::string_view Header =
    "Index,ImagePath,ImageCoord,NameKey,TextKey,BackgroundPath,BackgroundColor";

TEST(DialogueTable, LinesByIndexAndMissingOnesAreErrors)
{
    data_test::TableFolder folder;
    folder.Table("DialogueTable",
                 {Header, "12,Sprite/Portrait/Chara_Ivy_01.png,-120.5|40,3101,3201,,0|0|0|0.6"});
    const auto table = folder.Load<DialogueTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    const Data::DialogueData& line = table->Item(12);
    EXPECT_EQ(line.PortraitPath, "Sprite/Portrait/Chara_Ivy_01.png");
    EXPECT_FLOAT_EQ(line.Coord.x, -120.5f);
    EXPECT_FLOAT_EQ(line.Coord.y, 40.0f);
    EXPECT_EQ(line.NameKey, 3101);
    EXPECT_EQ(line.TextKey, 3201);
    EXPECT_EQ(line.BackgroundPath, "");
    EXPECT_EQ(line.BackgroundColor, (engine::Color{0, 0, 0, 0.6f}));
    // Item returns a reference, so a missing key has no null to report and throws instead.
    EXPECT_THROW(table->Item(13), std::out_of_range);
}

TEST(DialogueTable, CoordinatesAndColoursNeedAllTheirParts)
{
    struct Case
    {
        std::string_view row;
        std::string_view defect;
    };
    // Each row breaks one cell: one number where two are needed, a part that is not numeric, three
    // channels instead of four, and a channel of 2 above the upper limit of 1.
    const Case cases[] = {
        {"1,p,5,1,1,b,0|0|0|1", "column \"ImageCoord\": expected x|y, found 1 numbers"},
        {"1,p,5|x,1,1,b,0|0|0|1", "column \"ImageCoord\": list item \"x\" is not a number"},
        {"1,p,5|5,1,1,b,0|0|1", "column \"BackgroundColor\": expected r|g|b|a, found 3 numbers"},
        {"1,p,5|5,1,1,b,0|0|2|1", "column \"BackgroundColor\": each channel lies from 0 to 1"},
    };
    for (const Case& c : cases)
    {
        // A fresh folder per case keeps one row's defects out of the next case's text.
        data_test::TableFolder folder;
        folder.Table("DialogueTable", {Header, c.row});
        const std::string text = data_test::DefectText(*folder.Load<DialogueTable>());
        EXPECT_NE(text.find(c.defect), std::string::npos) << c.row << "\n" << text;
    }
}

} // namespace
