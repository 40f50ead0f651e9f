/*
 * Runs an enemy's fight frame by frame: while the controller's target is within range, the owner
 * tries its boss skill and makes a basic attack each time its attack timer passes 1. With no
 * target in reach, the state searches and asks the controller for Move. The monster row picks the
 * form of attack: a non-zero effect key sends a missile that carries the damage, otherwise the hit
 * is queued with ActorManager.
 */
#include "battle/actors/BattleState_Enemy.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/BossCharacter.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "data/MonsterTable.h"
#include "data/loader/DataManager.h"
#include "engine/Transform.h"

#include <cmath>

BattleState_Enemy::BattleState_Enemy(ControllerComponent& controller)
    : BaseState(controller), _boss(dynamic_cast<BossCharacter*>(_owner))
{
    // Both values are copied once, so the boss's fields must be set before this state is built.
    // Other monsters keep None and 0.
    if (_boss)
    {
        _missilePostEffectType = _boss->MissilePostEffectType();
        _missilePostEffectValue = _boss->MissilePostEffectValue();
    }
}

void BattleState_Enemy::OnStateEnter() {}

void BattleState_Enemy::OnStateStay(float /*delta*/)
{
    if (const Actor* target = _controller->Target.Get())
    {
        const eFSMState state = target->FSMState();
        if (state == eFSMState::Tag || state == eFSMState::Death)
        {
            // The state stays for this frame; with the target gone, the next call falls through to
            // the search and Move.
            _controller->SpecialTarget.Reset();
            _controller->Target.Reset();
            return;
        }
        // Only the x distance counts, and the limit is included: from x 5 to x 3 is 2, which a
        // range of 2 still reaches.
        if (std::fabs(_owner->transform().position().x - target->transform().position().x) <=
            _owner->StatComponent().Range())
        {
            if (_boss)
                _boss->UseCharacterSkill();
            if (_owner->DefaultAttackElapsedTime > 1.0f)
            {
                OnMeleeAttackEvent.Raise();
                DefaultAttack();
            }
            return;
        }
    }
    if (Actor* found = ActorManager::Instance().FindActor(_controller->SearchingTool()))
        _controller->Target = found;
    _controller->State(eFSMState::Move);
}

void BattleState_Enemy::OnStateExit()
{
    _controller->Target.Reset();
    _controller->SpecialTarget.Reset();
}

void BattleState_Enemy::Reset()
{
    // The listeners are dropped, so a skill must subscribe again after a reset.
    OnMeleeAttackEvent.Clear();
}

void BattleState_Enemy::DefaultAttack()
{
    // Zeroed before the early returns, so an attack that finds no target or gets no missile still
    // costs the full wait.
    _owner->DefaultAttackElapsedTime = 0.0f;
    const MonsterTable* monsters = DataManager::Find<MonsterTable>();
    const Data::MonsterData* row = monsters ? monsters->Item(_owner->Index()) : nullptr;
    engine::Animator* animator = _owner->GetAnimator();
    // A missing table or row also leads to the melee branch below.
    if (row && row->AttackEffectKey != 0)
    {
        // A ranged attack: the missile carries the hit.
        if (animator)
            animator->SetTrigger("RangeAttackTrigger");
        Actor* target = _controller->Target.Get();
        if (!target)
            return;
        const AttachmentElement* muzzle =
            _owner->Attachment().GetAttachmentElement(eAttachmentTarget::Muzzle);
        const engine::Vector3 from = muzzle ? muzzle->transform().position() : _owner->transform().position();
        BaseEffect* missile = EffectManager::Instance().SpawnEffect(row->AttackEffectKey, from);
        if (!missile)
            return;
        missile->SetVelocity(*target).SetOverlapEvent(
            _owner->WorldID(), _owner->StatComponent().AttackDamage(), false, eCharacterType::Main);
        if (_missilePostEffectType != eMissilePostEffectType::None)
            missile->SetPostEffect(_missilePostEffectType, _missilePostEffectValue);
        return;
    }
    if (animator)
        animator->SetTrigger("AttackTrigger");
    if (const Actor* target = _controller->Target.Get())
        ActorManager::Instance().PushAttackHandler(
            {_owner->WorldID(), target->WorldID(), _owner->StatComponent().AttackDamage(), false});
}
