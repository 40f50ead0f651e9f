/*
 * Checks stage rows on three scales: single cells and index arithmetic, the shipped table walked
 * from its first stage to its endless one, and unlock thresholds set against both stages and
 * texts. Most tests write their own small tables; the walk reads the real assets, so editing those
 * can make it fail. The walk follows SuccessIndex and looks aside through FailedIndex at each
 * boss. The unlock cases load stages and texts together, because the check needs both.
 */
#include "data/StageTable.h"

#include "TableFolder.h"
#include "TablesTogether.h"
#include "data/LocalizingTable.h"

#include <array>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace
{

TEST(StageTable, OnlyTheExactWordsMakeLoopAndBossStages)
{
    struct Case
    {
        const char* text;
        eStageType type;
    };
    // Case and trailing spaces count, and any other word, even an empty one, gives a Race stage
    // without an error.
    const Case cases[] = {
        {"Loop", eStageType::Loop}, {"Boss", eStageType::Boss},     {"Race", eStageType::Race},
        {"loop", eStageType::Race}, {"BOSS", eStageType::Race},     {"Boss ", eStageType::Race},
        {"", eStageType::Race},     {"Anything", eStageType::Race},
    };
    // The quotes in the message make a trailing space visible.
    for (const Case& c : cases)
        EXPECT_EQ(Data::StageData::ParseStageType(c.text), c.type) << '"' << c.text << '"';
}

TEST(StageTable, RowsReadTheirScalesAndLinks)
{
    data_test::TableFolder folder;
    folder.Table(
        "StageTable",
        {"Index,StageType,MonsterIndex,MonsterCount,HPScale,AttackDamageScale,GoldScale,SuccessIndex,"
         "FailedIndex,PrefixNameKey,SuffixName,BackGroundKey,IdleRewardKey,ChapterClearReward,"
         "BackGroundLocalKey",
         "1010,Boss,50001,1,4.75,3.5,3.75,11,10010,11,1-Boss,Forest_Afternoon,2,100,513101"});
    const auto table = folder.Load<StageTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    const Data::StageData& boss = *table->Item(1010);
    EXPECT_EQ(boss.StageType, eStageType::Boss);
    EXPECT_EQ(boss.MonsterIndexArr, (std::vector<int64_t>{50001}));
    EXPECT_DOUBLE_EQ(boss.MonsterStatusScaler.HP, 4.75);
    EXPECT_DOUBLE_EQ(boss.MonsterStatusScaler.AttackDamage, 3.5);
    EXPECT_DOUBLE_EQ(boss.MonsterStatusScaler.GoldAcquisition, 3.75);
    EXPECT_EQ(boss.SuccessIndex, 11);
    EXPECT_EQ(boss.FailedIndex, 10010);
    EXPECT_EQ(boss.SuffixName, "1-Boss");
    EXPECT_EQ(boss.BackGroundKey, eBackground::Forest_Afternoon);
    EXPECT_EQ(boss.ChapterClearReward, 100);
    // The number drops an offset that depends on the type: 1010 - 1000 = 10 for this boss, 10010 -
    // 10000 = 10 for the loop stage, and nothing for the race stage.
    EXPECT_EQ(StageTable::StageNumber(1010, eStageType::Boss), 10);
    EXPECT_EQ(StageTable::StageNumber(10010, eStageType::Loop), 10);
    EXPECT_EQ(StageTable::StageNumber(7, eStageType::Race), 7);
}

// The shipped road: each win leads on, and every chapter is harder and richer than the last.
TEST(StageTable, ShippedStagesChainIntoARisingCurve)
{
    data_test::ResourceRoot root(IDLERPG_SOURCE_ASSETS);
    StageTable table;
    table.SetTableName("StageTable");
    ASSERT_TRUE(table.Load());
    std::vector<int64_t> bosses;
    int64_t index = StageTable::FirstStageIndex;
    // Kept across a boss, so the first race stage of a chapter is compared with the last one of
    // the chapter before.
    const Data::StageData* previousRace = nullptr;
    // The bound ends the walk even if the success links form a circle of several stages.
    for (int step = 0; step < 200; ++step)
    {
        const Data::StageData* stage = table.Item(index);
        ASSERT_NE(stage, nullptr) << index;
        if (stage->StageType == eStageType::Boss)
        {
            bosses.push_back(index);
            ASSERT_NE(previousRace, nullptr);
            EXPECT_GT(stage->MonsterStatusScaler.HP, previousRace->MonsterStatusScaler.HP) << index;
            EXPECT_GT(stage->ChapterClearReward, 0) << index;
            // Losing to a boss leads to a loop stage, whose own success link must come back to
            // this same boss.
            const Data::StageData* loop = table.Item(stage->FailedIndex);
            ASSERT_NE(loop, nullptr);
            EXPECT_EQ(loop->StageType, eStageType::Loop);
            EXPECT_EQ(loop->SuccessIndex, index) << "a loop stage challenges its boss again";
            EXPECT_LT(loop->MonsterStatusScaler.HP, stage->MonsterStatusScaler.HP);
        }
        else
        {
            // The walk takes only success links, so a loop stage met here means that a win led to
            // the wrong place.
            EXPECT_EQ(stage->StageType, eStageType::Race);
            // The first stage has nothing to be compared with, and the endless stage, which links
            // to itself, need not be harder than the one before.
            if (previousRace && stage->SuccessIndex != index)
            {
                EXPECT_GT(stage->MonsterStatusScaler.HP, previousRace->MonsterStatusScaler.HP) << index;
                EXPECT_GT(stage->MonsterStatusScaler.AttackDamage,
                          previousRace->MonsterStatusScaler.AttackDamage);
                EXPECT_GT(stage->MonsterStatusScaler.GoldAcquisition,
                          previousRace->MonsterStatusScaler.GoldAcquisition);
            }
            previousRace = stage;
        }
        if (stage->SuccessIndex == index)
            break; // the endless stage after the last chapter
        index = stage->SuccessIndex;
    }
    EXPECT_GE(bosses.size(), 3u) << "at least three chapters";
    EXPECT_EQ(bosses.front(), 1010);
}

// A slot opened by stage reads true only when playing on from the first stage gets past its
// stage, and its closed text names that stage whole in every language.
TEST(StageTable, AnUnlockByStageNeedsAReachableStageItsTextNames)
{
    struct Case
    {
        std::int64_t after;
        const char* text;
        const char* problem; // empty: none
    };
    // Stage 3 links to itself, so play never gets past it and a threshold of 3 fails although its
    // text is right. The text 1-20 contains 1-2, so finding the name inside a longer number is not
    // enough.
    const Case cases[] = {
        {2, "Unlocks after stage 1-2", ""},
        {2, "Unlocks after stage 1-20", "does not name it"},
        {2, "Unlocks after stage 12", "does not name it"},
        {3, "Unlocks after stage 1-3", "reaches stage 3 at most"},
        {5, "Unlocks after stage 1-5", "which does not exist"},
    };
    for (const Case& c : cases)
    {
        data_test::TableFolder folder;
        const std::string header =
            "Index,StageType,MonsterIndex,MonsterCount,HPScale,AttackDamageScale,GoldScale,"
            "SuccessIndex,FailedIndex,PrefixNameKey,SuffixName,BackGroundKey,"
            "IdleRewardKey,ChapterClearReward,BackGroundLocalKey";
        folder.Table("StageTable", {header, "1,Race,1001,3,1,1,1,2,1,11,1-1,Forest_Afternoon,1,0,513101",
                                    "2,Race,1001,3,1,1,1,3,1,11,1-2,Forest_Afternoon,1,0,513101",
                                    "3,Race,1001,3,1,1,1,3,2,11,1-3,Forest_Afternoon,1,0,513101"});
        // One text fills all five language columns, so a wrong name is wrong in each of them.
        const std::string slotText = fmt::format("397,{0},{0},{0},{0},{0}", c.text);
        // Keys 11 and 513101 are the ones the stage rows refer to; 397 is the slot's closed text.
        folder.Table("LocalizingTable",
                     {"Index,KR,EN,JP,CN1,CN2", "11,N,Normal,N,N,N", "513101,F,Forest,F,F,F", slotText});
        // Declared inside the loop, so each case ends by unloading its tables and the next one
        // loads its own.
        data_test::UnloadTablesAtEnd unload;
        data_test::LoadTogether<StageTable, LocalizingTable>();
        const StageTable* table = DataManager::Find<StageTable>();
        ASSERT_NE(table, nullptr);
        // The position is the slot: slot 0 has threshold 0, slot 1 has the threshold under test,
        // and keys gives slot 1 its text.
        const std::array<std::int64_t, 2> thresholds{0, c.after};
        engine::OrderedMap<int, int> keys;
        keys.emplace(1, 397);
        const std::vector<std::string> problems = table->UnlockProblems(thresholds, keys);
        const std::string all = fmt::format("{}", fmt::join(problems, "\n"));
        if (*c.problem == '\0')
            EXPECT_TRUE(problems.empty()) << c.text << ": " << all;
        else
            EXPECT_NE(all.find(c.problem), std::string::npos) << c.text << ": " << all;
    }
}

} // namespace
