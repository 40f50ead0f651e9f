#pragma once

#include "core/Enums.h"
#include "ui/results/UResultPanel.h"

#include <string>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// The content of a floating reward box: gold, gems or the cooldown buff. The content was taken
// when the result was produced; closing only closes.
class UResultUI_RewardCommon : public UResultPanel
{
public:
    void InitReference() override;
    void Enable(eDailyBuff type, double count);
    void Enable() override;
    void Disable() override;
    eAssetType GetAssetTypeByBuff() const;

protected:
    void OnRefresh() override;

private:
    friend class ResultComponents;
    eDailyBuff _dailyBuff = eDailyBuff::Coin;
    std::string _coolTimeIcon;
    engine::ui::Image* _rewardImage = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _itemNameText = nullptr;
    engine::ui::Label* _valueText = nullptr;
    engine::ui::Label* _buttonText = nullptr;
};
