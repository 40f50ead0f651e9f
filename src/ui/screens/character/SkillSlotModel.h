/*
 * Fits skills into the shared slot model: the public overrides answer the screen, while the
 * protected ones give the base code the module and the save fields it reads.
 */
#pragma once

#include "player/PlayerSkill.h"
#include "ui/screens/character/ModuleSlotModel.h"

// The skill tab's slots and inventory: the six skill slots and every skill of the skill table.
class SkillSlotModel final : public ModuleSlotModel<PlayerSkill>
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

protected:
    PlayerSkill& module() const override;
    // Element n is the item of slot n; SlotItem reads a slot past the end as empty.
    std::span<const std::int64_t> Selected() const override;
    // Keyed by the skill index in decimal. A key present here is what makes a skill owned,
    // whatever Copies holds.
    const SnapshotData::LongMap& Levels() const override;
    const SnapshotData::LongMap& Copies() const override;
};
