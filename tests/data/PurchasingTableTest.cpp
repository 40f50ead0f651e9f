/*
 * Loads product rows and checks how their asset cells, dates and prices become typed goods, with
 * each product found by row key or by product id. Bad rows are then fed in one at a time to see
 * which column the load blames. The last test runs the check, which compares the table with the
 * row numbers and product ids that the game's offers rely on.
 */
#include "data/PurchasingTable.h"

#include "TableFolder.h"
#include "core/Culture.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header =
    "Index,Type,ProductID,NameKey,InfoKey,DescriptionKey,PurchasedCountKey,ValueKey,"
    "PurchasingPeriod,PurchasingCount,Price,Asset1,Asset2,Asset3,Asset4";

TEST(PurchasingTable, GoodsRunUpToTheFirstEmptyAssetColumn)
{
    data_test::TableFolder folder;
    // An asset cell is a type name followed by numbers, split at "|". Row 3 leaves "Asset3" empty
    // but fills "Asset4", so its Coin good must not be read. It also stands before row 1, which
    // lets the last expectation tell file order from key order.
    folder.Table("PurchasingTable",
                 {Header, "3,Package,pack_a,1,0,2,3,0,,1,$1.99,Gem|100|200,Equipment|12|2,,Coin|60",
                  "1,Currency,gems_01,4,0,5,0,1.5,12/31/2030,0,$1.99,Gem|300,,,"});
    const auto table = folder.Load<PurchasingTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);

    const Data::PurchasingData* pack = table->Item(std::string_view("pack_a"));
    ASSERT_NE(pack, nullptr);
    // Both lookups must lead to the same object, not to equal copies. The explicit argument types
    // pick the overload: int64_t for the row key, string_view for the product id.
    EXPECT_EQ(pack, table->Item(int64_t{3}));
    ASSERT_EQ(pack->AssetTypeList.size(), 2u) << "the fourth column is past the empty third";
    EXPECT_EQ(pack->AssetTypeList[0].first, eAssetType::Gem);
    EXPECT_EQ(pack->AssetTypeList[0].second, (std::vector<int64_t>{100, 200}));
    EXPECT_EQ(pack->AssetTypeList[1].first, eAssetType::Equipment);
    EXPECT_EQ(pack->AssetTypeList[1].second, (std::vector<int64_t>{12, 2}));
    EXPECT_EQ(pack->Type, ePurchasingType::Package);
    EXPECT_EQ(pack->PurchasingPeriod, DateTimeMinValue) << "an empty period";
    EXPECT_EQ(pack->PurchasingCount, 1);
    EXPECT_EQ(pack->Price, "$1.99");

    const Data::PurchasingData* gems = table->Item(int64_t{1});
    ASSERT_NE(gems, nullptr);
    EXPECT_FLOAT_EQ(gems->ValueKey, 1.5f);
    // The cell is written month first, 12/31/2030, and has to equal the same day parsed from
    // year-first text.
    EXPECT_EQ(gems->PurchasingPeriod, *Culture::ParseDateTime("2030-12-31"));
    EXPECT_EQ(table->Item(std::string_view("gems_02")), nullptr);
    EXPECT_EQ(table->Item(int64_t{2}), nullptr);
    EXPECT_EQ(table->GetDictionary().begin()->first, 3) << "file order";
}

TEST(PurchasingTable, BadProductRowsFailTheLoad)
{
    struct Case
    {
        std::string_view row;
        std::string_view defect;
    };
    // Each row has one bad cell, and the expected text names its column. 3000000000 is a whole
    // number but exceeds 2147483647, the largest 32-bit value, so it fails with the same wording
    // as "x".
    const Case cases[] = {
        {"1,Package,p,1,0,2,3,0,,1,$1.99,Gems|100,,,", "column \"Asset1\": \"Gems\" is not a member name"},
        {"1,Package,p,1,0,2,3,0,,1,$1.99,Gem|3000000000,,,",
         "column \"Asset1\": list item \"3000000000\" is not a 32-bit"},
        {"1,Package,p,1,0,2,3,0,,1,$1.99,Gem|10,Coin|x,,",
         "column \"Asset2\": list item \"x\" is not a 32-bit integer"},
        {"1,Box,p,1,0,2,3,0,,1,$1.99,Gem|10,,,", "column \"Type\": \"Box\" is not a member name"},
    };
    for (const Case& c : cases)
    {
        data_test::TableFolder folder;
        folder.Table("PurchasingTable", {Header, c.row});
        const std::string text = data_test::DefectText(*folder.Load<PurchasingTable>());
        EXPECT_NE(text.find(c.defect), std::string::npos) << c.row << "\n" << text;
    }
    // Row keys 1 and 2 differ, so only the product id collides. The second row is the one
    // reported.
    data_test::TableFolder folder;
    folder.Table("PurchasingTable", {Header, "1,Package,same,1,0,2,3,0,,1,$1.99,Gem|10,,,",
                                     "2,Daily,same,1,0,2,3,0,,1,$1.99,Gem|10,,,"});
    EXPECT_NE(data_test::DefectText(*folder.Load<PurchasingTable>())
                  .find("row 2 (line 3), column \"ProductID\": a second product with the id \"same\""),
              std::string::npos);
}

TEST(PurchasingTable, CheckWantsTheRowsAndProductsTheGameNames)
{
    data_test::TableFolder folder;
    // Row 20 exists under another product id, row 30 has the right id but the type Package, row 31
    // offers a ManyGem good, and row 32 has an empty price. Rows 17 and 26 are left out
    // altogether.
    folder.Table("PurchasingTable", {Header, "20,Package,wrong_id,1,0,2,3,0,,1,$1.99,Gem|10,,,",
                                     "30,Package,dailydungeonpack_01,1,0,2,3,0,,1,$1.99,Gem|10,,,",
                                     "31,Package,weeklylibrarypackage_01,1,0,2,3,0,,0,$1.99,ManyGem|10,,,",
                                     "32,Package,unpriced,1,0,2,3,0,,1,,Gem|10,,,"});
    TableRegistry registry;
    registry.Add<PurchasingTable>();
    const std::string text = folder.Check(registry).DefectText();
    // Each defect is searched for in the whole report, because so small a table may break further
    // rules that this test does not list.
    for (const std::string_view defect : {
             std::string_view("PurchasingTable: no row 17 for the character package offer"),
             std::string_view("PurchasingTable: no row 26 for the premium season pass"),
             std::string_view(
                 "row 20 (line 2), column \"ProductID\": the three-kinds package offer shows row 20 but "
                 "looks for the product \"3mythspackage_01\""),
             std::string_view("column \"ProductID\": no product \"periodic_tier2_package_01\""),
             std::string_view(
                 "row 30 (line 3), column \"Type\": the product \"dailydungeonpack_01\" must be of type "
                 "Daily"),
             std::string_view("row 31 (line 4), column \"Asset1\": a ManyGem good grants nothing"),
             std::string_view("row 32 (line 5), column \"Price\": a product without a price"),
         })
        EXPECT_NE(text.find(defect), std::string::npos) << defect << "\n" << text;
}

} // namespace
