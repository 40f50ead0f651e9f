/*
 * Writes small plunder tables as text, loads or checks them through a registry, and compares
 * either the typed rows or the exact defect texts. Loaded tables are read through DataManager, so
 * each load has to succeed before the first Get. The cases go from the cells of one building,
 * through missing columns and unknown member names, to a cross-check of buildings, level rewards
 * and quests that expects one defect for each kind of broken link.
 */
#include "data/PlunderTable.h"

#include "DatabaseFolder.h"
#include "data/PlunderLevelTable.h"
#include "data/PlunderQuestTable.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header =
    "Index,IconPath,NameKey,InfoKey,BonusType,TimePerCycle,RequiredLevel,UnlockLevel,"
    "ExpPerCycle,CostType,EnhancedCostBronze,EnhancedCostSilver,EnhancedCostGold,"
    "IncomePerCycle";

// One building row and what it should load as. The four texts are written into the row unchanged,
// and costAtLevel2 left empty means that asking for a cost must throw.
struct CostCase
{
    std::string_view bronze, silver, gold, income;
    eAssetType costType;
    std::optional<double> costAtLevel2; // nothing: no cost formula
    eAssetType incomeType;
};

class PlunderTableCost : public testing::TestWithParam<CostCase>
{
};

// The cost cells are looked at in the order bronze, silver, gold. The first whose text is not
// exactly "0" gives both the upgrade currency and the formula; if all three are "0", the building
// has no cost and CostType falls back to Coin.
TEST_P(PlunderTableCost, TheFirstCostCellThatIsNotZeroNamesTheUpgradeCurrency)
{
    const CostCase& c = GetParam();
    data_test::DatabaseFolder folder;
    // The income name is the first argument because the "CostType" column stands before the three
    // cost cells. The income formula is the same in each case.
    const std::string row =
        fmt::format("1,p.png,1,2,3,60,30,1,5,{},{},{},{},x*10", c.income, c.bronze, c.silver, c.gold);
    folder.Write("PlunderTable", {Header, row});
    ASSERT_TRUE(folder.Load(data_test::DatabaseFolder::Registry<PlunderTable>()).Ok());
    const Data::PlunderData& building = *DataManager::Get<PlunderTable>().Item(1);
    EXPECT_EQ(building.CostType, c.costType);
    EXPECT_EQ(building.IncomeType, c.incomeType);
    EXPECT_EQ(building.HasEnhanceCost(), c.costAtLevel2.has_value());
    // HasEnhanceCost has to be asked first: without a formula GetEnhanceCost throws a logic_error
    // instead of returning 0.
    if (c.costAtLevel2)
        EXPECT_DOUBLE_EQ(building.GetEnhanceCost(2), *c.costAtLevel2);
    else
        EXPECT_THROW(building.GetEnhanceCost(2), std::logic_error);
    // The income formula x*10 at level 3 gives 30, whatever the cost cells hold.
    EXPECT_DOUBLE_EQ(building.GetIncomePerCycle(3), 30.0);
}

// Costs are taken at level 2, so x*2 gives 4 and x*3 gives 6, while the plain 50 stays 50 at any
// level. In the last case "Copper" is read as Coin and does not fail the load.
INSTANTIATE_TEST_SUITE_P(
    Cells, PlunderTableCost,
    testing::Values(
        CostCase{"x*2", "0", "0", "Bronze", eAssetType::TreasureBronze, 4.0, eAssetType::TreasureBronze},
        // Silver upgrades, while the produced currency is still the one "CostType" names.
        CostCase{"0", "x*3", "0", "Gold", eAssetType::TreasureSilver, 6.0, eAssetType::TreasureGold},
        CostCase{"0", "0", "50", "Silver", eAssetType::TreasureGold, 50.0, eAssetType::TreasureSilver},
        // "0.0" is not the text "0": it is a formula of the bronze cost.
        CostCase{"0.0", "x", "0", "Bronze", eAssetType::TreasureBronze, 0.0, eAssetType::TreasureBronze},
        CostCase{"0", "0", "0", "Copper", eAssetType::Coin, std::nullopt, eAssetType::Coin}));

TEST(PlunderTable, BuildingsKeepTheirCellsAndBonusPictures)
{
    data_test::DatabaseFolder folder;
    // The cells differ from one another wherever a mix-up could hide: 30 is the required level, 20
    // the unlock level and 7 the experience. The bonus type is written as a number, and 2 is
    // Light.
    folder.Write("PlunderTable", {Header, "3,Icons/Plunder/Mill.png,11,12,2,45.5,30,20,7,Bronze,x,0,0,x"});
    ASSERT_TRUE(folder.Load(data_test::DatabaseFolder::Registry<PlunderTable>()).Ok());
    const Data::PlunderData& mill = *DataManager::Get<PlunderTable>().Item(3);
    EXPECT_EQ(mill.IndexToString, "3");
    EXPECT_EQ(mill.BonusType, ePlunderBonusType::Light);
    EXPECT_FLOAT_EQ(mill.TimePerCycle, 45.5f);
    EXPECT_EQ(mill.CharacterRequiredLevel, 30);
    EXPECT_EQ(mill.UnlockLevel, 20);
    EXPECT_EQ(mill.ExpPerCycle, 7);
    EXPECT_EQ(PlunderTable::GetIconPath(ePlunderBonusType::Forest), "Icon/Plunder_Icon/Forest_Icon.png");
    EXPECT_EQ(PlunderTable::GetDisabledIconPath(ePlunderBonusType::Dark),
              "Icon/Plunder_Icon/Dark_Icon_g.png");
    EXPECT_EQ(PlunderTable::GetSpritePath(ePlunderBonusType::Battle), "Sprite/Plunder/Img_Battle.png");
    // The valid bonus types are 1 to 4, so 5 has no picture and yields an empty path instead of an
    // error.
    EXPECT_EQ(PlunderTable::GetIconPath(static_cast<ePlunderBonusType>(5)), "");
}

TEST(PlunderTable, AMissingColumnFailsTheLoad)
{
    data_test::DatabaseFolder folder;
    folder.Write("PlunderTable", {"Index,IconPath", "1,p.png"});
    const DataLoadReport report = folder.Load(data_test::DatabaseFolder::Registry<PlunderTable>());
    // The full header has 14 columns and this one has 2, which leaves 12 defects, one for each
    // missing column. They follow the order in which the full header lists the columns, so NameKey
    // comes first.
    EXPECT_EQ(data_test::Defects(report).size(), 12u);
    EXPECT_EQ(data_test::Defects(report)[0], "PlunderTable, line 1, column \"NameKey\": missing column");
}

TEST(PlunderTable, LevelsAndQuestsNameTheirRewardsByMember)
{
    data_test::DatabaseFolder folder;
    folder.Write("PlunderLevelTable", {"Index,RequiredExp,RewardValue,RewardType", "1,100,0,Gem",
                                       "2,120,4,Plunder", "3,200,5,RewardBox2"});
    // The lines are kept as strings here because the views passed to WriteLines only point into
    // them; the vector has to outlive that call.
    std::vector<std::string> quests{"Index,NameKey,PlunderQuestValue,PlunderQuestType,Reward,RewardType"};
    // Odd quests get Plunder3 and even ones PlunderLevel, and the quest value equals the row key.
    // Quest 7 is therefore Plunder3 with value 7, and quest 8 is PlunderLevel.
    for (int i = 1; i <= 40; ++i)
        quests.push_back(fmt::format("{},5,{},{},10,Gold", i, i, i % 2 ? "Plunder3" : "PlunderLevel"));
    folder.WriteLines("PlunderQuestTable", std::vector<std::string_view>(quests.begin(), quests.end()));
    ASSERT_TRUE(
        folder.Load(data_test::DatabaseFolder::Registry<PlunderLevelTable, PlunderQuestTable>()).Ok());
    const PlunderLevelTable& levels = DataManager::Get<PlunderLevelTable>();
    EXPECT_EQ(levels.Item(2)->RewardType, ePlunderRewardType::Plunder);
    EXPECT_EQ(levels.Item(2)->RewardValue, 4);
    EXPECT_EQ(levels.Item(3)->RewardType, ePlunderRewardType::RewardBox2);
    EXPECT_EQ(levels.Item(3)->RequiredEXP, 200);
    EXPECT_EQ(levels.Item(4), nullptr);
    const PlunderQuestTable& table = DataManager::Get<PlunderQuestTable>();
    EXPECT_EQ(table.LastIndex(), 40);
    EXPECT_EQ(table.Item(7)->QuestType, ePlunderQuestType::Plunder3);
    EXPECT_EQ(table.Item(8)->QuestType, ePlunderQuestType::PlunderLevel);
    EXPECT_EQ(table.Item(7)->QuestConditionValue, 7);
    EXPECT_EQ(table.Item(7)->RewardType, ePlunderRewardType::Gold);
}

TEST(PlunderTable, AnUnknownRewardNameFailsTheLoad)
{
    data_test::DatabaseFolder folder;
    // Only the case of the first letter differs from the accepted "Gem", so this pins down that
    // member names are matched by exact case.
    folder.Write("PlunderLevelTable", {"Index,RequiredExp,RewardValue,RewardType", "1,100,0,gem"});
    EXPECT_EQ(data_test::Defects(folder.Load(data_test::DatabaseFolder::Registry<PlunderLevelTable>())),
              (std::vector<std::string>{
                  "PlunderLevelTable, row 1 (line 2), column \"RewardType\": \"gem\" is not a "
                  "member name of its enumeration"}));
}

TEST(PlunderTable, TheCheckTiesBuildingsLevelsAndQuestsTogether)
{
    data_test::DatabaseFolder folder;
    folder.WriteTexts({1, 284});
    std::vector<std::string> buildings{std::string(Header)};
    // Building b sits on line b + 1, after the header, and has unlock level 2b. Building 8 gets
    // bonus type 9, which is outside 1 to 4, and is the only defect within this table.
    for (int b = 1; b <= 8; ++b)
        buildings.push_back(
            fmt::format("{},p.png,1,1,{},60,10,{},5,Silver,x,0,0,x", b, b == 8 ? 9 : 1, b * 2));
    folder.WriteLines("PlunderTable", std::vector<std::string_view>(buildings.begin(), buildings.end()));
    std::vector<std::string> levels{"Index,RequiredExp,RewardValue,RewardType"};
    // Level 6 gives building 3, while level 10 would give building 5 but falls through to gems, so
    // that building comes one level late at 11. Level 2 also pays gems, since building 1 is left
    // out by the first test, and the expected list holds no complaint about that.
    for (int level = 1; level <= 100; ++level)
    {
        // Building b unlocks at level 2b, except building 5 (at 11) and building 7 (never).
        const int building = level % 2 == 0 && level <= 16 ? level / 2 : 0;
        if (building >= 2 && building != 5 && building != 7)
            levels.push_back(fmt::format("{},100,{},Plunder", level, building));
        else if (level == 11)
            levels.push_back(fmt::format("{},100,5,Plunder", level));
        else
            levels.push_back(fmt::format("{},100,3,Gem", level));
    }
    folder.WriteLines("PlunderLevelTable", std::vector<std::string_view>(levels.begin(), levels.end()));
    // Quest 1 asks for level 101, one more than the 100 levels written above. Quest 2 asks for a
    // reachable level but pays RewardBox1, a member name that loads correctly and is refused only
    // by the check.
    folder.Write("PlunderQuestTable", {"Index,NameKey,PlunderQuestValue,PlunderQuestType,Reward,RewardType",
                                       "1,1,101,Plunder2,10,Gold", "2,1,5,PlunderLevel,1,RewardBox1"});
    const auto defects = data_test::Defects(folder.Check(
        data_test::DatabaseFolder::Registry<PlunderTable, PlunderLevelTable, PlunderQuestTable>()));
    // The whole list is compared, so an extra defect fails the test as much as a missing one. The
    // order counts too: tables come in the order they are registered, and row 11 is reported
    // before the defect that belongs to no single row.
    EXPECT_EQ(defects,
              (std::vector<std::string>{
                  "PlunderTable, row 8 (line 9), column \"BonusType\": the bonus type must be 1 (Dark) to 4 "
                  "(Battle)",
                  "PlunderLevelTable, row 11 (line 12), column \"RewardValue\": unlocks building 5, whose "
                  "unlock level is 10",
                  "PlunderLevelTable, column \"RewardType\": no level reward unlocks plunder building 7",
                  "PlunderQuestTable, row 1 (line 2), column \"PlunderQuestValue\": the level to reach must "
                  "lie in 1 to 100",
                  "PlunderQuestTable, row 2 (line 3), column \"RewardType\": a quest grants only Bronze, "
                  "Silver, Gold, Gem or ResearchTool",
              }));
}

} // namespace
