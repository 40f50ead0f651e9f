/*
 * Spawns an effect on the caster's body and gives the caster an attack speed buff, both for the
 * parameter's duration, then awaits the routine that keeps the effect on that body anchor.
 */
#include "battle/skills/character/SonyaSkill.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/Buff.h"
#include "battle/actors/BuffComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "core/TimeManager.h"
#include "engine/Transform.h"

SonyaSkill::SonyaSkill(const JsonMemberReader& document)
{
    ReadBaseMembers(document);
    Parameter.Read(document);
}

engine::Routine SonyaSkill::IEUsingSequence()
{
    Actor* owner = Owner();
    if (!owner)
        co_return;
    BaseEffect* effect = EffectManager::Instance().SpawnEffect(
        Parameter._effectKey, AnchorPosition(*owner, eAttachmentTarget::Body), Parameter._durationTime);
    auto buff = std::make_unique<Buff>(*owner, Parameter._durationTime);
    buff->SetAttackSpeedBuff(Parameter._attackSpeedCoefficient);
    // The move hands the buff over, so its coefficient has to be set before this line.
    owner->BuffComponent().RegistBuff(std::move(buff));
    engine::Routine follow = KeepOnAnchor(effect, eAttachmentTarget::Body, Parameter._durationTime);
    co_await std::move(follow);
}
