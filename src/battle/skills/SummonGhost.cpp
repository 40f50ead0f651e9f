/*
 * Strikes the enemies around the owner's target in the same step that spawns the effect, so the
 * effect's duration has no bearing on the hit. Without a target nothing happens.
 */
#include "battle/skills/SummonGhost.h"

#include "battle/actors/Actor.h"
#include "battle/effects/EffectManager.h"
#include "engine/Transform.h"

SummonGhost::SummonGhost(int64_t index, const Data::SkillData* data) : CommonSkill(index, data) {}

engine::Routine SummonGhost::IEUsingSequence()
{
    const Actor* target = OwnerTarget();
    if (!target)
        co_return;
    const engine::Vector3 position = target->transform().position();
    EffectManager::Instance().SpawnEffect(EffectKey(), position, DurationTime());
    bool isCritical = false;
    // One roll, shared by the enemies struck.
    const double factor = RollCritical(isCritical);
    OverlapCicleArc(position, 6.0f, ActorMask());
    HitQueuedEnemies(OwnerAttackDamage() * factor * GetCoefficient(), isCritical);
    co_await engine::WaitForNextFrame{};
}
