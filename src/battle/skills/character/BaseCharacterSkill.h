#pragma once

#include "battle/actors/ActorEnums.h"
#include "battle/actors/ActorRef.h"
#include "core/Enums.h"
#include "data/CharacterSkillObject.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

class Actor;
class BaseEffect;
class JsonMemberReader;

namespace engine
{
class Collider2D;
}

// A hero's unique skill, also carried by a boss as a copy of its own. It has a cooldown that runs
// from the moment of use, alongside the use's routine, which runs on the caster.
//
// A class derives from it with a constructor taking the script document, reads its members there,
// implements IEUsingSequence and Clone (CloneAs<T>), and is registered by name in
// CharacterSkillClasses before the tables load.
class BaseCharacterSkill : public CharacterSkillObject
{
public:
    // One entry of an overlap query; valid only in the frame of the query.
    struct TargetProperty
    {
        engine::Collider2D* HitCollider = nullptr;
        ::Actor* Actor = nullptr;
    };
    static constexpr std::size_t TargetCapacity = 30;

    // The battle hero skill a table object is, or nullptr (a placeholder, or none).
    static BaseCharacterSkill* Of(CharacterSkillObject* object);

    // ---- the holder's calls ----
    // Binds the skill to its caster, Possible; with timeReset the cooldown is at its end, so a
    // skill still cooling down is free two steps later.
    virtual void Reset(bool timeReset, Actor& owner);
    // Free to start (and the class's own condition holds).
    virtual bool IsPossibleUse() const;
    // Starts a use: the cooldown from 0 and the use's routine on the caster.
    virtual void Use();
    // The cooldown step.
    void Update(float deltaTime) { OnUpdateTime(deltaTime); }
    // A copy for another caster; the query buffers stay shared with this one.
    virtual std::unique_ptr<BaseCharacterSkill> Clone(Actor& actor) const = 0;

    // ---- properties ----
    eSkillState ProcessState() const { return _processState; }
    // 1 right after a use down to 0 when the cooldown is over.
    float CurrentCooltimeRate() const;
    bool IsActive() const { return _isActive; }
    ::Actor* Owner() const { return _owner.Get(); }

protected:
    // Busy until the first reset binds it.
    BaseCharacterSkill();
    BaseCharacterSkill(const BaseCharacterSkill&) = default;
    BaseCharacterSkill& operator=(const BaseCharacterSkill&) = default;

    virtual engine::Routine IEUsingSequence() = 0;
    void OnUpdateTime(float deltaTime);

    template <typename T>
    std::unique_ptr<BaseCharacterSkill> CloneAs(Actor& actor) const
    {
        auto copy = std::make_unique<T>(static_cast<const T&>(*this));
        copy->_owner = actor;
        return copy;
    }

    // ---- helpers of the sequences ----
    // The caster is an enemy (a boss with a hero's skill), which mirrors the skill.
    bool IsEnemyCaster() const;
    // An anchor point of an actor, or its own position when it has none.
    static engine::Vector3 AnchorPosition(const Actor& actor, eAttachmentTarget point);
    // The effect is still the one spawned with that id (effects are pooled).
    static BaseEffect* SameEffect(const engine::Ref<BaseEffect>& effect, std::uint32_t effectID);
    // A hit from the caster through the damage queue.
    void PushHit(const Actor& target, double damage, bool isCritical) const;
    // The summed attack damage of the partners on the field (the hero's partner-scaled skills).
    static double PartnersTotalDamage();
    // Waits until `interval` seconds of game time have passed (no wait for 0 or less).
    static engine::Routine WaitInterval(float interval);
    // The caster's battle state's basic-attack event; null when it has none.
    engine::Event<>* MeleeAttackEvent() const;
    // Colliders overlapping a box centred on pivot, rotated by angle degrees; with minRange above
    // 0 those lying wholly inside that circle are left out. Results in the target queue.
    void OverlapRectangle(engine::Vector2 pivot, engine::Vector2 size, float angle, float minRange,
                          int layerMask);
    bool DequeueTarget(TargetProperty& target);
    static void OnScreenShake(float seconds, float length);
    // Whether a collider, taken as a circle of its half width, lies inside the circle.
    static bool IsContainsCircle(engine::Vector2 pivot, float radius, const engine::Collider2D& collider);
    // Keeps an effect on an anchor of the caster for `duration` seconds of game time.
    engine::Routine KeepOnAnchor(BaseEffect* effect, eAttachmentTarget point, float duration);

    ActorRef _owner;
    eSkillState _processState = eSkillState::None;
    float _elapsedCoolTime = 0.0f;
    bool _isActive = true;
    std::shared_ptr<std::vector<TargetProperty>> _targetQueue;
    std::shared_ptr<std::size_t> _targetHead;
    std::shared_ptr<std::array<engine::Collider2D*, TargetCapacity>> _colliderArr;
};
