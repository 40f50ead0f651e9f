#pragma once

#include "ui/results/ResultAssets.h"
#include "ui/screens/character/SlotInventoryModel.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace engine
{
class Transform;
}

// The part of a slot-and-inventory model that reads a module whose slots open with the stage
// progress (PlayerSlotContents): the slots, which are open, their tooltips and the new-slot
// badge; and the look of a table row.
template <typename Module>
class ModuleSlotModel : public SlotInventoryModel
{
public:
    int SlotCount() const override { return Module::SlotCount; }
    bool IsSlotUnlocked(int slot) const override
    {
        return slot >= 0 && slot < Module::SlotCount &&
               module().SlotsAvailableState[static_cast<std::size_t>(slot)];
    }
    void ShowSlotCondition(int slot, const engine::Transform& anchor) const override
    {
        module().ShowConditionForSlotActivation_Tooltip(slot, anchor);
    }
    bool NewSlotAvailable() const override { return module().NewSlotAvailable; }
    void CheckedNewSlot() override { module().PlayerCheckedNewSlot(); }

protected:
    // The module of the player playing now.
    virtual Module& module() const = 0;

    // The inventory row of a table row (none without one).
    template <typename TableRow>
    static std::optional<Row> RowLook(std::int64_t index, const TableRow* row)
    {
        if (!row)
            return std::nullopt;
        return Row{index, row->Grade, ResultAssets::Sprite(row->IconPath), row->NameKey};
    }
    // A table row's owned-effect text at a level (at least 1); empty without a row.
    template <typename TableRow>
    static std::string EffectOwnTextOf(const TableRow* row, std::int64_t level)
    {
        return row ? row->GetEffectOwnString(std::max<std::int64_t>(level, 1)) : std::string();
    }
};
