/*
 * Runs the life of a reusable battle effect, from activation through flight and hit back to the
 * pool. Enable wipes the hit data and target of the last life, so the builder calls that set
 * flight, damage and target must come after it. From then on FixedUpdate moves the effect, a
 * trigger contact queues the attack, and Tick counts down the lifetime. Timeout, lost target and
 * hit all end in Disable, which raises the closing events and clears the attributes, ignore list
 * and after-effect that Enable leaves alone. Table rows can chain a further effect at the start,
 * at a hit, or at an end without one.
 */
#include "battle/effects/BaseEffect.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/Attachment.h"
#include "battle/actors/Buff.h"
#include "battle/actors/BuffComponent.h"
#include "battle/effects/EffectManager.h"
#include "battle/presentation/BaseCamera.h"
#include "battle/presentation/CameraManager.h"
#include "battle/presentation/SoundManager.h"
#include "core/RuntimePreference.h"
#include "core/TimeManager.h"
#include "core/Utility.h"
#include "data/EffectTable.h"
#include "data/SoundTable.h"
#include "data/loader/DataManager.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace
{

// The charge attack's flash: always one second, and a given lifetime adds its own sound.
constexpr int kChargeFlashEffect = 94;
constexpr float kChargeFlashLifetime = 1.0f;
constexpr int kChargeFlashSound = 20039;
constexpr float kDefaultLifetime = 2.0f;
// A sound index that stands for one of the hit sounds at random.
constexpr int kRandomHitSound = 10014;
// After-effects that are buffs last this long.
constexpr float kPostEffectBuffSeconds = 100.0f;
constexpr int kWeakeningMaxStacks = 15;

// The knock-back: a push along the actor's own x axis that slows down to nothing.
engine::Routine KnockBack(Actor& actor, float direction, float strength)
{
    // The strength falls by 5 a second and the speed is five times the strength, so a push of 2
    // lasts about 0.4 s and covers about 2 units. A frame with zero delta neither moves the actor
    // nor weakens the push.
    while (strength > 0.0f)
    {
        const float delta = TimeManager::DeltaTime();
        strength -= 5.0f * delta;
        const engine::Vector3 axis = actor.transform().rotation() * engine::Vector3::right();
        actor.transform().Translate(axis * (direction * strength * 5.0f * delta));
        co_await engine::WaitForNextFrame{};
    }
}

} // namespace

// ---- life ------------------------------------------------------------------------------------

void BaseEffect::SetParticleDurationTime(float /*seconds*/) {}

BaseEffect& BaseEffect::Initialize(int index)
{
    _index = index;
    _soundIndex = DataManager::Get<EffectTable>().Item(index).SoundIndex;
    // An effect may have no trail, so the result is checked before use.
    _trailRenderer = gameObject().GetComponentInChildren<engine::TrailRenderer>(true);
    return *this;
}

void BaseEffect::Enable(std::uint32_t worldID, engine::Vector3 position, float durationTime)
{
    // These two lose their old handlers here, at the start of a life; DisableEvent drops its own
    // in Disable, right after it is raised.
    HitEvent.Clear();
    OverlapChainEvent.Clear();
    _worldID = worldID;
    _isActive = true;
    transform().SetPosition(position);
    _elapsedTime = 0.0f;
    // The hit and the target of a previous life must not act in this one.
    _casterID = 0;
    _damage = 0.0;
    _isCritical = false;
    _isSkillHit = false;
    _overlapTargetType = eCharacterType::None;
    _target.Reset();

    // Zero asks for the default lifetime, a positive value is taken as seconds, and a negative one
    // sets no time limit.
    if (durationTime == 0.0f)
    {
        _targetDurationTime = _index == kChargeFlashEffect ? kChargeFlashLifetime : kDefaultLifetime;
        // Lets SetVelocity replace this default with the time the flight needs.
        _useDefaultDurationTime = true;
    }
    else if (durationTime > 0.0f)
    {
        _useDefaultDurationTime = false;
        if (_index == kChargeFlashEffect)
        {
            _targetDurationTime = kChargeFlashLifetime;
            SoundManager::Instance().PlaySFXMusic(kChargeFlashSound);
        }
        else
        {
            _targetDurationTime = durationTime;
        }
    }
    else
    {
        // Tick skips a target time of zero, so no timeout follows from this value.
        _targetDurationTime = 0.0f;
    }

    // -1 marks an effect without a sound.
    if (_soundIndex != -1)
    {
        const int sound = _soundIndex == kRandomHitSound ? _random.Range(SoundTable::FirstRandomHitSound,
                                                                         SoundTable::LastRandomHitSound + 1)
                                                         : _soundIndex;
        SoundManager::Instance().PlaySFXMusic(sound);
    }
    // Comes after the position is set, because the chained effect is spawned where this one
    // stands.
    SpawnChainEffect(eEffectChainCondition::Enable);
    gameObject().SetActive(true);
}

void BaseEffect::Disable(bool isRegist)
{
    // Makes a second call harmless: the events are raised and the pool is told at most once per
    // life.
    if (!_isActive)
        return;
    // Raised at every end of a life, a timeout or lost target included, so a handler can't take it
    // as proof of a hit. The attributes and ignore list are still in place at this point.
    HitEvent.Raise(*this, _damage);
    _ignoreCollisionHash.clear();
    _isActive = false;
    _builderAttribute = eEffectAttribute::None;
    // Raised with the effect already marked inactive, so a handler that calls Disable again
    // returns at once. Clearing afterwards makes each handler serve one life only.
    DisableEvent.Raise();
    DisableEvent.Clear();
    if (isRegist)
        EffectManager::Instance().RegisterEffectPool(_worldID);
    gameObject().SetActive(false);
    // Enable does not reset the after-effect, so without this line the next life would inherit it.
    _postEffectType = eMissilePostEffectType::None;
    // Without this the trail would stretch from the old place to the next spawn point.
    if (engine::TrailRenderer* trail = _trailRenderer.Get())
        trail->Clear();
}

void BaseEffect::Tick()
{
    if (!_isActive || _targetDurationTime == 0.0f)
        return;
    _elapsedTime += TimeManager::DeltaTime();
    // The comparison is strict, so even the tiny lifetime that SetVelocity gives a zero-length
    // flight is passed by the first frame with a normal delta.
    if (_elapsedTime > _targetDurationTime)
    {
        Disable(true);
        // Disable itself changes neither the index nor the position, so the chained effect still
        // appears where this one ended.
        SpawnChainEffect(eEffectChainCondition::Disable);
    }
}

void BaseEffect::SpawnChainEffect(eEffectChainCondition condition)
{
    const Data::EffectData& row = DataManager::Get<EffectTable>().Item(_index);
    if (!row.EffectChainDictionary || !row.EffectChainDictionary->contains(condition))
        return;
    const int chained = row.EffectChainDictionary->at(condition);
    // Stays 0 when the row gives no duration, the value that Enable reads as a request for the
    // default lifetime.
    float duration = 0.0f;
    if (row.EffectChainDurationDictionary && row.EffectChainDurationDictionary->contains(condition))
        duration = row.EffectChainDurationDictionary->at(condition);
    EffectManager::Instance().SpawnEffect(chained, transform().position(), duration);
}

// ---- flight and hit --------------------------------------------------------------------------

void BaseEffect::FixedUpdate()
{
    // An effect without SetVelocity stays where it was put, and flights hang in place while game
    // time is stopped.
    if (!_isActive || !HasAttribute(_builderAttribute, eEffectAttribute::Velocity) ||
        !TimeManager::Instance().IsActiveTimeFlow)
        return;
    // The effect doesn't fly on to the last known place of a dead or vanished target; it ends
    // where it is, with its closing chain effect.
    if (IsTargetLost())
    {
        Disable(true);
        SpawnChainEffect(eEffectChainCondition::Disable);
        return;
    }
    // A flight of no length has arrived at once.
    _elapsedLerpTime = _distance > 0.0f
                           ? _elapsedLerpTime + _currentSpeed / _distance * TimeManager::FixedDeltaTime()
                           : 1.0f;
    // t is the share of the way covered: at speed 10 over a distance of 5, a step of 0.02 s adds
    // 0.04, so 25 steps arrive. c stops at 1 while t runs on, which the parabola below relies on.
    // Arriving doesn't end the effect; a hit, the lifetime or a lost target does.
    const float t = _elapsedLerpTime;
    const float c = std::clamp(t, 0.0f, 1.0f);
    const engine::Vector2 d = _targetPosition - _initPosition;
    engine::Vector3 position{_initPosition.x + d.x * c, _initPosition.y + d.y * c, 0.0f};
    if (UseQuadraticFunction)
    {
        // Past the aim point x stays there while y follows the parabola down.
        position.y += Utility::QuadraticFunction(QuadraticCoefficient, 0.0f, XIntercept, t - 0.5f);
    }
    transform().SetPosition(position);
    if (UseLookAtDestination)
        transform().SetRotation(Utility::LookAt(position, {_targetPosition.x, _targetPosition.y, 0.0f}));

    // The new speed counts from the next step, as this one has already moved. The flat gain comes
    // first and the proportional one builds on it: speed 10 with gains of 5 and 0.5 over 0.02 s
    // becomes 10.1, then 10.201. A limit of 0 means no limit.
    if (UseAcceleration)
    {
        const float delta = TimeManager::DeltaTime();
        _currentSpeed += AccelerationAddToSec * delta;
        if (AccelerationMulToSec != 0.0f)
            _currentSpeed += _currentSpeed * AccelerationMulToSec * delta;
        if (LimitSpeed != 0.0f && _currentSpeed > LimitSpeed)
            _currentSpeed = LimitSpeed;
    }
}

void BaseEffect::OnTriggerEnter2D(engine::Collider2D& other)
{
    if (!_isActive || !HasAttribute(_builderAttribute, eEffectAttribute::Overlap))
        return;
    // A homing hitter hits its target alone: what it flies through on the way is let go without
    // a search for the actor it belongs to.
    if (_target.WorldID() != 0)
        if (const Actor* target = _target.Get(); !target || !other.transform().IsChildOf(target->transform()))
            return;
    // The collider may sit on a child object, so the actor is searched for up the hierarchy.
    Actor* actor = other.gameObject().GetComponentInParent<Actor>(true);
    if (!actor)
        return;
    // The earlier test only shows that the collider lies somewhere below the target; this one
    // makes sure that the actor found for it is the target itself.
    if (_target.WorldID() != 0 && _target.Get() != actor)
        return;
    if (_ignoreCollisionHash.contains(actor->WorldID()))
        return;
    // Actors of another type and dead ones don't use up the effect; it flies on through them.
    if (actor->CharacterType() != _overlapTargetType || actor->FSMState() == eFSMState::Death)
        return;
    // The hit is handed to the actor manager as ids and numbers instead of being applied to the
    // actor here.
    ActorManager::Instance().PushAttackHandler(
        {_casterID, actor->WorldID(), _damage, _isCritical, _isSkillHit});
    SpawnChainEffect(eEffectChainCondition::Overlap);
    OverlapChainEvent.Raise();
    ApplyPostEffect(*actor);
    // Must stay last: Disable clears the after-effect that ApplyPostEffect has just read. It also
    // marks the effect inactive, so further contacts are ignored and one life hits one actor at
    // most.
    Disable(true);
}

void BaseEffect::ReturnToManager()
{
    transform().SetParent(&EffectManager::Instance().transform());
}

bool BaseEffect::IsTargetLost() const
{
    if (_target.WorldID() == 0)
        return false; // flying to a point, not at an actor
    // The handle keeps a nonzero id after its actor is gone, which tells a vanished target from no
    // target at all.
    const Actor* target = _target.Get();
    return !target || target->FSMState() == eFSMState::Death;
}

void BaseEffect::ApplyPostEffect(Actor& actor)
{
    const float value = _postEffectValue;
    switch (_postEffectType)
    {
    case eMissilePostEffectType::KnockBack:
    {
        const Actor* caster = ActorManager::Instance().GetActor(_casterID);
        // Without the caster there is no side to push away from, so the push is dropped.
        if (!caster)
            break;
        // The push leads away from the caster: an actor at x 3 hit from x 1 gets 1, and equal
        // positions also count as 1. A caster that hits itself is pushed against the sign of its
        // own x scale.
        const float direction = caster == &actor ? -actor.transform().localScale().x
                                : actor.transform().position().x - caster->transform().position().x >= 0.0f
                                    ? 1.0f
                                    : -1.0f;
        // Runs on the struck actor, because this effect's own object is deactivated right after
        // the hit.
        actor.StartCoroutine(KnockBack(actor, direction, value), "KnockBack");
        break;
    }
    case eMissilePostEffectType::Poison:
    {
        auto buff = std::make_unique<Buff>(actor, kPostEffectBuffSeconds);
        // The value is a share of the hit: damage 200 with 0.1 hands 20 to the buff.
        buff->SetDamageBuff(_damage * value);
        actor.BuffComponent().RegistBuff(std::move(buff));
        break;
    }
    case eMissilePostEffectType::DecreaseAttackSpeed:
    {
        auto buff = std::make_unique<Buff>(actor, kPostEffectBuffSeconds);
        // Callers pass the slowdown as a positive number; the sign is turned here because the buff
        // adds to the speed.
        buff->SetAttackSpeedBuff(-value);
        actor.BuffComponent().RegistBuff(std::move(buff));
        break;
    }
    case eMissilePostEffectType::DecreaseAttackDamage:
    {
        auto buff = std::make_unique<Buff>(actor, kPostEffectBuffSeconds);
        buff->SetAttackDamageRate(value).SetStacking(kWeakeningMaxStacks);
        actor.BuffComponent().RegistBuff(std::move(buff));
        break;
    }
    case eMissilePostEffectType::Stun:
        // A draw from 0 to 10 must fall below 1, so about one hit in ten stuns, and the value goes
        // to Faint.
        if (_random.Range(0.0f, 10.0f) < 1.0f)
            actor.Faint(value);
        break;
    // A ricochet does nothing at this point; the type is merely accepted.
    case eMissilePostEffectType::Ricochet:
    case eMissilePostEffectType::None:
        break;
    }
}

// ---- builder ---------------------------------------------------------------------------------

BaseEffect& BaseEffect::SetVelocity(Actor& target)
{
    // The actor keeps its attachment from its start: no search through its components per shot.
    engine::Vector3 aim = target.transform().position();
    if (const AttachmentElement* body = target.Attachment().GetAttachmentElement(eAttachmentTarget::Body))
        aim = body->transform().position();
    return SetVelocity(&target, aim.x, aim.y);
}

BaseEffect& BaseEffect::SetVelocity(Actor* target, float x, float y)
{
    // The bit is added to those already set, so flight and overlap can be set up in either order.
    _builderAttribute = _builderAttribute | eEffectAttribute::Velocity;
    _target = target;
    _elapsedLerpTime = 0.0f;
    // Acceleration changes the current speed during a flight, so each launch starts again from the
    // configured one.
    _currentSpeed = Speed;
    // The flight starts where the effect stands now, so the position must be set before this call.
    _initPosition = Position();
    _targetPosition = {x, y};
    _distance = engine::Vector2::Distance(_initPosition, _targetPosition);
    // A lifetime given to Enable is kept. Otherwise the flight time takes over: a distance of 6 at
    // speed 3 gives 2 s. It is reckoned from the starting speed, without acceleration.
    if (_useDefaultDurationTime)
    {
        _targetDurationTime = _distance / Speed;
        // A flight of no length would otherwise never time out; it ends with the next frame.
        if (!(_targetDurationTime > 0.0f))
            _targetDurationTime = std::numeric_limits<float>::min();
    }
    return *this;
}

BaseEffect& BaseEffect::SetOverlapEvent(std::uint32_t casterID, double damage, bool isCritical,
                                        eCharacterType targetType)
{
    _builderAttribute = _builderAttribute | eEffectAttribute::Overlap;
    _casterID = casterID;
    // Besides the queued attack, this number is also sent with HitEvent and is the base of the
    // poison damage.
    _damage = damage;
    _isCritical = isCritical;
    _overlapTargetType = targetType;
    return *this;
}

BaseEffect& BaseEffect::SetSkillHit()
{
    _isSkillHit = true;
    return *this;
}

BaseEffect& BaseEffect::SetTarget(Actor* target)
{
    // Limits the hit to this actor, and for a moving effect also ends the flight when the actor
    // dies or vanishes. It replaces a target set by SetVelocity, so the later call wins.
    _target = target;
    return *this;
}

BaseEffect& BaseEffect::SetOverlapAbnormalEvent(std::function<void()> action)
{
    // Needs SetOverlapEvent first; without it the action is silently dropped. A second action
    // replaces the first.
    if (HasAttribute(_builderAttribute, eEffectAttribute::Overlap))
    {
        OverlapChainEvent.Clear();
        OverlapChainEvent.Add(std::move(action));
    }
    return *this;
}

BaseEffect& BaseEffect::SetPostEffect(eMissilePostEffectType type, float value)
{
    _postEffectType = type;
    // The meaning depends on the type: a push strength, a share of the damage, a change of speed
    // or damage rate, or the argument of Faint.
    _postEffectValue = value;
    return *this;
}

BaseEffect& BaseEffect::AddIgnoreCollision(std::uint32_t actorWorldID)
{
    // Entries add up over one life and are dropped in Disable, not in Enable.
    _ignoreCollisionHash.insert(actorWorldID);
    return *this;
}

void BaseEffect::OnScreenShake(float seconds, float strength)
{
    CameraManager::ShakeMainCamera(seconds, strength);
}

// ---- properties ------------------------------------------------------------------------------

engine::Vector2 BaseEffect::Position() const
{
    const engine::Vector3 position = transform().position();
    return {position.x, position.y};
}

bool BaseEffect::IsAccelMode()
{
    const ::SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    // Without loaded save data the answer is false, and the data isn't touched.
    return owner.HasData() && owner.Data().AccelMode();
}
