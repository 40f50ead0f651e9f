#pragma once

#include "battle/actors/ActorRef.h"
#include "battle/stages/eContentResultState.h"
#include "core/Enums.h"
#include "core/RingQueue.h"
#include "core/StreamingLoadConstructure.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

#include <cstdint>
#include <functional>
#include <optional>

class Actor;

// The driver of one content mode. The stage manager keeps one per mode for the whole run and
// calls it at every change of stage: CleanStage on the mode being left, SetupStage and then
// IEStageProcess on the mode being entered. A framework is a plain object; its routines (the
// stage process, the mode timer) run on the stage manager's object.
class StageFramework
{
public:
    virtual ~StageFramework();

    // ---- what a mode provides (in this order) ----
    virtual bool IsPossibleStartStage() const = 0;
    // Clears the field, brings the hero (spawned when missing, dead or another character),
    // partners, music, camera and background, then waits one frame.
    virtual engine::Routine SetupStage(std::int64_t stageIndex);
    // Cleans the monsters the mode spawned. Modes that override it call this at their end.
    virtual engine::Routine CleanStage();
    // The mode's whole run, started once the screen is uncovered.
    virtual engine::Routine IEStageProcess(std::int64_t stageIndex) = 0;

    // ---- mode timer ----
    // Counts game time up to targetTime plus the equipped treasures' extra time.
    void StartTimer(float targetTime);
    // Stops counting; the times stay as they are.
    void StopTimer();
    bool IsOverTime() const { return _elapsedTime >= _targetTime; }
    // Elapsed over target, unclamped (the HUD's time bars).
    float TimeAmount() const { return _targetTime > 0.0f ? _elapsedTime / _targetTime : 0.0f; }
    float ElapsedTime() const { return _elapsedTime; }
    float TargetTime() const { return _targetTime; }
    bool IsTimerRunning() const;

    // ---- the run ----
    eContentResultState CurrentContentsResultState() const { return _currentContentsResultState; }
    std::size_t SpawnedActorCount() const { return _currentSpawnedActor.Count(); }

    // Ends a run: the slow motion ends, `time` seconds of game time pass, then afterAction runs
    // (normally the request of the next stage). The action is copied at the first step, which
    // runs at once whether the routine is awaited or started.
    engine::Routine ExitStage(const std::function<void()>& afterAction, float time = 1.0f);

    // Whole seconds left, for the HUD.
    std::int32_t TimeSecond = 0;

protected:
    StageFramework() = default;

    // The hero on the field, or null.
    static Actor* Hero();
    // No hero, or a hero in Death.
    static bool IsHeroDead();
    static bool IsDead(const Actor* actor);
    // The hero's position, the origin without one.
    static engine::Vector3 HeroPosition();
    // Keeps a monster of this run until the next clean.
    void AddSpawnedActor(Actor& actor) { _currentSpawnedActor.Push(ActorRef(actor)); }
    // Takes every monster of the run off the field (at once) that is still in its life.
    void CleanSpawnedActors();
    // A spawn still loading; a handle whose row or template is broken never loads and is not
    // waited for.
    template <typename T>
    static bool IsLoading(const StreamingLoadConstructure<T>& handle)
    {
        return !handle.IsValid() && handle.AsyncOperation && !handle.AsyncOperation->isDone();
    }
    // The routine runs on the stage manager's object.
    static engine::Coroutine StartRoutine(engine::Routine routine, const char* name);

    bool _isTimeFlow = true;
    eContentResultState _currentContentsResultState = eContentResultState::InProgress;
    RingQueue<ActorRef> _currentSpawnedActor;
    float _elapsedTime = 0.0f;
    float _targetTime = 0.0f;
    engine::Coroutine _timerRoutine;

private:
    // The scenery of a stage: the stage row's for the normal mode, the mode's first level's else.
    static std::optional<eBackground> BackgroundOf(eContentsType type, std::int64_t stageIndex);
    engine::Routine TimerRoutine();
    // The hero of the save's main character on the field, spawned when needed.
    engine::Routine PrepareHero();
};
