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
class TreasureData;
}
class SwitchImage;

// One treasure of the guide: icon, name, description with its value, its level when owned, and an
// equipped, owned or locked look.
class UTreasureGuide_itemsUI : public UBaseSubUI
{
public:
    static constexpr std::int32_t kNotOwnedKey = 163;

    void Initialize(const Data::TreasureData& row);
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void Redraw();

protected:
    void OnRefresh() override;

private:
    friend class ExtensionComponents;
    // 0 equipped, 1 owned, 2 not owned.
    int State() const;
    void RedrawTexts();

    const Data::TreasureData* _currentTreasureData = nullptr;
    SwitchImage* _treasureBG = nullptr;
    engine::ui::Image* _treasureIcon = nullptr;
    engine::ui::Image* _fieldBG = nullptr;
    engine::ui::Label* _descriptionText = nullptr;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _levelText = nullptr;
    std::array<engine::GameObject*, 2> _relicEquippedStateObjects{};
    engine::GameObject* _bgLock = nullptr;
    engine::ui::Label* _lockText = nullptr;
    // Template: the backgrounds of an equipped, a not equipped and a not owned treasure.
    std::vector<std::string> _bgSpr;
};
