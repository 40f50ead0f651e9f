#pragma once

#include "ui/hud/UStageUIPanel.h"

#include <array>
#include <cstdint>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// The race stage's panel: the stage name and a bar that fills step by step with the waves won,
// easing toward each step's mark on game time, the boss glowing at its end.
class UStageUI_RaceMode : public UStageUIPanel
{
public:
    static constexpr std::array<float, 6> kTargetRateArr{0.0f, 0.17f, 0.444f, 0.724f, 0.917f, 1.0f};

    void InitReference() override;
    void Enable() override;
    float ShownAmount() const { return _currentGageAmount; }

protected:
    void OnRefresh() override;
    void Update() override;

private:
    std::int64_t _selectIndex = 0;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Image* _progressbar = nullptr;
    engine::ui::Image* _bossImage = nullptr;
    int _currentProgress = 0;
    float _targetGageAmount = 0.0f;
    float _currentGageAmount = 0.0f;
};
