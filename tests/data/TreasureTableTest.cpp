/*
 * Checks treasure rows against a generated catalogue of 24: what enhancing and buying cost, how
 * rows are found, what the save says about slots and inventory, and which skill a treasure casts.
 * The fixture loads the catalogue and keeps a fake save beside it, which the slot queries read
 * without being handed it. The last two tests build their own folder, because they change a row
 * before loading, and the skill test also needs the skill table loaded in the same go.
 */
#include "data/TreasureTable.h"

#include "DatabaseFolder.h"
#include "data/SkillTable.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header =
    "Index,Type,NameKey,InfoKey,EffectOwnKey,SkillKey,IconPath,Coefficient,EffectOwn,"
    "EnhancedCostBronze,EnhancedCostSilver,EnhancedCostGold,EnabledTagIconPath";

// Treasures 1 to 24, four of each kind; the bronze cost is 100 at level 1, silver 10 x level,
// gold 1000 + level.
std::vector<std::string> FullCatalogue(std::string_view skillOf17 = "0")
{
    std::vector<std::string> lines{std::string(Header)};
    for (int index = 1; index <= 24; ++index)
    {
        // Integer division puts four indexes in a kind: 1 to 4 give 1, 5 gives (5 - 1) / 4 + 1 =
        // 2, and 21 to 24 give 6.
        const int type = (index - 1) / 4 + 1;
        // Two cells break the pattern: treasure 17 takes the skill key passed in, and treasure 4
        // has the constant coefficient 10 where the others have x*3.
        lines.push_back(fmt::format(
            "{},{},{},9,9,{},Icons/T/T{}.png,{},x*0.5,100*x,10*x,1000+x,Icons/T/Tag{}.png", index, type,
            200 + index, index == 17 ? skillOf17 : "0", index, index == 4 ? "10" : "x*3", type));
    }
    return lines;
}

class TreasureTableTest : public testing::Test
{
protected:
    TreasureTable& LoadCatalogue()
    {
        const auto lines = FullCatalogue();
        folder.WriteLines("TreasureTable", std::vector<std::string_view>(lines.begin(), lines.end()));
        const DataLoadReport report = folder.Load(data_test::DatabaseFolder::Registry<TreasureTable>());
        EXPECT_TRUE(report.Ok()) << report.DefectText();
        return DataManager::Get<TreasureTable>();
    }

    data_test::DatabaseFolder folder;
    data_test::FakeProgressSave save;
};

TEST_F(TreasureTableTest, EachKindPaysItsEnhancementsInItsOwnMetals)
{
    const TreasureTable& table = LoadCatalogue();
    struct Case
    {
        std::int64_t treasure;
        size_t formulas;
        double bronze, silver, gold; // at level 2
    };
    // At level 2 the formulas give bronze 100*2 = 200, silver 10*2 = 20 and gold 1000+2 = 1002.
    // Every row carries all three formulas, so a 0 here means that the kind does not use that
    // metal, not that the cell is empty.
    for (const Case c : {Case{1, 1, 200, 0, 0},    // Doll: bronze only
                         Case{5, 2, 200, 20, 0},   // Hairpin: bronze, then silver
                         Case{9, 2, 200, 20, 0},   // Bracelet
                         Case{13, 2, 0, 20, 1002}, // Earing: silver, then gold
                         Case{17, 2, 0, 20, 1002}, // Mushroom
                         Case{21, 1, 0, 0, 1002}}) // Hat: gold only
    {
        const Data::TreasureData& treasure = *table.Item(c.treasure);
        EXPECT_EQ(treasure.EnhanceCostFormulas().size(), c.formulas) << c.treasure;
        EXPECT_DOUBLE_EQ(treasure.GetEnhanceBronzeCost(2), c.bronze) << c.treasure;
        EXPECT_DOUBLE_EQ(treasure.GetEnhanceSilverCost(2), c.silver) << c.treasure;
        EXPECT_DOUBLE_EQ(treasure.GetEnhanceGoldCost(2), c.gold) << c.treasure;
    }
    // The number is a position among the kind's own costs, not a metal: position 0 of an Earing is
    // silver. A Hat has one cost, so position 1 gives an empty text.
    EXPECT_EQ(Data::TreasureData::EnhanceCostCurrency(0, eTreasureType::Earing), eAssetType::TreasureSilver);
    EXPECT_EQ(Data::TreasureData::EnhanceCostFormulaString(1, eTreasureType::Hat), "");
}

TEST_F(TreasureTableTest, APurchaseCostsTheLevelOneCostTimesThreePointThreeThree)
{
    const TreasureTable& table = LoadCatalogue();
    EXPECT_EQ(table.Item(1)->GetPurchaseCost(0), 333);   // 100 x 3.33
    // Position 1 of a Hairpin is silver, which costs 10 at level 1. The fraction of 33.3 is
    // dropped from the price.
    EXPECT_EQ(table.Item(5)->GetPurchaseCost(1), 33);    // 10 x 3.33 = 33.3
    EXPECT_EQ(table.Item(21)->GetPurchaseCost(0), 3333); // 1001 x 3.33 = 3333.33
    // A Doll has a single cost. Asking for the price at a position it lacks throws, whereas the
    // formula text for such a position is just empty.
    EXPECT_THROW(table.Item(1)->GetPurchaseCost(1), std::out_of_range);
    EXPECT_DOUBLE_EQ(table.Item(3)->GetEffectOwn(4), 2.0);
    // The coefficient counts as required when its formula depends on the level: x*3 does, the
    // constant 10 does not.
    EXPECT_FALSE(table.Item(4)->isRequiredCoefficient());
    EXPECT_TRUE(table.Item(3)->isRequiredCoefficient());
}

TEST_F(TreasureTableTest, RowsAreFoundByIndexTextAndKind)
{
    const TreasureTable& table = LoadCatalogue();
    // Both lookups must give the same row object, so the pointers themselves are compared.
    EXPECT_EQ(table.Item(std::string_view("14")), table.Item(14));
    EXPECT_EQ(table.Item(std::string_view("25")), nullptr);
    const auto* hats = table.Item(eTreasureType::Hat);
    ASSERT_NE(hats, nullptr);
    EXPECT_EQ((*hats)[0]->Index, 21);
    EXPECT_EQ(*table.GetTreasureEnabledTagIconPath(eTreasureType::Earing), "Icons/T/Tag4.png");
    EXPECT_EQ(table.GetTreasureEnabledTagIconPath(eTreasureType::End), nullptr);
}

TEST_F(TreasureTableTest, SlotQueriesReadTheSave)
{
    const TreasureTable& table = LoadCatalogue();
    // The slots stand in order of kind, and 0 marks an empty one: slot 0 holds Doll 2, slot 2
    // Bracelet 11 and slot 5 Hat 24. Plain numbers passed to the queries are slot positions from
    // 0, while the kinds in the table count from 1.
    save.selectedTreasures = {2, 0, 11, 0, 0, 24};
    save.treasures.insert_or_assign("2", 7);
    EXPECT_TRUE(table.IsEquippedAnyTreasure(0));
    EXPECT_TRUE(table.IsEquippedAnyTreasure(eTreasureType::Doll));
    EXPECT_FALSE(table.IsEquippedAnyTreasure(eTreasureType::Hairpin));
    // Positions 6 and -1 lie outside the six slots and count as not equipped.
    EXPECT_FALSE(table.IsEquippedAnyTreasure(6));
    EXPECT_FALSE(table.IsEquippedAnyTreasure(-1));
    EXPECT_TRUE(table.IsEquippedCertainTreasure(24));
    EXPECT_TRUE(table.IsEquippedCertainTreasure(eTreasureType::Bracelet, 11));
    // Treasure 11 is equipped, but in the Bracelet slot, so asking for it as a Doll gives false.
    EXPECT_FALSE(table.IsEquippedCertainTreasure(eTreasureType::Doll, 11));
    EXPECT_TRUE(table.IsEquippedCertainTreasure(5, 24));
    EXPECT_EQ(table.GetEquippedIndexByType(2), 11);
    std::int64_t level = 0;
    EXPECT_TRUE(table.TreasureExists_In_Inventory_TryGetLevel(2, level));
    EXPECT_EQ(level, 7);
    // Treasure 11 sits in a slot but has no inventory entry; the two are looked up separately. A
    // failed lookup also overwrites the level with -1, so the 7 from before does not survive.
    EXPECT_FALSE(table.TreasureExists_In_Inventory_TryGetLevel(std::string_view("11"), level));
    EXPECT_EQ(level, -1);
    EXPECT_FALSE(table.TreasureExists_In_Inventory(11));
}

TEST(TreasureTable, TheTreasuresWithNamedSkillsMustBeThereWithoutASkillKey)
{
    data_test::DatabaseFolder folder;
    const auto lines = FullCatalogue("5");
    folder.WriteLines("TreasureTable", std::vector<std::string_view>(lines.begin(), lines.end()));
    // One wrong cell gives two defects: the row is refused for its skill key, and treasure 17 is
    // then missing from the table.
    EXPECT_EQ(
        data_test::Defects(folder.Load(data_test::DatabaseFolder::Registry<TreasureTable>())),
        (std::vector<std::string>{
            "TreasureTable, row 17 (line 18), column \"SkillKey\": treasure 17 has a skill of its own and "
            "takes no skill key",
            "TreasureTable, column \"Index\": treasure 17 is missing; its skill is made by class name"}));
}

} // namespace

namespace
{

TEST(TreasureTableSkills, TreasuresCastTheirSkillsUnderTheirOwnCooldownRules)
{
    data_test::DatabaseFolder folder;
    folder.WriteSkills({{14, "WitchCurse"}, {15, "StarFall"}});
    std::vector<std::string> lines = FullCatalogue();
    // The header is element 0, so element 15 is treasure 15. Its new row names skill 15 and has
    // the constant coefficient 3.
    lines[15] = "15,4,215,9,9,15,Icons/T/T15.png,3,x*0.5,0,10*x,1000+x,Icons/T/Tag4.png";
    folder.WriteLines("TreasureTable", std::vector<std::string_view>(lines.begin(), lines.end()));
    data_test::FakeProgressSave save;
    ASSERT_TRUE(folder.Load(data_test::DatabaseFolder::Registry<SkillTable, TreasureTable>()).Ok());
    const TreasureTable& table = DataManager::Get<TreasureTable>();
    const SkillObject* star = table.GetSkillData(15);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->ClassName(), "StarFall");
    EXPECT_EQ(star->GetIndex(), 15);
    EXPECT_EQ(star->ContentsBasedSkillType(), eContentsBasedSkillType::Treasure);
    // A constant coefficient keeps the skill at level 1 whatever the treasure's level.
    save.treasures.insert_or_assign("15", 40);
    EXPECT_EQ(star->GetContentsSkillConfig()->Level(), 1);
    struct Case
    {
        std::int64_t treasure;
        std::string_view className;
        bool coefficient;
        bool custom;
        float cooltime;
    };
    // These treasures have skill key 0 and get their skills by class name, not from the two skill
    // rows. All three skills report index 999, so only the config's index tells which treasure is
    // behind them. The cooldown either follows the coefficient, with a cooldown time of 0 as for
    // 17, or is a custom number.
    for (const Case c : {Case{17, "Treasure_Curse", true, false, 0.0f},
                         Case{20, "Treasure_SuicideBomber", false, true, 4.0f},
                         Case{14, "Treasure_ThrowWeapon", false, true, 1.0f}})
    {
        const SkillObject* skill = table.GetSkillData(c.treasure);
        ASSERT_NE(skill, nullptr) << c.treasure;
        EXPECT_EQ(skill->ClassName(), c.className);
        EXPECT_EQ(skill->GetIndex(), 999);
        const ContentsBasedSkillConfig& config = *skill->GetContentsSkillConfig();
        EXPECT_EQ(config.Index(), c.treasure);
        EXPECT_EQ(config.RequiredCoefficientForCooltime(), c.coefficient) << c.treasure;
        EXPECT_EQ(config.RequiredCustomCooltime(), c.custom) << c.treasure;
        EXPECT_FLOAT_EQ(config.CoolTime(), c.cooltime) << c.treasure;
    }
    save.treasures.insert_or_assign("17", 4);
    // The level is read from the save at the time of the call, after loading: x*3 at level 4 gives
    // 12.
    EXPECT_FLOAT_EQ(table.GetSkillData(17)->GetContentsSkillConfig()->GetCoefficientForCooltime(), 12.0f);
    // Treasure 1 has neither a skill key nor a skill made by class name.
    EXPECT_EQ(table.GetSkillData(1), nullptr);
}

} // namespace
