/*
 * Loads season rows whose main reward packs a kind and a value into one cell, and checks the split
 * parts, the parsed end of the period and the defects of malformed cells.
 */
#include "data/SeasonTable.h"

#include "TableFolder.h"
#include "core/Culture.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header = "Index,SeasonPeriod,MainReward,NameKey";

TEST(SeasonTable, TheMainRewardIsAKindAndAValue)
{
    data_test::TableFolder folder;
    folder.Table("SeasonTable", {Header, "1,6/30/2031 11:59:59 PM,Character|8,2401"});
    const auto table = folder.Load<SeasonTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    const Data::SeasonData* season = table->Item(1);
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->RewardType, eAssetType::Character);
    EXPECT_EQ(season->RewardValue, 8);
    EXPECT_EQ(season->NameKey, 2401);
    // The expected date goes through the same parser as the table, so this shows that the cell
    // reaches it unchanged, not that the parser is right.
    EXPECT_EQ(season->SeasonPeriod, *Culture::ParseDateTime("6/30/2031 11:59:59 PM"));
    EXPECT_EQ(table->Item(2), nullptr);
}

TEST(SeasonTable, BadMainRewardsOrPeriodsFailTheLoad)
{
    struct Case
    {
        std::string_view row;
        std::string_view defect;
    };
    // Each row breaks one step of the reading: no separator, an unknown kind before it, a value
    // after it that is not a number, and an empty date.
    const Case cases[] = {
        {"1,6/30/2031,Character,2401", "column \"MainReward\": expected a reward kind, '|' and a value"},
        {"1,6/30/2031,Hero|8,2401", "column \"MainReward\": \"Hero\" is not a member name"},
        {"1,6/30/2031,Gem|many,2401", "column \"MainReward\": \"many\" is not a 64-bit integer"},
        {"1,,Gem|5,2401", "column \"SeasonPeriod\": \"\" is not a date"},
    };
    for (const Case& c : cases)
    {
        // A new folder for each case keeps the rows of the previous one out of the load.
        data_test::TableFolder folder;
        folder.Table("SeasonTable", {Header, c.row});
        const std::string text = data_test::DefectText(*folder.Load<SeasonTable>());
        EXPECT_NE(text.find(c.defect), std::string::npos) << c.row << "\n" << text;
    }
}

} // namespace
