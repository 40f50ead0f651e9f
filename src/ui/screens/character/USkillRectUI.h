#pragma once

#include "ui/screens/character/SkillSlotModel.h"
#include "ui/screens/character/USlotInventoryUI.h"

// The skill tab of the character panel: the six skill slots and every skill of the skill table,
// with a shortcut to the store's summons.
class USkillRectUI final : public USlotInventoryUI
{
public:
    static constexpr const char* kSummon = "Btn_SummonSkill";

protected:
    SlotInventoryModel& Model() override { return _model; }
    void BindExtras() override;
    void RefreshExtras() override;

private:
    SkillSlotModel _model;
    engine::ui::Label* _summonText = nullptr;
};
