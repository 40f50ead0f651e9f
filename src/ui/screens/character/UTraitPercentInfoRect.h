#pragma once

#include "core/Enums.h"
#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <vector>

namespace engine::ui
{
class Label;
}
class UTraitPercentInfoUI;

// The trait odds popup: in ten sections, the chance of each grade on a re-roll and, for nine stats,
// what each grade of trait on that stat gives.
class UTraitPercentInfoRect : public UBaseSubUI
{
public:
    static constexpr std::array<eStatusType, 10> _statusTypesForGuide{
        eStatusType::End,           eStatusType::AttackDamageRate, eStatusType::AttackSpeed,
        eStatusType::Multishot,     eStatusType::HPRate,           eStatusType::PartnerDamageRate,
        eStatusType::SkillDamage,   eStatusType::GoldObtain,       eStatusType::CriticalProbability,
        eStatusType::CriticalDamage};
    static constexpr const char* kSections = "InfoRect/Scroll View/Viewport/Content";

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    const std::vector<UTraitPercentInfoUI*>& Sections() const { return _uTraitPercentInfoUIs; }

protected:
    void OnRefresh() override;

private:
    engine::ui::Label* _btntext = nullptr;
    engine::ui::Label* _flagtext = nullptr;
    engine::ui::Label* _itemInfotext = nullptr;
    engine::ui::Label* _itemInfotext2 = nullptr;
    std::vector<UTraitPercentInfoUI*> _uTraitPercentInfoUIs;
};
