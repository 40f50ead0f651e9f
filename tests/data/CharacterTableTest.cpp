/*
 * Checks how a hero row is read, which cells make it fail, and how a hero reaches its skill in
 * another table. Most tests load the character table alone from one generated row, changing a
 * single cell to provoke a defect. The last test loads two tables into the shared DataManager,
 * because the link from hero to skill is looked up there and needs both.
 */
#include "data/CharacterTable.h"

#include "TableFolder.h"
#include "TablesTogether.h"
#include "data/CharacterSkillTable.h"
#include "data/loader/PackagedPath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::HasSubstr;
using ::testing::Not;

constexpr std::string_view Header =
    "Index,ResourcePath,NameKey,Grade,StoryDataIndex,SpineUIKey,IconPath,CharacterSkillKey,AttackEffectKey,"
    "PassiveTarget,PassiveValue,WholeBodyPortrait,PortraitPath,PortraitAdvertisementPath,BonusType,"
    "MissilePostEffectType,MissilePostEffectValue,NarrationKey,UniqueWeaponPath,MissileNameKey,"
    "MissileInfoKey,"
    "DefeatMonologueKey,DefeatMonologueCoord";

// Builds a full row of valid cells in which only the index, the passive stats and the bonus vary.
// The passive values stay at five entries, 5|10|15|20|25, so passing fewer stats makes the two
// lists disagree.
std::string Row(std::string_view index, std::string_view passives = "AttackSpeed|GoldObtain|HP|HPRate|Dodge",
                std::string_view bonus = "2")
{
    return std::string(index) + ",Actor/Hero/A,100,SS,1,Spine/A,Icons/A.png,1,3," + std::string(passives) +
           ",5|10|15|20|25,Sprite/W.png,Sprite/P.png,Sprite/Ad.png," + std::string(bonus) +
           ",Ricochet,0.5,101|0|102,Icons/Weapon.png,103,104,105|106,-1.2|2.4";
}

TEST(CharacterTable, RowsReadEveryColumn)
{
    data_test::TableFolder folder;
    folder.Table("CharacterTable", {Header, Row("1")});
    const auto table = folder.Load<CharacterTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    const Data::CharacterData* hero = table->Item(1);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Index, 1);
    EXPECT_EQ(hero->Grade, eTraitGrade::SS);
    // Neither the grey icon path nor the hash below has a column. The first is IconPath with _Grey
    // put before .png, the second is computed from ResourcePath.
    EXPECT_EQ(hero->GreyIconPath, "Icons/A_Grey.png");
    EXPECT_EQ(hero->PathHash, PackagedPath::Hash("Actor/Hero/A"));
    EXPECT_EQ(hero->StatusTypeArr,
              (std::vector<eStatusType>{eStatusType::AttackSpeed, eStatusType::GoldObtain, eStatusType::HP,
                                        eStatusType::HPRate, eStatusType::Dodge}));
    EXPECT_EQ(hero->PassiveValueArr, (std::vector<float>{5, 10, 15, 20, 25}));
    // The BonusType cell holds the number 2, unlike the grade, stat and post effect cells, which
    // hold member names. This is why the bad cell further down is the number 7 and not a misspelt
    // name.
    EXPECT_EQ(hero->BonusType, ePlunderBonusType::Light);
    EXPECT_EQ(hero->MissilePostEffectType, eMissilePostEffectType::Ricochet);
    // A 0 in the list is kept in its place, so positions in NarrationKey still match those in the
    // cell.
    EXPECT_EQ(hero->NarrationKey, (std::vector<int32_t>{101, 0, 102}));
    EXPECT_FLOAT_EQ(hero->DefeatMonologueCoord.x, -1.2f);
    EXPECT_FLOAT_EQ(hero->DefeatMonologueCoord.y, 2.4f);
    EXPECT_EQ(table->Item(2), nullptr);
}

TEST(CharacterTable, BadCellsFailTheirRow)
{
    struct Case
    {
        std::string row;
        const char* expected;
    };
    // The second case passes two stats against the five fixed values, so both numbers appear in
    // its message. The other two cases keep the lengths equal, and only the one cell is at fault.
    const Case cases[] = {
        {Row("1", "AttackSpeed|Gold|HP|HPRate|Dodge"),
         "column \"PassiveTarget\": \"Gold\" is not a member name"},
        {Row("1", "AttackSpeed|HP"), "2 passive stats and 5 values; a hero has 5 of each"},
        {Row("1", "AttackSpeed|GoldObtain|HP|HPRate|Dodge", "7"),
         "column \"BonusType\": 7 is no plunder bonus"},
    };
    for (const Case& c : cases)
    {
        data_test::TableFolder folder;
        folder.Table("CharacterTable", {Header, c.row});
        const auto table = folder.Load<CharacterTable>();
        EXPECT_THAT(data_test::DefectText(*table), HasSubstr(c.expected)) << c.row;
        EXPECT_EQ(table->Item(1), nullptr);
    }
}

TEST(CharacterTable, APassiveWhoseStatHasNoNameIsADefect)
{
    data_test::TableFolder folder;
    folder.Table("CharacterTable", {Header, Row("1", "AttackSpeed|GoldObtain|TripleShot|HPRate|Dodge")});
    const auto table = folder.Load<CharacterTable>();
    // Takes a copy of the load's defects and hands it to CheckReferences to add to, so the text
    // searched below covers both steps and the table's own list is not touched.
    std::vector<TableDefect> defects = table->GetDefects();
    table->CheckReferences(defects);
    std::string text;
    for (const TableDefect& defect : defects)
        text += defect.ToString() + "\n";
    EXPECT_THAT(text, HasSubstr("column \"PassiveTarget\": TripleShot has no name to show"));
    EXPECT_THAT(text, Not(HasSubstr("Dodge has no name"))) << "every stat a hero's passive uses has one";
}

TEST(CharacterTable, AHeroFindsItsUniqueSkillRow)
{
    data_test::TableFolder folder;
    folder.Table("CharacterTable", {Header, Row("1")});
    folder.Table("CharacterSkillTable", {"Index,NameKey,InfoKey,DataPath,IconPath,ClassAssembly",
                                         "1,1,2,Database/Json/SkillData/D,I.png,DellaSkill"});
    folder.File("Database/Json/SkillData/D.json", R"({"_coolTime": 30, "_effectKey": 301})");
    // Declared before the load so that it also runs when an ASSERT leaves the test early.
    // DataManager is shared, and tables left in it would be seen by later tests.
    const data_test::UnloadTablesAtEnd unload;
    // The inner parentheses are needed: the comma between the template arguments would otherwise
    // split the macro's argument in two.
    ASSERT_TRUE((data_test::LoadTogether<CharacterTable, CharacterSkillTable>().Ok()));
    // The hero's CharacterSkillKey is 1, which is the index of the only skill row. The call takes
    // no table, so both must already be in DataManager.
    const Data::CharacterSkillData* skill = DataManager::Get<CharacterTable>().Item(1)->CharacterSkill();
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->Skill->ClassName(), "DellaSkill");
}

} // namespace
