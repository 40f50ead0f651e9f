#pragma once

#include "core/Enums.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Data
{
class TraitSynergyData;
}
namespace engine::ui
{
class Label;
}
class SynergyImage;

// One gem of the synergy popup: its name, the player's level of it and one line per threshold, the
// highest threshold reached highlighted.
class UTraitSynergyEffectElement : public UBaseSubUI
{
public:
    UTraitSynergyEffectElement& Initialize(eSynergyType type);
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void ReCalculateSynergyLevel();
    void RedrawTexts();
    void Redraw();
    // The key of threshold line `count`; -1 beyond the keys.
    int GetLocalizingIndexBy_TypeAndCount(std::size_t count) const;
    std::int32_t Level() const { return _currentSynergyLevel; }

protected:
    void OnRefresh() override;

private:
    std::string DialogueBuilderRefresh() const;

    eSynergyType _synergyType = eSynergyType::End;
    engine::ui::Label* _traitName = nullptr;
    engine::ui::Label* _traitInformation = nullptr;
    engine::ui::Label* _traitLevel = nullptr;
    SynergyImage* _synergyImage = nullptr;
    std::int32_t _currentSynergyLevel = 0;
    std::int32_t _currentTraitCount = 0;
    std::vector<std::int32_t> _requiredCounts;
    std::vector<int> _localIndexArray;
    const Data::TraitSynergyData* _traitSynergyData = nullptr;
};
