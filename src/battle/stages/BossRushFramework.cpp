/*
 * Runs boss fights in a row until the shared result state leaves InProgress. IEOneBoss spawns one
 * random boss, watches it frame by frame and writes Victory or Defeat into that state;
 * IEStageProcess loops on it, then stops the timer, settles a victory and returns to the normal
 * stage.
 */
#include "battle/stages/BossRushFramework.h"

#include "battle/actors/Monster.h"
#include "core/CoroutineUtility.h"
#include "data/DungeonData.h"

engine::Routine BossRushFramework::IEStageProcess(std::int64_t /*stageIndex*/)
{
    const ::Data::DungeonData* row = Data();
    _currentSpawnCount = 0;
    _statusScaler = row ? row->MonsterStatusScaler : StatusScaler{};
    // Sets the state to InProgress, or to Defeat when there is no row, in which case the loop
    // below is not entered.
    BeginRun();
    while (_currentContentsResultState == eContentResultState::InProgress)
    {
        co_await IEOneBoss();
        co_await CoroutineUtility::Wait(1.0f, true);
    }
    StopTimer();
    if (_currentContentsResultState == eContentResultState::Victory)
        OnVictory();
    co_await IEReturnToNormal();
}

engine::Routine BossRushFramework::IEOneBoss()
{
    const ::Data::DungeonData* row = Data();
    Monster* boss = nullptr;
    if (row && !row->MonsterIndexArr.empty())
    {
        const auto pick =
            static_cast<std::size_t>(_random.Range(0, static_cast<int>(row->MonsterIndexArr.size())));
        co_await SpawnRunMonster(row->MonsterIndexArr[pick], {30.0f, 0.0f, 0.0f}, boss);
    }
    _spawnMonster = boss;
    if (!boss)
    {
        // No boss to fight is no victory.
        _currentContentsResultState = eContentResultState::Defeat;
        co_return;
    }
    while (true)
    {
        // Tested before the boss's death: if the hero and the tenth boss are both dead on the same
        // check, the run is lost.
        if (IsOverTime() || IsHeroDead())
        {
            _currentContentsResultState = eContentResultState::Defeat;
            PlayDefeatSound();
            co_return;
        }
        if (IsDead(_spawnMonster.Get()))
        {
            ++_currentSpawnCount;
            if (_currentSpawnCount >= BossCount)
                _currentContentsResultState = eContentResultState::Victory;
            co_return;
        }
        co_await engine::WaitForNextFrame{};
    }
}
