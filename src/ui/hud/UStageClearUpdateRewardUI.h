#pragma once

#include "ui/framework/UBaseSubUI.h"

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// The one-time popup with the gems granted for the chapter bosses already beaten.
class UStageClearUpdateRewardUI : public UBaseSubUI
{
public:
    void InitReference() override;
    void Enable(int gemAmout);
    void Enable() override;
    void Disable() override;

private:
    engine::ui::Image* _rewardImage = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _itemNameText = nullptr;
    engine::ui::Label* _valueText = nullptr;
    engine::ui::Label* _buttonText = nullptr;
};
