#pragma once

#include "battle/stages/StageFramework.h"
#include "core/StreamingLoadConstructure.h"
#include "engine/Event.h"
#include "engine/Random.h"

#include <cstdint>
#include <memory>
#include <vector>

class Monster;

namespace Data
{
class StageData;
}

// The endless main progression. A race stage walks the hero through four groups of monsters, a
// loop stage sends groups until the player challenges the boss or the hero falls, a boss stage
// is one boss against the clock. A win moves the save to the row's success stage, a loss to its
// failed stage, and asks the stage manager for it.
class NormalStageFramework final : public StageFramework
{
public:
    bool IsPossibleStartStage() const override { return true; }
    engine::Routine IEStageProcess(std::int64_t stageIndex) override;

    // The row of the stage being played, or null.
    const ::Data::StageData* Data() const;
    // Groups started in the current race stage (the race HUD's progress bar).
    std::int32_t CurrentStageProgress() const { return _currentStageProgress; }
    // The group exists and every monster of it is there.
    bool IsValidSpawnConstructures() const;

    // Raised with the row of the next stage whenever a normal stage ends.
    static engine::Event<const ::Data::StageData&>& OnUpdateStage();

    // Squared distance from the hero at which a group's monsters are dropped.
    static constexpr float DespawnDistanceSqr = 1225.0f;

private:
    engine::Routine IERaceProcess();
    engine::Routine IELoopProcess();
    engine::Routine IEBossProcess();
    // One group: walk about ten units, spawn, fight until every monster is dead.
    engine::Routine IESubProcess();
    engine::Routine IESpawnGroup();
    // Moves the save to `nextIndex`, tells the listeners, and ends the stage after `exitTime`.
    engine::Routine IEMoveTo(std::int64_t nextIndex, float exitTime);
    static void TriggerAnyStageClear();

    std::vector<std::shared_ptr<StreamingLoadConstructure<Monster>>> _currSpawnActorConstructures;
    std::int64_t _stageIndex = 0;
    std::int32_t _currentStageProgress = 0;
    engine::Random _random;
};
