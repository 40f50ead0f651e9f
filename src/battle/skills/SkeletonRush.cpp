/*
 * Sends out one rusher per strike, each running as its own routine until it hits, strays too far
 * from the owner or loses its effect or owner. The using sequence settles the treasure bonus once,
 * so the rushers of one use share a factor, while attack damage and the critical roll are taken at
 * the moment of contact.
 */
#include "battle/skills/SkeletonRush.h"

#include "battle/actors/Actor.h"
#include "battle/actors/PartnerConditionCacher.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/EffectManager.h"
#include "data/TreasureIndexesContainer.h"
#include "engine/Collider2D.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Transform.h"

#include <array>
#include <cmath>
#include <span>

namespace
{

constexpr int SparkEffect = 17;
// Cached partner condition: three of the five partners are skeletons.
constexpr std::int64_t ThreeSkeletons = 0;

} // namespace

SkeletonRush::SkeletonRush(int64_t index, const Data::SkillData* data) : CommonSkill(index, data) {}

bool SkeletonRush::CheckTreasureCondition()
{
    const auto& conditions = PartnerConditionCacher::BooleanCachedData();
    // A condition that is absent from the cache counts as not met.
    const auto found = conditions.find(ThreeSkeletons);
    return found != conditions.end() && found->second;
}

engine::Routine SkeletonRush::IEUsingSequence()
{
    std::optional<float> bonus;
    // Both the partner condition and a value from TreasureBonus are needed: with StrikeCount() at
    // 3 that makes four rushers, otherwise three.
    if (CheckTreasureCondition())
        bonus = TreasureBonus(TreasureIndexesContainer::SkeletonRush);
    const double bonusFactor = BonusFactor(bonus);
    // The extra rusher keeps the pace of the others.
    for (int count = StrikeCount() + (bonus ? 1 : 0); count > 0; --count)
    {
        co_await WaitStrikeInterval();
        StartRoutine(Rush(bonusFactor));
    }
}

engine::Routine SkeletonRush::Rush(double bonusFactor)
{
    const Actor* owner = Owner();
    if (!owner)
        co_return;
    const float lane = engine::Random::Shared().Range(-2.0f, 2.0f);
    const SpawnedEffect rusher = EffectManager::Instance().SpawnEffect(
        EffectKey(), owner->transform().position() + engine::Vector3{-4.0f, lane, 0.0f});
    std::array<engine::Collider2D*, 1> found{};
    for (;;)
    {
        co_await engine::WaitForNextFrame{};
        BaseEffect* effect = rusher.Get();
        owner = Owner();
        if (!effect || !owner)
            co_return;
        engine::Vector3 at = effect->transform().position();
        // The limit is measured from where the owner stands now, 20 units to either side.
        if (std::abs(at.x - owner->transform().position().x) > 20.0f)
        {
            rusher.Disable();
            co_return;
        }
        at.x += GameDelta() * (owner->StatComponent().MoveSpeed() + 5.0f);
        effect->transform().SetPosition(at);
        // found has one slot, so a frame yields at most one collider, and a rejected one lets the
        // run go on.
        if (engine::Physics2D::OverlapBoxNonAlloc(at, {0.5f, 6.0f}, 0.0f, std::span(found), ActorMask()) == 0)
            continue;
        Actor* enemy = found[0]->GetComponentInParent<Actor>();
        if (!enemy || enemy->CharacterType() != eCharacterType::Enemy || IsDead(*enemy))
            continue;
        bool isCritical = false;
        const double damage = OwnerAttackDamage() * RollCritical(isCritical) * GetCoefficient() * bonusFactor;
        OnScreenShake(0.1f, 0.3f);
        PushHit(*enemy, damage, isCritical);
        rusher.Disable();
        const engine::Vector3 enemyAt = enemy->transform().position();
        const float bodyHeight = AnchorPosition(*enemy, eAttachmentTarget::Body).y - enemyAt.y;
        // Halfway between the two, raised to the body: enemy x 6 and rusher x 5.6 put the spark at
        // 5.8.
        EffectManager::Instance().SpawnEffect(
            SparkEffect, {(enemyAt.x + at.x) * 0.5f, (enemyAt.y + at.y) * 0.5f + bodyHeight, 0.0f});
        co_return;
    }
}
