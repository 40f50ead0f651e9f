/*
 * Plays the charged attack as one routine on the owner, started on entry, so the per-step handler
 * has no work. The routine counts the charge for a quest that asks for it, waits for the HUD's
 * gauge effect, spawns the flash, reports the gauge and returns a living owner to Battle.
 */
#include "battle/actors/ChargeAttackState.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ChargeComponent.h"
#include "battle/actors/ChargeInputLink.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/FieldUILink.h"
#include "battle/effects/EffectManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/QuestLink.h"
#include "player/SnapshotDataProperty.h"

ChargeAttackState::ChargeAttackState(ControllerComponent& controller)
    : BaseState(controller), _chargingHash(engine::Animator::StringToHash(controller.Owner()._chargingAnim))
{
    _chargeComponent = _owner->GetComponent<ChargeComponent>(eComponent::ChargeComponent);
}

void ChargeAttackState::OnStateEnter()
{
    if (engine::Animator* animator = _owner->GetAnimator())
        animator->SetInteger(_chargingHash, 1);
    _owner->StartCoroutine(ChargeAttack(), "ChargeAttackState::ChargeAttack");
}

void ChargeAttackState::OnStateStay(float /*delta*/) {}

void ChargeAttackState::OnStateExit() {}

engine::Routine ChargeAttackState::ChargeAttack()
{
    BattleLinks links = ActorManager::Links();
    QuestLink* quest = Player::SnapshotDataProperty().Context().Quest;
    if (quest && quest->CurrentQuestCondition() == eQuestType::ChargingKill)
    {
        // Counted before the refresh, so that the progress can take in this charge.
        if (links.ChargeInput)
            links.ChargeInput->AddChargeCount();
        quest->RefreshQuestProgress();
    }

    if (links.FieldUI)
        co_await links.FieldUI->ChargingGaugeBG(*_owner);
    // The wait may span many frames, so the links are read again instead of using the earlier
    // copy.
    links = ActorManager::Links();

    if (_owner->gameObject().activeInHierarchy())
    {
        const engine::Vector3 at = _owner->transform().position();
        EffectManager::Instance().SpawnEffect(ChargeEffectIndex, {at.x + 1.0f, at.y + 2.5f, 0.0f}, 2.0f);
    }

    // ChargeComponent emptied the gauge at the tap without reporting it; listeners hear of it
    // here, after the HUD effect.
    if (_chargeComponent)
        _chargeComponent->ChargeResult.Raise(_chargeComponent->ChargeGage());
    // A hero killed during the charge stays dead.
    if (_owner->FSMState() != eFSMState::Death && _owner->CurrentHP() > 0.0)
        _controller->State(eFSMState::Battle);
    // Undoes the 1 set on entry, also for a hero that died meanwhile.
    if (engine::Animator* animator = _owner->GetAnimator())
        animator->SetInteger(_chargingHash, 0);
}
