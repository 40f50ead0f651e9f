/*
 * Applies a timed change to an actor through one stored action, called with true to add stacks and
 * false to take them off. A kind is chosen first, then Enable applies it, Tick runs the clocks and
 * Disable ends it. The plain form undoes its amount at the end, while the interval form repeats it
 * and undoes nothing. The count of applied stacks follows the stat component's reset generation,
 * so only what still stands is removed.
 */
#include "battle/actors/Buff.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/SkinComponent.h"
#include "battle/actors/StatComponent.h"
#include "core/RecyclingAllocator.h"

#include <algorithm>

namespace
{
constexpr engine::Color DamageBlink{0.0f, 0.3f, 0.0f, 0.0f};
constexpr engine::Color AttackDamageRateBlink{0.3f, 0.3f, 0.0f, 0.0f};
constexpr float BuffBlinkTime = 1.0f;
} // namespace

void* Buff::operator new(std::size_t size)
{
    // The pool's blocks fit exactly one Buff, so other sizes go to the global allocator. The
    // delete must make the same test, or a block would return to the wrong place.
    return size == sizeof(Buff) ? RecyclingAllocator<Buff>{}.allocate(1) : ::operator new(size);
}

void Buff::operator delete(void* buff, std::size_t size) noexcept
{
    if (size == sizeof(Buff))
        RecyclingAllocator<Buff>{}.deallocate(static_cast<Buff*>(buff), 1);
    else
        ::operator delete(buff, size);
}

Buff::Buff(Actor& owner, float durationTime) : _owner(&owner), _durationTime(durationTime) {}

Buff::Buff(Actor& owner, float durationTime, float intervalTime)
    : _owner(&owner), _isInterval(true), _durationTime(durationTime), _intervalTime(intervalTime)
{
}

void Buff::SetKind(eBuffEffect kind, EffectValue value, BuffAction action)
{
    // A buff holds one kind: a second call replaces the first. Choose it before Enable, since the
    // end of the buff runs whichever action is stored then.
    BuffEffectType = kind;
    _effectValue = value;
    OnBuffAction = std::move(action);
}

Buff& Buff::SetDamageBuff(double damage)
{
    SetKind(eBuffEffect::Damage, damage,
            [this, damage](bool isActive, std::int32_t stacks)
            {
                // A hit cannot be taken back, so removal does nothing.
                if (!isActive)
                    return;
                ActorManager::Instance().PushAttackHandler(
                    {_owner->WorldID(), _owner->WorldID(), damage * stacks, true});
                _owner->SkinComponent().BlinkSkins(DamageBlink, BuffBlinkTime);
            });
    return *this;
}

Buff& Buff::SetAttackSpeedBuff(float value)
{
    SetKind(eBuffEffect::AttackSpeed, value,
            [this, value](bool isActive, std::int32_t stacks)
            {
                const float x = value * static_cast<float>(stacks);
                // Adding and removing mirror each other: 0.2 with two stacks adds 0.4 and later
                // subtracts 0.4.
                _owner->StatComponent()._attackSpeed += isActive ? x : -x;
            });
    return *this;
}

Buff& Buff::SetAttackDamageRate(double value)
{
    SetKind(eBuffEffect::AttackDamageRate, value,
            [this, value](bool isActive, std::int32_t stacks)
            {
                const double x = value * stacks;
                _owner->StatComponent()._attackDamage += isActive ? x : -x;
                // The blink also plays when stacks are taken off.
                if (x != 0.0)
                    _owner->SkinComponent().BlinkSkins(AttackDamageRateBlink, BuffBlinkTime);
            });
    return *this;
}

Buff& Buff::SetMeleeAttackDamage(double value)
{
    SetKind(eBuffEffect::MeleeAttackDamage, value,
            [this, value](bool isActive, std::int32_t stacks)
            {
                const double x = value * stacks;
                _owner->StatComponent()._meleeAttackDamageCoefficient += isActive ? x : -x;
            });
    return *this;
}

Buff& Buff::SetMoveSpeedBuff(float value)
{
    SetKind(eBuffEffect::MoveSpeed, value,
            [this, value](bool isActive, std::int32_t stacks)
            {
                const float x = value * static_cast<float>(stacks);
                _owner->StatComponent()._moveSpeedCoefficient += isActive ? x : -x;
            });
    return *this;
}

Buff& Buff::SetStacking(std::int32_t maxStackCount)
{
    IsPossibleStatcking = true;
    _maxStackCount = maxStackCount;
    return *this;
}

void Buff::Enable()
{
    _currentStackCount = 1;
    Apply(1);
}

void Buff::Enable(std::int32_t mergeStack)
{
    std::int32_t added = mergeStack;
    // With a limit of 5, four stacks held and three merging, only one is added; at the limit
    // nothing is.
    if (_currentStackCount + mergeStack > _maxStackCount)
        added = _maxStackCount - _currentStackCount;
    if (added <= 0)
        return;
    _currentStackCount += added;
    Apply(added);
}

void Buff::Disable()
{
    // Makes IsAlive false even when the buff is ended before its time.
    _elapsedTime = _durationTime;
    if (_isDisabled)
        return;
    _isDisabled = true;
    if (!_isInterval)
        TakeOff(_currentStackCount);
}

void Buff::Tick(float delta)
{
    if (BuffEffectType == eBuffEffect::None)
        return;
    _elapsedTime += delta;
    if (!_isInterval)
        return;
    _intervalElapsedTime += delta;
    if (_intervalElapsedTime > _intervalTime)
    {
        // Starts again from zero and drops the excess: with an interval of 1 and frames of 0.4, it
        // applies every 1.2.
        _intervalElapsedTime = 0.0f;
        Apply(_currentStackCount);
    }
}

bool Buff::IsAlive() const
{
    return _elapsedTime < _durationTime && _owner->FSMState() != eFSMState::Death;
}

bool Buff::ClearedByStatReset() const
{
    // The other kinds keep their count through a stat reset, so AttackDamageRate is still taken
    // off in full.
    return BuffEffectType == eBuffEffect::AttackSpeed || BuffEffectType == eBuffEffect::MoveSpeed ||
           BuffEffectType == eBuffEffect::MeleeAttackDamage;
}

void Buff::SyncWithStatReset()
{
    const std::uint64_t generation = _owner->StatComponent().ResetGeneration();
    if (generation == _appliedGeneration)
        return;
    _appliedGeneration = generation;
    if (ClearedByStatReset())
        _appliedStacks = 0;
}

void Buff::Apply(std::int32_t stacks)
{
    if (!OnBuffAction)
        return;
    // Must come before the addition: if two stacks were cleared by a reset and one is added, the
    // count has to be 1, not 3.
    SyncWithStatReset();
    _appliedStacks += stacks;
    OnBuffAction(true, stacks);
}

void Buff::TakeOff(std::int32_t stacks)
{
    if (!OnBuffAction)
        return;
    // A restart clears these modifiers before it ends the buffs: what it cleared is not taken off
    // again, so the actor does not start its next life with the opposite of the buff.
    SyncWithStatReset();
    // The buff may hold more stacks than still stand: with three held but only one applied since a
    // reset, one is taken off.
    const std::int32_t taken = std::min(stacks, _appliedStacks);
    _appliedStacks -= taken;
    if (taken > 0)
        OnBuffAction(false, taken);
}
