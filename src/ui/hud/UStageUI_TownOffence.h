#pragma once

#include "ui/hud/UStageUISpawnCountPanel.h"

// The town offense panel: how many of its 5 waves have come, and the time left.
class UStageUI_TownOffence : public UStageUISpawnCountPanel
{
public:
    static constexpr int kLimit = 5;

    UStageUI_TownOffence()
        : UStageUISpawnCountPanel(eContentsType::TownOffense, 20, 20004, kLimit,
                                  "Img_TimeProgressBG/Img_TimeProgress")
    {
    }

protected:
    std::optional<int> SpawnCount() const override;
};
