/*
 * Checks how EffectTable reads effects and the follow-up effects chained to them. A chain is
 * spread over three cells whose lists are matched by position, so the tests cover well-formed
 * chains, rows with none, and lists that do not fit together. Defects are compared as text that
 * names the row, line and column.
 */
#include "data/EffectTable.h"

#include "TableFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::HasSubstr;

constexpr std::string_view Header =
    "Index,ResourcePath,SoundIndex,ChainEffectCondition,ChainEffectKey,ChainEffectDurationTime";

TEST(EffectTable, ChainsPairTheirConditionsKeysAndDurations)
{
    data_test::TableFolder folder;
    // Row 30 pairs by position: Enable leads to effect 31 with duration 1, and Overlap to effect
    // 32 with duration 0.5.
    folder.Table("EffectTable", {Header, "30,Effect/Hit,10014,Enable|Overlap,31|32,1|0.5",
                                 "31,Effect/Spark,,,,", "32,Effect/Dust,10023,,,"});
    const auto table = folder.Load<EffectTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);

    const Data::EffectData& hit = table->Item(30);
    EXPECT_EQ(hit.ResourcePath, "Effect/Hit");
    EXPECT_EQ(hit.SoundIndex, 10014);
    // The asserted value guards the dereferences below, because the map is optional.
    ASSERT_TRUE(hit.EffectChainDictionary.has_value());
    EXPECT_EQ(hit.EffectChainDictionary->at(eEffectChainCondition::Enable), 31);
    EXPECT_EQ(hit.EffectChainDictionary->at(eEffectChainCondition::Overlap), 32);
    EXPECT_FALSE(hit.EffectChainDictionary->contains(eEffectChainCondition::Disable));
    EXPECT_FLOAT_EQ(hit.EffectChainDurationDictionary->at(eEffectChainCondition::Enable), 1.0f);
    EXPECT_FLOAT_EQ(hit.EffectChainDurationDictionary->at(eEffectChainCondition::Overlap), 0.5f);

    const Data::EffectData& spark = table->Item(31);
    // Empty chain cells leave both maps unset rather than empty, so code must test has_value
    // before it looks up a condition.
    EXPECT_FALSE(spark.EffectChainDictionary.has_value()) << "no chain map at all";
    EXPECT_FALSE(spark.EffectChainDurationDictionary.has_value());
    EXPECT_EQ(spark.SoundIndex, -1) << "an empty sound cell is no sound";
}

TEST(EffectTable, AMissingEffectIsAnError)
{
    data_test::TableFolder folder;
    folder.Table("EffectTable", {Header, "31,Effect/Spark,,,,"});
    const auto table = folder.Load<EffectTable>();
    // Contains is the way to ask about an effect that may be absent, since Item throws for a
    // missing key.
    EXPECT_TRUE(table->Contains(31));
    EXPECT_FALSE(table->Contains(32));
    EXPECT_THROW(table->Item(32), std::out_of_range);
}

TEST(EffectTable, MismatchedOrRepeatedChainsFailTheirRow)
{
    data_test::TableFolder folder;
    // Each row fails for its own reason: one effect for two conditions, Enable given twice, a name
    // that is no condition, and a sound that is not a number. All four defects must appear after a
    // single load.
    folder.Table("EffectTable",
                 {Header, "1,Effect/A,,Enable|Overlap,31,1|0.5", "2,Effect/B,,Enable|Enable,31|32,1|1",
                  "3,Effect/C,,Start,31,1", "4,Effect/D,loud,,,"});
    const auto table = folder.Load<EffectTable>();
    const std::string defects = data_test::DefectText(*table);
    EXPECT_THAT(
        defects,
        HasSubstr("row 1 (line 2), column \"ChainEffectKey\": 2 conditions, 1 effects and 2 durations"));
    EXPECT_THAT(
        defects,
        HasSubstr("row 2 (line 3), column \"ChainEffectCondition\": condition \"Enable\" is listed twice"));
    EXPECT_THAT(defects,
                HasSubstr("row 3 (line 4), column \"ChainEffectCondition\": \"Start\" is not a member name"));
    EXPECT_THAT(defects,
                HasSubstr("row 4 (line 5), column \"SoundIndex\": \"loud\" is not a 32-bit integer"));
}

} // namespace
