/*
 * Loads a small skill table and its localizing table from a temporary folder and checks the texts
 * a skill fills in from its formulas at a level. The language source reads a member of the
 * fixture, so a test switches language by assigning to it between two calls. Repeated calls, a
 * language change and a throwing formula then show that no text is served for the wrong level or
 * language.
 */
#include "data/SkillData.h"

#include "TableFolder.h"
#include "TablesTogether.h"
#include "data/LocalizingManager.h"
#include "data/LocalizingTable.h"
#include "data/SkillTable.h"

#include <gtest/gtest.h>

namespace
{

class SkillDataTest : public ::testing::Test
{
protected:
    SkillDataTest()
    {
        folder.Table("SkillTable",
                     {"Index,ClassAssembly,Grade,NameKey,ExplanationKey,EffectOwnKey,DurationTime,CoolTime,"
                      "EffectKey,Coefficient,IntCoeffcient,EffectOwn,IconPath,DisableIconPath",
                      "1,Hail,0,1,2,3,3,12,201,60 + x * 2.5,3,1500 * x,Icons/1.png,Icons/1_G.png",
                      "2,Hail,0,1,2,3,3,12,201,60 + x * x * x,3,1500 * x,Icons/2.png,Icons/2_G.png"});
        folder.Table("LocalizingTable",
                     {"Index,KR,EN,JP,CN1,CN2", "2,피해 {0}%,Deals {0}%,ダメージ{0}%,傷害{0}%,伤害{0}%",
                      "3,보유 {0},Owned {0},所持{0},持有{0},持有{0}"});
        const DataLoadReport report = data_test::LoadTogether<SkillTable, LocalizingTable>();
        EXPECT_TRUE(report.Ok()) << report.DefectText();
        LocalizingManager::SetLanguageSource([this] { return language; });
    }
    // The source captures this, so it is replaced before the language member it reads is gone.
    ~SkillDataTest() override { LocalizingManager::SetLanguageSource({}); }

    const Data::SkillData& Hail() const { return *DataManager::Get<SkillTable>().GetSkillData(1); }

    // Members are destroyed in reverse order, so this one outlives the folder.
    data_test::UnloadTablesAtEnd unload;
    data_test::TableFolder folder;
    eLanguage language = eLanguage::English;
};

TEST_F(SkillDataTest, TextsShowTheValuesOfTheLevel)
{
    // 60 + 4 * 2.5 = 70, and 72.5 at level 5.
    EXPECT_EQ(Hail().GetExplanationString(4), "Deals 70%") << "a whole coefficient shows without decimals";
    EXPECT_EQ(Hail().GetExplanationString(5), "Deals 72.5%");
    // 1500 * 5 = 7500, which is shown as 7.50A.
    EXPECT_EQ(Hail().GetEffectOwnString(5), "Owned 7.50A");
}

TEST_F(SkillDataTest, ALanguageSwitchRebuildsBothTextsAtTheSameLevel)
{
    EXPECT_EQ(Hail().GetExplanationString(5), "Deals 72.5%");
    EXPECT_EQ(Hail().GetExplanationString(5), "Deals 72.5%");
    language = eLanguage::Korean;
    EXPECT_EQ(Hail().GetEffectOwnString(5), "보유 7.50A");
    EXPECT_EQ(Hail().GetExplanationString(5), "피해 72.5%");
}

// A level whose formula throws (its coefficient is beyond a 32-bit real) leaves no text of the level
// before it behind: every call at that level throws.
TEST_F(SkillDataTest, AThrowingFormulaLeavesNoTextOfAnotherLevel)
{
    const Data::SkillData& steep = *DataManager::Get<SkillTable>().GetSkillData(2);
    EXPECT_EQ(steep.GetExplanationString(2), "Deals 68%");
    // Cubed, this is 1e39, while a 32-bit real ends near 3.4e38.
    constexpr std::int64_t beyond = 10'000'000'000'000;
    EXPECT_ANY_THROW(steep.GetExplanationString(beyond));
    EXPECT_ANY_THROW(steep.GetExplanationString(beyond));
    // This text's own formula, 1500 * x, stays in range; it is the coefficient that makes the call
    // throw.
    EXPECT_ANY_THROW(steep.GetEffectOwnString(beyond));
    EXPECT_EQ(steep.GetExplanationString(3), "Deals 87%");
}

} // namespace
