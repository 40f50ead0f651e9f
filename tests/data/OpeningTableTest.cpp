/*
 * Checks opening rows, each of which carries a parsed script and a timeline key. The first test
 * loads two rows and reads them back. The second runs the check, which walks the rows from 1
 * upwards and wants to meet one with timeline key 0 before a row is missing.
 */
#include "data/OpeningTable.h"

#include "TableFolder.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

constexpr std::string_view Header = "Index,ReferenceJsonPath,NextTimelineKey";

TEST(OpeningTable, RowsHoldTheirScriptAndTheFollowingTimeline)
{
    data_test::TableFolder folder;
    folder.File(
        "Database/Json/Opening/Opening_01.json",
        R"({"JsonFunctionProperties": [{"SequenceConfigure": 1, "MethodConfigure": 2, "Variable": 1.5}]})");
    folder.Table("OpeningTable",
                 {Header, "1,Database/Json/Opening/Opening_01,2", "2,Database/Json/Opening/Opening_01,0"});
    const auto table = folder.Load<OpeningTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    EXPECT_EQ(table->Item(1).NextTimelineKey, 2);
    // Using at() makes an empty step list throw instead of reading past its end.
    EXPECT_EQ(table->Item(1).GuideFunction.JsonFunctionProperties.at(0).MethodConfigure,
              eMethodConfigure::Wait);
    EXPECT_EQ(table->Item(2).NextTimelineKey, 0);
    EXPECT_THROW(table->Item(3), std::out_of_range);
    EXPECT_EQ(table->GetGuideData().size(), 2u);
}

TEST(OpeningTable, CheckWantsTheRowsFromOneToReachTheEnd)
{
    struct Case
    {
        std::vector<std::string_view> rows;
        std::string_view defect; // empty: none
    };
    // The walk goes by row number, not by the timeline key: in the third case row 1 is followed by
    // the absent row 2, so the opening runs out there although row 3 holds the closing 0. The
    // fourth case lacks row 1, so the walk fails at its start.
    const Case cases[] = {
        {{"1,Database/Json/O,0"}, {}},
        {{"1,Database/Json/O,3", "2,Database/Json/O,1", "3,Database/Json/O,0"}, {}},
        {{"1,Database/Json/O,1", "3,Database/Json/O,0"},
         "the opening runs out at row 2 before a row with timeline key 0"},
        {{"2,Database/Json/O,0"}, "the opening runs out at row 1"},
    };
    for (const Case& c : cases)
    {
        data_test::TableFolder folder;
        folder.File("Database/Json/O.json", R"({"JsonFunctionProperties": []})");
        std::string text(Header);
        // The number of rows differs by case, so the text is built here. The break goes before
        // each row, which leaves none after the last.
        for (const std::string_view row : c.rows)
            text += "\r\n" + std::string(row);
        folder.File("Database/OpeningTable", text);
        TableRegistry registry;
        registry.Add<OpeningTable>();
        const std::string defects = folder.Check(registry).DefectText();
        // No defect needs a comparison of its own, because searching for an empty text succeeds in
        // whatever was reported.
        if (c.defect.empty())
            EXPECT_EQ(defects, "") << c.rows.front();
        else
            EXPECT_NE(defects.find(c.defect), std::string::npos) << defects;
    }
}

} // namespace
