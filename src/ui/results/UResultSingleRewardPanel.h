#pragma once

#include "ui/results/UResultPanel.h"

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// A panel showing one reward: its picture, a title, its name and value, and an exit button that
// closes the panel through its own Disable.
class UResultSingleRewardPanel : public UResultPanel
{
public:
    void InitReference() override;

protected:
    engine::ui::Image* _rewardImage = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _itemNameText = nullptr;
    engine::ui::Label* _valueText = nullptr;
    engine::ui::Label* _buttonText = nullptr;
};
