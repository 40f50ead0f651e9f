/*
 * Loads the wheel's prizes by row key and checks that they make a complete wheel. The check counts
 * through the slot numbers instead of the stored rows, so a missing slot is noticed, and it sums
 * the chances on the way for one test of the whole wheel.
 */
#include "data/RouletteTable.h"

#include "data/loader/ReferenceCheck.h"

#include <cmath>
#include <fmt/format.h>

namespace
{

// What the wheel grants; any other prize is shown but pays nothing.
constexpr eAssetType PaidKinds[] = {eAssetType::Gem, eAssetType::BossRushKey, eAssetType::GoldDungeonKey,
                                    eAssetType::SBDKey, eAssetType::TownOffenseKey};

} // namespace

const Data::RouletteData* RouletteTable::Item(int64_t index) const
{
    const auto found = _rouletteDic.find(index);
    return found == _rouletteDic.end() ? nullptr : &found->second;
}

void RouletteTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    double total = 0;
    for (int64_t index = 1; index <= SlotCount; ++index)
    {
        const Data::RouletteData* slot = Item(index);
        if (!slot)
        {
            check.FailTable({}, fmt::format("the wheel has no row {}", index));
            // A missing slot adds nothing to the total, so the sum below may be reported as well.
            continue;
        }
        check.PaidKind(index, "RewardType", slot->RewardType, PaidKinds, "the roulette");
        if (slot->Value < 1)
            check.Fail(index, "Value", fmt::format("a prize of {}", slot->Value));
        if (slot->Probability < 0)
            check.Fail(index, "Prob", "a negative chance");
        total += slot->Probability;
    }
    // The chances are floating-point, so the sum is compared with a tolerance: 99.995 passes and
    // 99.98 fails.
    if (std::abs(total - 100.0) > 0.01)
        check.FailTable("Prob", fmt::format("the chances of rows 1 to 8 add up to {}, not 100", total));
}

void RouletteTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"RewardType", "Value", "Prob"}))
        return;
    ForEachRow([&](const RawRow& row)
               { _rouletteDic.emplace(row.Key(), Data::RouletteData(row.Key(), row)); });
}
