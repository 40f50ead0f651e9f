/*
 * Runs a timed fight as a chain of coroutine waves. The stage process prepares shared monster
 * handles and repeats a wave until the result state leaves InProgress, then returns to the normal
 * stage. Each wave spawns, waits for loading, starts its monsters and polls once per frame.
 */
#include "battle/stages/TownOffenseFramework.h"

#include "battle/actors/ActorManager.h"
#include "battle/actors/Monster.h"
#include "battle/actors/StatComponent.h"
#include "data/DungeonData.h"
#include "data/DungeonTable.h"
#include "engine/Log.h"

engine::Routine TownOffenseFramework::IEStageProcess(std::int64_t /*stageIndex*/)
{
    const ::Data::DungeonData* row = Data();
    _currSpawnActorConstructures =
        std::make_unique<std::array<std::shared_ptr<StreamingLoadConstructure<Monster>>, WaveSize>>();
    _currentSpawnCount = 0;
    _statusScaler = row ? row->MonsterStatusScaler : StatusScaler{};
    BeginRun();
    while (_currentContentsResultState == eContentResultState::InProgress)
        co_await IEOneWave();
    // Both outcomes stop the clock here. Defeat has already played its sound inside the wave, so
    // only victory has work left.
    StopTimer();
    if (_currentContentsResultState == eContentResultState::Victory)
        OnVictory();
    co_await IEReturnToNormal();
}

engine::Routine TownOffenseFramework::CleanStage()
{
    // IEOneWave keeps a reference into this array across its suspensions, so it must not be
    // resumed after this reset.
    _currSpawnActorConstructures.reset();
    co_await DungeonFramework::CleanStage();
}

engine::Routine TownOffenseFramework::IEOneWave()
{
    const ::Data::DungeonData* row = Data();
    auto& wave = *_currSpawnActorConstructures;
    ActorManager& actors = ActorManager::Instance();
    const auto leaderAt = static_cast<std::size_t>(_currentSpawnCount);
    if (row && leaderAt < row->MonsterIndexArr.size())
        wave[0] = actors.SpawnMonster<Monster>(row->MonsterIndexArr[leaderAt], {32.0f, 0.0f, 0.0f});
    else
    {
        // The data check asks for a leader per wave; a short row ends the waves without one.
        engine::Log::Error("Town offense: the row has no leader for wave {}", _currentSpawnCount + 1);
        // The later loops dereference every handle, so the slot gets an empty one instead of null.
        wave[0] = std::make_shared<StreamingLoadConstructure<Monster>>();
    }
    for (std::size_t i = 1; i < WaveSize; ++i)
    {
        const std::int64_t follower =
            DungeonTable::TownOffenseFollowers[static_cast<std::size_t>(_random.Range(0, 2))];
        const float x = _random.Range(29.0f, 32.0f);
        const float y = _random.Range(-1.5f, 3.0f);
        wave[i] = actors.SpawnMonster<Monster>(follower, {x, y, 0.0f});
    }
    const auto loading = [&wave]
    {
        for (const auto& handle : wave)
            if (IsLoading(*handle))
                return true;
        return false;
    };
    co_await engine::WaitWhile{loading};
    for (const auto& handle : wave)
    {
        Monster* monster = handle->GetInstance();
        if (!monster)
            continue;
        // The scaler has to be in place before Restart so the monster starts with the row's
        // scaling.
        AddSpawnedActor(*monster);
        monster->StatComponent().MonsterStatusScaler = _statusScaler;
        monster->Restart();
    }
    co_await engine::WaitForNextFrame{};

    while (true)
    {
        // Checked before the wave, so dying or timing out in the frame the last monster falls is a
        // defeat.
        if (IsHeroDead() || IsOverTime())
        {
            _currentContentsResultState = eContentResultState::Defeat;
            PlayDefeatSound();
            co_return;
        }
        bool anyAlive = false;
        for (const auto& handle : wave)
            anyAlive = anyAlive || !IsDead(handle->GetInstance());
        if (!anyAlive)
            break;
        co_await engine::WaitForNextFrame{};
    }
    // Reached only by a cleared wave: a defeat in wave three leaves 2, and the fifth clear makes 5
    // and wins.
    ++_currentSpawnCount;
    if (_currentSpawnCount >= WaveCount)
        _currentContentsResultState = eContentResultState::Victory;
}
