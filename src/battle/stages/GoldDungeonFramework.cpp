/*
 * Settles a single fight: the coroutine spawns the monster, checks hero, clock and monster each
 * frame until one of them decides the result, then stops the timer and leaves through the base
 * class. The monster is held as an ActorRef, which the fight loop and the HP share both read.
 */
#include "battle/stages/GoldDungeonFramework.h"

#include "battle/actors/Monster.h"
#include "battle/actors/StatComponent.h"
#include "data/DungeonData.h"

#include <algorithm>

engine::Routine GoldDungeonFramework::IEStageProcess(std::int64_t /*stageIndex*/)
{
    const ::Data::DungeonData* row = Data();
    _statusScaler = row ? row->MonsterStatusScaler : StatusScaler{};
    Monster* gold = nullptr;
    if (row && !row->MonsterIndexArr.empty())
        co_await SpawnRunMonster(row->MonsterIndexArr[0], {35.0f, 0.0f, 0.0f}, gold);
    _goldMonster = gold;
    if (gold)
        gold->Narration().SetUseable(false);
    BeginRun();
    // This has to follow BeginRun, which puts the result in progress; set afterwards, the defeat
    // skips the loop.
    if (!gold)
        _currentContentsResultState = eContentResultState::Defeat;

    while (_currentContentsResultState == eContentResultState::InProgress)
    {
        // Clock and hero are tested before the monster, so a kill in the same frame as either is
        // still a defeat.
        if (!IsHeroDead() && IsOverTime())
        {
            // Out of time: the hero falls, so the change shows the defeat.
            Hero()->Death();
            _currentContentsResultState = eContentResultState::Defeat;
            PlayDefeatSound();
        }
        else if (IsHeroDead())
        {
            _currentContentsResultState = eContentResultState::Defeat;
            PlayDefeatSound();
        }
        else if (IsDead(_goldMonster.Get()))
        {
            _currentContentsResultState = eContentResultState::Victory;
        }
        else
        {
            co_await engine::WaitForNextFrame{};
        }
    }
    StopTimer();
    if (_currentContentsResultState == eContentResultState::Victory)
        OnVictory();
    co_await IEReturnToNormal();
}

double GoldDungeonFramework::RewardGoldAmount() const
{
    const ::Data::DungeonData* row = Data();
    return row ? row->Reward : 0.0;
}

double GoldDungeonFramework::MonsterHPPer() const
{
    const Actor* gold = _goldMonster.Get();
    if (!gold)
        return 0.0;
    const double full = gold->StatComponent().HP();
    const double ratio = full > 0.0 ? gold->CurrentHP() / full : 0.0;
    // With 250 of 1000 HP left the ratio is 0.25 and the share taken 0.75.
    return 1.0 - std::clamp(ratio, 0.0, 1.0);
}
