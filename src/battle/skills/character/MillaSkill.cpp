/*
 * Holds an invincibility token on the caster while an effect follows its body, then gives up both.
 * The start check adds an HP threshold to the base cooldown check. The world id taken before the
 * wait decides whether the token may still be released after it.
 */
#include "battle/skills/character/MillaSkill.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "core/TimeManager.h"
#include "engine/Transform.h"

MillaSkill::MillaSkill(const JsonMemberReader& document)
{
    ReadBaseMembers(document);
    Parameter.Read(document);
}

bool MillaSkill::IsPossibleUse() const
{
    // The owner test stands before the HP test because the latter dereferences it. The limit is
    // inclusive: with 1000 HP and a coefficient of 0.3 the skill is free at 300 or below.
    const Actor* owner = Owner();
    return BaseCharacterSkill::IsPossibleUse() && owner &&
           owner->CurrentHP() <= owner->StatComponent().HP() * Parameter._conditionHPConefficient;
}

engine::Routine MillaSkill::IEUsingSequence()
{
    Actor* owner = Owner();
    if (!owner)
        co_return;
    const std::uint32_t life = owner->WorldID();
    _invincibilityID = owner->MultipleBoolChecker().SetTrueState(eMultipleBoolCheckerType::Invinicibility);
    // The effect is spawned for half a second longer than the protection, so that the routine ends
    // it and not its own timer: 5 seconds of protection give it 5.5.
    BaseEffect* effect = EffectManager::Instance().SpawnEffect(
        Parameter._effectKey, AnchorPosition(*owner, eAttachmentTarget::Body),
        Parameter._durationTime + 0.5f);
    const engine::Ref<BaseEffect> shown = effect;
    const std::uint32_t shownID = effect ? effect->WorldID() : 0;
    engine::Routine follow = KeepOnAnchor(effect, eAttachmentTarget::Body, Parameter._durationTime);
    co_await std::move(follow);
    if (BaseEffect* live = SameEffect(shown, shownID))
        live->Disable(true);
    // A caster that left and came back meanwhile has had its tokens dropped.
    if (Actor* caster = Owner(); caster && caster->WorldID() == life)
        caster->MultipleBoolChecker().SetFalseState(eMultipleBoolCheckerType::Invinicibility,
                                                    _invincibilityID);
}
