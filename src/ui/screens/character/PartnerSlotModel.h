#pragma once

#include "player/PlayerParnter.h"
#include "ui/screens/character/ModuleSlotModel.h"

// The partner screen's slots and inventory: the five partner slots and every partner of the
// partner table that is shown (grade Unnoticeable is not).
class PartnerSlotModel final : public ModuleSlotModel<PlayerParnter>
{
public:
    const Kind& kind() const override;

    void SetSlot(int slot, std::int64_t index) override;

    std::vector<Row> Rows() const override;
    std::optional<Row> RowOf(std::int64_t index) const override;
    bool CanLevelUp(std::int64_t index) const override;
    void LevelUp(std::int64_t index) override;
    std::vector<UpgradeResultStruct> LevelUpAll() override;
    double TotalEffectOwn() const override;
    std::string EffectOwnText(std::int64_t index, std::int64_t level) const override;
    // What auto-equip puts in each slot: the owned partners with the highest indexes in the open
    // slots, the highest in the highest; 0 for a slot left empty.
    std::vector<std::int64_t> AutoEquipSlots() const;
    // The same written into `plan`, whose storage is kept.
    void AutoEquipSlots(std::vector<std::int64_t>& plan) const;

protected:
    PlayerParnter& module() const override;
    std::span<const std::int64_t> Selected() const override;
    const SnapshotData::LongMap& Levels() const override;
    const SnapshotData::LongMap& Copies() const override;
};
