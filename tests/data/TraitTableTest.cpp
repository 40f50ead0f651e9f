/*
 * Checks how a roll picks a trait grade, how the table groups its rows by grade and by stat, and
 * how a random trait is drawn from the rolled grade. The roll itself is tested without a table,
 * through a list of numbers and expected grades. The other tests write a table, load it through
 * DataManager and then query or draw from it, including one where most grades have no trait.
 */
#include "data/TraitTable.h"

#include "DatabaseFolder.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header = "Index,Grade,StatusKey,Coefficient,InfoKey";

struct RollCase
{
    float r;
    eTraitGrade grade;
};

class TraitTableRoll : public testing::TestWithParam<RollCase>
{
};

TEST_P(TraitTableRoll, TheFirstGradeWhoseRunningSumExceedsTheRollWins)
{
    EXPECT_EQ(TraitTable::GradeOfRoll(GetParam().r), GetParam().grade) << GetParam().r;
}

// The close pairs stand on either side of a running sum: F ends between 18.898 and 18.8982, E
// between 56.6946 and 56.6948. A small change to the odds or to the float summing would move one
// of them into another grade.
INSTANTIATE_TEST_SUITE_P(Rolls, TraitTableRoll,
                         testing::Values(RollCase{0.0f, eTraitGrade::F}, RollCase{18.898f, eTraitGrade::F},
                                         RollCase{18.8982f, eTraitGrade::E},
                                         RollCase{56.6946f, eTraitGrade::E},
                                         RollCase{56.6948f, eTraitGrade::D}, RollCase{95.0f, eTraitGrade::B},
                                         RollCase{99.9f, eTraitGrade::S}, RollCase{99.95f, eTraitGrade::SS},
                                         // At or above the float sum of the odds no grade wins: F.
                                         RollCase{100.0f, eTraitGrade::F}));

// Gives every grade one trait, so no roll can land on an empty grade. Indexes run from 10 to 17
// and the stats alternate: i = 3 gives "13,C,HP,3.5,1".
std::vector<std::string> OneTraitPerGrade()
{
    std::vector<std::string> lines{std::string(Header)};
    const char* grades[] = {"F", "E", "D", "C", "B", "A", "S", "SS"};
    for (int i = 0; i < 8; ++i)
        lines.push_back(
            fmt::format("{},{},{},{},1", 10 + i, grades[i], i % 2 ? "HP" : "CriticalDamage", i + 0.5));
    return lines;
}

TEST(TraitTable, GroupsTraitsByGradeAndStatInTableOrder)
{
    data_test::DatabaseFolder folder;
    folder.Write("TraitTable", {Header, "1,SS,CriticalDamage,3.5,1", "2,s,HP,2,1", "3,X,CriticalDamage,2,1",
                                "4,B,GoldObtain,1,1"});
    ASSERT_TRUE(folder.Load(data_test::DatabaseFolder::Registry<TraitTable>()).Ok());
    const TraitTable& table = DataManager::Get<TraitTable>();
    EXPECT_EQ(table.Item(1)->Grade, eTraitGrade::SS);
    EXPECT_EQ(table.Item(1)->Key, "CriticalDamage");
    // Grade texts are exact; anything else reads as F.
    EXPECT_EQ(table.Item(2)->Grade, eTraitGrade::F);
    EXPECT_EQ(table.Item(3)->Grade, eTraitGrade::F);
    const auto* critical = table.GetDatasByStatus(eStatusType::CriticalDamage);
    ASSERT_NE(critical, nullptr);
    ASSERT_EQ(critical->size(), 2u);
    EXPECT_EQ((*critical)[0]->Index, 1);
    EXPECT_EQ((*critical)[1]->Index, 3);
    // A stat that no trait has gives null, not an empty list, so callers must test the pointer
    // before using it.
    EXPECT_EQ(table.GetDatasByStatus(eStatusType::Dodge), nullptr);
    EXPECT_EQ(table.GetDatasByGrade(eTraitGrade::F)->size(), 2u);
}

TEST(TraitTable, ARandomTraitIsOneOfTheRolledGrade)
{
    data_test::DatabaseFolder folder;
    const auto lines = OneTraitPerGrade();
    folder.WriteLines("TraitTable", std::vector<std::string_view>(lines.begin(), lines.end()));
    ASSERT_TRUE(folder.Load(data_test::DatabaseFolder::Registry<TraitTable>()).Ok());
    const TraitTable& table = DataManager::Get<TraitTable>();
    for (std::uint64_t seed = 1; seed <= 20; ++seed)
    {
        // Two generators with the same seed yield the same numbers, so the grade drawn from one is
        // the grade that the trait draw rolls from the other. A single shared generator would
        // already have moved on by the second call.
        engine::Random forGrade(seed);
        engine::Random forTrait(seed);
        const eTraitGrade grade = TraitTable::GetTraitGrade(forGrade);
        EXPECT_EQ(table.Item(table.CalculateRandomTrait(forTrait))->Grade, grade) << seed;
    }
}

TEST(TraitTable, AGradeWithoutTraitsFailsTheDrawAndTheCheck)
{
    data_test::DatabaseFolder folder;
    folder.WriteTexts({1});
    // The extra Row column comes first and is the row key, which lets Index differ from it in the
    // second row.
    folder.Write("TraitTable",
                 {"Row,Index,Grade,StatusKey,Coefficient,InfoKey", "1,1,E,HP,2,1", "2,5,E,HP,2,1"});
    const auto registry = data_test::DatabaseFolder::Registry<TraitTable>();
    ASSERT_TRUE(folder.Load(registry).Ok());
    engine::Random random(3);
    bool failed = false;
    // Only grade E has traits, and it covers rolls from about 18.9 to 56.7, so a draw fails more
    // often than not. Fifty tries are ample, and the loop stops at the first failure.
    for (int i = 0; i < 50 && !failed; ++i)
    {
        try
        {
            DataManager::Get<TraitTable>().CalculateRandomTrait(random);
        }
        catch (const std::logic_error&)
        {
            failed = true;
        }
    }
    EXPECT_TRUE(failed);
    const auto defects = data_test::Defects(folder.Check(registry));
    // Seven grades without a trait and one index that differs from its key make eight; the row's
    // defect comes last.
    ASSERT_EQ(defects.size(), 8u);
    EXPECT_EQ(defects[0],
              "TraitTable, column \"Grade\": no trait of grade 0: a re-roll that draws it would fail");
    EXPECT_EQ(defects[7],
              "TraitTable, row 2 (line 3), column \"Index\": the index 5 differs from the row key");
}

} // namespace
