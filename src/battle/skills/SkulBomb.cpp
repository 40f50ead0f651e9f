/*
 * Marks the spot where the owner's target stands, waits 0.3 s and strikes the enemies around it.
 * The spot and the relic bonus are fixed before the wait, so a target that walks off can escape,
 * while attack damage is read at the blast.
 */
#include "battle/skills/SkulBomb.h"

#include "battle/actors/Actor.h"
#include "battle/effects/EffectManager.h"
#include "data/RelicIndexesContainer.h"
#include "engine/Transform.h"

namespace
{

constexpr int BlastEffect = 13;

} // namespace

SkulBomb::SkulBomb(int64_t index, const Data::SkillData* data) : CommonSkill(index, data) {}

engine::Routine SkulBomb::IEUsingSequence()
{
    const std::optional<float> bonus = RelicBonus(RelicIndexesContainer::Skill_SkulBomb);
    const Actor* target = OwnerTarget();
    if (!target)
        co_return;
    const engine::Vector3 position = target->transform().position();
    EffectManager::Instance().SpawnEffect(EffectKey(), position, DurationTime());
    co_await Wait(0.3f);
    EffectManager::Instance().SpawnEffect(BlastEffect, position);
    bool isCritical = false;
    // One critical roll covers the whole blast.
    const double base = RollCritical(isCritical) * OwnerAttackDamage() * BonusFactor(bonus);
    OverlapCicleArc(position, 6.0f, ActorMask());
    OnScreenShake(0.05f, 1.2f);
    HitQueuedEnemies(base * GetCoefficient(), isCritical);
    co_await engine::WaitForNextFrame{};
}
