/*
 * Launches skulls at the strike interval, each homing on the target it was given along an arc. The
 * hit is attached to the effect itself through SetOverlapEvent, with damage and critical roll
 * fixed at the throw; after that Throw only moves the effect and disables it on arrival.
 */
#include "battle/skills/ThrowSkul.h"

#include "battle/actors/Actor.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/EffectManager.h"
#include "battle/skills/SpawnedEffect.h"
#include "engine/Random.h"
#include "engine/Transform.h"

#include <algorithm>

ThrowSkul::ThrowSkul(int64_t index, const Data::SkillData* data) : CommonSkill(index, data) {}

engine::Routine ThrowSkul::IEUsingSequence()
{
    for (int count = StrikeCount(); count > 0; --count)
    {
        co_await WaitStrikeInterval();
        // The target is read for each throw, so later skulls may go to another one.
        StartRoutine(Throw(OwnerTarget()));
    }
}

engine::Routine ThrowSkul::Throw(ActorRef target)
{
    const Actor* owner = Owner();
    const Actor* aimed = target.Get();
    if (!owner || !aimed || IsDead(*aimed))
        co_return;
    bool isCritical = false;
    const double factor = RollCritical(isCritical);
    BaseEffect* spawned = EffectManager::Instance().SpawnEffect(
        EffectKey(), owner->transform().position() + engine::Vector3{0.0f, 0.75f, 0.0f});
    if (!spawned)
        co_return;
    spawned
        ->SetOverlapEvent(owner->WorldID(), OwnerAttackDamage() * factor * GetCoefficient(), isCritical,
                          eCharacterType::Enemy)
        .SetSkillHit();
    const SpawnedEffect skull = spawned;
    const engine::Vector3 start = spawned->transform().position();
    // The floor of 0.01 keeps the division below finite when the skull starts on its target.
    const float distance =
        std::max(engine::Vector3::Distance(start, AnchorPosition(*aimed, eAttachmentTarget::Body)), 0.01f);
    // Share of the path per second: a range of 6 over a distance of 3 gives 2, so arrival after
    // 0.5 s.
    const float speed = owner->StatComponent().Range() / distance;
    engine::Random& random = engine::Random::Shared();
    const float bend = random.Range(-14.0f, -6.0f);
    const float apex = random.Range(2.5f, 4.0f);
    for (float t = 0.0f;;)
    {
        if (t >= 1.0f)
        {
            skull.Disable();
            co_return;
        }
        const Actor* now = target.Get();
        BaseEffect* effect = skull.Get();
        // A skull whose target is gone flies out its own life.
        if (!now || IsDead(*now) || !effect)
            co_return;
        engine::Vector3 at = start + (now->transform().position() - start) * std::clamp(t, 0.0f, 1.0f);
        // A parabola over the straight line: bend -10 and apex 3 add 0.5 at both ends and 3 in the
        // middle.
        at.y += bend * (t - 0.5f) * (t - 0.5f) + apex;
        effect->transform().SetPosition(at);
        t += GameDelta() * speed;
        co_await engine::WaitForNextFrame{};
    }
}
