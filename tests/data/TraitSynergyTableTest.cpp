/*
 * Writes small synergy tables as text, loads them and checks how a slot count becomes a level, how
 * a level feeds the stat formulas, and which defects loading and checking report. The fixture's
 * Load puts the header before a test's rows, expects a clean report and hands back the table that
 * DataManager holds. Tests that want defects therefore call the folder directly and compare the
 * defect texts.
 */
#include "data/TraitSynergyTable.h"

#include "DatabaseFolder.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header =
    "Index,SynergyType,NameKey,RequireCount,StatusKey1,StatusCal1,StatusKey2,StatusCal2";

class TraitSynergyTableTest : public testing::Test
{
protected:
    const TraitSynergyTable& Load(std::initializer_list<std::string_view> rows)
    {
        std::vector<std::string_view> lines{Header};
        lines.insert(lines.end(), rows);
        folder.WriteLines("TraitSynergyTable", lines);
        const DataLoadReport report = folder.Load(data_test::DatabaseFolder::Registry<TraitSynergyTable>());
        EXPECT_TRUE(report.Ok()) << report.DefectText();
        return DataManager::Get<TraitSynergyTable>();
    }

    data_test::DatabaseFolder folder;
};

TEST_F(TraitSynergyTableTest, TheLevelCountsTheThresholdsTheSlotCountReaches)
{
    const Data::TraitSynergyData& ruby = *Load({"4,Ruby,7,2|4|5,AttackDamageRate,x*10,,"}).Item(4);
    EXPECT_EQ(ruby.SynergyType, eSynergyType::Ruby);
    // With thresholds 2, 4 and 5, count 3 reaches one of them and count 9 reaches all three. The
    // last case steps back from 9 to 2, so a level wrongly kept from the previous count would show
    // as 3.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 3}, {9, 3}, {2, 1}};
    for (const auto& [count, level] : cases)
        EXPECT_EQ(ruby.GetLevel(count), level) << count;
    EXPECT_EQ(ruby.GetRequireCounts(), (std::vector<std::int32_t>{2, 4, 5}));
}

TEST_F(TraitSynergyTableTest, AFreshRowAnswersCountZeroFromItsCache)
{
    // A threshold of 0 would give level 1, but count 0 is the remembered count of a new row.
    const Data::TraitSynergyData& opal = *Load({"1,Opal,7,0|1,HP,x,,"}).Item(1);
    EXPECT_EQ(opal.GetLevel(0), 0);
    EXPECT_EQ(opal.GetLevel(1), 2);
    // Asking for count 1 replaced the remembered count, so 0 is now worked out: it reaches
    // threshold 0 but not 1, giving level 1.
    EXPECT_EQ(opal.GetLevel(0), 1);
}

TEST_F(TraitSynergyTableTest, EachStatUsesTheFormulaOfItsOwnNumber)
{
    const TraitSynergyTable& table = Load(
        {"3,Sapphire,7,2|3|5,CriticalDamage,x*10,HPRate,x*100", "2,Garnet,7,1,,,HP,x", "9,Topaz,7,1,HP,5,,"});
    const Data::TraitSynergyData& sapphire = *table.Item(3);
    // Count 3 reaches 2 and 3 but not 5, so x is 2: x*10 gives 20 and x*100 gives 200. A stat
    // without a formula gives 0.
    EXPECT_FLOAT_EQ(sapphire.GetCofficient(eStatusType::CriticalDamage, 3), 20.0f);
    EXPECT_FLOAT_EQ(sapphire.GetCofficient(eStatusType::HPRate, 3), 200.0f);
    EXPECT_FLOAT_EQ(sapphire.GetCofficient(eStatusType::HP, 3), 0.0f);
    // An empty first key ends the formulas: the second pair is never read.
    EXPECT_TRUE(table.Item(2)->GetFormulas().empty());
    // Count 5 reaches the threshold 1, so the HP formula x would give 1 here if it had been read.
    EXPECT_FLOAT_EQ(table.Item(2)->GetCofficient(eStatusType::HP, 5), 0.0f);
    // The unmatched gem text Topaz does not fail the load; the type reads as value 0.
    EXPECT_EQ(static_cast<int>(table.Item(9)->SynergyType), 0);
}

TEST_F(TraitSynergyTableTest, TwoFormulasForOneStatFailTheLoad)
{
    folder.Write("TraitSynergyTable", {Header, "1,Opal,7,1,HP,x,HP,2*x"});
    const auto defects =
        data_test::Defects(folder.Load(data_test::DatabaseFolder::Registry<TraitSynergyTable>()));
    EXPECT_EQ(defects,
              (std::vector<std::string>{"TraitSynergyTable, row 1 (line 2), column \"StatusKey2\": \"HP\" "
                                        "already has a formula in this synergy"}));
}

TEST_F(TraitSynergyTableTest, TheCheckWantsEveryGemWithAscendingThresholds)
{
    // Texts 8 and 1042 to 1044 are left out so that row 3 lacks its name and the texts of its gem.
    folder.WriteTexts({7, 1038, 1039, 1040, 1041, 1035, 1036, 1037});
    folder.Write("TraitSynergyTable",
                 {Header, "1,Opal,7,2|3,HP,x,,", "2,Garnet,7,3|3,HP,x,,", "3,Ruby,8,1,HP,x,,"});
    const auto defects =
        data_test::Defects(folder.Check(data_test::DatabaseFolder::Registry<TraitSynergyTable>()));
    // The whole list is compared, so order counts too: ids missing from the table come first, then
    // the rows in file order. Row 2 fails because its repeated 3 is not ascending.
    EXPECT_EQ(
        defects,
        (std::vector<std::string>{
            "TraitSynergyTable, column \"Index\": no row for synergy id 4, which a re-roll can draw",
            "TraitSynergyTable, column \"Index\": no row for synergy id 5, which a re-roll can draw",
            "TraitSynergyTable, row 1 (line 2), column \"RequireCount\": 2 thresholds, but the gem has "
            "texts for 1",
            "TraitSynergyTable, row 2 (line 3), column \"RequireCount\": thresholds must be positive and "
            "ascending",
            "TraitSynergyTable, row 3 (line 4), column \"SynergyType\": the gem must be the one whose "
            "value is the row key",
            "TraitSynergyTable, row 3 (line 4), column \"NameKey\": localisation key 8 has no text",
            "TraitSynergyTable, row 3 (line 4), column \"SynergyType\": localisation key 1042 has no text",
            "TraitSynergyTable, row 3 (line 4), column \"SynergyType\": localisation key 1043 has no text",
            "TraitSynergyTable, row 3 (line 4), column \"SynergyType\": localisation key 1044 has no text",
        }));
}

} // namespace
