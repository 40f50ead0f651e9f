#pragma once

#include "battle/actors/ActorEnums.h"
#include "battle/actors/Attachment.h"
#include "battle/actors/AttackHandler.h"
#include "battle/actors/BaseComponent.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/MultipleBoolChecker.h"
#include "battle/actors/Narration.h"
#include "engine/AnimationCurve.h"
#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Delegate.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BaseEffect;
class BuffComponent;
class SkinComponent;
class StatComponent;

namespace engine
{
class GameObject;
}

// Every fighter on the field: the hero, the partners, the enemies, the bosses. An actor object is
// made once from its object template, then spawned from its pool again and again, each time with
// a new world id. Its behaviour lives in plain components that it steps in registration order:
// timers, buffs and skins on the frame step by the game delta; states on the fixed step.
class Actor : public engine::Behaviour
{
public:
    Actor();
    ~Actor() override;

    // ---- life, in the order subclasses override them ----
    // Not dead and not already covered by the missiles flying at it.
    virtual bool IsPossibleAttack() const;
    // Puts a spawned actor into fighting order: components reset, tokens dropped, full HP, Move.
    virtual void Restart();
    // Once, right after the object is made from its template.
    virtual void Initialize();
    // Gives the actor its identity for this life and shows it.
    virtual void Spawn(std::int64_t index, std::uint32_t worldID, eCharacterType type, bool isPartner);
    // A hit from the damage queue (damage 0 or more).
    virtual void Hit(const AttackHandler& handler);
    virtual void Death();
    // A stun of faintTime seconds of game time; a running stun is not extended.
    virtual void Faint(float faintTime);
    // Back to the pool: Death, out of the live map, hidden.
    virtual void OnClean();
    // The per-frame step.
    virtual void Tick();
    // The fixed step: the current state's work.
    virtual void FixedTick();

    // ---- more of the life ----
    // Back to the pool after `time` seconds of game time; at once for 0. A later clean of an actor
    // that was cleaned meanwhile (or spawned again) does nothing.
    void Clean(float time);
    bool CleanCondition() const { return !_isClean; }
    // A heal from the damage queue (negative damage): up to the maximum HP, shown as a heal.
    void Recovery(const AttackHandler& handler);
    // Ends a running stun at once.
    void OnFaintFinished();
    // Jumps to (x, y, 0) with the trail hidden for the jump.
    void Teleport(float x, float y);
    // The late step: the speech timer on engine frame time.
    void LateTick();

    // ---- pending missile damage ----
    // Adds a missile's damage to the pending sum until the missile hits (its HitEvent, raised with
    // the effect and its damage). Effect is the class whose HitEvent takes (Effect&, double).
    template <typename Effect>
    void AddLockOnEffect(Effect& effect, double damage);
    template <typename Effect>
    void RemoveLockOnEffect(Effect& effect, double damage);
    void ResetMissileDamage() { _missilesDamages = 0.0; }
    double MissilesDamages() const { return _missilesDamages; }

    // ---- components ----
    // Registers a component under its kind; one of the same kind is replaced in its place.
    void AddComponent(std::unique_ptr<BaseComponent> component);
    using engine::Component::GetComponent;
    // The component of a kind, or null.
    BaseComponent* GetComponent(eComponent kind) const;
    // The component of a kind as T, or null when absent or of another class.
    template <typename T>
    T* GetComponent(eComponent kind) const
    {
        return dynamic_cast<T*>(GetComponent(kind));
    }
    // Every registered component's per-frame hook, in registry order, for the active ones.
    void OnUpdateComponent(float delta);
    // The kinds in registry order.
    std::vector<eComponent> ComponentOrder() const;

    // ---- read-only properties ----
    std::int64_t Index() const { return _index; }
    std::uint32_t WorldID() const { return _worldID; }
    eFSMState FSMState() const
    {
        return _controllerComponent ? _controllerComponent->State() : eFSMState::Idle;
    }
    eCharacterType CharacterType() const { return _characterType; }
    bool IsClean() const { return _isClean; }
    engine::Animator* GetAnimator() const { return _animator.Get(); }
    double CurrentHP() const { return _currentHP; }
    void SetHP(double hp) { _currentHP = hp; }
    ::MultipleBoolChecker& MultipleBoolChecker() { return _multipleBoolChecker; }
    ::Narration& Narration() const { return *_narration; }
    ::Attachment& Attachment() const { return *_attachment; }
    const engine::AnimationCurve& GetHitTranslateCurve() const { return _hitTranslateCurve; }
    ::ControllerComponent& Controller() const { return *_controllerComponent; }
    ::StatComponent& StatComponent() const { return *_statComponent; }
    ::BuffComponent& BuffComponent() const { return *_buffComponent; }
    ::SkinComponent& SkinComponent() const { return *_skinComponent; }
    bool IsInitialized() const { return _controllerComponent != nullptr; }
    engine::GameObject* TrailEffect() const;

    // The hit squash curve as template keys (time, value).
    std::vector<engine::Vector2> HitTranslateCurveKeys() const;
    void SetHitTranslateCurveKeys(std::vector<engine::Vector2> keys);

    // Animator parameter of the charging pose.
    const std::string _chargingAnim = "isCharging";
    // Path hash of the template this actor was made from: the second key of its pool.
    std::int32_t SpawnHashCode = 0;
    bool IsPartner = false;
    // The basic-attack timer; an attack is due above 1.
    float DefaultAttackElapsedTime = 0.0f;

protected:
    void Update() override { Tick(); }
    void FixedUpdate() override { FixedTick(); }
    void LateUpdate() override { LateTick(); }
    // The animator parameters every per-frame step writes.
    void WriteStateParameters(float moveSpeed);
    // Gives back the token of the running stun.
    void ReleaseFaintToken();
    // The damage text at an anchor point (the actor's own position when it has none).
    void ShowDamageText(eAttachmentTarget point, const AttackHandler& handler);

    std::int64_t _index = 0;
    std::uint32_t _worldID = 0;
    eCharacterType _characterType = eCharacterType::None;
    bool _isClean = false;
    engine::Ref<engine::GameObject> _trailEffect;
    engine::Ref<engine::Animator> _animator;
    int _stateHash = 0;
    int _moveSpeedHash = 0;
    // What WriteStateParameters last wrote to the animator.
    bool _stateParametersWritten = false;
    int _writtenState = 0;
    float _writtenMoveSpeed = 0.0f;
    double _missilesDamages = 0.0;
    double _currentHP = 0.0;
    ::MultipleBoolChecker _multipleBoolChecker;
    // The token of the running stun, and a count of stuns so that a late end of one stun never
    // ends the next.
    std::optional<std::int32_t> _faintToken;
    std::uint64_t _faintSerial = 0;
    // The stars of the running stun (an effect of the effect manager's pools, by its spawn id).
    engine::Ref<BaseEffect> _faintEffect;
    std::uint32_t _faintEffectID = 0;
    std::unique_ptr<::Narration> _narration;
    engine::Ref<::Attachment> _attachment;
    engine::AnimationCurve _hitTranslateCurve;
    ::ControllerComponent* _controllerComponent = nullptr;
    ::StatComponent* _statComponent = nullptr;
    ::SkinComponent* _skinComponent = nullptr;
    ::BuffComponent* _buffComponent = nullptr;
    engine::OrderedMap<eComponent, std::unique_ptr<BaseComponent>> _componentDictionary;
    // The components with a frame step in registry order, walked without the map.
    std::vector<BaseComponent*> _componentOrder;
};

template <typename T, typename... Args>
T& BaseComponent::Create(Actor& owner, Args&&... args)
{
    auto component = std::make_unique<T>(owner, std::forward<Args>(args)...);
    T& created = *component;
    owner.AddComponent(std::move(component));
    return created;
}

template <typename Effect>
void Actor::AddLockOnEffect(Effect& effect, double damage)
{
    _missilesDamages += damage;
    effect.HitEvent.Add(
        engine::Delegate<void(Effect&, double)>::template Bind<&Actor::RemoveLockOnEffect<Effect>>(*this));
}

template <typename Effect>
void Actor::RemoveLockOnEffect(Effect& effect, double damage)
{
    effect.HitEvent.Remove(
        engine::Delegate<void(Effect&, double)>::template Bind<&Actor::RemoveLockOnEffect<Effect>>(*this));
    _missilesDamages -= damage;
}
