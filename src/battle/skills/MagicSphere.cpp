/*
 * Attaches an orb to the owner and fires shots from it at the owner's current target until the
 * active time runs out. The loop steps once a frame and either charges the shot timer or, once it
 * is full, tries to fire. Damage is worked out as the shot leaves and handed to its overlap event,
 * so the shot delivers the hit, not this routine.
 */
#include "battle/skills/MagicSphere.h"

#include "battle/actors/Actor.h"
#include "battle/actors/PartnerConditionCacher.h"
#include "battle/effects/EffectManager.h"
#include "battle/skills/SpawnedEffect.h"
#include "data/TreasureIndexesContainer.h"
#include "engine/Transform.h"

namespace
{

constexpr int ShotEffect = 19;
// Cached partner condition: three of the five partners are bats.
constexpr std::int64_t ThreeBats = 1;

} // namespace

MagicSphere::MagicSphere(int64_t index, const Data::SkillData* data) : CommonSkill(index, data) {}

bool MagicSphere::IsPossibleUse()
{
    if (ContentsBasedSkillType() != eContentsBasedSkillType::Treasure)
        return CommonSkill::IsPossibleUse();
    const auto& conditions = PartnerConditionCacher::BooleanCachedData();
    // A condition without a cached entry counts as not met.
    const auto found = conditions.find(ThreeBats);
    return CommonSkill::IsPossibleUse() && found != conditions.end() && found->second;
}

engine::Routine MagicSphere::IEUsingSequence()
{
    Actor* owner = Owner();
    if (!owner)
        co_return;
    const float duration = DurationTime();
    BaseEffect* spawned =
        EffectManager::Instance().SpawnEffect(EffectKey(), owner->transform().position(), duration);
    if (spawned)
    {
        // The parent comes first because the local position and scale below are relative to it.
        spawned->transform().SetParent(&owner->transform());
        spawned->transform().SetLocalPosition({-3.11f, 3.58f, 0.0f});
        spawned->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        // Back under the effect manager when it ends, so the owner never keeps a finished orb.
        spawned->DisableEvent.Add(engine::Delegate<void()>::Bind<&BaseEffect::ReturnToManager>(*spawned));
    }
    const SpawnedEffect orb = spawned;
    const std::optional<float> bonus = TreasureBonus(TreasureIndexesContainer::MagicSphere);
    // The timer gains 2 x dt, so a threshold of 1.0 fills in 0.5 s of game time and 0.5 in 0.25 s.
    const float interval = bonus ? 0.5f : 1.0f;
    float shotTimer = 0.0f;
    for (float elapsed = 0.0f; elapsed < duration;)
    {
        const float dt = GameDelta();
        elapsed += dt;
        // Without a target the timer stays full, so the next target to appear is shot at without a
        // new charge.
        if (shotTimer < interval)
        {
            // The timer runs at twice the game's pace.
            shotTimer += 2.0f * dt;
        }
        else if (Actor* target = OwnerTarget(); target && orb)
        {
            shotTimer = 0.0f;
            bool isCritical = false;
            // Attack, roll and coefficient are fresh for each shot, but the bonus is the one read
            // at the start; a bonus of 30 multiplies the damage by 1.3.
            const double damage =
                OwnerAttackDamage() * RollCritical(isCritical) * GetCoefficient() * BonusFactor(bonus);
            if (BaseEffect* shot =
                    EffectManager::Instance().SpawnEffect(ShotEffect, orb->transform().position()))
            {
                shot->SetVelocity(*target);
                shot->SetOverlapEvent(owner->WorldID(), damage, isCritical, eCharacterType::Enemy)
                    .SetSkillHit();
            }
        }
        co_await engine::WaitForNextFrame{};
    }
}
