/*
 * Fixes the place, the critical roll and the attack damage when the use starts, then hits whatever
 * enemies overlap the box at each strike. Only the coefficient and the interval are read again, so
 * a target that walks away escapes the later strikes.
 */
#include "battle/skills/GroundHeat.h"

#include "battle/actors/Actor.h"
#include "battle/effects/EffectManager.h"
#include "engine/Transform.h"

GroundHeat::GroundHeat(int64_t index, const Data::SkillData* data) : CommonSkill(index, data) {}

engine::Routine GroundHeat::IEUsingSequence()
{
    const Actor* target = OwnerTarget();
    if (!target)
        co_return;
    const engine::Vector3 pivot = AnchorPosition(*target, eAttachmentTarget::Pivot);
    EffectManager::Instance().SpawnEffect(EffectKey(), pivot, DurationTime());
    bool isCritical = false;
    const double base = RollCritical(isCritical) * OwnerAttackDamage();
    for (int count = StrikeCount(); count > 0;)
    {
        OverlapRectangle(engine::Vector2(pivot) + engine::Vector2{0.0f, 1.0f}, {6.0f, 4.0f}, 0.0f, 0.0f,
                         ActorMask());
        HitQueuedEnemies(base * GetCoefficient(), isCritical);
        // Leaving before the wait ends the use with its last strike: three strikes take two waits.
        if (--count <= 0)
            break;
        co_await Wait(StrikeInterval());
    }
}
