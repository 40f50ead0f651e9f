#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <vector>

namespace engine::ui
{
class Label;
}
class UTraitSynergyEffectElement;

// The synergy popup of the trait tab: the five gems with the player's level of each.
class UTraitSynergyEffectRect : public UBaseSubUI
{
public:
    static constexpr const char* kEntries = "InventoryRect/Content";
    static constexpr int kEntryCount = 5;

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    const std::vector<UTraitSynergyEffectElement*>& Entries() const { return _traitSynergyEffectElements; }

protected:
    void OnRefresh() override;

private:
    engine::ui::Label* _subjectText = nullptr;
    engine::ui::Label* _btnOkText = nullptr;
    std::vector<UTraitSynergyEffectElement*> _traitSynergyEffectElements;
};
