/*
 * Groups the traits by key, stat and grade, and draws a random one weighted by grade. A draw runs
 * from a random number to a grade, then to an even choice among that grade's traits. The stat and
 * grade lists hold pointers into _traitDic, which owns the traits, so its elements must keep their
 * addresses for as long as the lists are used.
 */
#include "data/TraitTable.h"

#include "data/loader/ReferenceCheck.h"
#include "engine/Random.h"

#include <fmt/format.h>
#include <stdexcept>

const Data::TraitData* TraitTable::Item(std::int64_t index) const
{
    const auto found = _traitDic.find(index);
    return found == _traitDic.end() ? nullptr : &found->second;
}

const std::vector<const Data::TraitData*>* TraitTable::GetDatasByStatus(eStatusType type) const
{
    const auto found = _datasByStatusDic.find(type);
    return found == _datasByStatusDic.end() ? nullptr : &found->second;
}

const std::vector<const Data::TraitData*>* TraitTable::GetDatasByGrade(eTraitGrade grade) const
{
    const auto found = _dataByGradeDic.find(grade);
    return found == _dataByGradeDic.end() ? nullptr : &found->second;
}

std::int64_t TraitTable::CalculateRandomTrait() const
{
    return CalculateRandomTrait(engine::Random::Shared());
}

std::int64_t TraitTable::CalculateRandomTrait(engine::Random& random) const
{
    const eTraitGrade grade = GetTraitGrade(random);
    const auto* traits = GetDatasByGrade(grade);
    if (!traits || traits->empty())
        throw std::logic_error(fmt::format("TraitTable has no trait of grade {}", static_cast<int>(grade)));
    // The list size is passed as the upper bound, so this relies on Range leaving that bound out.
    // The result is the trait's Index, which CheckReferences compares with the row key that Item
    // expects.
    return (*traits)[static_cast<size_t>(random.Range(0, static_cast<int>(traits->size())))]->Index;
}

eTraitGrade TraitTable::GetTraitGrade()
{
    return GetTraitGrade(engine::Random::Shared());
}

eTraitGrade TraitTable::GetTraitGrade(engine::Random& random)
{
    return GradeOfRoll(random.Range(0.0f, 100.0f));
}

eTraitGrade TraitTable::GradeOfRoll(float r)
{
    float sum = 0.0f;
    for (size_t grade = 0; grade < GradeCount; ++grade)
    {
        // The loop position doubles as the enum value, so the odds must stay in enum order. A roll
        // of 20 is not below the first sum, 18.8982, but is below the second, 56.6947, and gives
        // grade 1.
        sum += TraitProbability[grade];
        if (sum > r)
            return static_cast<eTraitGrade>(grade);
    }
    // Rounding can leave the float sum slightly under 100, so a roll just below 100 may pass every
    // grade and end here.
    return eTraitGrade::F;
}

void TraitTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"Index", "Grade", "StatusKey", "Coefficient", "InfoKey"}))
        return;
    ForEachRow(
        [&](const RawRow& row)
        {
            // The reference is taken from the map's own element, not from a local copy, because
            // its address is stored in both lists.
            const Data::TraitData& trait = _traitDic.emplace(row.Key(), row).first->second;
            _datasByStatusDic[trait.StatusType].push_back(&trait);
            _dataByGradeDic[trait.Grade].push_back(&trait);
        });
}

void TraitTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    for (size_t grade = 0; grade < GradeCount; ++grade)
    {
        // A grade's list is created only when a trait is pushed into it, so a null result is
        // enough to detect an empty grade.
        if (!GetDatasByGrade(static_cast<eTraitGrade>(grade)))
            check.FailTable("Grade",
                            fmt::format("no trait of grade {}: a re-roll that draws it would fail", grade));
    }
    for (const auto& [key, trait] : _traitDic)
    {
        if (trait.Index != key)
            check.Fail(key, "Index", fmt::format("the index {} differs from the row key", trait.Index));
        check.Text(key, "InfoKey", trait.InfoKey);
    }
}
