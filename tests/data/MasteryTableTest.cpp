/*
 * Writes mastery trees into a temporary database, loads them through DataManager and checks nodes,
 * level formulas and defects. A node lists the nodes it requires, and 0 stands for none. Loading
 * judges single cells, while the check looks at the tree as a whole: one root, requirements that
 * point backwards, and at most three nodes on a line.
 */
#include "data/MasteryTable.h"

#include "DatabaseFolder.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header =
    "Index,RequiredIndex,StatusMasterTarget,MaxLevel,RequiredPoint,InfoKey,IconPath,Coefficient";

TEST(MasteryTable, BuildsNodesAndKnowsTheGates)
{
    data_test::DatabaseFolder folder;
    folder.Write("MasteryTable",
                 {Header, "1,0,AttackDamageRate,5,1,1,m.png,x*2+1", "2,1,HP,5,2,1,m.png,x",
                  "3,1,HP,5,2,1,m.png,x", "4,1,End,0,3,1,m.png,x", "5,2|3|4,HPRate,1,9,1,m.png,7"});
    ASSERT_TRUE(folder.Load(data_test::DatabaseFolder::Registry<MasteryTable>()).Ok());
    const MasteryTable& table = DataManager::Get<MasteryTable>();
    const Data::MasteryData& root = *table.Item(1);
    // The root's 0 stays in the list, so a list with one entry does not yet mean that another node
    // is required.
    EXPECT_EQ(root.RequireIndexes, (std::vector<std::int64_t>{0}));
    EXPECT_FALSE(root.IsGateNode());
    // Node 5 requires 2|3|4 and is a gate; node 2, with the single requirement 1, is not.
    EXPECT_TRUE(table.Item(5)->IsGateNode());
    EXPECT_FALSE(table.Item(2)->IsGateNode());
    // The coefficient x*2+1 is worked out with the level as x: 3 * 2 + 1 = 7.
    EXPECT_FLOAT_EQ(root.GetStatusValue(3), 7.0f);
    // Level 0 is asked when a level is taken back from 1: the formula there.
    EXPECT_FLOAT_EQ(root.GetStatusValue(0), 1.0f);
    // A node with no levels and the status End is accepted by the load, which is asserted clean
    // above.
    EXPECT_EQ(table.Item(4)->MaxLevel, 0);
    EXPECT_EQ(table.Item(4)->StatusType, eStatusType::End);
    EXPECT_EQ(table.Item(5)->RequiredPoint, 9);
    EXPECT_EQ(table.Item(6), nullptr);
}

TEST(MasteryTable, AnEmptyRequirementFailsTheLoad)
{
    data_test::DatabaseFolder folder;
    // An empty requirement is not read as 0: a root has to say so.
    folder.Write("MasteryTable", {Header, "1,,HP,5,1,1,m.png,x"});
    const auto defects = data_test::Defects(folder.Load(data_test::DatabaseFolder::Registry<MasteryTable>()));
    ASSERT_EQ(defects.size(), 1u);
    EXPECT_NE(defects[0].find("MasteryTable, row 1 (line 2), column \"RequiredIndex\""), std::string::npos);
}

TEST(MasteryTable, TheCheckNamesNodesTheTreeCannotHold)
{
    data_test::DatabaseFolder folder;
    folder.WriteTexts({1});
    // Node 6 is a second root; node 7 needs a later node; node 8 is the fourth node on line 1.
    folder.Write("MasteryTable", {Header, "1,0,HP,5,1,1,m.png,x", "2,1,HP,5,1,1,m.png,x",
                                  "3,1,HP,5,1,1,m.png,x", "4,1,HP,5,1,1,m.png,x", "5,1,HP,5,0,1,m.png,x",
                                  "6,0,HP,5,1,1,m.png,x", "7,9,HP,5,1,1,m.png,x", "8,2,HP,5,1,1,m.png,x"});
    const auto defects =
        data_test::Defects(folder.Check(data_test::DatabaseFolder::Registry<MasteryTable>()));
    EXPECT_EQ(defects,
              (std::vector<std::string>{
                  "MasteryTable, row 5 (line 6), column \"RequiredIndex\": line 1 of the tree holds more "
                  "than 3 nodes",
                  "MasteryTable, row 5 (line 6), column \"RequiredPoint\": a level must cost at least one "
                  "point",
                  "MasteryTable, row 6 (line 7), column \"RequiredIndex\": only node 1 may have no "
                  "requirement; this node could never open",
                  "MasteryTable, row 7 (line 8), column \"RequiredIndex\": requires node 9, which is not a "
                  "node before this one",
              }));
}

} // namespace
