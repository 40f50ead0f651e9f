#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine::ui
{
class Label;
}

// The detailed panel of the information tab: sixteen stat lines, each the stat's name and the
// player's value when the panel opened.
class DetailInfoRect : public UBaseSubUI
{
public:
    enum class eDetailInformation : std::int32_t
    {
        TotalDamage,
        HP,
        HPRecovery,
        AttackSpeed,
        CriticalProbability,
        CriticalDamage,
        Cooltime,
        Dodge,
        Range,
        PartnerDamage,
        PartnerAttackSpeed,
        SkillDamage,
        BossDamage,
        GoldObtain,
        IdleCompensation,
        ResearchSpeed,
        End,
    };
    static constexpr std::size_t kLineCount = static_cast<std::size_t>(eDetailInformation::End);
    // The child that holds line i's two labels.
    static const char* LineName(eDetailInformation line);

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    // Line i's value as the list prints it.
    static std::string Value(eDetailInformation line);

protected:
    void OnRefresh() override;

private:
    engine::ui::Label* _detailSubject = nullptr;
    std::array<engine::ui::Label*, kLineCount> _nameTextDictionary{};
    std::array<engine::ui::Label*, kLineCount> _variableTextDictionary{};
};
