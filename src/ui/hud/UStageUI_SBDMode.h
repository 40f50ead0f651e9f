#pragma once

#include "ui/hud/UStageUIContentPanel.h"

// The damage dummy's panel: the dummy's level and HP, and the time left.
class UStageUI_SBDMode : public UStageUIContentPanel
{
public:
    UStageUI_SBDMode() : UStageUIContentPanel(eContentsType::SBD, 21, 20002, true) {}

protected:
    void BindPanel() override;
    void ResetPanel() override;
    void Follow() override;
    bool CanRunAway() const override;

private:
    engine::ui::Image* _hpProgressImg = nullptr;
    engine::ui::Label* _levelText = nullptr;
    int _currentLevel = 1;
};
