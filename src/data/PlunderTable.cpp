/*
 * Loads the plunder buildings by row key, checks them, and maps bonus types to picture paths. The
 * paths come from a fixed array that does not depend on the loaded rows, so the static picture
 * getters work before loading. The same array bounds what counts as a valid bonus type in the
 * reference check. That check also evaluates the income and cost formulas over the building
 * levels, so a formula that fails shows up as a table defect.
 */
#include "data/PlunderTable.h"

#include "core/ClientConst.h"
#include "data/loader/ReferenceCheck.h"

#include <array>
#include <fmt/format.h>

namespace
{

// The three picture paths of one bonus type; the views point at string literals, so handing them
// out is free of lifetime concerns.
struct BonusPictures
{
    std::string_view icon;
    std::string_view disabledIcon;
    std::string_view sprite;
};

// Indexed by bonus type - 1.
constexpr std::array<BonusPictures, 4> Pictures{{
    {"Icon/Plunder_Icon/Dark_Icon.png", "Icon/Plunder_Icon/Dark_Icon_g.png", "Sprite/Plunder/Img_Dark.png"},
    {"Icon/Plunder_Icon/Light_Icon.png", "Icon/Plunder_Icon/Light_Icon_g.png",
     "Sprite/Plunder/Img_Light.png"},
    {"Icon/Plunder_Icon/Forest_Icon.png", "Icon/Plunder_Icon/Forest_Icon_g.png",
     "Sprite/Plunder/Img_Forest.png"},
    {"Icon/Plunder_Icon/Battle_Icon.png", "Icon/Plunder_Icon/Battle_Icon_g.png",
     "Sprite/Plunder/Img_Battle.png"},
}};

// Maps a bonus type to its entry, or null outside the array: 1 gives entry 0, 4 gives entry 3,
// while 0 and 5 give null. The type is cast from a table cell unchecked, so out-of-range values do
// reach this function.
const BonusPictures* PicturesOf(ePlunderBonusType type)
{
    const auto value = static_cast<std::int32_t>(type);
    return value >= 1 && value <= static_cast<std::int32_t>(Pictures.size()) ? &Pictures[value - 1] : nullptr;
}

// Coin is left out on purpose of the check below: it is what PlunderData falls back to for an
// unknown currency name.
bool IsTreasureMetal(eAssetType type)
{
    return type == eAssetType::TreasureBronze || type == eAssetType::TreasureSilver ||
           type == eAssetType::TreasureGold;
}

} // namespace

const Data::PlunderData* PlunderTable::Item(std::int64_t index) const
{
    const auto found = _plunderDic.find(index);
    return found == _plunderDic.end() ? nullptr : &found->second;
}

std::string_view PlunderTable::GetIconPath(ePlunderBonusType type)
{
    const BonusPictures* pictures = PicturesOf(type);
    return pictures ? pictures->icon : std::string_view{};
}

std::string_view PlunderTable::GetDisabledIconPath(ePlunderBonusType type)
{
    const BonusPictures* pictures = PicturesOf(type);
    return pictures ? pictures->disabledIcon : std::string_view{};
}

std::string_view PlunderTable::GetSpritePath(ePlunderBonusType type)
{
    const BonusPictures* pictures = PicturesOf(type);
    return pictures ? pictures->sprite : std::string_view{};
}

void PlunderTable::OnLoad()
{
    LoadData(_tableName);
    // An absent column ends loading before any building is built, since the row constructor reads
    // all of these columns.
    if (!RequireColumns({"IconPath", "NameKey", "InfoKey", "BonusType", "TimePerCycle", "RequiredLevel",
                         "UnlockLevel", "ExpPerCycle", "CostType", "EnhancedCostBronze", "EnhancedCostSilver",
                         "EnhancedCostGold", "IncomePerCycle"}))
        return;
    ForEachRow([&](const RawRow& row) { _plunderDic.emplace(row.Key(), row.Key(), row); });
}

void PlunderTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    // Looks for gaps in 1 to 8; the loop over the rows further down covers the opposite case, a
    // row numbered outside that range.
    for (std::int64_t building = 1; building <= BuildingCount; ++building)
    {
        if (!Item(building))
            check.FailTable("Index", fmt::format("no row for plunder building {}", building));
    }
    // The bonus types' names that the plunder screens show.
    for (const auto& [type, key] : ClientConst::PlunderBonusTypeLocalizingKey())
    {
        // Finds one building that uses the bonus type and reports under its row, then stops, so a
        // name shared by several buildings is checked once and an unused type is not checked.
        for (const auto& [index, building] : _plunderDic)
        {
            if (building.BonusType == type)
            {
                check.Text(index, "BonusType", key);
                break;
            }
        }
    }
    for (const auto& [index, building] : _plunderDic)
    {
        if (index < 1 || index > BuildingCount)
            check.Fail(index, "Index", fmt::format("plunder buildings are numbered 1 to {}", BuildingCount));
        if (!PicturesOf(building.BonusType))
            check.Fail(index, "BonusType", "the bonus type must be 1 (Dark) to 4 (Battle)");
        if (!IsTreasureMetal(building.IncomeType))
            check.Fail(index, "CostType", "the produced currency must be Bronze, Silver or Gold");
        // Written as a negated comparison so that NaN, for which every comparison is false, is
        // rejected along with zero and negatives.
        if (!(building.TimePerCycle > 0.0f))
            check.Fail(index, "TimePerCycle", "a production cycle must last more than 0 seconds");
        if (building.UnlockLevel < 1 || building.UnlockLevel > 100)
            check.Fail(index, "UnlockLevel", "the unlock level must be a plunder level, 1 to 100");
        if (building.ExpPerCycle < 0)
            check.Fail(index, "ExpPerCycle", "the experience per cycle cannot be negative");
        check.Text(index, "NameKey", building.NameKey);
        check.Text(index, "InfoKey", building.InfoKey);
        // The income is computed for levels 1 to 100 and the result dropped; the point is whether
        // the evaluation succeeds.
        check.Formula(index, "IncomePerCycle", 1, MaxBuildingLevel,
                      [&](std::int64_t level) { building.GetIncomePerCycle(level); });
        // This test has to come first, because GetEnhanceCost throws std::logic_error for a
        // building without a cost formula. Costs are evaluated for levels 0 to 99, one step below
        // the income range, so the cost at the top level 100 is not covered.
        if (!building.HasEnhanceCost())
            check.Fail(index, "EnhancedCostBronze",
                       "every cost cell is \"0\": the building could never be upgraded");
        else
            check.Formula(index, building.GetEnhanceCostColumn(), 0, MaxBuildingLevel - 1,
                          [&](std::int64_t level) { building.GetEnhanceCost(level); });
    }
}
