/*
 * Loads hero skill rows together with the JSON script each row points to, and checks the skill
 * object built from the pair. The ClassAssembly cell picks the class, the DataPath cell names the
 * script, and the script's members fill that class's parameters. A fault in either one is reported
 * against the row and column that led to it, and the row is then left out of the table.
 */
#include "data/CharacterSkillTable.h"

#include "TableFolder.h"
#include "data/MillaSkillParameter.h"
#include "data/PlaceholderCharacterSkill.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::HasSubstr;

constexpr std::string_view Header = "Index,NameKey,InfoKey,DataPath,IconPath,ClassAssembly";

TEST(CharacterSkillTable, EachRowReadsItsScriptIntoItsClass)
{
    data_test::TableFolder folder;
    // The DataPath cells have no extension, while the script files written below end in .json. The
    // load bridges the two, so a cell with the extension would be a different path.
    folder.Table("CharacterSkillTable",
                 {Header, "2,11,12,Database/Json/SkillData/Milla,Icons/Milla.png,MillaSkill",
                  "4,13,14,Database/Json/SkillData/Della,Icons/Della,DellaSkill"});
    // An extra member is ignored; the invincibility token is runtime state, not a document member.
    folder.File("Database/Json/SkillData/Milla.json",
                R"({"_coolTime": 40, "_conditionHPConefficient": 0.3, "_durationTime": 3, "_effectKey": 305,
                         "_comment": "last stand"})");
    folder.File("Database/Json/SkillData/Della.json", R"({"_coolTime": 30, "_effectKey": 301})");
    const auto table = folder.Load<CharacterSkillTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);

    const Data::CharacterSkillData* milla = table->Item(2);
    ASSERT_NE(milla, nullptr);
    EXPECT_EQ(milla->NameKey, 11);
    EXPECT_EQ(milla->InfoKey, 12);
    // No column holds this path. It comes from IconPath by putting _G before .png, so
    // Icons/Milla.png gives Icons/Milla_G.png.
    EXPECT_EQ(milla->DisabledIconPath, "Icons/Milla_G.png");
    ASSERT_NE(milla->Skill, nullptr);
    EXPECT_EQ(milla->Skill->ClassName(), "MillaSkill");
    EXPECT_FLOAT_EQ(milla->Skill->GetCoolTime(), 40.0f);
    // A cast to a reference throws std::bad_cast when the skill has another parameter type, so the
    // test fails here instead of reading the wrong members.
    const auto& parameters =
        dynamic_cast<const PlaceholderCharacterSkill<MillaSkillParameter>&>(*milla->Skill);
    EXPECT_FLOAT_EQ(parameters.Parameter._conditionHPConefficient, 0.3f);
    EXPECT_EQ(parameters.Parameter._effectKey, 305);

    EXPECT_EQ(table->Item(4)->DisabledIconPath, "Icons/Della") << "no .png, nothing to replace";
    // Index 3 lies between the two rows, so a lookup by position or by nearest index would show up
    // here.
    EXPECT_EQ(table->Item(3), nullptr);
    EXPECT_EQ(table->GetDataDic().size(), 2u);
}

TEST(CharacterSkillTable, ABadScriptOrClassFailsItsRowByName)
{
    struct Case
    {
        const char* row;
        const char* script;
        const char* expected;
    };
    // The first case spells out the whole prefix of table, row, line, column and script path; the
    // others give only the part that matters to them. In the last one _growthCount is 3 but
    // _growthKeyArr holds 2 keys, so the count would run past the end of the list.
    const Case cases[] = {
        {"1,1,2,Database/Json/SkillData/S,Icons/S.png,DellaSkill", R"({"_coolTime": 30})",
         "CharacterSkillTable, row 1 (line 2), column \"DataPath\": Database/Json/SkillData/S: member "
         "\"_effectKey\" "
         "is missing"},
        {"1,1,2,Database/Json/SkillData/S,Icons/S.png,DellaSkill",
         R"({"_coolTime": "soon", "_effectKey": 1})", "member \"_coolTime\" must be a number"},
        {"1,1,2,Database/Json/SkillData/S,Icons/S.png,DellaSkill", R"({"_coolTime": 30, "_effectKey": 2.5})",
         "member \"_effectKey\" must be a 32-bit integer, not 2.5"},
        {"1,1,2,Database/Json/SkillData/S,Icons/S.png,DellaSkil", R"({})",
         "column \"ClassAssembly\": \"DellaSkil\" is not a hero skill class"},
        {"1,1,2,Database/Json/SkillData/Gone,Icons/S.png,DellaSkill", R"({})",
         "column \"DataPath\": resource 'Database/Json/SkillData/Gone' not found"},
        {"1,1,2,Database/../../etc/passwd,Icons/S.png,DellaSkill", R"({})",
         "column \"DataPath\": resource path \"Database/../../etc/passwd\" contains \"..\""},
        {"1,1,2,Database/Json/SkillData/S,Icons/S.png,DellaSkill", R"({"_coolTime": 30,)",
         "\"Database/Json/SkillData/S\" is not a JSON document"},
        {"1,1,2,Database/Json/SkillData/S,Icons/S.png,RoseSkill",
         R"({"_coolTime": 1, "_growthCount": 3, "_growthIntervalTime": 0, "_growthKeyArr": [1, 2],
             "_growthDistance": 1, "_damageCoefficient": 1, "_knockbackWidthForce": 1, "_knockbackHeightForce": 1,
             "_knockbackTime": 1})",
         "member \"_growthKeyArr\" has 2 entries, fewer than \"_growthCount\" (3)"},
    };
    for (const Case& c : cases)
    {
        data_test::TableFolder folder;
        folder.Table("CharacterSkillTable", {Header, c.row});
        // The script is written to S.json in every case, so the row that names Gone finds no file
        // although the folder does hold a script.
        folder.File("Database/Json/SkillData/S.json", c.script);
        const auto table = folder.Load<CharacterSkillTable>();
        EXPECT_THAT(data_test::DefectText(*table), HasSubstr(c.expected)) << c.row << " " << c.script;
        // A row with a defect must not be reachable, or callers could get a skill that is only
        // partly filled.
        EXPECT_EQ(table->Item(1), nullptr);
    }
}

} // namespace
