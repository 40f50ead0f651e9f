#pragma once

#include "battle/stages/StageFramework.h"

// The ring of trials: registered, entered and left, with nothing to play yet.
class AbsoluteRingFramework final : public StageFramework
{
public:
    bool IsPossibleStartStage() const override { return true; }
    engine::Routine IEStageProcess(std::int64_t stageIndex) override;
    // Leaving keeps what the mode spawned (it spawns nothing).
    engine::Routine CleanStage() override;
    // A cleared ring counts for the season pass.
    void OnClear();
};
