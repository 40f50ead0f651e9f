#pragma once

#include "core/Enums.h"
#include "ui/results/UResultPanel.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// The prize of a roulette spin; closing it after the day's last spin takes the roulette button
// off the top bar.
class UResultUI_Roulette : public UResultPanel
{
public:
    void InitReference() override;
    // The won slot: its reward kind and amount.
    void Enable(eAssetType type, double value);
    void Enable() override;
    void Disable() override;

protected:
    void OnRefresh() override;

private:
    engine::ui::Image* _rewardImage = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _itemNameText = nullptr;
    engine::ui::Label* _valueText = nullptr;
    engine::ui::Label* _buttonText = nullptr;
    engine::GameObject* _playerProperty = nullptr;
};
