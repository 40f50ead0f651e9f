#pragma once

#include "core/Enums.h"
#include "ui/hud/UPercentInfoUI.h"

#include <vector>

namespace Data
{
class TraitData;
}
namespace engine::ui
{
class Label;
}

// One section of the trait odds popup: the chance of each grade on a re-roll (the section of End), or
// what each grade of trait gives to one stat.
class UTraitPercentInfoUI : public UPercentInfoUI
{
public:
    static constexpr eStatusType TraitObtainProbability = eStatusType::End;
    static constexpr std::int32_t kOddsTitleKey = 25019;

    // Sets the section's stat, binds it and fills its rows.
    void Initialize(eStatusType type);
    void InitReference() override;
    void SetElementsProperties();

protected:
    void OnRefresh() override;

private:
    std::vector<const Data::TraitData*> _traitDatas;
    engine::ui::Label* _titleText = nullptr;
    eStatusType _traitPercentInfoByStatusType = TraitObtainProbability;
};
