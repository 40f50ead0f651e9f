/*
 * Tests the main quest line, first on tiny tables of its own and then against the shipped game
 * data. Loading keys quests by their order and refuses duplicates; the check then walks the line
 * and asks whether each goal can be reached when its quest comes up. QuestLineCheck copies the
 * shipped database into a temporary folder, replaces only the quest table there, and keeps only
 * that table's defects from the report.
 */
#include "data/QuestTable.h"

#include "TableFolder.h"
#include "data/DungeonTable.h"
#include "data/GuideTable.h"
#include "data/StageTable.h"
#include "data/StatusTable.h"
#include "data/loader/DataChecker.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace
{

constexpr std::string_view Header = "Index,QuestOrder,QuestType,Value,RewardType,Reward,QuestInfoKey";

TEST(QuestTable, QuestsAreKeyedByTheirOrderNotTheRowKey)
{
    data_test::TableFolder folder;
    // Row 100 has order 2 and row 101 order 1, so key and order cannot be confused: Item(1) must
    // return the second row.
    folder.Table("QuestTable",
                 {Header, "100,2,StageReach,5,Gem,100,2002", "101,1,AttackDamage,3,BossRushKey,1,2001"});
    const auto table = folder.Load<QuestTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    const Data::QuestData* first = table->Item(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Order, 1);
    EXPECT_EQ(first->ConditionType, eQuestType::AttackDamage);
    EXPECT_EQ(first->ConditionAmount, 3);
    EXPECT_EQ(first->RewardType, eAssetType::BossRushKey);
    EXPECT_EQ(first->RewardAmount, 1);
    EXPECT_EQ(first->QuestInfoKey, 2001);
    EXPECT_EQ(table->Item(100), nullptr) << "a row key is no order";
    EXPECT_EQ(table->Item(3), nullptr) << "after the last quest";
    EXPECT_EQ(table->Count(), 2u);
}

TEST(QuestTable, TwoQuestsOfOneOrderFailTheLoad)
{
    data_test::TableFolder folder;
    folder.Table("QuestTable", {Header, "1,1,Kill,5,Gem,100,2002", "2,1,Kill,5,Gem,100,2002"});
    // The row keys 1 and 2 are distinct, so the clash is in the order alone. Comparing the full
    // text also shows that nothing else is reported.
    EXPECT_EQ(data_test::DefectText(*folder.Load<QuestTable>()),
              "QuestTable, row 2 (line 3), column \"QuestOrder\": a second quest with the order 1\n");
}

TEST(QuestTable, CheckWantsAnUnbrokenLineThatPays)
{
    data_test::TableFolder folder;
    // The orders are 1, 2 and 4, so the line breaks off at the missing 3 and row 3 is blamed. Row
    // 2 pays Coin, which loads as a valid asset type and is refused only by the check.
    folder.Table("QuestTable",
                 {Header, "1,1,Kill,5,Gem,100,2002", "2,2,Kill,5,Coin,100,2002", "3,4,Kill,5,Gem,1,2002"});
    TableRegistry registry;
    registry.Add<QuestTable>();
    const std::string text = folder.Check(registry).DefectText();
    EXPECT_NE(
        text.find(
            "row 2 (line 3), column \"RewardType\": clearing a main quest pays nothing for a Coin reward"),
        std::string::npos)
        << text;
    EXPECT_NE(
        text.find(
            "row 3 (line 4), column \"QuestOrder\": order 4 follows order 2; the line ends at the first "
            "gap"),
        std::string::npos)
        << text;
}

} // namespace

namespace
{

// The shipped tables with a main quest line of the test's own: the stat bands, stages, dungeon
// levels and tutorial guides the line is checked against are the game's.
class QuestLineCheck : public testing::Test
{
protected:
    // Works on a copy so that a test can overwrite the quest table without touching the source
    // assets. The temporary folder is a member, so each test starts from a fresh copy.
    QuestLineCheck()
    {
        std::filesystem::copy(std::filesystem::path(IDLERPG_SOURCE_ASSETS) / "Database",
                              _dir.Path() / "Database", std::filesystem::copy_options::recursive);
    }

    // The check's defects of the quest table, one a line.
    std::string QuestDefects() const
    {
        // Status, stage, dungeon and guide tables are registered too, because the quest check
        // looks up maximum levels, stages, dungeon levels and locked buttons in them.
        TableRegistry registry;
        registry.Add<QuestTable>();
        registry.Add<StatusTable>();
        registry.Add<StageTable>();
        registry.Add<DungeonTable>();
        registry.Add<GuideTable>();
        std::string text;
        // Defects of the other tables are dropped, so an empty result says nothing about those
        // tables.
        for (const auto& table : DataChecker::Run(_dir.Path(), registry).tables)
            if (table.name == eTableName::QuestTable)
                for (const TableDefect& defect : table.defects)
                    text += defect.ToString() + "\n";
        return text;
    }
    // Replaces the quest table with the header and the given rows. The line break goes before each
    // row, not after it, because a table file that ends with a line break is itself a defect.
    void Line(std::initializer_list<std::string_view> quests) const
    {
        std::string text(Header);
        for (const std::string_view quest : quests)
            text += "\r\n" + std::string(quest);
        _dir.Write("Database/QuestTable", text);
    }

    testing_support::TempDir _dir;
};

TEST_F(QuestLineCheck, TheShippedLineCanBePlayedInOrder)
{
    EXPECT_EQ(QuestDefects(), "");
}

// The line as it stood: "Raise Double Shot to level 3" came at quest 22 and "Raise Triple Shot to
// level 3" at 26, while Double Shot stays locked until Attack Speed is at its maximum (and Triple
// Shot until Double Shot is), which no quest before asked for: the line stalled there for days.
TEST_F(QuestLineCheck, TheLineThatStalledAtItsDoubleShotQuestFails)
{
    // The constructor has already copied a quest table to this path, so without overwrite_existing
    // the copy would throw.
    std::filesystem::copy_file(data_test::Fixture("StalledQuestLine") / "Database" / "QuestTable",
                               _dir.Path() / "Database" / "QuestTable",
                               std::filesystem::copy_options::overwrite_existing);
    // Both quests are reported, each with the highest level an earlier quest asks for. That is 3
    // in both cases, far below the 300 and 400 that the locks need.
    EXPECT_EQ(
        QuestDefects(),
        "QuestTable, row 22 (line 23), column \"QuestType\": DoubleShot stays locked until AttackSpeed is "
        "at its maximum level 300, and no earlier quest asks for that (they ask for level 3 at most)\n"
        "QuestTable, row 26 (line 27), column \"QuestType\": TripleShot stays locked until DoubleShot is "
        "at its maximum level 400, and no earlier quest asks for that (they ask for level 3 at most)\n");
}

// Each goal is reachable once its quest is given, or the check names what stands in the way.
TEST_F(QuestLineCheck, AQuestWhoseGoalCannotBeReachedYetIsNamed)
{
    struct Case
    {
        std::initializer_list<std::string_view> line;
        const char* defect;
    };
    // An empty defect means the line must pass. Clearing a stage counts as needing the next one:
    // StageClear 110 needs stage 111 and passes, while StageClear 111 needs 112 and fails. The
    // last case puts twelve Kill quests in front so that BossRush comes at order 13, where its
    // button is open; that leaves only the 21 levels, one more than the 20 that exist.
    const Case cases[] = {
        {{"1,1,AttackSpeed,300,Gem,1,520604", "2,2,DoubleShotProbability,3,Gem,1,520607"}, ""},
        {{"1,1,AttackSpeed,300,Gem,1,520604", "2,2,TripleshotProbability,3,Gem,1,520608"},
         "row 2 (line 3), column \"QuestType\": TripleShot stays locked until DoubleShot is at its maximum "
         "level "
         "400, and no earlier quest asks for that (they ask for level 0 at most)"},
        {{"1,1,AttackSpeed,301,Gem,1,520604"},
         "row 1 (line 2), column \"Value\": the quest asks for level 301 of AttackSpeed, whose StatusTable "
         "bands "
         "end at level 300"},
        {{"1,1,StageReach,111,Gem,1,520610", "2,2,StageClear,110,Gem,1,520609"}, ""},
        {{"1,1,StageReach,112,Gem,1,520610"},
         "row 1 (line 2), column \"Value\": the quest needs stage 112, which StageTable does not have"},
        {{"1,1,StageClear,111,Gem,1,520609"},
         "row 1 (line 2), column \"Value\": the quest needs stage 112, which StageTable does not have"},
        // The battle content's button opens with the tutorial guide of quest order 13.
        {{"1,1,BossRush,1,Gem,1,520614"},
         "row 1 (line 2), column \"QuestType\": the quest is played through "
         "USafeArea/UMenuButtonUI/Layout/Btn_BattleContents, which guide 11 keeps locked until quest order "
         "13"},
        {{"1,1,Kill,1,Gem,1,520618", "2,2,Kill,1,Gem,1,520618", "3,3,Kill,1,Gem,1,520618",
          "4,4,Kill,1,Gem,1,520618", "5,5,Kill,1,Gem,1,520618", "6,6,Kill,1,Gem,1,520618",
          "7,7,Kill,1,Gem,1,520618", "8,8,Kill,1,Gem,1,520618", "9,9,Kill,1,Gem,1,520618",
          "10,10,Kill,1,Gem,1,520618", "11,11,Kill,1,Gem,1,520618", "12,12,Kill,1,Gem,1,520618",
          "13,13,BossRush,21,Gem,1,520614"},
         "row 13 (line 14), column \"Value\": the quest asks for 21 cleared levels of a mode whose "
         "DungeonTable "
         "levels end at 20"},
    };
    for (const Case& c : cases)
    {
        Line(c.line);
        const std::string defects = QuestDefects();
        // Adds the first quest of the line to a failure message, since the loop gives no other
        // hint of the case. It reads the first element, so a case needs at least one quest.
        SCOPED_TRACE(*c.line.begin());
        if (std::string_view(c.defect).empty())
            EXPECT_EQ(defects, "");
        else
            EXPECT_NE(defects.find(c.defect), std::string::npos) << defects;
    }
}

} // namespace
