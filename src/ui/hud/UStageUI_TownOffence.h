#pragma once

#include "ui/hud/UStageUIContentPanel.h"

// The town offense panel: how many of its 5 waves have come, and the time left.
class UStageUI_TownOffence : public UStageUIContentPanel
{
public:
    static constexpr int kLimit = 5;

    UStageUI_TownOffence() : UStageUIContentPanel(eContentsType::TownOffense, 20, 20004, true) {}

protected:
    void BindPanel() override;
    void ResetPanel() override;
    void Follow() override;

private:
    int _currentCount = 0;
    engine::ui::Label* _progressText = nullptr;
};
