#pragma once

#include "ui/hud/UStageUIContentPanel.h"

#include <optional>
#include <string>
#include <utility>

// A content panel that counts its mode's spawns up to a limit ("count/limit") beside the time bar.
class UStageUISpawnCountPanel : public UStageUIContentPanel
{
protected:
    UStageUISpawnCountPanel(eContentsType type, int titleKey, int explanationKey, int limit,
                            std::string timeProgressPath)
        : UStageUIContentPanel(type, titleKey, explanationKey, true), _limit(limit),
          _timeProgressPath(std::move(timeProgressPath))
    {
    }

    void BindPanel() override;
    void ResetPanel() override;
    void Follow() override;
    // The mode's spawns so far, or nothing while its framework is not the running one.
    virtual std::optional<int> SpawnCount() const = 0;

private:
    void ShowCount(int count);

    int _limit;
    std::string _timeProgressPath;
    int _currentCount = 0;
    engine::ui::Label* _progressText = nullptr;
};
