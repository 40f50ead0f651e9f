#pragma once

#include "core/Enums.h"
#include "ui/results/UResultPanel.h"

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// The reward of a won dungeon, faded in over two seconds. The reward is already in the save when
// the panel opens (the dungeon grants it with the victory); closing only flies its icons home.
class UResultUI_DungeonClear : public UResultPanel
{
public:
    void InitReference() override;
    void Enable(eAssetType rewardType, double rewardValue);
    void Enable() override;
    void Disable() override;
    // The flying icons of a granted reward (presentation only).
    static void PresentRewardFromDungeonVictory(eAssetType rewardType, double rewardValue);

    double PendingValue() const { return _rewardValue; }

protected:
    void OnRefresh() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    eAssetType _rewardType = eAssetType::Coin;
    double _rewardValue = 0.0;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _buttonText = nullptr;
    engine::ui::Label* _InfoText = nullptr;
    engine::ui::Image* _assteIcon = nullptr;
    engine::ui::Label* _assetValueText = nullptr;
    float _elapsedTime = 0.0f;
    bool _isAnimationDone = false;
};
