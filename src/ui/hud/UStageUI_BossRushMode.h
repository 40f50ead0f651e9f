#pragma once

#include "ui/hud/UStageUIContentPanel.h"

// The boss rush panel: how many of its 10 bosses have come, and the time left.
class UStageUI_BossRushMode : public UStageUIContentPanel
{
public:
    static constexpr int kLimit = 10;

    UStageUI_BossRushMode() : UStageUIContentPanel(eContentsType::BossRush, 18, 20001, true) {}

protected:
    void BindPanel() override;
    void ResetPanel() override;
    void Follow() override;

private:
    int _currentCount = 0;
    engine::ui::Label* _progressText = nullptr;
};
