/*
 * Writes small CSV tables of blessings, loads them and checks where rows land and which ones are
 * refused. Each test puts a header and its rows into a table folder, then reads either the level
 * places or the defect text. Bad levels, bad names and repeated levels are reported by loading
 * alone; the registry check also reports missing levels and a start count of 0.
 */
#include "data/BlessTable.h"

#include "TableFolder.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header = "Index,Level,BlessType,Value,Exp";

// Level n is read at place n - 1: levels 1, 2 and 10 fill places 0, 1 and 9, and the gaps between
// them stay empty instead of closing up.
TEST(BlessTable, RowsSitAtTheirLevelMinusOne)
{
    data_test::TableFolder folder;
    folder.Table("BlessTable", {Header, "1,1,GoldObtain,150,3", "2,2,GoldObtain,160.5,4",
                                "3,10,GoldObtain,300,9", "4,1,Cooltime,0.95,3"});
    const auto table = folder.Load<BlessTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    const BlessTable::Levels* gold = table->Item(eBlessType::GoldObtain);
    ASSERT_NE(gold, nullptr);
    EXPECT_FLOAT_EQ((*gold)[0]->Value, 150.0f);
    EXPECT_EQ((*gold)[1]->Exp, 4);
    EXPECT_EQ((*gold)[9]->Level, 10);
    for (size_t place = 10; place < BlessTable::LevelCount; ++place)
        EXPECT_FALSE((*gold)[place]) << "place " << place << " has no row";
    EXPECT_FALSE((*gold)[2]);
    EXPECT_EQ(table->Item(eBlessType::AttackDamage), nullptr) << "a blessing without rows";
    EXPECT_FLOAT_EQ((*table->Item(eBlessType::Cooltime))[0]->Value, 0.95f);
}

TEST(BlessTable, LevelsOutsideTheThirtyPlacesOrTwiceFailTheLoad)
{
    struct Case
    {
        std::string_view row;
        std::string_view defect;
    };
    const Case cases[] = {
        {"1,0,GoldObtain,150,3", "column \"Level\": level 0 is outside 1 to 30"},
        {"1,31,AttackDamage,10,3", "column \"Level\": level 31 is outside 1 to 30"},
        {"1,5,Speed,10,3", "column \"BlessType\": \"Speed\" is not a member name"},
    };
    // Each bad row gets a folder of its own, so its defect cannot come from another case.
    for (const Case& c : cases)
    {
        data_test::TableFolder folder;
        folder.Table("BlessTable", {Header, c.row});
        const std::string text = data_test::DefectText(*folder.Load<BlessTable>());
        EXPECT_NE(text.find(c.defect), std::string::npos) << c.row << "\n" << text;
    }
    data_test::TableFolder folder;
    folder.Table("BlessTable", {Header, "1,2,GoldObtain,150,3", "2,2,GoldObtain,170,3"});
    EXPECT_NE(data_test::DefectText(*folder.Load<BlessTable>())
                  .find("row 2 (line 3), column \"Level\": a second row for level 2 of this blessing"),
              std::string::npos);
}

TEST(BlessTable, CheckWantsEveryLevelOfEveryBlessing)
{
    data_test::TableFolder folder;
    folder.Table("BlessTable", {Header, "1,1,GoldObtain,150,0"});
    TableRegistry registry;
    registry.Add<BlessTable>();
    const DataLoadReport report = folder.Check(registry);
    const std::string text = report.DefectText();
    EXPECT_NE(text.find("row 1 (line 2), column \"Exp\": level 1 needs 0 starts; at least 1"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("blessing GoldObtain has no level 2"), std::string::npos) << text;
    EXPECT_NE(text.find("blessing Cooltime has no level 30"), std::string::npos) << text;
    // The newline ends the search text; without it "no level 1" would also match the reported
    // levels 10 to 19.
    EXPECT_EQ(text.find("blessing GoldObtain has no level 1\n"), std::string::npos) << text;
    // One defect for the Exp of 0, 29 for the levels GoldObtain lacks, and 30 for each of two
    // blessings without rows: 90 in all. The row with the bad Exp still counts as level 1.
    EXPECT_EQ(report.DefectCount(), 1u + 29 + 30 + 30);
}

} // namespace
