/*
 * Reads one summon level and draws a grade from its odds. The constructor stores percent cells as
 * fractions, and both DrawGrade overloads end in GradeAt, which is a pure function of the number
 * drawn.
 */
#include "data/DrawSummonData.h"

#include "data/loader/RawRow.h"
#include "engine/Random.h"

#include <fmt/format.h>

namespace
{

float ReadChance(const RawRow& row, std::string_view column)
{
    const float percent = row.GetFloat(column);
    if (percent < 0.0f || percent > 100.0f)
        row.Fail(column, fmt::format("a chance of {} % is outside 0 to 100", percent));
    return percent * 0.01f;
}

} // namespace

namespace Data
{

DrawSummonData::DrawSummonData(const RawRow& row)
    : Level(row.GetLong("Index")), RequireEXP(row.GetLong("Exp")), Common(ReadChance(row, "Common")),
      Uncommon(ReadChance(row, "Uncommon")), Rare(ReadChance(row, "Rare")), Epic(ReadChance(row, "Epic")),
      Legendary(ReadChance(row, "Legendary")), Mystic(ReadChance(row, "Mystic")),
      Exotic(ReadChance(row, "Exotic"))
{
}

eGradeType DrawSummonData::DrawGrade(engine::Random& random) const
{
    return GradeAt(random.Value());
}

eGradeType DrawSummonData::DrawGrade() const
{
    return DrawGrade(engine::Random::Shared());
}

eGradeType DrawSummonData::GradeAt(float r) const
{
    float total = 0.0f;
    const std::array<float, 7> chances = Chances();
    for (size_t grade = 0; grade < chances.size(); ++grade)
    {
        // With Common 0.6 and Uncommon 0.3, r = 0.75 is not below 0.6 but is below 0.9, so it
        // gives Uncommon. The cast needs the enum values to run in the order of Chances().
        total += chances[grade];
        if (r < total)
            return static_cast<eGradeType>(grade);
    }
    // Float rounding can leave the sum just short of 1, so a draw close to 1 may get here.
    return eGradeType::Common;
}

} // namespace Data
