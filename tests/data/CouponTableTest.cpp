/*
 * Checks that coupon codes are stored as salted hashes, matched exactly, and refused when a row is
 * malformed. A typed code is compared by hashing it with a row's salt, and the result is that
 * row's index, or 0 for no match. Faults within cells and unequal reward lists show up on loading,
 * while date order and rewards that lack an item index show up in the registry check. The last
 * test reads the shipped table instead of a written one.
 */
#include "data/CouponTable.h"

#include "TableFolder.h"
#include "core/Culture.h"
#include "core/Sha256.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header = "Index,Code,Salt,RegistDate,ValidDate,RewardIndex,RewardAmount";

// Takes the plain code but writes only its hash, as the table expects. The dates are fixed and in
// order, so a row built here fails only through the arguments given.
std::string Row(int index, std::string_view code, std::string_view salt, std::string_view rewards = "1",
                std::string_view amounts = "100")
{
    return std::to_string(index) + "," + CouponTable::HashCode(salt, code) + "," + std::string(salt) +
           ",3/1/2024,12/31/2030 11:59:59 PM," + std::string(rewards) + "," + std::string(amounts);
}

TEST(CouponTable, TheCodeColumnHoldsTheSaltedHash)
{
    // How a code is written into the table: SHA-256 of the salt followed by the code.
    EXPECT_EQ(CouponTable::HashCode("pepper", "HELLO"), Sha256::HexOf("pepperHELLO"));
    // A fixed digest also catches an error shared by HashCode and Sha256, which the comparison
    // above would let through because both sides would change together.
    EXPECT_EQ(CouponTable::HashCode("", "abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(CouponTable, CodesMatchExactlyAndInFileOrder)
{
    data_test::TableFolder folder;
    const std::string second = Row(5, "SPRING", "s2");
    const std::string first = Row(9, "SPRING", "s1", "1|13", "50|2");
    const std::string other = Row(2, "Autumn-2024", "s3");
    // Two rows accept SPRING under different salts. Row 9 is written before row 5 and wins, so the
    // order in the file decides and not the lower index.
    folder.Table("CouponTable", {Header, first, second, other});
    const auto table = folder.Load<CouponTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);

    struct Case
    {
        std::string_view code;
        int64_t index;
    };
    // Changed case and a trailing space both miss, so the input is neither folded nor trimmed. An
    // index of 0 means no match.
    const Case cases[] = {
        {"SPRING", 9}, {"spring", 0}, {"Spring", 0}, {"SPRING ", 0}, {"Autumn-2024", 2}, {"", 0}, {"NOPE", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table->GetMatchedCouponIndex(c.code), c.index) << "\"" << c.code << "\"";

    const Data::CouponData* coupon = table->Item(9);
    ASSERT_NE(coupon, nullptr);
    EXPECT_EQ(coupon->RewardIndex, (std::vector<int64_t>{1, 13}));
    EXPECT_EQ(coupon->RewardAmount, (std::vector<int64_t>{50, 2}));
    // The cell 3/1/2024 is read month first, as 1 March and not 3 January.
    EXPECT_EQ(coupon->RegistDate, *Culture::ParseDateTime("2024-03-01"));
    EXPECT_EQ(coupon->ValidDate, *Culture::ParseDateTime("12/31/2030 11:59:59 PM"));
    EXPECT_EQ(table->Item(3), nullptr);
}

TEST(CouponTable, RowsThatWouldLeakOrMisPayFailTheLoad)
{
    struct Case
    {
        std::string row;
        std::string_view defect;
    };
    // The second case has the right length and uses hex digits, but in upper case. HashCode writes
    // lower case, so such a cell could never match and is refused. Reward lists are tried with
    // each side the longer one, since entries are paired by position.
    const Case cases[] = {
        {"1,WELCOME,s,3/1/2024,3/1/2030,1,100", "column \"Code\": not a SHA-256 digest"},
        {"1," + std::string(64, 'A') + ",s,3/1/2024,3/1/2030,1,100", "column \"Code\": not a SHA-256 digest"},
        {Row(1, "X", ""), "column \"Salt\": every coupon needs a salt"},
        {Row(1, "X", "s", "1|12", "100"), "column \"RewardAmount\": 2 rewards but 1 amounts"},
        {Row(1, "X", "s", "1", "100|5"), "column \"RewardAmount\": 1 rewards but 2 amounts"},
        {Row(1, "X", "s", "27", "100"), "column \"RewardIndex\": 27 is no asset type number"},
        {Row(1, "X", "s", "Gem", "100"), "column \"RewardIndex\": list item \"Gem\" is not a 64-bit integer"},
        {"1," + CouponTable::HashCode("s", "X") + ",s,someday,3/1/2030,1,100",
         "column \"RegistDate\": \"someday\" is not a date"},
    };
    for (const Case& c : cases)
    {
        data_test::TableFolder folder;
        folder.Table("CouponTable", {Header, c.row});
        const std::string text = data_test::DefectText(*folder.Load<CouponTable>());
        EXPECT_NE(text.find(c.defect), std::string::npos) << c.row << "\n" << text;
    }
}

TEST(CouponTable, CheckWantsDatesInOrderAndRewardsThatPay)
{
    data_test::TableFolder folder;
    folder.Table("CouponTable",
                 {Header, "1," + CouponTable::HashCode("s", "A") + ",s,3/1/2030,3/1/2024,1,100",
                  Row(2, "B", "t", "21", "1"), Row(3, "C", "u", "1|12", "100|2")});
    TableRegistry registry;
    registry.Add<CouponTable>();
    const DataLoadReport report = folder.Check(registry);
    const std::string text = report.DefectText();
    EXPECT_NE(
        text.find("row 1 (line 2), column \"ValidDate\": the coupon stops being valid before it starts"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("row 2 (line 3), column \"RewardIndex\": a Equipment reward needs an item index"),
              std::string::npos)
        << text;
    // Row 3 pays two rewards with two amounts and adds no defect, so the total is one each for
    // rows 1 and 2.
    EXPECT_EQ(report.DefectCount(), 2u) << text;
}

TEST(CouponTable, TheShippedWelcomeCouponMatchesItsCode)
{
    // Set before the table is loaded, because Load looks for the file under the current resource
    // root. The table is made by hand here, so it is also given its name first.
    data_test::ResourceRoot root(IDLERPG_SOURCE_ASSETS);
    CouponTable table;
    table.SetTableName("CouponTable");
    ASSERT_TRUE(table.Load()) << data_test::DefectText(table);
    EXPECT_EQ(table.GetMatchedCouponIndex("HELLOHERO"), 1);
    EXPECT_EQ(table.GetMatchedCouponIndex("hellohero"), 0);
}

} // namespace
