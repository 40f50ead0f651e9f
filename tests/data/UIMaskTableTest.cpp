/*
 * Checks that mask rows are found by index, with null for an unknown one, and that the table check
 * reports both rows that screens need and rows with unusable values.
 */
#include "data/UIMaskTable.h"

#include "TableFolder.h"

#include <gtest/gtest.h>

namespace
{

TEST(UIMaskTable, RowsByIndexOrNull)
{
    data_test::TableFolder folder;
    folder.Table("UIMaskTable", {"Index,MaskPath,ScaleFactor", "74,UMainUI/StoreRect/AutoBless,1.25"});
    const auto table = folder.Load<UIMaskTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    ASSERT_NE(table->Item(74), nullptr);
    EXPECT_EQ(table->Item(74)->MaskPath, "UMainUI/StoreRect/AutoBless");
    EXPECT_FLOAT_EQ(table->Item(74)->ScaleFactor, 1.25f);
    EXPECT_EQ(table->Item(75), nullptr);
}

TEST(UIMaskTable, CheckWantsTheRowsScreensHighlight)
{
    data_test::TableFolder folder;
    // Row 74 has no path and row 75 has scale 0, while 58 and 82 are absent altogether. The test
    // searches the report for these four texts, so further defects in it do no harm.
    folder.Table("UIMaskTable", {"Index,MaskPath,ScaleFactor", "74,,1", "75,A,0"});
    TableRegistry registry;
    registry.Add<UIMaskTable>();
    const std::string text = folder.Check(registry).DefectText();
    EXPECT_NE(text.find("UIMaskTable: no row 58, which a screen highlights"), std::string::npos) << text;
    EXPECT_NE(text.find("UIMaskTable: no row 82, which a screen highlights"), std::string::npos) << text;
    EXPECT_NE(text.find("row 74 (line 2), column \"MaskPath\": no element to highlight"), std::string::npos)
        << text;
    EXPECT_NE(text.find("row 75 (line 3), column \"ScaleFactor\": the hole's scale 0 is not positive"),
              std::string::npos)
        << text;
}

} // namespace
