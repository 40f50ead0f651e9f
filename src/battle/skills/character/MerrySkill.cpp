/*
 * Listens to the caster's basic-attack event for the length of the skill and queues a heal at each
 * one. The connection is a local of the routine, so the wait that keeps the effect on the body
 * also keeps the healing alive.
 */
#include "battle/skills/character/MerrySkill.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "core/TimeManager.h"
#include "engine/Transform.h"

MerrySkill::MerrySkill(const JsonMemberReader& document)
{
    ReadBaseMembers(document);
    Parameter.Read(document);
}

engine::Routine MerrySkill::IEUsingSequence()
{
    Actor* owner = Owner();
    if (!owner)
        co_return;
    BaseEffect* effect = EffectManager::Instance().SpawnEffect(
        Parameter._effectKey, AnchorPosition(*owner, eAttachmentTarget::Body), Parameter._durationTime);
    engine::Event<>* attacks = MeleeAttackEvent();
    if (!attacks)
        co_return;
    const ActorRef caster = owner;
    // The handler gets copies of the caster reference and the share, so it does not reach back
    // into the skill object.
    const double share = Parameter._recoveryHpCoefficient;
    // The subscription ends with the period, or with the routine when the caster leaves play.
    const engine::Connection heal = attacks->Connect(
        [caster, share]
        {
            // A heal is a hit on oneself with negative damage: 1000 HP and a share of 0.05 push
            // -50.
            if (Actor* healed = caster.Get())
                ActorManager::Instance().PushAttackHandler(
                    {healed->WorldID(), healed->WorldID(), -(healed->StatComponent().HP() * share), false});
        });
    engine::Routine follow = KeepOnAnchor(effect, eAttachmentTarget::Body, Parameter._durationTime);
    co_await std::move(follow);
}
