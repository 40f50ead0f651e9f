#pragma once

#include "ui/screens/character/SlotInventoryModel.h"

// The skill tab's slots and inventory: the six skill slots and every skill of the skill table.
class SkillSlotModel final : public SlotInventoryModel
{
public:
    const Kind& kind() const override;

    int SlotCount() const override;
    bool IsSlotUnlocked(int slot) const override;
    void SetSlot(int slot, std::int64_t index) override;
    void ShowSlotCondition(int slot, const engine::Transform& anchor) const override;
    bool NewSlotAvailable() const override;
    void CheckedNewSlot() override;

    std::vector<Row> Rows() const override;
    std::optional<Row> RowOf(std::int64_t index) const override;
    bool CanLevelUp(std::int64_t index) const override;
    void LevelUp(std::int64_t index) override;
    std::vector<UpgradeResultStruct> LevelUpAll() override;
    double TotalEffectOwn() const override;
    std::string EffectOwnText(std::int64_t index, std::int64_t level) const override;

protected:
    std::span<const std::int64_t> Selected() const override;
    const SnapshotData::LongMap& Levels() const override;
    const SnapshotData::LongMap& Copies() const override;
};
