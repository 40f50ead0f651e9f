/*
 * Supplies the pieces of a bombing cloud: placing it above the fight, steering one bomb down to y
 * = 0 where it hurts enemies nearby, and ending the cloud. Each bomb keeps its own position and
 * settings, so several can fall at once. They share the skill's target queue, which works because
 * a blast fills and empties it without waiting in between.
 */
#include "battle/skills/CloudBombSkill.h"

#include "battle/actors/Actor.h"
#include "battle/effects/EffectManager.h"
#include "battle/presentation/SoundManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace
{

constexpr int BombEffect = 14;
constexpr int BlastEffect = 15;
constexpr int BlastSound = 10013;

} // namespace

SpawnedEffect CloudBombSkill::SpawnCloud(float life) const
{
    const Actor* owner = Owner();
    if (!owner)
        return {};
    const Actor* target = OwnerTarget();
    const engine::Vector3 below = target ? target->transform().position() : owner->transform().position();
    // With the owner at y = 1 the cloud hangs at y = 8, however high the target is.
    const engine::Vector3 at{below.x, owner->transform().position().y + 7.0f, below.z};
    return EffectManager::Instance().SpawnEffect(EffectKey(), at, life);
}

engine::Routine CloudBombSkill::Bomb(engine::Vector3 dropPoint, BombSettings settings)
{
    const SpawnedEffect bomb = EffectManager::Instance().SpawnEffect(BombEffect, dropPoint);
    const engine::Vector3 aim{dropPoint.x + settings.aimOffsetX, 0.0f, 0.0f};
    engine::Random& random = engine::Random::Shared();
    const float spread = random.Range(-1.0f, 1.0f);
    const float x0 = random.Range(spread - 1.0f, spread + 1.0f);
    const float y0 = BaseEffect::IsAccelMode() ? 2.0f : 1.0f;
    // The y part is at least 1, so the vector is never zero and a bomb first rises before the pull
    // of the aim bends it down.
    engine::Vector3 direction = engine::Vector3{x0, y0, 0.0f}.normalized();
    // The bomb's own place is kept here, so it still lands when its effect ran out of life.
    engine::Vector3 position = dropPoint;
    // A drop point at or below the ground line skips the flight and blasts on the spot.
    while (position.y > 0.0f)
    {
        co_await engine::WaitForNextFrame{};
        // The pull changes only the heading; normalizing again keeps the speed at the one in the
        // settings.
        direction = (direction + (aim - position).normalized() * 0.25f).normalized();
        // Bombs fall on the engine's clock, not the game's.
        position += direction * (settings.speed * engine::Time::deltaTime());
        if (BaseEffect* effect = bomb.Get())
            effect->transform().SetPosition(position);
    }
    EffectManager::Instance().SpawnEffect(BlastEffect, position, 1.0f);
    if (settings.loud)
        SoundManager::Instance().PlaySFXMusic(BlastSound);
    bomb.Disable();
    if (settings.loud)
        OnScreenShake(0.05f, 0.6f);
    // Rolled at landing, so each bomb has its own critical result, shared by everything it hits.
    bool isCritical = false;
    const double factor = RollCritical(isCritical);
    OverlapCicleArc(position, 3.0f, ActorMask());
    HitQueuedEnemies(OwnerAttackDamage() * factor * GetCoefficient(), isCritical);
}

engine::Routine CloudBombSkill::CloseCloud(SpawnedEffect cloud)
{
    co_await Wait(0.75f);
    // Asked for only after the wait, since the cloud may have ended by then.
    if (BaseEffect* effect = cloud.Get())
    {
        if (auto* animator = effect->gameObject().GetComponentInChildren<engine::Animator>(true))
            animator->SetTrigger("EndTrigger");
    }
    co_await Wait(0.5f);
    cloud.Disable();
}
