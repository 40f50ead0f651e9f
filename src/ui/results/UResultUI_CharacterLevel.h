#pragma once

#include "ui/results/UResultPanel.h"

#include <string>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// One skill of a character, titled as a passive or a unique skill.
class UResultUI_CharacterLevel : public UResultPanel
{
public:
    void InitReference() override;
    void Enable(const std::string& name, const std::string& icon, const std::string& description,
                bool isPassive);
    void Enable() override;
    void Disable() override;

private:
    engine::ui::Image* _rewardImage = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _itemNameText = nullptr;
    engine::ui::Label* _valueText = nullptr;
    engine::ui::Label* _buttonText = nullptr;
};
