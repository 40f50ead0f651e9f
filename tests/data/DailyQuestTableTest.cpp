/*
 * Checks daily quest rows, their lookup by number or by text, and the rules the registry check
 * applies for the daily draw and the claim. Both lookups lead to the same row object, so a change
 * made through one is seen through the other. The draw walks the rows in file order and gathers
 * quests in blocks of ten, which makes the indexes and their order matter.
 */
#include "data/DailyQuestTable.h"

#include "TableFolder.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header = "Index,QuestType,Value,RewardType,Reward,QuestInfoKey,IsBonus";

TEST(DailyQuestTable, RowsByIndexAndByIndexText)
{
    data_test::TableFolder folder;
    folder.Table("DailyQuestTable",
                 {Header, "11,AnySummon,10,Gem,50,3001,false", "1,Kill,100,Coin,5000,3002,TRUE"});
    auto table = folder.Load<DailyQuestTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    const Data::DailyQuestData* kill = table->Item(std::string_view("1"));
    ASSERT_NE(kill, nullptr);
    EXPECT_EQ(kill, table->Item(int64_t{1}));
    EXPECT_EQ(kill->ConditionType, eDailyQuestType::Kill);
    EXPECT_EQ(kill->ConditionAmount, 100);
    EXPECT_EQ(kill->RewardType, eAssetType::Coin);
    EXPECT_EQ(kill->RewardAmount, 5000);
    EXPECT_EQ(kill->QuestInfoKey, 3002);
    EXPECT_TRUE(kill->IsBonus);
    // The text is compared as written and not turned into a number, so a leading zero finds
    // nothing.
    EXPECT_EQ(table->Item(std::string_view("01")), nullptr);
    EXPECT_EQ(table->Item(int64_t{2}), nullptr);
    EXPECT_EQ(table->GetQuestDic().begin()->second.IndexToString, "11") << "file order";

    // The screen clears the bonus flag of the shared row after the ad.
    table->Item(int64_t{1})->IsBonus = false;
    EXPECT_FALSE(table->Item(std::string_view("1"))->IsBonus);
}

TEST(DailyQuestTable, CheckWantsAQuestInEveryBlockTheDrawReaches)
{
    struct Case
    {
        std::vector<std::string_view> indexes;
        std::string_view defect; // empty: none
    };
    // The boundary starts at 10. In the third case 12 reaches it with nothing gathered, which is
    // the defect. In the last case 1 is gathered, 10 moves the boundary to 20, 30 finds quest 10
    // waiting and moves it to 30, and 31 finds quest 30, so the missing twenties do no harm.
    const Case cases[] = {
        {{"1", "5", "10", "19", "20"}, {}},
        {{"3", "25"}, {}}, // the boundary moves once per row, so 25 closes the first block only
        {{"12", "15"}, "row 12 (line 2): the daily draw reaches index 12 with no quest gathered below 10"},
        {{"1", "10", "30", "31"}, {}},
    };
    for (const Case& c : cases)
    {
        data_test::TableFolder folder;
        std::vector<std::string> rows;
        for (const std::string_view index : c.indexes)
            rows.push_back(std::string(index) + ",Kill,10,Gem,5,3001,False");
        // The number of rows differs by case, so the file is joined here, with a carriage return
        // and line feed between lines and none after the last.
        std::string text = std::string(Header);
        for (const std::string& row : rows)
            text += "\r\n" + row;
        folder.File("Database/DailyQuestTable", text);
        TableRegistry registry;
        registry.Add<DailyQuestTable>();
        const std::string defects = folder.Check(registry).DefectText();
        // Searching for an empty string succeeds in any text, so a case without a defect has to
        // compare the whole text with an empty one.
        if (c.defect.empty())
            EXPECT_EQ(defects, "") << c.indexes.front();
        else
            EXPECT_NE(defects.find(c.defect), std::string::npos) << defects;
    }
}

TEST(DailyQuestTable, CheckWantsRewardsTheClaimPays)
{
    data_test::TableFolder folder;
    // Both rows hold readable cells: ManaStone is a real asset type and 0 is a number. They fail
    // only the rules about what the claim pays and how much a quest must ask for.
    folder.Table("DailyQuestTable",
                 {Header, "1,Kill,10,ManaStone,5,3001,False", "2,AdCount,0,Gem,5,3001,False"});
    TableRegistry registry;
    registry.Add<DailyQuestTable>();
    const std::string text = folder.Check(registry).DefectText();
    EXPECT_NE(
        text.find("row 1 (line 2), column \"RewardType\": the daily quest claim pays nothing for a ManaStone "
                  "reward"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("row 2 (line 3), column \"Value\": the quest asks for 0; at least 1"),
              std::string::npos)
        << text;
}

} // namespace
