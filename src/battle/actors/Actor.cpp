/*
 * Carries one battle actor through repeated lives on the field. Initialize builds the components,
 * whose pointers Hit, Restart and Spawn use without a null check, so it must run first; Spawn then
 * gives each life its index and _worldID. Hit lowers the HP and leads to Death, which for an enemy
 * schedules Clean and so the return to the pool in OnClean. Timers and effect events can outlive a
 * life, so they hold a Ref and compare _worldID, and for stuns _faintSerial, before they act.
 * Tick, FixedTick and LateTick drive the components, the controller and the narration.
 */
#include "battle/actors/Actor.h"

#include "battle/actors/ActorManager.h"
#include "battle/actors/Attachment.h"
#include "battle/actors/BattleComponent.h"
#include "battle/actors/BattleSaveView.h"
#include "battle/actors/BuffComponent.h"
#include "battle/actors/ChargeComponent.h"
#include "battle/actors/ChargeInputLink.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/FieldUILink.h"
#include "battle/actors/SkinComponent.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "core/TimeManager.h"
#include "core/Timer.h"
#include "data/MonsterTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "player/Player.h"

#include <algorithm>

namespace
{
// The stun stars over a stunned actor.
constexpr int FaintEffectIndex = 91;
// A stun's stars outlast its timer; the timer ends the stun first.
constexpr float FaintEffectExtraTime = 2.0f;
} // namespace

Actor::Actor() = default;

Actor::~Actor() = default;

// ---- life ------------------------------------------------------------------------------------------

bool Actor::IsPossibleAttack() const
{
    // The comparison is strict: with 100 HP, 99 in _missilesDamages still allows an attack and 100
    // does not.
    return FSMState() != eFSMState::Death && _missilesDamages < _currentHP;
}

// Puts the actor back to full HP in the Move state, with its components, flags and stun cleared.
void Actor::Restart()
{
    _missilesDamages = 0.0;
    StopAllCoroutines();
    for (auto& [kind, component] : _componentDictionary)
        component->OnReset();
    // The checker drops its flags first, so the token is simply forgotten here instead of being
    // handed back through ReleaseFaintToken.
    _multipleBoolChecker.Reset();
    _faintToken.reset();
    // A new serial makes the timer and star callbacks of a stun cut short here fail their sameStun
    // test, so they cannot end a later stun.
    ++_faintSerial;
    // Read after the components' OnReset, so the HP comes from the reset stats; the HUD bar below
    // is set after it to show the refilled value.
    _currentHP = _statComponent->HP();
    _controllerComponent->State(eFSMState::Move);
    if (FieldUILink* hud = ActorManager::Links().FieldUI)
        hud->SetHPBar(*this);
    _narration->Reset();
}

void Actor::Initialize()
{
    if (auto* animator = GetComponentInChildren<engine::Animator>(true))
    {
        _animator = animator;
        // The parameter hashes are taken once because WriteStateParameters may need them on any
        // frame. Without an animator _animator stays empty, and its users here test for that.
        _stateHash = engine::Animator::StringToHash("State");
        _moveSpeedHash = engine::Animator::StringToHash("MoveSpeed");
    }

    ::Attachment* attachment = GetComponent<::Attachment>();
    // An attachment is guaranteed from here on: Faint uses _attachment without a null check.
    if (!attachment)
    {
        engine::Log::Error("actor '{}' has no Attachment; it gets an empty one", gameObject().name());
        attachment = &gameObject().AddComponent<::Attachment>();
    }
    _attachment = attachment;
    attachment->Initialize();

    _controllerComponent = &BaseComponent::Create<::ControllerComponent>(*this);
    _skinComponent = &BaseComponent::Create<::SkinComponent>(*this);
    _statComponent = &BaseComponent::Create<::StatComponent>(*this);
    _buffComponent = &BaseComponent::Create<::BuffComponent>(*this);
    _multipleBoolChecker = ::MultipleBoolChecker();
    // No pointer to these two is kept in a field; they are reached by kind through GetComponent.
    BaseComponent::Create<::BattleComponent>(*this);
    BaseComponent::Create<::ChargeComponent>(*this, 1.0f);

    if (engine::Transform* trail = transform().Find("Trail"))
        _trailEffect = &trail->gameObject();

    _narration = std::make_unique<::Narration>(*this, true);
}

// Starts a life under a new identity. It sets no HP and clears no stun; Restart does that.
void Actor::Spawn(std::int64_t index, std::uint32_t worldID, eCharacterType type, bool isPartner)
{
    _index = index;
    // This value marks the life: a callback that captured an earlier one no longer matches and
    // does nothing.
    _worldID = worldID;
    _characterType = type;
    IsPartner = isPartner;
    _isClean = false;

    _controllerComponent->GenerateFSMState();
    _controllerComponent->State(eFSMState::Move);

    _narration->Index = index;
    _narration->Type = type;
    _narration->SetNarrationTime();

    // Activated last, once the identity, the state and the narration belong to the new life.
    gameObject().SetActive(true);
}

void Actor::Hit(const AttackHandler& handler)
{
    // An invincible actor takes nothing at all: no HP or shield loss, no damage text, no hit
    // animation.
    if (_multipleBoolChecker.GetState(eMultipleBoolCheckerType::Invinicibility))
        return;

    double damage = handler.Damage;
    // The boss multiplier applies only to enemies whose table row says IsBoss; with no table or no
    // row the damage stays as given.
    if (_characterType == eCharacterType::Enemy)
    {
        const MonsterTable* monsters = DataManager::Find<MonsterTable>();
        const Data::MonsterData* row = monsters ? monsters->Item(_index) : nullptr;
        if (row && row->IsBoss)
            damage *= Player::GetAttackDamageToBoss();
    }

    // The shield absorbs first and only the excess reaches the HP. With a shield of 30, damage of
    // 50 takes 20 HP and empties the shield, while damage of 20 leaves a shield of 10 and the HP
    // untouched. Damage equal to the shield takes the last branch and leaves it at 0.
    const double shield = _statComponent->Shield();
    if (shield <= 0.0)
    {
        _currentHP -= damage;
    }
    else if (damage > shield)
    {
        _currentHP -= damage - shield;
        _statComponent->SetShieldRemaining(0.0);
    }
    else
    {
        _statComponent->SetShieldRemaining(shield - damage);
    }

    // Shown before the death check, so the killing blow has its number too. The text takes
    // handler.Damage, the amount before the boss multiplier and the shield.
    ShowDamageText(eAttachmentTarget::DamageTextPivot, handler);

    if (_currentHP <= 0.0)
    {
        Death();
        return;
    }

    if (_characterType == eCharacterType::Main)
    {
        if (engine::Animator* animator = _animator.Get())
        {
            const ChargeInputLink* input = ActorManager::Links().ChargeInput;
            if (input && input->IsCharging())
                animator->SetInteger(_chargingAnim, 1);
            else
                animator->SetTrigger("HitTrigger");
        }
    }
}

// Only an enemy is counted as a kill, plays "Die" and is cleaned up; another actor stays on the
// field in the Death state.
void Actor::Death()
{
    if (_characterType == eCharacterType::Enemy)
        ActorManager::ReportKill();
    _controllerComponent->State(eFSMState::Death);
    _skinComponent->OnReset();
    if (_characterType == eCharacterType::Enemy)
    {
        if (engine::Animator* animator = _animator.Get())
            animator->SetTrigger("Die");
        // The 2.5 seconds leave the body on the field for its death animation.
        Clean(2.5f);
    }
}

void Actor::Faint(float faintTime)
{
    // A stun during a stun is ignored: it neither extends the running one nor replaces its token.
    if (_multipleBoolChecker.GetState(eMultipleBoolCheckerType::Stun))
        return;
    _controllerComponent->State(eFSMState::Idle);
    _faintToken = _multipleBoolChecker.SetTrueState(eMultipleBoolCheckerType::Stun);
    const std::uint64_t serial = ++_faintSerial;

    const engine::Ref<Actor> self = this;
    // Whatever ends this stun later must not end a stun of a later life or a later stun.
    auto sameStun = [self, life = _worldID, serial]() -> Actor*
    {
        Actor* actor = self.Get();
        return actor && actor->_worldID == life && actor->_faintSerial == serial ? actor : nullptr;
    };

    // The stars carry the stun's end: the timer disables them and their DisableEvent releases the
    // token. For a 3 second stun they are given 5 seconds, so the timer comes first. Stars
    // disabled sooner end the stun at that moment.
    AttachmentElement* overHead = _attachment->GetAttachmentElement(eAttachmentTarget::OverHead);
    if (BaseEffect* stars = overHead ? EffectManager::Instance().SpawnEffect(FaintEffectIndex,
                                                                             overHead->transform().position(),
                                                                             faintTime + FaintEffectExtraTime)
                                     : nullptr)
    {
        stars->transform().SetParent(&overHead->transform());
        stars->transform().SetLocalScale(engine::Vector3::one());
        _faintEffect = stars;
        _faintEffectID = stars->WorldID();
        stars->DisableEvent += [star = engine::Ref<BaseEffect>(stars), sameStun]
        {
            // The stars go back under the manager even when the stun is stale, so they do not stay
            // a child of this actor. The manager may already be gone at shutdown.
            if (BaseEffect* effect = star.Get(); effect && EffectManager::HasInstance())
                effect->transform().SetParent(&EffectManager::Instance().transform());
            if (Actor* actor = sameStun())
                actor->ReleaseFaintToken();
        };
    }

    Timer::SetTimer(
        faintTime,
        [sameStun]
        {
            if (Actor* actor = sameStun())
                actor->OnFaintFinished();
        },
        true);
}

void Actor::OnFaintFinished()
{
    // The stars may have ended this stun before its timer fired; then nothing is left to do.
    if (!_multipleBoolChecker.GetState(eMultipleBoolCheckerType::Stun))
        return;
    // Disabling the stars gives the token back. These are this stun's own stars, not merely the
    // first effect over the head, which may be the stars of a stun that a restart cut short.
    // Without stars (no head to show them over, or they could not be made) the stun ends here.
    BaseEffect* stars = _faintEffect.Get();
    // An effect that is inactive or has another WorldID is no longer this stun's, and disabling it
    // could cut off someone else's.
    if (stars && stars->IsActive() && stars->WorldID() == _faintEffectID)
        stars->Disable(true);
    else
        ReleaseFaintToken();
}

void Actor::ReleaseFaintToken()
{
    // An empty token means the stun was already released or cleared by Restart, so a second call
    // is harmless.
    if (!_faintToken)
        return;
    _multipleBoolChecker.SetFalseState(eMultipleBoolCheckerType::Stun, *_faintToken);
    _faintToken.reset();
    _faintEffect.Reset();
}

void Actor::OnClean()
{
    _isClean = true;
    _controllerComponent->State(eFSMState::Death);
    // The manager may be gone while the scene is torn down; then there is no pool to return to.
    if (ActorManager::HasInstance())
        ActorManager::Instance().RegisterActorPool(_worldID);
    StopAllCoroutines();
    gameObject().SetActive(false);
}

void Actor::Tick()
{
    // While time is stopped or the actor is dead, nothing below advances, the attack timer
    // included.
    if (!TimeManager::Instance().IsActiveTimeFlow || FSMState() == eFSMState::Death)
        return;
    const bool accelMode = BattleSaveView::AccelMode();
    WriteStateParameters(accelMode ? 2.0f : 1.0f);
    const float delta = TimeManager::DeltaTime();
    OnUpdateComponent(delta);
    // Counts time scaled by attack speed: a delta of 0.02 at speed 1.5 adds 0.03. It is added
    // after the components' update, so they see the total up to the previous frame.
    DefaultAttackElapsedTime += delta * _statComponent->AttackSpeedInMode(accelMode);
}

void Actor::FixedTick()
{
    if (!TimeManager::Instance().IsActiveTimeFlow || !_controllerComponent ||
        !_controllerComponent->Activate())
        return;
    _controllerComponent->OnFixedUpdate(TimeManager::FixedDeltaTime());
}

// ---- more of the life --------------------------------------------------------------------------------

void Actor::Clean(float time)
{
    // Zero bypasses the timer and CleanCondition: the actor is off the field when the call
    // returns.
    if (time == 0.0f)
    {
        OnClean();
        return;
    }
    const engine::Ref<Actor> self = this;
    const std::uint32_t life = _worldID;
    // A clean of an earlier life must not take the actor off the field in its next one.
    Timer::SetTimer(
        time,
        [self]
        {
            if (Actor* actor = self.Get())
                actor->OnClean();
        },
        true,
        [self, life]
        {
            const Actor* actor = self.Get();
            return actor && actor->_worldID == life && actor->CleanCondition();
        });
}

void Actor::Recovery(const AttackHandler& handler)
{
    // HP rises only for a negative Damage: at 80 of 100 HP, a Damage of -30 gives 110, clamped to
    // 100.
    _currentHP = std::clamp(_currentHP - handler.Damage, 0.0, _statComponent->HP());
    ShowDamageText(eAttachmentTarget::Body, handler);
}

void Actor::Teleport(float x, float y)
{
    engine::GameObject* trail = _trailEffect.Get();
    // The trail is off during the move so that it does not draw a streak from the old place to the
    // new.
    if (trail)
        trail->SetActive(false);
    transform().SetPosition({x, y, 0.0f});
    if (trail)
        trail->SetActive(true);
}

void Actor::LateTick()
{
    // Runs on the engine's delta, not TimeManager's, so the IsActiveTimeFlow test in Tick does not
    // hold it back. _narration is empty until Initialize.
    if (_narration)
        _narration->Tick(engine::Time::deltaTime());
}

// ---- components ------------------------------------------------------------------------------------

void Actor::AddComponent(std::unique_ptr<BaseComponent> component)
{
    if (!component)
        return;
    BaseComponent* added = component.get();
    // The dictionary owns the component; adding a kind that is already there destroys the old one.
    _componentDictionary[added->ComponentType()] = std::move(component);
    // Rebuilt in full so that no pointer to a replaced component remains. OnUpdateComponent walks
    // this list, so a component must not be added from within an OnUpdate.
    _componentOrder.clear();
    for (auto& [kind, registered] : _componentDictionary)
        if (registered->StepsOnFrame())
            _componentOrder.push_back(registered.get());
    switch (added->ComponentType())
    {
    case eComponent::ControllerComponent:
        _controllerComponent = dynamic_cast<::ControllerComponent*>(added);
        break;
    case eComponent::StatComponent:
        _statComponent = dynamic_cast<::StatComponent*>(added);
        break;
    case eComponent::SkinComponent:
        _skinComponent = dynamic_cast<::SkinComponent*>(added);
        break;
    case eComponent::BuffComponent:
        _buffComponent = dynamic_cast<::BuffComponent*>(added);
        break;
    case eComponent::BattleComponent:
    case eComponent::ChargeComponent:
        break;
    }
}

BaseComponent* Actor::GetComponent(eComponent kind) const
{
    const auto found = _componentDictionary.find(kind);
    return found == _componentDictionary.end() ? nullptr : found->second.get();
}

void Actor::OnUpdateComponent(float delta)
{
    for (BaseComponent* component : _componentOrder)
        if (component->Activate())
            component->OnUpdate(delta);
}

// Lists every registered kind, including components that do not step on frames and so are missing
// from _componentOrder.
std::vector<eComponent> Actor::ComponentOrder() const
{
    std::vector<eComponent> order;
    for (const auto& [kind, component] : _componentDictionary)
        order.push_back(kind);
    return order;
}

// ---- properties ------------------------------------------------------------------------------------

engine::GameObject* Actor::TrailEffect() const
{
    return _trailEffect.Get();
}

std::vector<engine::Vector2> Actor::HitTranslateCurveKeys() const
{
    // Each key travels as a vector, with its time in x and its value in y; the setter below reads
    // them the same way.
    std::vector<engine::Vector2> keys;
    for (const auto& key : _hitTranslateCurve.keys())
        keys.push_back({key.time, key.value});
    return keys;
}

void Actor::SetHitTranslateCurveKeys(std::vector<engine::Vector2> keys)
{
    std::vector<engine::AnimationCurve::Key> curve;
    for (const auto& key : keys)
        curve.push_back({key.x, key.y});
    _hitTranslateCurve = engine::AnimationCurve(std::move(curve));
}

void Actor::WriteStateParameters(float moveSpeed)
{
    // Only the actor writes these two: a value it wrote before is still there, and most frames
    // write nothing.
    const int state = static_cast<int>(FSMState()) >> 1;
    // The first call writes both parameters, as nothing written before can be compared. The shift
    // halves the state's value, so 4 and 5 both give 2 and a change between them writes nothing.
    const bool newState = !_stateParametersWritten || state != _writtenState;
    const bool newSpeed = !_stateParametersWritten || moveSpeed != _writtenMoveSpeed;
    if (!newState && !newSpeed)
        return;
    engine::Animator* animator = _animator.Get();
    // Returns before the values are noted, so they are still written once an animator is there.
    if (!animator)
        return;
    if (newState)
        animator->SetInteger(_stateHash, state);
    if (newSpeed)
        animator->SetFloat(_moveSpeedHash, moveSpeed);
    _stateParametersWritten = true;
    _writtenState = state;
    _writtenMoveSpeed = moveSpeed;
}

void Actor::ShowDamageText(eAttachmentTarget point, const AttackHandler& handler)
{
    FieldUILink* hud = ActorManager::Links().FieldUI;
    if (!hud)
        return;
    // Without the wanted attachment point the number appears at the actor's own position.
    const AttachmentElement* anchor = _attachment ? _attachment->GetAttachmentElement(point) : nullptr;
    const engine::Vector3 at = anchor ? anchor->transform().position() : transform().position();
    hud->SetDamageText2(at.x, at.y, at.z, handler.Damage, handler.IsCritical, _characterType);
}
