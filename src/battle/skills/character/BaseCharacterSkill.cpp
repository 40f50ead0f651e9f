/*
 * Supplies what character skills share: the cooldown cycle, the start of the using sequence,
 * target collection and hits. Use marks the skill active and runs IEUsingSequence as a coroutine
 * of the owner; OnUpdateTime then counts the cooldown and frees the skill again. OverlapRectangle
 * fills a queue that DequeueTarget reads from the front, and a new overlap discards the targets
 * not yet taken.
 */
#include "battle/skills/character/BaseCharacterSkill.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/Attachment.h"
#include "battle/actors/BattleState.h"
#include "battle/actors/BattleState_Enemy.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/presentation/BaseCamera.h"
#include "battle/presentation/CameraManager.h"
#include "battle/skills/BaseSkill.h"
#include "core/RuntimePreference.h"
#include "core/TimeManager.h"
#include "engine/Collider2D.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/PlayerParnter.h"
#include "player/SnapshotDataProperty.h"

#include <span>

BaseCharacterSkill::BaseCharacterSkill()
    : _targetQueue(std::make_shared<std::vector<TargetProperty>>()),
      _targetHead(std::make_shared<std::size_t>(0)),
      _colliderArr(std::make_shared<std::array<engine::Collider2D*, TargetCapacity>>())
{
    _battleSkill = true;
    // The queue takes at most one entry per collider slot, so this reserve spares it from growing
    // later.
    _targetQueue->reserve(TargetCapacity);
}

BaseCharacterSkill* BaseCharacterSkill::Of(CharacterSkillObject* object)
{
    // The flag set in the constructor stands in for a type check; the cast relies on no other kind
    // of object setting it.
    return object && object->IsBattleSkill() ? static_cast<BaseCharacterSkill*>(object) : nullptr;
}

void BaseCharacterSkill::Reset(bool timeReset, Actor& owner)
{
    // With timeReset the cooldown counts as run off; _isActive is left alone, so a skill in use is
    // freed by OnUpdateTime, not here.
    _elapsedCoolTime = timeReset ? _coolTime : 0.0f;
    _owner = owner;
    _processState = eSkillState::Possible;
}

bool BaseCharacterSkill::IsPossibleUse() const
{
    return !_isActive;
}

void BaseCharacterSkill::Use()
{
    _processState = eSkillState::Using;
    // The cooldown starts before the caster is looked up, so a use without one still has to wait
    // it out.
    _elapsedCoolTime = 0.0f;
    _isActive = true;
    Actor* owner = Owner();
    if (!owner)
    {
        engine::Log::Warning("unique skill {} used without a caster on the field", ClassName());
        return;
    }
    owner->StartCoroutine(IEUsingSequence(), std::string(ClassName()));
}

float BaseCharacterSkill::CurrentCooltimeRate() const
{
    // The share still to wait: 4 s into a cooldown of 10 s gives 0.6; a cooldown of zero gives 0
    // instead of dividing.
    return _coolTime > 0.0f ? 1.0f - _elapsedCoolTime / _coolTime : 0.0f;
}

void BaseCharacterSkill::OnUpdateTime(float deltaTime)
{
    if (!_isActive)
        return;
    // Checked before time is added, so the skill is freed on the update after the one that passes
    // the limit.
    if (_elapsedCoolTime > _coolTime)
    {
        _isActive = false;
        _processState = eSkillState::Possible;
        return;
    }
    _processState = eSkillState::Cooltime;
    // The queued reductions are the player's: an enemy caster never takes them.
    const float factor = IsEnemyCaster() ? Player::GetBaseCooltimeReduce() : Player::GetCooltimeReduce();
    _elapsedCoolTime += factor * deltaTime;
}

bool BaseCharacterSkill::IsEnemyCaster() const
{
    const Actor* owner = Owner();
    return owner && owner->CharacterType() == eCharacterType::Enemy;
}

engine::Vector3 BaseCharacterSkill::AnchorPosition(const Actor& actor, eAttachmentTarget point)
{
    const AttachmentElement* anchor = actor.Attachment().GetAttachmentElement(point);
    return anchor ? anchor->transform().position() : actor.transform().position();
}

BaseEffect* BaseCharacterSkill::SameEffect(const engine::Ref<BaseEffect>& effect, std::uint32_t effectID)
{
    BaseEffect* live = effect.Get();
    // A pooled effect may be active again for another spawn; the ID tells the two apart.
    return live && live->IsActive() && live->WorldID() == effectID ? live : nullptr;
}

void BaseCharacterSkill::PushHit(const Actor& target, double damage, bool isCritical) const
{
    const Actor* owner = Owner();
    // Without an owner the hit still goes out, with 0 as the attacker's ID.
    ActorManager::Instance().PushAttackHandler(
        {owner ? owner->WorldID() : 0, target.WorldID(), damage, isCritical, true});
}

engine::Event<>* BaseCharacterSkill::MeleeAttackEvent() const
{
    const Actor* owner = Owner();
    if (!owner)
        return nullptr;
    // Enemies and other casters keep their event in different state classes, so the type asked for
    // must match.
    if (IsEnemyCaster())
    {
        auto* state = owner->Controller().GetFSMState<BattleState_Enemy>(eFSMState::Battle);
        return state ? &state->OnMeleeAttackEvent : nullptr;
    }
    auto* state = owner->Controller().GetFSMState<BattleState>(eFSMState::Battle);
    return state ? &state->OnMeleeAttackEvent : nullptr;
}

void BaseCharacterSkill::OverlapRectangle(engine::Vector2 pivot, engine::Vector2 size, float angle,
                                          float minRange, int layerMask)
{
    const int count =
        engine::Physics2D::OverlapBoxNonAlloc(pivot, size, angle, std::span(*_colliderArr), layerMask);
    _targetQueue->clear();
    *_targetHead = 0;
    for (int i = 0; i < count; ++i)
    {
        engine::Collider2D* collider = (*_colliderArr)[static_cast<std::size_t>(i)];
        // An actor with two colliders in the box is queued twice.
        Actor* actor = collider ? collider->GetComponentInParent<Actor>() : nullptr;
        if (!actor)
            continue;
        // A minRange other than zero cuts a hole around the pivot.
        if (minRange != 0.0f && IsContainsCircle(pivot, minRange, *collider))
            continue;
        _targetQueue->push_back({collider, actor});
    }
}

bool BaseCharacterSkill::DequeueTarget(TargetProperty& target)
{
    if (*_targetHead >= _targetQueue->size())
        return false;
    target = (*_targetQueue)[(*_targetHead)++];
    return true;
}

void BaseCharacterSkill::OnScreenShake(float seconds, float length)
{
    CameraManager::ShakeMainCamera(seconds, length);
}

bool BaseCharacterSkill::IsContainsCircle(engine::Vector2 pivot, float radius,
                                          const engine::Collider2D& collider)
{
    // The collider taken as a circle of its half width.
    return BaseSkill::IsContainsCircle(pivot, radius, true, collider);
}

engine::Routine BaseCharacterSkill::KeepOnAnchor(BaseEffect* effect, eAttachmentTarget point, float duration)
{
    const engine::Ref<BaseEffect> shown = effect;
    const std::uint32_t shownID = effect ? effect->WorldID() : 0;
    float elapsed = 0.0f;
    while (elapsed < duration)
    {
        const Actor* owner = Owner();
        BaseEffect* live = SameEffect(shown, shownID);
        // Time runs on even when the owner or the effect is gone, so the routine lasts its full
        // duration.
        if (owner && live)
            live->transform().SetPosition(AnchorPosition(*owner, point));
        elapsed += TimeManager::DeltaTime();
        co_await engine::WaitForNextFrame{};
    }
}

double BaseCharacterSkill::PartnersTotalDamage()
{
    // The partner module's sum: the partners standing in the slots, as the partner screen shows it.
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    return owner.HasModules() ? owner.Partner().TotalDamage() : 0.0;
}

engine::Routine BaseCharacterSkill::WaitInterval(float interval)
{
    float elapsed = 0.0f;
    // Whole frames are counted: 0.1 s at 0.04 s a frame takes three frames, and an interval of
    // zero returns without a wait.
    while (elapsed < interval)
    {
        co_await engine::WaitForNextFrame{};
        elapsed += TimeManager::DeltaTime();
    }
}
