#pragma once

#include "ui/screens/character/USlotItemDetailUI.h"

// The skill tab's detail panel: the skill's explanation and cooldown at its level.
class USkillRectUI_Detail final : public USlotItemDetailUI
{
protected:
    void BindKind() override;
    void DrawKindValues(std::int64_t index, std::int64_t level) override;

private:
    engine::ui::Label* _explanationText = nullptr;
    engine::ui::Label* _cooltimeText = nullptr;
};
