#pragma once

#include "ui/hud/UStageUISpawnCountPanel.h"

// The boss rush panel: how many of its 10 bosses have come, and the time left.
class UStageUI_BossRushMode : public UStageUISpawnCountPanel
{
public:
    static constexpr int kLimit = 10;

    UStageUI_BossRushMode()
        : UStageUISpawnCountPanel(eContentsType::BossRush, 18, 20001, kLimit,
                                  "Panel_Progress/Img_TimeProgressBG/Img_TimeProgress")
    {
    }

protected:
    std::optional<int> SpawnCount() const override;
};
