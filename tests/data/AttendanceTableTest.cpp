/*
 * Loads small attendance tables written by each test and checks the rows, the defects found while
 * loading and those found by the later table check. Loading judges single cells, such as an
 * unknown reward name; the check judges the calendar as a whole.
 */
#include "data/AttendanceTable.h"

#include "TableFolder.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header = "Index,Day,RewardValue,RewardType";

TEST(AttendanceTable, RowsByIndexInFileOrder)
{
    data_test::TableFolder folder;
    // Index 2 stands before index 1 on purpose: a container sorted by index would put 1 first and
    // fail the last check.
    folder.Table("AttendanceTable", {Header, "2,2,300,Gem", "1,1,5,RewardBox1"});
    const auto table = folder.Load<AttendanceTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    const Data::AttendanceData* day2 = table->Item(2);
    // Stops the test here on a missing row, as the next lines read through the pointer.
    ASSERT_NE(day2, nullptr);
    EXPECT_EQ(day2->IndexToString, "2");
    EXPECT_EQ(day2->Day, 2);
    EXPECT_EQ(day2->RewardValue, 300);
    EXPECT_EQ(day2->RewardType, eAssetType::Gem);
    EXPECT_EQ(table->Item(7), nullptr);
    EXPECT_EQ(table->GetDataDic().begin()->first, 2) << "file order";
}

TEST(AttendanceTable, AnUnknownRewardNameFailsTheLoad)
{
    data_test::TableFolder folder;
    // Member names are case-sensitive: Gem is a reward type, gem is not.
    folder.Table("AttendanceTable", {Header, "1,1,5,gem"});
    const auto table = folder.Load<AttendanceTable>();
    EXPECT_EQ(data_test::DefectText(*table),
              "AttendanceTable, row 1 (line 2), column \"RewardType\": \"gem\" is not a member name of its "
              "enumeration\n");
}

TEST(AttendanceTable, CheckWantsSevenDaysThatPay)
{
    data_test::TableFolder folder;
    // Row 1 is correct. Row 3 names the wrong day, row 4 lacks an item index, row 5 grants
    // nothing, and row 7 is absent.
    folder.Table("AttendanceTable", {Header, "1,1,100,Gem", "2,2,1,Coin", "3,5,1,Gem", "4,4,7,Equipment",
                                     "5,5,1,MasteryPoint", "6,6,1,Gem"});
    // Only this table is registered, so the report needs no other table.
    TableRegistry registry;
    registry.Add<AttendanceTable>();
    const std::string text = folder.Check(registry).DefectText();
    EXPECT_NE(text.find("row 3 (line 4), column \"Day\": row 3 is shown as day 3 but says day 5"),
              std::string::npos)
        << text;
    EXPECT_NE(
        text.find(
            "row 4 (line 5), column \"RewardType\": a Equipment reward needs an item index and a number "
            "of copies"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("row 5 (line 6), column \"RewardType\": a MasteryPoint reward grants nothing"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("AttendanceTable: the calendar has no row 7 for day 7"), std::string::npos) << text;
    // The space after the number keeps the search from matching a longer one such as 10.
    EXPECT_EQ(text.find("row 1 "), std::string::npos) << text;
}

} // namespace
