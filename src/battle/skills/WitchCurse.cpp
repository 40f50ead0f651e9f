/*
 * Casts one curse per strike interval, starting at once, and lets each land by its own delayed
 * routine. The target is kept until it is gone or dead, then replaced by a search; if that finds
 * nobody, the strike is spent without a curse.
 */
#include "battle/skills/WitchCurse.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/presentation/SoundManager.h"
#include "engine/Transform.h"

WitchCurse::WitchCurse(int64_t index, const Data::SkillData* data)
    : CommonSkill(index, data), _actorSearchingTool(EnemySearch())
{
}

engine::Routine WitchCurse::IEUsingSequence()
{
    _soundIndex = FirstSound;
    ActorRef target = OwnerTarget();
    if (const Actor* first = target.Get())
        EffectManager::Instance().SpawnEffect(EffectKey(), AnchorPosition(*first, eAttachmentTarget::Body),
                                              DurationTime());
    for (int count = StrikeCount(); count > 0; --count)
    {
        if (!target || IsDead(*target.Get()))
            target = ActorManager::Instance().FindActor(_actorSearchingTool);
        if (target && !IsDead(*target.Get()))
            StartRoutine(CurseHit(target));
        co_await Wait(StrikeInterval());
    }
}

engine::Routine WitchCurse::CurseHit(ActorRef target)
{
    bool isCritical = false;
    // Attack damage and the critical roll are fixed at the cast, the coefficient at the landing.
    const double damage = RollCritical(isCritical) * OwnerAttackDamage();
    co_await Wait(0.3f);
    const Actor* cursed = target.Get();
    if (!cursed || IsDead(*cursed))
        co_return;
    SoundManager::Instance().PlaySFXMusic(_soundIndex);
    PushHit(*cursed, damage * GetCoefficient(), isCritical);
    // Only landed curses move the note: three of them play 20045, 20046 and 20047.
    ++_soundIndex;
}
