/*
 * Loads season quests and looks them up by id, then checks that there are enough of them to fill
 * the daily and weekly slots. The load accepts a single quest of each type; the slot counts and
 * the ban on id 0 are enforced by Check.
 */
#include "data/SeasonQuestTable.h"

#include "TableFolder.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header = "Index,Type,QuestType,ClearValue,RewardValue,QuestNameKey,QuestInfoKey";

TEST(SeasonQuestTable, QuestsById)
{
    data_test::TableFolder folder;
    // Quest 7 stands before quest 3 on purpose, so that file order and id order differ when the
    // first entry is read below.
    folder.Table("SeasonQuestTable",
                 {Header, "7,Weekly,WeeklyAttendance,1,60,255,2501", "3,Daily,Kill,500,20,254,2502"});
    const auto table = folder.Load<SeasonQuestTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    const Data::SeasonQuestData* quest = table->Item(3);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->Type, eSeasonQuestType::Daily);
    EXPECT_EQ(quest->ConditionType, eSeasonQuestMissionType::Kill);
    EXPECT_EQ(quest->ConditionAmount, 500);
    EXPECT_EQ(quest->RewardExp, 20);
    EXPECT_EQ(quest->QuestNameKey, 254);
    EXPECT_EQ(quest->QuestInfoKey, 2502);
    EXPECT_EQ(table->Item(4), nullptr);
    EXPECT_EQ(table->GetSeasonData().begin()->first, 7) << "file order";
}

TEST(SeasonQuestTable, CheckWantsEnoughQuestsForTheSlots)
{
    data_test::TableFolder folder;
    // Two daily quests face three slots and one weekly quest faces two. The weekly quest with id 0
    // is reported for its id and still counts as one of its type.
    folder.Table("SeasonQuestTable", {Header, "1,Daily,Kill,5,20,254,2502", "2,Daily,Kill,5,20,254,2502",
                                      "0,Weekly,Kill,5,20,254,2502"});
    TableRegistry registry;
    registry.Add<SeasonQuestTable>();
    const std::string text = folder.Check(registry).DefectText();
    EXPECT_NE(text.find("row 0 (line 4): quest id 0 stands for an empty slot"), std::string::npos) << text;
    EXPECT_NE(text.find("column \"Type\": 2 daily quests for 3 daily slots"), std::string::npos) << text;
    EXPECT_NE(text.find("column \"Type\": 1 weekly quests for 2 weekly slots"), std::string::npos) << text;
}

} // namespace
