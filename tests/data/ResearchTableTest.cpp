/*
 * Loads small research tables and checks how cells become nodes: the list of required nodes, the
 * derived path of the disabled icon, and the formulas for value, gauge and price. Malformed cells
 * must fail the load and keep the table out of DataManager. Rules that span rows or other tables,
 * such as whether a required node exists, are left to the folder's Check, which the last test runs
 * on a table that loads but breaks several of them.
 */
#include "data/ResearchTable.h"

#include "DatabaseFolder.h"

#include <gtest/gtest.h>
#include <optional>

namespace
{

constexpr std::string_view Header = "Index,StatusMasterTarget,RequiredIndex,MaxLevel,NameKey,InfoKey,"
                                    "IconPath,Coefficient,ResearchGauge,RequiredPoint";

// A RequiredIndex cell and the list it must produce.
struct RequiredCase
{
    std::string_view cell;
    std::optional<std::vector<std::int64_t>> expected; // nothing: the load fails on that cell
};

class ResearchTableRequired : public testing::TestWithParam<RequiredCase>
{
};

TEST_P(ResearchTableRequired, ReadsTheRequiredNodesOrFailsOnTheCell)
{
    data_test::DatabaseFolder folder;
    // Only the third cell varies and the others are valid, so a failure can be put down to
    // RequiredIndex.
    const std::string row = "1,AttackDamageRate," + std::string(GetParam().cell) + ",5,1,2,R/a.png,x,10,5";
    folder.Write("ResearchTable", {Header, row});
    const DataLoadReport report = folder.Load(data_test::DatabaseFolder::Registry<ResearchTable>());
    if (!GetParam().expected)
    {
        // The count is asserted first because the next check reads element 0.
        ASSERT_EQ(data_test::Defects(report).size(), 1u);
        EXPECT_NE(
            data_test::Defects(report)[0].find("ResearchTable, row 1 (line 2), column \"RequiredIndex\""),
            std::string::npos)
            << data_test::Defects(report)[0];
        return;
    }
    ASSERT_TRUE(report.Ok()) << report.DefectText();
    // The load does not ask whether the required nodes exist: "3|7" is accepted in a table whose
    // only node is 1.
    EXPECT_EQ(DataManager::Get<ResearchTable>().Item(1)->RequireIndexes, *GetParam().expected);
}

// A 0 is kept as an entry and does not turn into an empty list. Each part between the bars must be
// a number, so an empty cell, a doubled bar and a trailing bar fail just as "x" does.
INSTANTIATE_TEST_SUITE_P(Cells, ResearchTableRequired,
                         testing::Values(RequiredCase{"3|7", std::vector<std::int64_t>{3, 7}},
                                         RequiredCase{"0", std::vector<std::int64_t>{0}},
                                         RequiredCase{"", std::nullopt}, RequiredCase{"3||7", std::nullopt},
                                         RequiredCase{"3|", std::nullopt}, RequiredCase{"x", std::nullopt}));

TEST(ResearchTable, BuildsNodesWithGreyedIconsAndTruncatedPrices)
{
    data_test::DatabaseFolder folder;
    folder.Write("ResearchTable", {Header, "1,End,0,3,1,2,Icons/R/Lab.png,x*1.5,60*x,x*49.97",
                                   "2,ResearchSpeed,1,10,1,2,Icons/R/Tool.png.png,2,30,-2.5*x"});
    ASSERT_TRUE(folder.Load(data_test::DatabaseFolder::Registry<ResearchTable>()).Ok());
    const ResearchTable& table = DataManager::Get<ResearchTable>();
    const Data::ResearchData& lab = *table.Item(1);
    EXPECT_EQ(lab.IndexToString, "1");
    EXPECT_EQ(lab.StatusType, eStatusType::End);
    EXPECT_EQ(lab.DisabledIconpath, "Icons/R/Lab_G.png");
    // Each ".png" in the path becomes "_G.png", not just the last one, so a doubled extension is
    // changed twice.
    EXPECT_EQ(table.Item(2)->DisabledIconpath, "Icons/R/Tool_G.png_G.png");
    // x is the level: x*1.5 at level 2 gives 3, and 60*x at level 3 gives 180.
    EXPECT_FLOAT_EQ(lab.GetStatusValue(2), 3.0f);
    EXPECT_DOUBLE_EQ(lab.GetResearchGauge(3), 180.0);
    // 3 x 49.97 = 149.91: the price drops the fraction, toward zero also below 0.
    EXPECT_EQ(lab.GetRequiredPoint(3), 149);
    // The price -2.5 becomes -2; rounding down would give -3.
    EXPECT_EQ(table.Item(2)->GetRequiredPoint(1), -2);
    EXPECT_EQ(table.Item(3), nullptr);
    EXPECT_EQ(table.GetDataDic().size(), 2u);
}

TEST(ResearchTable, AStatThatIsNoMemberFailsTheLoad)
{
    data_test::DatabaseFolder folder;
    folder.Write("ResearchTable", {Header, "1,Attack,0,3,1,2,a.png,x,1,1"});
    const DataLoadReport report = folder.Load(data_test::DatabaseFolder::Registry<ResearchTable>());
    EXPECT_EQ(
        data_test::Defects(report),
        (std::vector<std::string>{"ResearchTable, row 1 (line 2), column \"StatusMasterTarget\": \"Attack\" "
                                  "is not a member name of its enumeration"}));
    // A table that failed its load is not published, so Find returns null.
    EXPECT_EQ(DataManager::Find<ResearchTable>(), nullptr);
}

TEST(ResearchTable, TheCheckNamesEveryBrokenReference)
{
    data_test::DatabaseFolder folder;
    // Texts 1 and 2 cover the name and info keys of the rows, which leaves 77 as the one key
    // without a text.
    folder.WriteTexts({1, 2});
    // The expected number comes from the row's position, so the gap after node 2 is reported for
    // row 4 (expected 3) and again for row 5 (expected 4). Row 5's formula is tried at the levels
    // up to its highest: x/(x-2) is -1 at level 1 and divides by zero at level 2. Requiring 0, as
    // row 1 does, is no defect.
    folder.Write("ResearchTable", {Header, "1,HP,0,3,1,2,a.png,x,1,1", "2,HP,1|9,3,1,77,a.png,x,1,1",
                                   "4,HP,2,0,1,2,a.png,x,1,1", "5,HP,1,2,1,2,a.png,x/(x-2),1,1"});
    const DataLoadReport report = folder.Check(data_test::DatabaseFolder::Registry<ResearchTable>());
    const auto defects = data_test::Defects(report);
    ASSERT_EQ(defects.size(), 6u) << report.DefectText();
    // Defects are expected in file order, and within a row in column order, so these indexes
    // depend on the layout of the rows above.
    EXPECT_EQ(defects[0],
              "ResearchTable, row 2 (line 3), column \"RequiredIndex\": requires research 9, which is "
              "not a node");
    EXPECT_EQ(defects[1],
              "ResearchTable, row 2 (line 3), column \"InfoKey\": localisation key 77 has no text");
    EXPECT_EQ(defects[2],
              "ResearchTable, row 4 (line 4), column \"Index\": research nodes are numbered 1 upward; "
              "expected 3");
    EXPECT_EQ(defects[3],
              "ResearchTable, row 4 (line 4), column \"MaxLevel\": a research needs a highest level of "
              "at least 1");
    EXPECT_EQ(defects[4],
              "ResearchTable, row 5 (line 5), column \"Index\": research nodes are numbered 1 upward; "
              "expected 4");
    EXPECT_NE(defects[5].find(
                  "ResearchTable, row 5 (line 5), column \"Coefficient\": the formula fails at level 2"),
              std::string::npos)
        << defects[5];
}

} // namespace
