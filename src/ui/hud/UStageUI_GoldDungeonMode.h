#pragma once

#include "ui/hud/UStageUIContentPanel.h"

#include <string>

// The gold dungeon's panel: the gold taken so far from the gold monster, and the time left as a
// bar and as minutes and seconds. It follows the fight from the moment it shows.
class UStageUI_GoldDungeonMode : public UStageUIContentPanel
{
public:
    UStageUI_GoldDungeonMode() : UStageUIContentPanel(eContentsType::GoldDungeon, 19, 20003, false) {}

    // "mm:ss", minutes not wrapped at the hour.
    static std::string TimeText(int seconds);

protected:
    void BindPanel() override;
    void ResetPanel() override;
    void Follow() override;

private:
    double _currentProgress = 0.0;
    engine::ui::Label* _progressText = nullptr;
    int _currentSecondTime = -1;
    engine::ui::Label* _timeText = nullptr;
};
