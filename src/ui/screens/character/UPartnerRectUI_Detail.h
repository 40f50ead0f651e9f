#pragma once

#include "core/Enums.h"
#include "ui/screens/character/USlotItemDetailUI.h"

namespace engine
{
class RectTransform;
}

// The partner screen's detail panel: the partner's damage and attack speed at its level, and its
// type and ancestry tags.
class UPartnerRectUI_Detail final : public USlotItemDetailUI
{
public:
    // The first group, in the order Mammalia, Bird, Insect, Fish, that holds every bit of the type;
    // false (and End) when none does.
    static bool IsAncestryExist_Out_Text(ePartnerType type, ePartnerType& group);

protected:
    void BindKind() override;
    void RefreshKind() override;
    void DrawKindValues(std::int64_t index, std::int64_t level) override;
    void DrawKindTexts(std::int64_t index) override;

private:
    engine::ui::Label* _damageCaption = nullptr;
    engine::ui::Label* _damageText = nullptr;
    engine::ui::Label* _speedCaption = nullptr;
    engine::ui::Label* _speedText = nullptr;
    engine::ui::Label* _partner_ancestryText = nullptr;
    engine::RectTransform* _ancestryTagRect = nullptr;
    engine::ui::Label* _partner_typeText = nullptr;
    engine::RectTransform* _typeTagRect = nullptr;
};
