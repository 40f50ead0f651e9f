#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <string>
#include <vector>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
namespace Data
{
class RelicData;
}
class SwitchImage;

// One relic's card in the relic guide: icon, name, effect at the player's level (level 1 when not
// owned), the level when owned, and whether it is equipped (state 0), owned (1) or missing (2).
class URelicGuide_itemsUI : public UBaseSubUI
{
public:
    void Initialize(const Data::RelicData& row);
    void Redraw();
    void RedrawTexts();
    void Enable() override;
    void Disable() override;
    // 0 equipped, 1 owned, 2 not owned.
    int State() const;

protected:
    void InitReference() override;
    void OnRefresh() override;

private:
    friend class CharacterScreenComponents;

    const Data::RelicData* _currentRelicData = nullptr;
    SwitchImage* _relicBG = nullptr;
    engine::ui::Image* _relicIcon = nullptr;
    engine::ui::Image* _fieldBG = nullptr;
    engine::ui::Label* _descriptionText = nullptr;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _levelText = nullptr;
    std::array<engine::GameObject*, 2> _relicEquippedStateObjects{};
    // Template field: the card backgrounds for owned, equipped and not owned.
    std::vector<std::string> _bgImg;
};
