#pragma once

// How a skill class plugs in:
// - Derive from BaseSkill with a constructor (int64_t index, const Data::SkillData* data) that
//   passes both on, a `static constexpr std::string_view Name` equal to the class name that table
//   rows name (one of SkillClassRegistry::SkillClassNames), and ClassName() returning Name.
// - Write IEUsingSequence(): the routine one use runs on the owner actor. Keep the state of a use
//   in the routine; hold other actors across frames by ActorRef, never by pointer.
// - Override Reset, IsPossibleUse, Use or a timer rule only where the class differs, and call the
//   base form where it adds to it.
// - Register it with RegisterSkillClass<T>() (battle/skills/SkillClasses.h) before the tables load;
//   the skill, relic and treasure tables then build their objects of that name from it.
// The tables own the objects for the whole run; the hero's battle component re-binds them with
// Reset, steps them with Update and fires them with Use once IsPossibleUse says so.

#include "battle/actors/ActorRef.h"
#include "core/Enums.h"
#include "data/SkillObject.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class Actor;

namespace engine
{
class Collider2D;
}

// Every active skill: the slot skills, the skills that relics and treasures cast, and those they
// cast in turn. It keeps the state of the skill between uses (its active time and cooldown under
// one of four cooldown rules) and hosts each use as a routine on its owner.
class BaseSkill : public SkillObject
{
public:
    // One entry of an overlap query: a collider that was hit and the actor that owns it. Valid
    // only in the frame of the query.
    struct TargetProperty
    {
        engine::Collider2D* HitCollider = nullptr;
        ::Actor* Actor = nullptr;
    };
    // The most results an overlap query takes.
    static constexpr std::size_t TargetCapacity = 30;

    // A new skill is busy (active, timers at 0) until Reset binds it.
    BaseSkill(int64_t index, const Data::SkillData* data);
    // The battle skill a table object is, or nullptr (a placeholder, or none).
    static BaseSkill* Of(SkillObject* object);

    // ---- the driver's calls ----
    // Binds the skill to an owner and makes it Possible. With timeReset the timers are set to
    // their ends, so a skill still running is free three steps later; without, the cooldown
    // starts over unless a hero swap is running, which keeps it.
    virtual void Reset(bool timeReset, Actor& owner);
    // The skill may start now: it is neither running nor cooling down.
    virtual bool IsPossibleUse();
    // Starts a use: timers at 0, Using, and the use's routine on the owner.
    virtual void Use();
    // Advances the timers by the cooldown rule of the skill (plain, or one of the three rules of
    // relic and treasure skills).
    void Update(float deltaTime);

    // ---- properties ----
    // The level the coefficients are read at: the relic's or treasure's for a contents skill, the
    // player's level of the skill otherwise (1 while the player owns none).
    int64_t Level() const;
    // The coefficient at Level as a factor (the table keeps percent).
    float GetCoefficient() const;
    double GetEffectOwn() const;
    // (The row: SkillObject::GetData.)
    // 1 at the start of the active time down to 0 at its end; the same for the cooldown.
    float CurrentDurationRate() const;
    float CurrentCooltimeRate() const;
    eSkillState ProcessState() const { return _processState; }
    bool IsActive() const { return _isActive; }
    float ElapsedDurationTime() const { return _elapsedDurationTime; }
    float ElapsedCoolTime() const { return _elapsedCoolTime; }
    // The owner of this life, or null before Reset or once it left play.
    ::Actor* Owner() const { return _owner.Get(); }

    // Shakes the main camera when the vibration preference is on.
    static void OnScreenShake(float seconds, float length);
    // Whether the collider's bounds lie inside the circle: as a circle of their half width, or
    // with all four corners.
    static bool IsContainsCircle(engine::Vector2 pivot, float radius, bool isCircleCollider,
                                 const engine::Collider2D& collider);

protected:
    // The routine of one use.
    virtual engine::Routine IEUsingSequence() = 0;
    // The timer rules of relic and treasure skills.
    virtual void OnUpdateContentsSkillTime(float deltaTime);
    virtual void OnUpdateContentsSkillTimeWithCoefficient(float deltaTime);
    virtual void OnUpdateWithCustomCooltime(float deltaTime, float coolTime);

    // How many times faster the cooldown runs. Asked only on a cooldown step: the player's rate
    // hands out a queued reduction with each call, which an idle or active skill must not use up.
    using CooldownFactor = float (*)();
    static float NormalPace() { return 1.0f; }
    // One timer step shared by every rule: the active time first, then the cooldown up to
    // coolLimit at factor() x deltaTime, then free.
    void StepTimers(float deltaTime, float coolLimit, CooldownFactor factor)
    {
        StepTimers(deltaTime, DurationTime(), coolLimit, factor);
    }
    // The same with an active time of the skill's own instead of the row's.
    void StepTimers(float deltaTime, float activeTime, float coolLimit, CooldownFactor factor);
    // The row's times; 0 for the fixed relic and treasure skills, which have no row.
    float DurationTime() const;
    float CoolTime() const;

    // Starts a further routine of this skill on the owner (lightning, missiles, bombs); nothing
    // without an owner.
    // The handle reads as finished once the routine ended or stopped with its owner.
    engine::Coroutine StartRoutine(engine::Routine routine);

    // ---- target queries (results in the target queue) ----
    // Colliders overlapping a box centred on pivot with full size, rotated by angle degrees; with
    // minRange above 0 those lying wholly inside that circle around the pivot are left out.
    void OverlapRectangle(engine::Vector2 pivot, engine::Vector2 size, float angle, float minRange,
                          int layerMask);
    void OverlapCicleArc(engine::Vector2 pivot, float radius, int layerMask);
    // Takes the next entry of the last query; false when none is left.
    bool DequeueTarget(TargetProperty& target);
    std::size_t TargetCount() const { return _targetQueue.size() - _targetHead; }

    ActorRef _owner;
    eSkillState _processState = eSkillState::None;
    float _elapsedDurationTime = 0.0f;
    float _elapsedCoolTime = 0.0f;
    bool _isActive = true;

private:
    // Queues the actors of the first count colliders of the buffer.
    void FillTargets(int count, engine::Vector2 pivot, float minRange);

    std::vector<TargetProperty> _targetQueue;
    std::size_t _targetHead = 0;
    std::array<engine::Collider2D*, TargetCapacity> _colliderArr{};
};
