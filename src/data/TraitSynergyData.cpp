/*
 * Builds one synergy from a row with a varying number of stat bonuses, and computes a bonus by
 * turning a slot count into a level and giving that level to the stat's formula. Callers pass
 * counts, while the formulas receive levels. GetLevel keeps its last answer in mutable members, so
 * even a const call can write to the object.
 */
#include "data/TraitSynergyData.h"

#include "core/ClientConst.h"
#include "data/loader/RawRow.h"

#include <array>
#include <fmt/format.h>
#include <string>
#include <utility>

namespace Data
{

TraitSynergyData::TraitSynergyData(const RawRow& row)
    : Index(row.GetLong("Index")), SynergyType(SynergyTypeOf(row.GetText("SynergyType"))),
      NameKey(row.GetInt("NameKey")), _requireCount(row.GetIntList("RequireCount"))
{
    // Pairs are read until the first missing or empty key column. With StatusKey1 and StatusKey3
    // filled but StatusKey2 empty, only the first pair is kept.
    for (int n = 1;; ++n)
    {
        const std::string keyColumn = fmt::format("StatusKey{}", n);
        const auto key = row.FindCell(keyColumn);
        if (!key || key->empty())
            break;
        const eStatusType stat = row.GetEnum(ClientConst::StringToStatusType(), keyColumn);
        const std::string formulaColumn = fmt::format("StatusCal{}", n);
        std::string formula(row.GetText(formulaColumn));
        if (!_formulaCalculatorDic.emplace(stat, std::move(formula)).second)
            row.Fail(keyColumn, fmt::format("\"{}\" already has a formula in this synergy", *key));
    }
}

std::int32_t TraitSynergyData::GetLevel(std::int32_t count) const
{
    if (count == _lastComputeCount)
        return _lastComputeLevel;
    _lastComputeCount = count;
    std::int32_t level = 0;
    // Thresholds must ascend, since the loop stops at the first one not reached. With 2, 4, 6 and
    // a count of 5, it passes 2 and 4 and gives level 2.
    for (const std::int32_t threshold : _requireCount)
    {
        if (count < threshold)
            break;
        ++level;
    }
    _lastComputeLevel = level;
    return level;
}

float TraitSynergyData::GetCofficient(eStatusType type, std::int32_t count) const
{
    const auto found = _formulaCalculatorDic.find(type);
    if (found == _formulaCalculatorDic.end())
        return 0.0f;
    // A count below the first threshold still evaluates the formula, at level 0; only a stat
    // without a formula gives a fixed 0.
    return found->second.GetValue(GetLevel(count));
}

eSynergyType TraitSynergyData::SynergyTypeOf(std::string_view text)
{
    static constexpr std::array<std::pair<std::string_view, eSynergyType>, 5> gems{{
        {"Opal", eSynergyType::Opal},
        {"Garnet", eSynergyType::Garnet},
        {"Sapphire", eSynergyType::Sapphire},
        {"Ruby", eSynergyType::Ruby},
        {"Emerald", eSynergyType::Emerald},
    }};
    for (const auto& [name, gem] : gems)
    {
        if (name == text)
            return gem;
    }
    return static_cast<eSynergyType>(0);
}

} // namespace Data
