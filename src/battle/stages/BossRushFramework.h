#pragma once

#include "battle/actors/ActorRef.h"
#include "battle/stages/DungeonFramework.h"
#include "engine/Random.h"

// Ten bosses one after another, each drawn from the row, against the clock.
class BossRushFramework final : public DungeonFramework
{
public:
    BossRushFramework() : DungeonFramework(eContentsType::BossRush, eAssetType::Gem) {}

    engine::Routine IEStageProcess(std::int64_t stageIndex) override;

    // Bosses killed in this run.
    std::int32_t CurrentSpawnCount() const { return _currentSpawnCount; }
    // The boss on the field, or null.
    Actor* SpawnMonster() const { return _spawnMonster.Get(); }

    static constexpr std::int32_t BossCount = 10;

private:
    engine::Routine IEOneBoss();

    ActorRef _spawnMonster;
    std::int32_t _currentSpawnCount = 0;
    engine::Random _random;
};
