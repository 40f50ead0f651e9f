#pragma once

#include "ui/hud/UStageUIPanel.h"

#include <cstdint>

namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui

// The loop stage's panel: the stage name and the glowing button that challenges the boss.
class UStageUI_LoopMode : public UStageUIPanel
{
public:
    void InitReference() override;
    void Enable() override;
    void OnClickBoss();

protected:
    void OnRefresh() override;
    void LateUpdate() override;

private:
    std::int64_t _selectIndex = 0;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Button* _bossButton = nullptr;
    engine::ui::Image* _glowImage = nullptr;
};
