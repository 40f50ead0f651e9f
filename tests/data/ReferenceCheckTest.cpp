/*
 * Checks that links between tables are followed and that each broken one is reported with its
 * table, row and column. The first three tests run whole registries, either over the BrokenBattle
 * fixture or over tables written on the spot, and look at the report text. The last one drives
 * ReferenceCheck directly with formulas, to show that skipping repeated work does not lose a
 * defect.
 */
#include "data/loader/ReferenceCheck.h"

#include "DataTestSupport.h"
#include "TableFolder.h"
#include "data/CharacterSkillTable.h"
#include "data/DialogueTable.h"
#include "data/EffectTable.h"
#include "data/LocalizingTable.h"
#include "data/MasteryTable.h"
#include "data/MonsterTable.h"
#include "data/SkillTable.h"
#include "data/SoundTable.h"
#include "data/StageTable.h"
#include "data/loader/DataChecker.h"
#include "data/loader/DoubleFormulaCalculator.h"
#include "data/loader/FloatFormulaCalculator.h"
#include "data/loader/TableBase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::HasSubstr;

// A small world of battle tables whose rows point at things that are not there.
TEST(ReferenceCheck, EveryBrokenLinkNamesItsTableRowAndColumn)
{
    TableRegistry registry;
    registry.Add<MonsterTable>();
    registry.Add<StageTable>();
    registry.Add<SoundTable>();
    registry.Add<EffectTable>();
    registry.Add<LocalizingTable>();
    registry.Add<SkillTable>();
    registry.Add<CharacterSkillTable>();
    // Loading and checking happen in this one call, and the report is taken as text. All seven
    // tables are registered because the links run between them, such as from a monster to its
    // effect and from there to a sound.
    const std::string report = DataChecker::Run(data_test::Fixture("BrokenBattle"), registry).ToText();
    // These rows carry no line number, unlike the dialogue defects further down. Some defects
    // concern rows that are absent, which the game asks for by number.
    const char* expected[] = {
        "MonsterTable, row 1002, column \"AttackEffectKey\": effect 404 does not exist",
        "MonsterTable, row 1002, column \"NarrationKey\": localisation key 3 does not exist",
        "MonsterTable, row 20001: the game spawns or rewards this monster by number, but it has no row",
        "StageTable, row 2, column \"MonsterIndex\": monster 1009 does not exist",
        "StageTable, row 2, column \"SuccessIndex\": a race stage leads to boss 1010 only as that chapter's "
        "last",
        "StageTable, row 1010, column \"BackGroundLocalKey\": localisation key 5 does not exist",
        "StageTable, row 1010, column \"SuccessIndex\": stage 3 does not exist",
        "StageTable, row 1010: race stage 10 does not lead to this boss",
        "StageTable, row 1010, column \"MonsterIndex\": monster 1001 fights the boss stage but is no boss",
        "StageTable, row 7, column \"MonsterCount\": 0 monsters per group; at least 1",
        "StageTable, row 7: no chain of wins and losses leads here from the first stage",
        "SoundTable, row 1: the game plays this sound by number, but it has no row",
        "EffectTable, row 201, column \"SoundIndex\": sound 10099 does not exist",
        "EffectTable, row 201, column \"ChainEffectKey\": effect 202 does not exist",
        "EffectTable, row 73: the game spawns this effect by number, but it has no row",
        "SkillTable, row 1, column \"EffectOwnKey\": localisation key 8 does not exist",
        "SkillTable, row 1, column \"EffectKey\": effect 205 does not exist",
        "SkillTable, row 1, column \"IntCoeffcient\": 0 strikes at level 3; the skill divides its time by at "
        "least 1",
        "SkillTable, row 14, column \"ClassAssembly\": the curse treasure casts skill 14, which must be "
        "WitchCurse",
        "CharacterSkillTable, row 1, column \"DataPath\": effect 777 does not exist",
        "SkillTable, column \"ClientConst::GradeToLocalizingKey\": localisation key 25 does not exist",
    };
    // Each line is looked for on its own, so neither the order of the report nor further defects
    // matter here.
    for (const char* line : expected)
        EXPECT_THAT(report, HasSubstr(line)) << report;
}

constexpr std::string_view DialogueHeader =
    "Index,ImagePath,ImageCoord,NameKey,TextKey,BackgroundPath,BackgroundColor";

// Outside the battle tables a defect gives the row's line, and a text is due in all five languages.
TEST(ReferenceCheck, DialogueTextsNeedEveryLanguageAndNameTheLine)
{
    data_test::TableFolder folder;
    // Key 2 has an empty JP cell, the third text column, which is reported as language 3. Key 3
    // has no row at all, so that message names no language.
    folder.Table("LocalizingTable", {"Index,KR,EN,JP,CN1,CN2", "1,a,b,c,d,e", "2,a,b,,d,e"});
    // Row 7 has a complete name and an incomplete text, and row 8 a missing name and a complete
    // text. One defect each is therefore expected, and key 1 must cause none.
    folder.Table("DialogueTable", {DialogueHeader, "7,Sprite/Portrait/Chara_Ivy_01.png,0|0,1,2,,0|0|0|1",
                                   "8,Sprite/Portrait/Chara_Ivy_01.png,0|0,3,1,,0|0|0|1"});
    TableRegistry registry;
    registry.Add<LocalizingTable>();
    registry.Add<DialogueTable>();
    EXPECT_EQ(
        data_test::DefectText(folder.Check(registry)),
        "DialogueTable, row 7 (line 2), column \"TextKey\": localisation key 2 has no text in language 3\n"
        "DialogueTable, row 8 (line 3), column \"NameKey\": localisation key 3 has no text\n");
}

// A localisation table that failed reports itself; the keys it would hold are not checked again.
TEST(ReferenceCheck, TextsAreSkippedWithoutALoadedLocalisationTable)
{
    data_test::TableFolder folder;
    folder.Table("DialogueTable", {DialogueHeader, "7,Sprite/Portrait/Chara_Ivy_01.png,0|0,1,2,,0|0|0|1"});
    folder.Table(
        "MasteryTable",
        {"Index,RequiredIndex,StatusMasterTarget,MaxLevel,RequiredPoint,InfoKey,IconPath,Coefficient",
         "1,0,AttackDamageRate,5,1,4,m.png,x"});
    // The localisation table is neither written nor registered. Keys 1 and 2 of the dialogue and
    // key 4 of the mastery row therefore lead nowhere, yet the report must stay empty.
    TableRegistry registry;
    registry.Add<DialogueTable>();
    registry.Add<MasteryTable>();
    EXPECT_EQ(data_test::DefectText(folder.Check(registry)), "");
}

// A table with no rows, to hold the defects of formula checks.
class NoRows final : public TableBase
{
protected:
    // Nothing to read: the table only lends its name to the defects, and that name is set by hand
    // because no file is loaded.
    void OnLoad() override {}
};

// A formula that many rows share is computed once when it passes, but never hides a defect: every
// row of a failing formula, and every wider range or other type of a passing one, is checked.
TEST(ReferenceCheck, ASharedFormulaIsCheckedOnceButEveryDefectStays)
{
    NoRows table;
    table.SetTableName("NoRows");
    std::vector<TableDefect> defects;
    // Keeps references to nothing but what stands above it here: defects found by the calls below
    // are collected in the vector, in call order.
    ReferenceCheck check(table, defects, ReferenceCheck::eWording::KeyOnly);
    // Passes at levels 1 to 5 and fails from level 6 on.
    const DoubleFormulaCalculator once("1/(6-x)+x*0.25");
    // At level 1 the divisor x-1 is 0, so each range that starts there fails at once. The formula
    // above has the same trouble at level 6, where 6-x is 0.
    const DoubleFormulaCalculator never("1/(x-1)+x*0.5");
    // Rows 1 and 2 use the same formula over the same range 1 to 5, which passes, so neither adds
    // a defect.
    check.Formula(1, "A", 1, 5, once);
    check.Formula(2, "A", 1, 5, once);
    EXPECT_TRUE(defects.empty());
    // The pass for levels 1 to 5 must not cover this wider range, which reaches level 6.
    check.Formula(3, "A", 1, 9, once);
    // Both rows must be reported although formula and range are identical: a failure is not
    // remembered as done.
    check.Formula(4, "A", 1, 3, never);
    check.Formula(5, "A", 1, 3, never);
    // The same text as a float formula is a case of its own. It passes for levels 1 to 5, and row
    // 7 then fails because its range 3 to 6 goes one level past that.
    check.Formula(6, "A", 1, 5, FloatFormulaCalculator("1/(6-x)+x*0.25"));
    check.Formula(7, "A", 3, 6, FloatFormulaCalculator("1/(6-x)+x*0.25"));
    std::vector<std::int32_t> rows;
    // A defect may have no row key; it would show up as 0 and break the comparison below.
    for (const TableDefect& defect : defects)
        rows.push_back(defect.key.value_or(0));
    // Row 3 fails for its wider range, rows 4 and 5 for the formula that divides by zero at level
    // 1, and row 7 for the float range that reaches 6. Rows 1, 2 and 6 pass.
    EXPECT_EQ(rows, (std::vector<std::int32_t>{3, 4, 5, 7}));
    ASSERT_EQ(defects.size(), 4u);
    // The message names the level at which the formula fails, not the end of the range, which is 9
    // for this row.
    EXPECT_THAT(defects[0].message, HasSubstr("at level 6"));
}

} // namespace
