/*
 * Loads roulette slots and looks them up by index, then checks a faulty wheel. Load accepts an
 * incomplete wheel, as the first test's two slots show; the number of slots, the kinds of reward
 * and the sum of the chances are judged by Check.
 */
#include "data/RouletteTable.h"

#include "TableFolder.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header = "Index,RewardType,Value,Prob";

TEST(RouletteTable, SlotsByIndex)
{
    data_test::TableFolder folder;
    folder.Table("RouletteTable", {Header, "1,Gem,100,12.5", "2,SBDKey,1,7.5"});
    const auto table = folder.Load<RouletteTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    const Data::RouletteData* slot = table->Item(2);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->IndexToString, "2");
    EXPECT_EQ(slot->RewardType, eAssetType::SBDKey);
    EXPECT_EQ(slot->Value, 1);
    EXPECT_FLOAT_EQ(slot->Probability, 7.5f);
    EXPECT_EQ(table->Item(9), nullptr);
    EXPECT_EQ(table->GetDataDic().size(), 2u);
}

TEST(RouletteTable, CheckWantsEightPayingSlotsWorthAHundredPercent)
{
    data_test::TableFolder folder;
    // The seven chances add up to 20 + 20 + 20 + 10 + 10 + 10 + 5 = 95. The Coin slot is refused
    // as a reward, but its 20 still counts in the sum.
    folder.Table("RouletteTable", {Header, "1,Gem,100,20", "2,Coin,1,20", "3,Gem,100,20", "4,Gem,100,10",
                                   "5,Gem,100,10", "6,Gem,100,10", "7,Gem,100,5"});
    TableRegistry registry;
    registry.Add<RouletteTable>();
    const std::string text = folder.Check(registry).DefectText();
    // Searching the joined text leaves the order of the defects open.
    EXPECT_NE(text.find("row 2 (line 3), column \"RewardType\": the roulette pays nothing for a Coin reward"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("RouletteTable: the wheel has no row 8"), std::string::npos) << text;
    EXPECT_NE(text.find("column \"Prob\": the chances of rows 1 to 8 add up to 95, not 100"),
              std::string::npos)
        << text;
}

} // namespace
