/*
 * Lifts an effect 15 units above the target, drops it and strikes a rectangle where it lands. The
 * landing point is fixed at use, and the fall is counted apart from the effect, so the hit comes
 * even if the effect has ended early.
 */
#include "battle/skills/SkulPress.h"

#include "battle/actors/Actor.h"
#include "battle/effects/EffectManager.h"
#include "battle/skills/SpawnedEffect.h"
#include "data/TreasureIndexesContainer.h"
#include "engine/Transform.h"

#include <algorithm>

namespace
{

constexpr int ImpactEffect = 16;

} // namespace

SkulPress::SkulPress(int64_t index, const Data::SkillData* data) : CommonSkill(index, data) {}

engine::Routine SkulPress::IEUsingSequence()
{
    const Actor* target = OwnerTarget();
    if (!target)
        co_return;
    const engine::Vector3 ground = target->transform().position();
    const engine::Vector3 sky = ground + engine::Vector3{0.0f, 15.0f, 0.0f};
    const SpawnedEffect press = EffectManager::Instance().SpawnEffect(EffectKey(), ground, 2.0f);
    if (BaseEffect* effect = press.Get())
        effect->transform().SetPosition(sky);
    // The press gains speed with every frame, not with time: at a lower frame rate it lands later.
    float fall = 0.0f;
    engine::Vector3 at = sky;
    for (int frame = 0; fall < 2.0f; ++frame)
    {
        co_await engine::WaitForNextFrame{};
        // The step grows with the square of this speed: with a delta of 1/60 s the fall takes 12
        // frames, about 0.2 s; with 1/30 s it takes 9, about 0.3 s.
        const float speed = 1.0f + 0.4f * static_cast<float>(frame);
        fall += GameDelta() * speed * speed;
        // The clamp cuts any overshoot past 2, so the last position is the ground itself.
        at = sky + (ground - sky) * std::clamp(fall * 0.5f, 0.0f, 1.0f);
        if (BaseEffect* effect = press.Get())
            effect->transform().SetPosition(at);
    }
    bool isCritical = false;
    const double factor = RollCritical(isCritical);
    OverlapRectangle(at, {2.0f, 2.0f}, 0.0f, 0.0f, ActorMask());
    EffectManager::Instance().SpawnEffect(ImpactEffect, ground, 2.0f);
    OnScreenShake(0.1f, 0.8f);
    const double bonus = BonusFactor(TreasureBonus(TreasureIndexesContainer::SkullPress));
    HitQueuedEnemies(OwnerAttackDamage() * factor * GetCoefficient() * bonus, isCritical);
}
