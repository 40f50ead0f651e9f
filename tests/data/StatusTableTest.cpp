/*
 * Checks how a stat's value and gold cost are taken from level bands, each with its own formulas,
 * and which rows may define a band. A band includes its lower end and excludes its upper end. A
 * level outside the bands gives zero and is reported as not contained, while a stat that can't be
 * upgraded throws.
 */
#include "data/StatusTable.h"

#include "TableFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::HasSubstr;

constexpr std::string_view Header = "Index,StatusMasterTarget,Condition,ValueCal,GoldCal";

TEST(StatusTable, TheFirstBandHoldingALevelAnswers)
{
    data_test::TableFolder folder;
    // Both AttackDamage bands name level 50, and the second one answers for it: 1000 + 50 = 1050
    // and 50 * 3 = 150.
    folder.Table("StatusTable", {Header, "1,AttackDamage,1|50,10 + x,x * 2",
                                 "2,AttackDamage,50|100,1000 + x,x * 3", "3,HP,1|10,100,5"});
    const auto table = folder.Load<StatusTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    struct Case
    {
        int64_t level;
        double value;
        double gold;
        bool contained;
    };
    // Level 49 is the last of the first band, with 10 + 49 = 59 and 49 * 2 = 98. Level 100 lies
    // past the second band.
    const Case cases[] = {
        {0, 0, 0, false},      {1, 11, 2, true},      {49, 59, 98, true},
        {50, 1050, 150, true}, {99, 1099, 297, true}, {100, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_DOUBLE_EQ(table->GetValue(eStatusType::AttackDamage, c.level), c.value) << c.level;
        EXPECT_DOUBLE_EQ(table->GetGold(eStatusType::AttackDamage, c.level), c.gold) << c.level;
        EXPECT_EQ(table->IsContainsLevel(eStatusType::AttackDamage, c.level), c.contained) << c.level;
    }
    EXPECT_DOUBLE_EQ(table->GetValue(eStatusType::HP, 5), 100);
    EXPECT_FALSE(table->IsContainsLevel(eStatusType::TripleShot, 1))
        << "a stat without bands is at its maximum";
}

TEST(StatusTable, OnlyTheEightUpgradableStatsHaveBands)
{
    data_test::TableFolder folder;
    // GoldObtain is a known stat without upgrades and Nothing is no stat at all, so their messages
    // differ. The band from 50 to 50 is empty because its upper end is excluded.
    folder.Table("StatusTable", {Header, "1,AttackDamage,1|50,x,x", "2,GoldObtain,1|50,x,x",
                                 "3,Nothing,1|50,x,x", "4,HP,50|50,x,x"});
    const auto table = folder.Load<StatusTable>();
    const std::string defects = data_test::DefectText(*table);
    EXPECT_THAT(defects,
                HasSubstr("row 2 (line 3), column \"StatusMasterTarget\": GoldObtain is not an upgradable"));
    EXPECT_THAT(defects,
                HasSubstr("row 3 (line 4), column \"StatusMasterTarget\": \"Nothing\" is not a member"));
    EXPECT_THAT(defects, HasSubstr("row 4 (line 5), column \"Condition\": the band 50 to 50 holds no level"));
    EXPECT_THROW(table->GetValue(eStatusType::GoldObtain, 1), std::out_of_range);
    EXPECT_THROW(table->IsContainsLevel(eStatusType::End, 1), std::out_of_range);
}

} // namespace
