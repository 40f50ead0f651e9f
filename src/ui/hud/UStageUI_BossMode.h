#pragma once

#include "ui/hud/UStageUIPanel.h"

#include <cstdint>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// The boss stage's panel: the stage name and the time left to beat the boss.
class UStageUI_BossMode : public UStageUIPanel
{
public:
    void InitReference() override;
    void Enable() override;

protected:
    void OnRefresh() override;
    void LateUpdate() override;

private:
    std::int64_t _selectIndex = 0;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Image* _timeProgressImg = nullptr;
};
