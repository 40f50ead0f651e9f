/*
 * Loads one-row reward tables from a temporary folder and checks the typed values, the answer for
 * an absent key and the defect text for bad grades. The grade column is written as a number and
 * becomes an eGradeType on loading.
 */
#include "data/IdleRewardTable.h"

#include "TableFolder.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

constexpr std::string_view Header = "Index,GoldReward,EquipGrade,TraitPoint";

TEST(IdleRewardTable, KeysMustExist)
{
    data_test::TableFolder folder;
    folder.Table("IdleRewardTable", {Header, "3,120.5,2,0.25"});
    const auto table = folder.Load<IdleRewardTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    const Data::IdleRewardData& row = table->Item(3);
    EXPECT_DOUBLE_EQ(row.GoldReward, 120.5);
    // The cell holds 2, which is the number of Rare.
    EXPECT_EQ(row.EquipReward, eGradeType::Rare);
    EXPECT_DOUBLE_EQ(row.TraitReward, 0.25);
    // An absent key throws instead of giving null, so callers need a key they know to exist.
    EXPECT_THROW(table->Item(4), std::out_of_range);
}

TEST(IdleRewardTable, GradesAreNumbers)
{
    struct Case
    {
        std::string_view row;
        std::string_view defect;
    };
    // The name Rare is refused even though its number is accepted; 7 and -2 lie just outside the
    // range on either side.
    const Case cases[] = {
        {"1,10,Rare,1", "column \"EquipGrade\": \"Rare\" is not a 32-bit integer"},
        {"1,10,7,1", "column \"EquipGrade\": 7 is no grade number (-1 to 6)"},
        {"1,10,-2,1", "column \"EquipGrade\": -2 is no grade number (-1 to 6)"},
    };
    for (const Case& c : cases)
    {
        data_test::TableFolder folder;
        folder.Table("IdleRewardTable", {Header, c.row});
        const std::string text = data_test::DefectText(*folder.Load<IdleRewardTable>());
        EXPECT_NE(text.find(c.defect), std::string::npos) << c.row << "\n" << text;
    }
}

} // namespace
