/*
 * Turns one table row into a plunder building and evaluates its income and upgrade cost formulas
 * on request. The constructor reads the plain cells in its initialiser list, then picks the
 * upgrade currency by scanning the three cost columns. A building whose cost cells are all "0"
 * keeps no cost formula, so callers ask HasEnhanceCost before GetEnhanceCost.
 */
#include "data/PlunderData.h"

#include "data/loader/PackagedPath.h"
#include "data/loader/RawRow.h"

#include <array>
#include <fmt/format.h>
#include <stdexcept>
#include <utility>

namespace
{

// An unknown name becomes Coin instead of failing here; PlunderTable::CheckReferences later
// reports it, since Coin is no treasure metal.
eAssetType IncomeOf(std::string_view text)
{
    if (text == "Bronze")
        return eAssetType::TreasureBronze;
    if (text == "Silver")
        return eAssetType::TreasureSilver;
    if (text == "Gold")
        return eAssetType::TreasureGold;
    return eAssetType::Coin;
}

} // namespace

namespace Data
{

PlunderData::PlunderData(std::int64_t index, const RawRow& row)
    : Index(index), IndexToString(std::to_string(index)), IconPath(PackagedPath::Read(row, "IconPath")),
      NameKey(row.GetInt("NameKey")), InfoKey(row.GetInt("InfoKey")),
      BonusType(static_cast<ePlunderBonusType>(row.GetInt("BonusType"))),
      TimePerCycle(row.GetFloat("TimePerCycle")), CharacterRequiredLevel(row.GetLong("RequiredLevel")),
      UnlockLevel(row.GetLong("UnlockLevel")), ExpPerCycle(row.GetLong("ExpPerCycle")),
      IncomeType(IncomeOf(row.GetText("CostType"))),
      _incomeFormula(std::string(row.GetText("IncomePerCycle")))
{
    // The column names are string literals, so the view kept in _costColumn stays valid for the
    // building's whole life.
    static constexpr std::array<std::pair<std::string_view, eAssetType>, 3> costColumns{{
        {"EnhancedCostBronze", eAssetType::TreasureBronze},
        {"EnhancedCostSilver", eAssetType::TreasureSilver},
        {"EnhancedCostGold", eAssetType::TreasureGold},
    }};
    // Only the exact text "0" means "not this currency"; "0.0" is a formula.
    for (const auto& [column, currency] : costColumns)
    {
        // The first match wins: cells "0", "20", "30" give Silver with formula "20", and the Gold
        // cell is not looked at.
        const std::string_view cell = row.GetText(column);
        if (cell != "0")
        {
            CostType = currency;
            _costColumn = column;
            _costFormula.emplace(std::string(cell));
            break;
        }
    }
}

double PlunderData::GetIncomePerCycle(std::int64_t level) const
{
    return _incomeFormula.GetValue(level);
}

double PlunderData::GetEnhanceCost(std::int64_t level) const
{
    if (!_costFormula)
        throw std::logic_error(fmt::format("plunder building {} has no upgrade cost", Index));
    return _costFormula->GetValue(level);
}

} // namespace Data
