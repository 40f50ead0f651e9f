/*
 * Builds a treasure from its row and computes its costs, with the kind deciding which metal
 * columns are read. Type has to be set before InitializeFormulas runs, since it selects the
 * columns and their number. A formula's position ties the code together: the stored formula, its
 * column and its currency share one index, and the three metal getters have those positions
 * written into their switches. A change to what a kind pays with must therefore be made in the
 * table, in FormulaCount and in the getters.
 */
#include "data/TreasureData.h"

#include "data/loader/PackagedPath.h"
#include "data/loader/RawRow.h"
#include "data/loader/TableCells.h"

#include <array>

namespace
{

// The arrays run in parallel: the formula read from columns[i] is paid in currencies[i]. A kind
// with one metal has an empty second column, with Coin filling the second currency.
struct KindCosts
{
    std::array<std::string_view, 2> columns;
    std::array<eAssetType, 2> currencies;
};

constexpr std::string_view Bronze = "EnhancedCostBronze";
constexpr std::string_view Silver = "EnhancedCostSilver";
constexpr std::string_view Gold = "EnhancedCostGold";

// Indexed by kind - 1: Doll, Hairpin, Bracelet, Earing, Mushroom, Hat.
constexpr std::array<KindCosts, 6> CostsOfKind{{
    {{Bronze, {}}, {eAssetType::TreasureBronze, eAssetType::Coin}},
    {{Bronze, Silver}, {eAssetType::TreasureBronze, eAssetType::TreasureSilver}},
    {{Bronze, Silver}, {eAssetType::TreasureBronze, eAssetType::TreasureSilver}},
    {{Silver, Gold}, {eAssetType::TreasureSilver, eAssetType::TreasureGold}},
    {{Silver, Gold}, {eAssetType::TreasureSilver, eAssetType::TreasureGold}},
    {{Gold, {}}, {eAssetType::TreasureGold, eAssetType::Coin}},
}};

const KindCosts* CostsOf(eTreasureType type)
{
    // The constructor casts the row's number to the enum unchecked, so values such as 0 or 7 can
    // arrive and must be stopped before 1 is subtracted for the index.
    const auto value = static_cast<int>(type);
    return value >= 1 && value <= 6 ? &CostsOfKind[static_cast<size_t>(value - 1)] : nullptr;
}

// Doll and Hat pay in one metal, every other kind in two.
size_t FormulaCount(eTreasureType type)
{
    return type == eTreasureType::Doll || type == eTreasureType::Hat ? 1 : 2;
}

} // namespace

namespace Data
{

TreasureData::TreasureData(const RawRow& row)
    : SkillConnectedData(row.GetLong("Index")), Type(static_cast<eTreasureType>(row.GetInt("Type"))),
      NameKey(row.GetInt("NameKey")), InfoKey(row.GetInt("InfoKey")),
      EffectOwnKey(row.GetInt("EffectOwnKey")), SkillKey(row.GetInt("SkillKey")),
      IconPath(PackagedPath::Read(row, "IconPath")), _effectOwnFormula(std::string(row.GetText("EffectOwn")))
{
    ReadCoefficient(row);
    InitializeFormulas(row);
}

void TreasureData::InitializeFormulas(const RawRow& row)
{
    for (size_t i = 0; i < FormulaCount(Type); ++i)
    {
        const std::string_view column = EnhanceCostFormulaString(static_cast<int>(i), Type);
        // A kind outside the table has no columns but still counts two formulas, so both are built
        // from empty text.
        _enhanceCostFormulas.emplace_back(column.empty() ? std::string() : std::string(row.GetText(column)));
    }
}

double TreasureData::GetEffectOwn(std::int64_t level) const
{
    return _effectOwnFormula.GetValue(level);
}

double TreasureData::CostAt(size_t formula, std::int64_t level) const
{
    // The checked access throws std::out_of_range for a position the kind does not have, such as 1
    // for a Doll.
    return _enhanceCostFormulas.at(formula).GetValue(level);
}

double TreasureData::GetEnhanceBronzeCost(std::int64_t level) const
{
    // Bronze comes first for every kind that pays with it, so the position is always 0.
    switch (Type)
    {
    case eTreasureType::Doll:
    case eTreasureType::Hairpin:
    case eTreasureType::Bracelet:
        return CostAt(0, level);
    default:
        return 0.0;
    }
}

double TreasureData::GetEnhanceSilverCost(std::int64_t level) const
{
    // Silver moves with the kind: it is the first formula where it is paired with gold, and the
    // second where bronze comes before it.
    switch (Type)
    {
    case eTreasureType::Earing:
    case eTreasureType::Mushroom:
        return CostAt(0, level);
    case eTreasureType::Hairpin:
    case eTreasureType::Bracelet:
        return CostAt(1, level);
    default:
        return 0.0;
    }
}

double TreasureData::GetEnhanceGoldCost(std::int64_t level) const
{
    // Gold is second after silver, but first for the Hat, which pays in nothing else.
    switch (Type)
    {
    case eTreasureType::Earing:
    case eTreasureType::Mushroom:
        return CostAt(1, level);
    case eTreasureType::Hat:
        return CostAt(0, level);
    default:
        return 0.0;
    }
}

std::int64_t TreasureData::GetPurchaseCost(int FormulaIndex) const
{
    // A level-1 cost of 10 gives 33.3 and so a price of 33. A negative index turns into a huge
    // unsigned one, which CostAt rejects by throwing.
    return TableCells::Truncate(CostAt(static_cast<size_t>(FormulaIndex), 1) * 3.33);
}

std::string_view TreasureData::EnhanceCostFormulaString(int i, eTreasureType type)
{
    const KindCosts* costs = CostsOf(type);
    return costs && i >= 0 && i < 2 ? costs->columns[static_cast<size_t>(i)] : std::string_view{};
}

eAssetType TreasureData::EnhanceCostCurrency(int i, eTreasureType type)
{
    const KindCosts* costs = CostsOf(type);
    // Coin is also the stored filler for the second position of Doll and Hat, so an empty column
    // name, not the currency, shows that a formula is absent.
    return costs && i >= 0 && i < 2 ? costs->currencies[static_cast<size_t>(i)] : eAssetType::Coin;
}

} // namespace Data
