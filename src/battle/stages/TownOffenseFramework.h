#pragma once

#include "battle/stages/DungeonFramework.h"
#include "core/StreamingLoadConstructure.h"
#include "engine/Random.h"

#include <array>
#include <memory>

// Five waves, each a leader from the row and six followers, against the clock.
class TownOffenseFramework final : public DungeonFramework
{
public:
    TownOffenseFramework() : DungeonFramework(eContentsType::TownOffense, eAssetType::SchoolCredit) {}

    engine::Routine IEStageProcess(std::int64_t stageIndex) override;
    engine::Routine CleanStage() override;

    // Waves cleared in this run.
    std::int32_t CurrentSpawnCount() const { return _currentSpawnCount; }

    static constexpr std::int32_t WaveCount = 5;
    static constexpr std::size_t WaveSize = 7;

private:
    engine::Routine IEOneWave();

    std::unique_ptr<std::array<std::shared_ptr<StreamingLoadConstructure<Monster>>, WaveSize>>
        _currSpawnActorConstructures;
    std::int32_t _currentSpawnCount = 0;
    engine::Random _random;
};
