/*
 * Fills a gauge through ChargeAction and spends it on a tap. Each change made by filling is raised
 * on ChargeResult; once the gauge is full, OnUpdate waits for a tap with a live enemy present,
 * empties it and moves the owner to Charge.
 */
#include "battle/actors/ChargeComponent.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ChargeInputLink.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/StageLink.h"
#include "battle/presentation/SoundManager.h"

ChargeComponent::ChargeComponent(Actor& owner, float maxChargeGauge)
    : BaseComponent(owner, eComponent::ChargeComponent), _maxChargeGauge(maxChargeGauge)
{
}

void ChargeComponent::ChargeGaugeUp(float amount)
{
    // Filling stops exactly at the maximum, which EndCharging compares for equality: with a
    // maximum of 1, 0.9 plus 0.2 gives 1 and one report, and further calls report nothing.
    if (_chargeGauge + amount < _maxChargeGauge)
    {
        _chargeGauge += amount;
        ChargeResult.Raise(_chargeGauge);
    }
    else if (_chargeGauge != _maxChargeGauge)
    {
        _chargeGauge = _maxChargeGauge;
        ChargeResult.Raise(_chargeGauge);
    }
}

void ChargeComponent::OnReset()
{
    // Without the clear, each reset would bind ChargeGaugeUp once more and one raise would fill
    // the gauge several times.
    ChargeAction.Clear();
    ChargeAction.Add(engine::Delegate<void(float)>::Bind<&ChargeComponent::ChargeGaugeUp>(*this));
    // Only normal stages carry the gauge over.
    const StageLink* stage = ActorManager::Links().Stage;
    if (stage && stage->CurrentContentsType() != eContentsType::Normal)
        _chargeGauge = 0.0f;
}

void ChargeComponent::OnUpdate(float /*delta*/)
{
    // A hero walking off in a swap is no longer in play: a tap never sends it into a charge.
    if (!EndCharging() || _owner->CharacterType() != eCharacterType::Main ||
        ActorManager::PlayerCharacter() != _owner)
        return;
    const ChargeInputLink* input = ActorManager::Links().ChargeInput;
    if (!input || !input->IsPointerDownOnField() || !IsPossibleChargeAttack())
        return;
    // Emptied before the state changes, so the next update fails the full-gauge test and one tap
    // starts one charge.
    _chargeGauge = 0.0f;
    _owner->Controller().State(eFSMState::Charge);
    if (SoundManager::HasInstance())
        SoundManager::Instance().PlaySFXMusic(ChargeSound);
}

bool ChargeComponent::IsPossibleChargeAttack() const
{
    bool found = false;
    ActorManager::Instance().GetSpawnedActors().ForEach(
        [&](std::uint32_t, const engine::Ref<Actor>& ref)
        {
            const Actor* actor = ref.Get();
            found = actor && actor->CharacterType() == eCharacterType::Enemy &&
                    actor->FSMState() != eFSMState::Death;
            // Stops at the first live enemy; a later actor would overwrite the result.
            return !found;
        });
    return found;
}
