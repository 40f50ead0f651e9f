/*
 * Shows one bolt, then hits and stuns the enemies found after the wait, so those that appear in
 * the meantime are struck too.
 */
#include "battle/skills/BillionVolts.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/effects/EffectManager.h"

BillionVolts::BillionVolts(int64_t index, const Data::SkillData* data)
    : CommonSkill(index, data), _actorSearchingTool(EnemySearch())
{
}

engine::Routine BillionVolts::IEUsingSequence()
{
    bool isCritical = false;
    const double factor = RollCritical(isCritical);
    // The bolt keeps its own life and is not held by the camera.
    EffectManager::Instance().SpawnEffect(EffectKey(), CameraPosition(), 5.0f);
    co_await Wait(0.7f);
    OnScreenShake(0.1f, 1.5f);
    // The attack damage is read at the moment of impact, while the critical factor dates from the
    // cast.
    const double damage = OwnerAttackDamage() * factor * GetCoefficient();
    ActorManager::Instance().FindActorQueue(_actorSearchingTool, _foundActors);
    for (Actor* enemy : _foundActors)
    {
        PushHit(*enemy, damage, isCritical);
        enemy->Faint(3.0f);
    }
}
