/*
 * Does the work that content modes share: bringing the field to a fresh state, counting a mode's
 * time and ending a run. Setup empties the field, waits for the hero, and only then points the
 * camera and restarts him. Monsters collect in one queue during a run, which both setup and
 * clean-up drain. The timer routine runs on the stage manager, so it is stopped and queried there,
 * while the mode reads its progress from the elapsed and target times.
 */
#include "battle/stages/StageFramework.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/Character.h"
#include "battle/effects/EffectManager.h"
#include "battle/presentation/BackgroundManager.h"
#include "battle/presentation/CameraManager.h"
#include "battle/presentation/MainCamera.h"
#include "battle/presentation/SoundManager.h"
#include "battle/stages/StageManager.h"
#include "battle/stages/StagePartyLink.h"
#include "core/CoroutineUtility.h"
#include "core/TimeManager.h"
#include "core/Utility.h"
#include "data/DungeonTable.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/PlayerTreasure.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

StageFramework::~StageFramework() = default;

engine::Routine StageFramework::SetupStage(std::int64_t stageIndex)
{
    BackgroundManager::Instance().SetIsActive(false);
    EffectManager::Instance().Clear();
    CleanSpawnedActors();
    // The hero is fetched again after this wait, because it may have put another actor in his
    // place.
    co_await PrepareHero();

    StageManager& stages = StageManager::Instance();
    if (stages.IsBGMChange())
        SoundManager::Instance().PlayMainMusicDependingOnStage(stages.ContentsType());
    if (Actor* hero = Hero())
    {
        if (MainCamera* camera = CameraManager::Instance().GetCamera<MainCamera>(eCameraType::MainCamera))
            camera->SetActor(hero);
        hero->Restart();
    }
    if (StagePartyLink* party = StageManager::Links().Party)
        party->SpawnPartners();
    if (Player::SnapshotDataProperty().HasModules())
        Player::SnapshotDataProperty().Treasure().SpawnGiantPartner();
    if (const std::optional<eBackground> background = BackgroundOf(stages.ContentsType(), stageIndex))
        BackgroundManager::Instance().SetBackground(*background);
    co_await engine::WaitForNextFrame{};
}

engine::Routine StageFramework::CleanStage()
{
    CleanSpawnedActors();
    co_return;
}

void StageFramework::StartTimer(float targetTime)
{
    _elapsedTime = 0.0f;
    const float extra = Player::SnapshotDataProperty().HasModules()
                            ? Player::SnapshotDataProperty().Treasure().ExtraTimeByTreasureEquipped()
                            : 0.0f;
    // A target of 60 with 5 seconds of treasure time runs to 65; the sum is fixed here, so
    // treasures changed during the run do not move it.
    _targetTime = targetTime + extra;
    // An earlier timer has to stop first, or two routines would add to the same elapsed time and
    // it would run twice as fast.
    StopTimer();
    _timerRoutine = StartRoutine(TimerRoutine(), "StageFramework::TimerRoutine");
}

void StageFramework::StopTimer()
{
    if (_timerRoutine && StageManager::HasInstance())
        StageManager::Instance().StopCoroutine(_timerRoutine);
    _timerRoutine = {};
}

bool StageFramework::IsTimerRunning() const
{
    return _timerRoutine && StageManager::HasInstance() && StageManager::Instance().IsRunning(_timerRoutine);
}

engine::Routine StageFramework::ExitStage(const std::function<void()>& afterAction, float time)
{
    // The parameter is a reference, and the caller's function may be gone by the time the wait
    // ends.
    const std::function<void()> action = afterAction;
    TimeManager::Instance().SetElastedTimeScale(1.0f);
    TimeManager::Instance().ReleaseAllTimeScales();
    co_await CoroutineUtility::Wait(time, true);
    if (action)
        action();
}

Actor* StageFramework::Hero()
{
    return ActorManager::PlayerCharacter();
}

bool StageFramework::IsHeroDead()
{
    return IsDead(Hero());
}

bool StageFramework::IsDead(const Actor* actor)
{
    return !actor || actor->FSMState() == eFSMState::Death;
}

engine::Vector3 StageFramework::HeroPosition()
{
    const Actor* hero = Hero();
    return hero ? hero->transform().position() : engine::Vector3{};
}

void StageFramework::CleanSpawnedActors()
{
    ActorManager& actors = ActorManager::Instance();
    while (!_currentSpawnedActor.Empty())
    {
        const ActorRef spawned = _currentSpawnedActor.Pop();
        // The actor found under the world ID must be the very one the reference holds. An entry
        // that no longer matches is dropped without a clean, so an actor in a new life is left
        // alone.
        if (Actor* actor = actors.GetActor(spawned.WorldID()); actor && actor == spawned.Get())
            actor->Clean(0.0f);
    }
}

engine::Coroutine StageFramework::StartRoutine(engine::Routine routine, const char* name)
{
    return StageManager::Instance().StartStageRoutine(std::move(routine), name);
}

std::optional<eBackground> StageFramework::BackgroundOf(eContentsType type, std::int64_t stageIndex)
{
    if (type == eContentsType::Normal)
    {
        const StageTable* stages = DataManager::Find<StageTable>();
        const ::Data::StageData* row = stages ? stages->Item(stageIndex) : nullptr;
        if (row)
            return row->BackGroundKey;
        engine::Log::Error("StageFramework: stage {} is not in the stage table; no background", stageIndex);
        return std::nullopt;
    }
    // The stage index plays no part from here on: level 3 of a mode gets the same scenery as level
    // 1.
    const DungeonTable* dungeons = DataManager::Find<DungeonTable>();
    if (!dungeons || !dungeons->Item(type, 1))
    {
        engine::Log::Error("StageFramework: content mode {} has no first level; no background",
                           static_cast<int>(type));
        return std::nullopt;
    }
    return dungeons->GetDungeonBackGroundKey(type);
}

engine::Routine StageFramework::TimerRoutine()
{
    // Clearing _isTimeFlow freezes the count without ending the routine. With a target of 60 and
    // 12.4 seconds elapsed, 47.6 remain and the HUD gets 48.
    while (_elapsedTime < _targetTime)
    {
        co_await engine::WaitForNextFrame{};
        if (_isTimeFlow)
        {
            _elapsedTime += TimeManager::DeltaTime();
            TimeSecond = Utility::RoundToInt(_targetTime - _elapsedTime);
        }
    }
    _timerRoutine = {};
    // The last frame usually overshoots, so the time is set back to the target; IsOverTime then
    // holds and TimeAmount is exactly 1 for a target above zero.
    _elapsedTime = _targetTime;
    TimeSecond = 0;
}

engine::Routine StageFramework::PrepareHero()
{
    const std::int64_t mainCharacter = Player::Data().MainCharacter();
    Actor* hero = Hero();
    // A living hero of the right character is kept and only moved to the origin. A missing or dead
    // one goes straight to the spawn below.
    if (hero && !IsDead(hero))
    {
        if (hero->Index() == mainCharacter)
        {
            hero->Teleport(0.0f, 0.0f);
            co_return;
        }
        // The main character was changed: the old hero leaves.
        hero->Clean(0.0f);
    }
    const auto handle = ActorManager::Instance().SpawnCharacter<Character>(mainCharacter, {});
    co_await engine::WaitWhile{[&handle] { return IsLoading(*handle); }};
    // The wait above also ends when loading fails, so the handle is tested before its instance
    // becomes the player's character.
    if (!handle->IsValid())
    {
        engine::Log::Error("StageFramework: the main character {} could not be spawned", mainCharacter);
        co_return;
    }
    Player::SetPlayerCharacter(handle->GetInstance());
}
