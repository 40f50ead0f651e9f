/*
 * Picks one enemy per strike and starts a separate Lightning routine at its position. The search
 * tool carries state between picks: each struck enemy's world id joins the culling condition,
 * which hides it from later searches until the round or the use starts over.
 */
#include "battle/skills/HeavensRage.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/effects/EffectManager.h"
#include "engine/Transform.h"

HeavensRage::HeavensRage(int64_t index, const Data::SkillData* data)
    : CommonSkill(index, data), _actorSearchingTool(EnemySearch())
{
}

void HeavensRage::Use()
{
    _actorSearchingTool.DisableCondition(eActorFinderAttribute::CullingWorldID);
    CommonSkill::Use();
}

engine::Routine HeavensRage::IEUsingSequence()
{
    for (int count = StrikeCount(); count > 0; --count)
    {
        Actor* enemy = ActorManager::Instance().FindActor(_actorSearchingTool);
        if (!enemy)
        {
            // Every live enemy was struck: a new round.
            _actorSearchingTool.DisableCondition(eActorFinderAttribute::CullingWorldID);
            // With one enemy and three strikes, the second and third come through here and hit it
            // again. With no enemy the strike is spent, and its interval still passes.
            enemy = ActorManager::Instance().FindActor(_actorSearchingTool);
        }
        if (enemy)
        {
            _actorSearchingTool.AddConditionCullingWorldID(enemy->WorldID());
            StartRoutine(Lightning(enemy->transform().position()));
        }
        co_await WaitStrikeInterval();
    }
}

engine::Routine HeavensRage::Lightning(engine::Vector3 position)
{
    EffectManager::Instance().SpawnEffect(EffectKey(), position);
    co_await Wait(0.1f);
    OnScreenShake(0.05f, 0.7f);
    bool isCritical = false;
    const double factor = RollCritical(isCritical);
    // The box lies at the copied position, so an enemy that has left it by now is missed.
    OverlapRectangle(position, {2.5f, 2.5f}, 0.0f, 0.0f, ActorMask());
    HitQueuedEnemies(OwnerAttackDamage() * factor * GetCoefficient(), isCritical);
}
