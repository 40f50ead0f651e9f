#include "data/QuestTable.h"

#include "TableFolder.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header = "Index,QuestOrder,QuestType,Value,RewardType,Reward,QuestInfoKey";

TEST(QuestTable, QuestsAreKeyedByTheirOrderNotTheRowKey)
{
    data_test::TableFolder folder;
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
    EXPECT_EQ(data_test::DefectText(*folder.Load<QuestTable>()),
              "QuestTable, row 2 (line 3), column \"QuestOrder\": a second quest with the order 1\n");
}

TEST(QuestTable, CheckWantsAnUnbrokenLineThatPays)
{
    data_test::TableFolder folder;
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
