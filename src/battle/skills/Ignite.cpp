/*
 * Sets off N blasts one after another around the owner's target, looking the target up again each
 * time so that the blasts follow it. Each blast spawns its effect, makes its own critical roll and
 * hits the enemies its circle overlaps.
 */
#include "battle/skills/Ignite.h"

#include "battle/actors/Actor.h"
#include "battle/effects/EffectManager.h"
#include "core/RuntimePreference.h"
#include "engine/Random.h"
#include "engine/Transform.h"

Ignite::Ignite(int64_t index, const Data::SkillData* data) : CommonSkill(index, data) {}

engine::Routine Ignite::IEUsingSequence()
{
    const Actor* target = OwnerTarget();
    engine::Vector3 spawnPoint =
        target ? AnchorPosition(*target, eAttachmentTarget::Body) : Owner()->transform().position();
    for (int count = StrikeCount(); count > 0; --count)
    {
        // Without a target the blasts keep to the last place they had one.
        if (const Actor* now = OwnerTarget())
            spawnPoint = AnchorPosition(*now, eAttachmentTarget::Body);
        engine::Random& random = engine::Random::Shared();
        const float offsetX = random.Range(-1.0f, 1.0f);
        const float offsetY = random.Range(-1.0f, 1.0f);
        // The offset is not stored back into spawnPoint, so offsets do not add up: each blast
        // stays within 1 unit of the centre on either axis.
        const engine::Vector3 blast = spawnPoint + engine::Vector3{offsetX, offsetY, 0.0f};
        EffectManager::Instance().SpawnEffect(EffectKey(), blast);
        bool isCritical = false;
        const double factor = RollCritical(isCritical);
        OverlapCicleArc(blast, 2.0f, ActorMask());
        HitQueuedEnemies(OwnerAttackDamage() * factor * GetCoefficient(), isCritical);
        co_await WaitStrikeInterval();
        // Coming after the wait, the shake falls when the next blast is due, and the last one
        // follows the final interval.
        OnScreenShake(0.05f, 0.1f);
        // A second, longer rumble on top of the short one.
        if (RuntimePreference::Preference().Vibration)
            OnScreenShake(0.5f, 0.5f);
    }
    co_await engine::WaitForNextFrame{};
}
