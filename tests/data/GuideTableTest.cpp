/*
 * Writes small guide tables and a script into a temporary table folder, loads them and compares
 * the rows or the defect text. Loading covers what a row can show by itself: condition names,
 * value types, the script path and the key. The check test registers the mask, dialogue and quest
 * tables too, since references into them can be judged only when they are there. A refused row
 * does not throw; it leaves a defect in the table, so tests for good rows assert first that there
 * are none.
 */
#include "data/GuideTable.h"

#include "TableFolder.h"
#include "data/DialogueTable.h"
#include "data/QuestTable.h"
#include "data/UIMaskTable.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

constexpr std::string_view Header =
    "Index,GuideConditionType,GuideConditionValue,ReferenceJsonPath,ActiveButtonPath,LocalKey";
// Step 0 refers to dialogue row 3 and step 1 to mask row 74. The check test supplies the first and
// leaves out the second.
constexpr std::string_view Script = R"({"JsonFunctionProperties": [
    {"SequenceConfigure": 1, "MethodConfigure": 1, "Variable": 3},
    {"SequenceConfigure": 1, "MethodConfigure": 0, "Variable": 74}]})";

class GuideTableTest : public ::testing::Test
{
protected:
    // The script must be in the folder before a row naming it is loaded, or the load reports the
    // resource as not found. Rows give the path without its .json ending.
    GuideTableTest() { _folder.File("Guide/Json/Guide_07.json", Script); }

    // Replaces GuideTable with the header and this one row, then loads it. The caller has to look
    // at GetDefects, because a bad row still returns a table.
    std::unique_ptr<GuideTable> Load(std::string_view row) const
    {
        _folder.Table("GuideTable", {Header, row});
        return _folder.Load<GuideTable>();
    }

    data_test::TableFolder _folder;
};

TEST_F(GuideTableTest, ConditionsScriptNameButtonsAndHint)
{
    const auto table =
        Load("7,StageEqual|ContentsType,12|BossRush,Guide/Json/Guide_07,UMainUI/A||UMainUI/B,");
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    const Data::GuideData& guide = table->Item(7);
    EXPECT_EQ(guide.GuideConditionType,
              (std::vector{eGuideConditionType::StageEqual, eGuideConditionType::ContentsType}));
    // Each value is read by the condition at the same place in the list: StageEqual takes 12 as a
    // number, while ContentsType takes the mode name BossRush and stores it as 3.
    EXPECT_EQ(guide.GuideConditionValue, (std::vector<int32_t>{12, 3}));
    EXPECT_EQ(guide.Name, "Guide_07");
    EXPECT_EQ(guide.GuideFunction.JsonFunctionProperties.size(), 2u);
    // An empty part between two bars is kept as an empty path, so the later buttons keep their
    // places: A||B gives three entries.
    EXPECT_EQ(guide.ActiveButtonPath, (std::vector<std::string>{"UMainUI/A", "", "UMainUI/B"}));
    EXPECT_EQ(guide.LocalKey, 1) << "an empty hint cell";
    EXPECT_THROW(table->Item(8), std::out_of_range);
    EXPECT_EQ(table->GetGuideData().size(), 1u);
}

TEST_F(GuideTableTest, AGuideWithoutConditionsAndWithAHint)
{
    const auto table = Load("2,,,Guide/Json/Guide_07,,1605");
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    EXPECT_TRUE(table->Item(2).GuideConditionType.empty());
    // A wholly empty cell gives an empty list, not a list with one empty path.
    EXPECT_TRUE(table->Item(2).ActiveButtonPath.empty());
    EXPECT_EQ(table->Item(2).LocalKey, 1605);
}

TEST_F(GuideTableTest, BadRowsFailTheLoad)
{
    struct Case
    {
        std::string_view row;
        std::string_view defect;
    };
    // The condition type decides what a value may be: StageEqual refuses the name BossRush, and
    // ContentsType refuses 3 although that is the number it stores for BossRush. Values are
    // counted from 1 in these messages, whereas script steps are counted from 0.
    const Case cases[] = {
        {"1,StageEqual|QuestOrder,12,Guide/Json/Guide_07,,",
         "column \"GuideConditionValue\": 2 conditions but 1 values"},
        {"1,StageEqual,BossRush,Guide/Json/Guide_07,,", "\"BossRush\" is not a number (value 1)"},
        {"1,ContentsType,3,Guide/Json/Guide_07,,", "\"3\" is no content mode (value 1)"},
        {"1,Stage,3,Guide/Json/Guide_07,,", "column \"GuideConditionType\": \"Stage\" is not a member name"},
        {"1,,,Guide/Json/Guide_08,,",
         "column \"ReferenceJsonPath\": resource 'Guide/Json/Guide_08' not found"},
        {"1,,,../Guide/Json/Guide_07,,",
         "column \"ReferenceJsonPath\": resource path '../Guide/Json/Guide_07' "
         "contains '..'"},
        {"1,,,/etc/hostname,,", "column \"ReferenceJsonPath\": resource path '/etc/hostname' is absolute"},
        {"1,,,,,", "column \"ReferenceJsonPath\": no script path"},
        {"1,,,Guide/Json/Guide_07,,key", "column \"LocalKey\": \"key\" is not a 32-bit integer"},
    };
    for (const Case& c : cases)
    {
        const std::string text = data_test::DefectText(*Load(c.row));
        EXPECT_NE(text.find(c.defect), std::string::npos) << c.row << "\n" << text;
    }
}

TEST_F(GuideTableTest, CheckFollowsScriptsAndQuestConditionsIntoTheirTables)
{
    // Row 1 asks for quest orders 1 and 5, of which only 1 exists below. Row 2 has one condition
    // but two values; a surplus value is reported just as a lacking one is.
    _folder.Table("GuideTable", {Header, "1,QuestOrder|QuestOrder,1|5,Guide/Json/Guide_07,,",
                                 "2,StageEqual,4|9,Guide/Json/Guide_07,,"});
    // Holds row 75 only, so the script's step for mask row 74 points at nothing.
    _folder.Table("UIMaskTable", {"Index,MaskPath,ScaleFactor", "75,UMainUI/Store,1"});
    _folder.Table("DialogueTable",
                  {"Index,ImagePath,ImageCoord,NameKey,TextKey,BackgroundPath,BackgroundColor",
                   "3,p,0|0,1,1,b,0|0|0|1"});
    _folder.Table("QuestTable",
                  {"Index,QuestOrder,QuestType,Value,RewardType,Reward,QuestInfoKey", "1,1,Kill,10,Gem,5,1"});
    TableRegistry registry;
    registry.Add<GuideTable>();
    registry.Add<UIMaskTable>();
    registry.Add<DialogueTable>();
    registry.Add<QuestTable>();
    const std::string text = _folder.Check(registry).DefectText();
    EXPECT_NE(
        text.find("GuideTable, row 1 (line 2), column \"ReferenceJsonPath\": step 1 highlights mask row 74, "
                  "which UIMaskTable lacks"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("GuideTable, row 1 (line 2), column \"GuideConditionValue\": quest order 5 is not in "
                        "QuestTable"),
              std::string::npos)
        << text;
    EXPECT_NE(
        text.find("GuideTable, row 2 (line 3), column \"GuideConditionValue\": 2 values for 1 conditions"),
        std::string::npos)
        << text;
    // Dialogue row 3 exists, so the check must stay silent about step 0. This guards against
    // reporting references that are good.
    EXPECT_EQ(text.find("dialogue row 3"), std::string::npos) << text;
}

} // namespace

TEST_F(GuideTableTest, KeysThatWouldShareACompletionBitAreRefused)
{
    // Completion bits repeat after 64 keys, and the count starts anew at 100. Keys 0 to 63 and 100
    // to 163 are therefore usable, while 64 falls on the bit of 0 and 164 on that of 100. The rows
    // sit on both edges of each range.
    _folder.Table("GuideTable", {Header, "0,,,Guide/Json/Guide_07,,", "63,,,Guide/Json/Guide_07,,",
                                 "64,,,Guide/Json/Guide_07,,", "99,,,Guide/Json/Guide_07,,",
                                 "100,,,Guide/Json/Guide_07,,", "163,,,Guide/Json/Guide_07,,",
                                 "164,,,Guide/Json/Guide_07,,", "-1,,,Guide/Json/Guide_07,,"});
    const auto table = _folder.Load<GuideTable>();
    const std::string text = data_test::DefectText(*table);
    for (const int32_t kept : {0, 63, 100, 163})
        EXPECT_TRUE(table->Contains(kept)) << kept;
    for (const int32_t refused : {64, 99, 164, -1})
        EXPECT_FALSE(table->Contains(refused)) << refused;
    EXPECT_NE(
        text.find("row 64 (line 4), column \"Index\": guide key 64 shares a completion bit with guide 0"),
        std::string::npos)
        << text;
    // 99 - 64 = 35. No row 35 is in the table, so the refusal depends on the key alone and not on
    // a clash with a loaded row.
    EXPECT_NE(text.find("guide key 99 shares a completion bit with guide 35"), std::string::npos) << text;
    EXPECT_NE(text.find("guide key 164 shares a completion bit with guide 100"), std::string::npos) << text;
    EXPECT_NE(text.find("guide key -1 is negative"), std::string::npos) << text;
}
