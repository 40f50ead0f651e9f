#pragma once

#include "battle/actors/ActorEnums.h"
#include "battle/actors/ActorRef.h"
#include "battle/effects/eEffectAttribute.h"
#include "core/Enums.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/TrailRenderer.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <cstdint>
#include <functional>
#include <unordered_set>

class Actor;

namespace engine
{
class Collider2D;
}

// Every visual of the battle is one of these, spawned from the effect manager's pools by its
// effect-table index: a visual that disappears after its lifetime, optionally a projectile that
// flies to a point and a hitter that damages the first actor of a kind it touches. It plays its
// table sound when shown and spawns its chain effects when shown, when its life ends or when it
// hits. Roles, events and the after-effect are reset on every spawn, so a reused effect starts clean.
class BaseEffect : public engine::Behaviour
{
public:
    // ---- the life of one spawn (the effect manager calls these) ----
    virtual void SetParticleDurationTime(float seconds);
    // Once, right after the object is made from its template.
    virtual BaseEffect& Initialize(int index);
    // Shows the effect for a new spawn; durationTime 0 is the default lifetime, below 0 none.
    virtual void Enable(std::uint32_t worldID, engine::Vector3 position, float durationTime);
    // Hides the effect; with isRegist it goes back to its pool.
    virtual void Disable(bool isRegist);

    // ---- builder (each returns the effect so that calls chain) ----
    // Flies at the target's body anchor (its position when it has none).
    BaseEffect& SetVelocity(Actor& target);
    // Flies from here to (x, y); the target (may be null) is the one it homes on and hits. With
    // the default lifetime it lives as long as the flight to that point takes.
    BaseEffect& SetVelocity(Actor* target, float x, float y);
    // Makes the effect a hitter of the first live actor of targetType it touches.
    BaseEffect& SetOverlapEvent(std::uint32_t casterID, double damage, bool isCritical,
                                eCharacterType targetType);
    // The overlap hit is a skill's, not a basic attack's.
    BaseEffect& SetSkillHit();
    BaseEffect& SetOverlapAbnormalEvent(std::function<void()> action);
    BaseEffect& SetPostEffect(eMissilePostEffectType type, float value);
    BaseEffect& AddIgnoreCollision(std::uint32_t actorWorldID);
    BaseEffect& SetTarget(Actor* target);

    // Shakes the world camera, when the vibration preference is on.
    static void OnScreenShake(float seconds, float strength);

    // ---- properties ----
    bool IsActive() const { return _isActive; }
    std::uint32_t WorldID() const { return _worldID; }
    int Index() const { return _index; }
    engine::Vector2 Position() const;
    float TargetDurationTime() const { return _targetDurationTime; }
    float ElapsedTime() const { return _elapsedTime; }
    bool UseDefaultDurationTime() const { return _useDefaultDurationTime; }
    eEffectAttribute BuilderAttribute() const { return _builderAttribute; }
    eMissilePostEffectType PostEffectType() const { return _postEffectType; }
    Actor* Target() const { return _target.Get(); }
    float FlightProgress() const { return _elapsedLerpTime; }
    float CurrentSpeed() const { return _currentSpeed; }
    float PostEffectValue() const { return _postEffectValue; }

    // Puts the effect back under the effect manager, as a handler of its own end: whoever showed it
    // under another object (the camera, an actor) never keeps a finished effect.
    void ReturnToManager();

    // Double speed is on in the save (effects play twice as fast then).
    static bool IsAccelMode();

    // Raised once when the effect is disabled, with the effect and its damage; cleared on every
    // spawn.
    engine::Event<BaseEffect&, double> HitEvent;
    // Raised when the hitter hits; cleared on every spawn.
    engine::Event<> OverlapChainEvent;
    // Raised once when the effect is disabled, then cleared: add handlers after each spawn.
    engine::Event<> DisableEvent;

    // ---- template settings of the flight ----
    bool UseLookAtDestination = false;
    float Speed = 10.0f;
    bool UseAcceleration = false;
    float AccelerationAddToSec = 0.0f;
    float AccelerationMulToSec = 0.0f;
    float LimitSpeed = 0.0f;
    bool UseQuadraticFunction = false;
    float QuadraticCoefficient = 0.0f;
    float XIntercept = 0.0f;

protected:
    BaseEffect() = default;

    void Update() override { Tick(); }
    // The per-frame step: the lifetime, by the game delta.
    virtual void Tick();
    // The flight, on the fixed step while game time flows.
    void FixedUpdate() override;
    // The hit.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Spawns the chain effect of a condition at this effect's position, when the row has one.
    void SpawnChainEffect(eEffectChainCondition condition);

    int _soundIndex = -1;
    std::unordered_set<std::uint32_t> _ignoreCollisionHash;
    bool _useDefaultDurationTime = false;
    bool _isActive = false;
    std::uint32_t _worldID = 0;
    int _index = 0;
    float _elapsedTime = 0.0f;
    float _targetDurationTime = 0.0f;
    eMissilePostEffectType _postEffectType = eMissilePostEffectType::None;
    float _postEffectValue = 0.0f;
    engine::Ref<engine::TrailRenderer> _trailRenderer;
    eEffectAttribute _builderAttribute = eEffectAttribute::None;
    float _elapsedLerpTime = 0.0f;
    float _distance = 0.0f;
    engine::Vector2 _initPosition;
    engine::Vector2 _targetPosition;
    float _currentSpeed = 0.0f;
    std::uint32_t _casterID = 0;
    double _damage = 0.0;
    bool _isCritical = false;
    bool _isSkillHit = false;

    ActorRef _target;
    eCharacterType _overlapTargetType = eCharacterType::None;

private:
    // The effect homes on an actor whose life has ended (dead, or gone back to its pool).
    bool IsTargetLost() const;
    void ApplyPostEffect(Actor& actor);

    engine::Random _random;
};
