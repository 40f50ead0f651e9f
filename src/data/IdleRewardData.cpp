/*
 * Turns one idle reward row into its gold rate, equipment grade and trait point rate.
 */
#include "data/IdleRewardData.h"

#include "data/loader/RawRow.h"

#include <fmt/format.h>

namespace Data
{

namespace
{

eGradeType GradeOf(const RawRow& row, std::string_view column)
{
    const int32_t value = row.GetInt(column);
    // Tested before the cast, so a cell of 7 fails the row. The value -1 passes here and is
    // reported by IdleRewardTable::CheckReferences.
    if (value < static_cast<int32_t>(eGradeType::Unnoticeable) ||
        value > static_cast<int32_t>(eGradeType::Exotic))
        row.Fail(column, fmt::format("{} is no grade number (-1 to 6)", value));
    return static_cast<eGradeType>(value);
}

} // namespace

IdleRewardData::IdleRewardData(const RawRow& row)
    : GoldReward(row.GetDouble("GoldReward")), EquipReward(GradeOf(row, "EquipGrade")),
      TraitReward(row.GetDouble("TraitPoint"))
{
}

} // namespace Data
