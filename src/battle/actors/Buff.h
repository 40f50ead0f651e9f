#pragma once

#include "battle/actors/ActorEnums.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <variant>

class Actor;

// A timed change to one actor: a stat modifier or a damage hit on it. A buff adds its amount to
// the owner's stat modifiers when it starts (and for each stack merged in) and takes the same
// amount off when it ends. Creators build one, choose its kind and register it with the owner's
// buff component.
class Buff
{
public:
    // The amount per stack: a double for Damage, AttackDamageRate and MeleeAttackDamage, a float
    // for AttackSpeed and MoveSpeed; empty until a kind is chosen.
    using EffectValue = std::variant<std::monostate, double, float>;
    using BuffAction = std::function<void(bool isActive, std::int32_t stacks)>;

    // One stack, not stackable; the plain form.
    Buff(Actor& owner, float durationTime);
    // The interval form: the amount applies again every intervalTime seconds.
    Buff(Actor& owner, float durationTime, float intervalTime);
    // The kind's action refers to the buff itself: a buff stays where it was made.
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;
    // Buffs come and go with the hits that carry them; their storage is reused.
    static void* operator new(std::size_t size);
    static void operator delete(void* buff, std::size_t size) noexcept;

    // ---- the kind; each returns the buff so that calls chain ----
    Buff& SetDamageBuff(double damage);
    Buff& SetAttackSpeedBuff(float value);
    Buff& SetAttackDamageRate(double value);
    Buff& SetMeleeAttackDamage(double value);
    Buff& SetMoveSpeedBuff(float value);
    // Like buffs then add stacks up to the limit instead of replacing this one.
    Buff& SetStacking(std::int32_t maxStackCount);

    // Starts with one stack.
    void Enable();
    // A like buff merged in: its stacks are added up to the limit; the running time stays.
    void Enable(std::int32_t mergeStack);
    // Ends the buff: the plain form takes every stack off. A buff is taken off once.
    void Disable();
    // One frame of game time.
    void Tick(float delta);

    std::int32_t GetStack() const { return _currentStackCount; }
    const EffectValue& GetEffectValue() const { return _effectValue; }
    bool IsAlive() const;
    bool IsDisabled() const { return _isDisabled; }
    Actor& Owner() const { return *_owner; }

    eBuffEffect BuffEffectType = eBuffEffect::None;
    bool IsPossibleStatcking = false;

private:
    void SetKind(eBuffEffect kind, EffectValue value, BuffAction action);
    void Apply(std::int32_t stacks);
    void TakeOff(std::int32_t stacks);
    // The kinds whose modifier the stat reset clears.
    bool ClearedByStatReset() const;
    // Forgets the stacks a stat reset has cleared since they were applied.
    void SyncWithStatReset();

    Actor* _owner; // the owner's buff component owns the buff once registered
    std::int32_t _maxStackCount = 1;
    std::int32_t _currentStackCount = 1;
    bool _isInterval = false;
    EffectValue _effectValue;
    float _durationTime = 0.0f;
    float _elapsedTime = 0.0f;
    float _intervalTime = 0.0f;
    float _intervalElapsedTime = 0.0f;
    BuffAction OnBuffAction;

    bool _isDisabled = false;
    // Stacks whose amount is in the owner's modifier now, and the stat reset they were applied in.
    std::int32_t _appliedStacks = 0;
    std::uint64_t _appliedGeneration = 0;
};
