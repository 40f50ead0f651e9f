// Damaged tables give named defects, never hangs, huge reservations or values the game cannot use.
#include "TableFolder.h"
#include "data/MonsterTable.h"
#include "data/StageTable.h"
#include "data/StatusTable.h"
#include "data/loader/DoubleFormulaCalculator.h"
#include "data/loader/RawTable.h"
#include "data/loader/TableDefect.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

constexpr std::string_view StageHeader =
    "Index,StageType,MonsterIndex,MonsterCount,HPScale,AttackDamageScale,GoldScale,SuccessIndex,"
    "FailedIndex,PrefixNameKey,SuffixName,BackGroundKey,IdleRewardKey,ChapterClearReward,BackGroundLocalKey";

std::string StageRow(std::string_view count, std::string_view hpScale, std::string_view goldScale)
{
    return fmt::format("1,Race,1001,{},{},1,{},2,1,11,1-1,Forest_Afternoon,1,0,513101", count, hpScale,
                       goldScale);
}

// Two references to lower levels: one evaluation per distinct level, not one per path to it.
TEST(BadInputTable, TwoReferencesEvaluateEachLevelOnce)
{
    const DoubleFormulaCalculator fib("f(x-1|1)+f(x-2|1)");
    EXPECT_DOUBLE_EQ(fib.GetValue(3), 5.0);
    const DoubleFormulaCalculator deep("f(x-1|1)+f(x-2|1)");
    const double at90 = deep.GetValue(90);
    EXPECT_EQ(deep.GetEvaluationCount(), 90);
    EXPECT_EQ(deep.GetLastLevel(), 90);
    // The sequence 2, 3, 5, 8, ...: level 90 is the 92nd Fibonacci number, about 7.54e18.
    EXPECT_NEAR(at90 / 7.540113804746346e18, 1.0, 1e-9);
    // The zero value of the latest reference still carries over to references without one.
    const DoubleFormulaCalculator carried("f(x-1|5)+f(x-2)");
    EXPECT_DOUBLE_EQ(carried.GetValue(2), 15.0); // level 1 is 5 + 5
}

// A formula that cannot be computed fails the table's load, naming table, row and column.
TEST(BadInputTable, StatusFormulasAreEvaluatedWhileTheTableLoads)
{
    for (const char* formula : {"x/0", "", "f(x)+1"})
    {
        data_test::TableFolder folder;
        folder.Table("StatusTable", {"Index,StatusMasterTarget,Condition,ValueCal,GoldCal",
                                     std::string("7,AttackDamage,1|50,x,") + formula});
        const auto table = folder.Load<StatusTable>();
        const std::string text = data_test::DefectText(*table);
        EXPECT_NE(text.find("StatusTable, row 7 (line 2), column \"GoldCal\": the formula fails at level 1"),
                  std::string::npos)
            << formula << ": " << text;
    }
}

TEST(BadInputTable, OversizedTablesAreRefusedBeforeAnythingIsSized)
{
    struct Case
    {
        std::string text;
        std::string defect;
    };
    const std::vector<Case> cases = {
        {"Index" + std::string(RawTable::MaxColumns, ','), "a table has at most 1024"},
        {"Index" + std::string(RawTable::MaxRows + 1, '\r'), "a table holds at most 1000000 rows"},
    };
    for (const Case& c : cases)
    {
        RawTable table;
        std::vector<TableDefect> defects;
        table.Parse(c.text, "Huge", defects);
        ASSERT_EQ(defects.size(), 1u);
        EXPECT_NE(defects[0].ToString().find(c.defect), std::string::npos) << defects[0].ToString();
        EXPECT_EQ(table.RowCount(), 0u);
    }
}

// Counts and scales have sane ranges (the count in the table check, the scales in the load); reals
// must be finite.
TEST(BadInputTable, StageCellsOutsideTheirRangeAreDefects)
{
    struct Case
    {
        std::string row;
        std::string defect;
    };
    const std::vector<Case> cases = {
        {StageRow("2147483647", "1", "1"),
         "column \"MonsterCount\": 2147483647 monsters per group; at least 1 and at most 100"},
        {StageRow("101", "1", "1"), "column \"MonsterCount\": 101 monsters per group"},
        {StageRow("3", "Infinity", "1"), "column \"HPScale\": \"Infinity\" is not a finite number"},
        {StageRow("3", "NaN", "1"), "column \"HPScale\": \"NaN\" is not a finite number"},
        {StageRow("3", "1e999", "1"), "column \"HPScale\": \"1e999\" is not a finite number"},
        {StageRow("3", "1", "1.7e308"),
         "column \"GoldScale\": 1.7e+308 is outside the range 0 to 1000000000000"},
    };
    for (const Case& c : cases)
    {
        data_test::TableFolder folder;
        folder.Table("StageTable", {StageHeader, c.row});
        const auto table = folder.Load<StageTable>();
        std::vector<TableDefect> defects = table->GetDefects();
        table->CheckReferences(defects);
        std::string text;
        for (const TableDefect& defect : defects)
            text += defect.ToString() + "\n";
        EXPECT_NE(text.find(c.defect), std::string::npos) << c.row << ": " << text;
    }
}

TEST(BadInputTable, MonsterRealsMustBeFiniteFloats)
{
    constexpr std::string_view Header =
        "Index,ResourcePath,AttackEffectKey,HP,AttackDamage,AttackSpeed,MoveSpeed,"
        "Gold,SkinName,SpineUIKey,IsBoss,NarrationKey,TintColor";
    for (const char* bad : {"Infinity", "-Infinity", "NaN", "3.5e38"})
    {
        data_test::TableFolder folder;
        folder.Table("MonsterTable",
                     {Header, fmt::format("1001,Actor/Monster/Normal/MossSlime,0,{},4,0.8,3,3,"
                                          "Default,Spine/UI/Monster_MossSlime,False,512001|0,1|1|1|1",
                                          bad)});
        const auto table = folder.Load<MonsterTable>();
        const std::string text = data_test::DefectText(*table);
        EXPECT_NE(text.find("column \"HP\": \"" + std::string(bad) + "\" is not a finite number"),
                  std::string::npos)
            << bad << ": " << text;
    }
}

// A defect quotes a short, escaped prefix of a cell with its length, never the whole cell raw.
TEST(BadInputTable, DefectsQuoteAShortEscapedPrefixOfACell)
{
    const std::string huge(5'000'000, '7');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {huge + "x", "\"" + std::string(80, '7') + "... (5000001 bytes)\" is not a 32-bit integer"},
        {"\x1b]0;owned\x07\x1b[2J", "\"\\x1B]0;owned\\x07\\x1B[2J\" is not a 32-bit integer"},
        {"\xc2\x9b"
         "31m",
         "\"\\u009B31m\" is not a 32-bit integer"},
    };
    for (const auto& [cell, quoted] : cases)
    {
        data_test::TableFolder folder;
        folder.Table("StageTable", {StageHeader, StageRow(cell, "1", "1")});
        const auto table = folder.Load<StageTable>();
        const std::string text = data_test::DefectText(*table);
        EXPECT_NE(text.find(quoted), std::string::npos) << text.substr(0, 300);
        EXPECT_LT(text.size(), 400u);
    }
    // Text a loader put into a defect's message unquoted is escaped on the way out as well.
    const TableDefect defect{"T", 2, 1, "C\x1b", "bad \x1b[2J"};
    EXPECT_EQ(defect.ToString(), "T, row 1 (line 2), column \"C\\x1B\": bad \\x1B[2J");
}

} // namespace
