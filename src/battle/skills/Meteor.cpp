/*
 * Starts a OneMeteor routine after each interval without waiting for it, so several meteors can be
 * in the air when the interval is under a second. The fall point is fixed at launch from where the
 * owner then stands; attack damage, coefficient and critical are read only at the landing.
 */
#include "battle/skills/Meteor.h"

#include "battle/actors/Actor.h"
#include "battle/effects/EffectManager.h"
#include "battle/skills/SpawnedEffect.h"
#include "engine/Random.h"
#include "engine/Transform.h"

#include <algorithm>

namespace
{

constexpr int ImpactEffect = 18;

} // namespace

Meteor::Meteor(int64_t index, const Data::SkillData* data) : CommonSkill(index, data) {}

engine::Routine Meteor::IEUsingSequence()
{
    for (int count = StrikeCount(); count > 0; --count)
    {
        co_await WaitStrikeInterval();
        const Actor* owner = Owner();
        if (!owner)
            co_return;
        engine::Random& random = engine::Random::Shared();
        const float ahead = random.Range(0.0f, 15.0f);
        const float height = random.Range(-0.5f, 3.0f);
        StartRoutine(OneMeteor(owner->transform().position() + engine::Vector3{ahead, height, 0.0f}));
    }
    co_await engine::WaitForNextFrame{};
}

engine::Routine Meteor::OneMeteor(engine::Vector3 fallPoint)
{
    // Starting 4.5 units behind and 9 above makes the path slant forward; halfway through, the
    // meteor is 2.25 behind and 4.5 above its fall point.
    const engine::Vector3 sky = fallPoint + engine::Vector3{-4.5f, 9.0f, 0.0f};
    const SpawnedEffect meteor = EffectManager::Instance().SpawnEffect(EffectKey(), sky, 2.0f);
    for (float t = 0.0f; t < 1.0f;)
    {
        co_await engine::WaitForNextFrame{};
        t += GameDelta();
        // The clamp ends the path exactly on the fall point when the last frame carries t past 1,
        // say to 1.03. If the effect is gone early, the clock runs on and the impact still
        // happens.
        if (BaseEffect* effect = meteor.Get())
            effect->transform().SetPosition(sky + (fallPoint - sky) * std::clamp(t, 0.0f, 1.0f));
    }
    meteor.Disable();
    OnScreenShake(0.05f, 0.7f);
    EffectManager::Instance().SpawnEffect(ImpactEffect, fallPoint, 2.0f);
    bool isCritical = false;
    const double factor = RollCritical(isCritical);
    OverlapRectangle(fallPoint, {2.0f, 1.0f}, 0.0f, 0.0f, ActorMask());
    HitQueuedEnemies(OwnerAttackDamage() * factor * GetCoefficient(), isCritical);
}
