/*
 * Sends a bomber effect running along x until it hits a living enemy, gets too far ahead of the
 * hero, or either of the two is gone. IEUsingSequence looks up the treasure's level and starts
 * Rush as a routine of its own, so a run may outlast the treasure's active second. Rush moves the
 * bomber each frame, checks for overlaps, and on the first valid target pushes one hit and
 * replaces the bomber with an explosion.
 */
#include "battle/skills/treasure/Treasure_SuicideBomber.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorRef.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "data/TreasureData.h"
#include "data/TreasureIndexesContainer.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

namespace
{

// Seconds of the active phase before the cooldown.
constexpr float kActiveTime = 1.0f;
// Narrow along x and tall along y: the bomber starts up to 2 units off the hero's height, and Rush
// moves it along x alone.
const engine::Vector2 kHitBox{0.5f, 6.0f};

} // namespace

Treasure_SuicideBomber::Treasure_SuicideBomber(int64_t index, const Data::SkillData* data)
    : CommonSkill(index, data)
{
}

void Treasure_SuicideBomber::Reset(bool timeReset, Actor& owner)
{
    const ContentsBasedSkillConfig* config = GetContentsSkillConfig();
    _elapsedDurationTime = 0.0f;
    // The condition groups as (timeReset && config), so without a config the timer starts at zero
    // whatever timeReset says.
    _elapsedCoolTime = timeReset && config ? config->CoolTime() : 0.0f;
    _owner = owner;
    _processState = eSkillState::Possible;
}

engine::Routine Treasure_SuicideBomber::IEUsingSequence()
{
    co_await engine::WaitForNextFrame{};
    // The damage always reads the treasure's level, whatever rule its cooldown follows.
    const auto& levels = Player::Data().TreasureLevelDictionary();
    // The save keys levels by the treasure index as text; an absent entry counts as level 1.
    const auto found = levels.find(std::to_string(TreasureIndexesContainer::SuicideBomber));
    const std::int64_t level = found == levels.end() ? 1 : found->second;
    StartRoutine(Rush(level));
}

void Treasure_SuicideBomber::OnUpdateWithCustomCooltime(float deltaTime, float coolTime)
{
    // A fixed second of activity, and the cooldown at its own pace.
    StepTimers(deltaTime, kActiveTime, coolTime, &NormalPace);
}

engine::Routine Treasure_SuicideBomber::Rush(std::int64_t level)
{
    Actor* owner = Owner();
    if (owner == nullptr)
        co_return;
    const engine::Vector3 from = owner->transform().position();
    BaseEffect* spawned = EffectManager::Instance().SpawnEffect(
        effectKey, {from.x - 4.0f, from.y + engine::Random::Shared().Range(-2.0f, 2.0f), from.z});
    if (spawned == nullptr)
        co_return;
    // A pooled effect comes back under a new world id: this run only drives its own bomber.
    const engine::Ref<BaseEffect> bomber(*spawned);
    // The id is kept by value for the whole run, while the lambda refers to bomber, which lives in
    // this coroutine's frame and so survives the waits.
    const std::uint32_t life = spawned->WorldID();
    const auto alive = [&bomber, life] { return bomber && bomber->IsActive() && bomber->WorldID() == life; };
    while (true)
    {
        co_await engine::WaitForNextFrame{};
        // Fetched again after the wait, because the hero may have gone during the frame.
        owner = Owner();
        if (!alive() || owner == nullptr)
            co_return;
        engine::Transform& at = bomber->transform();
        // Measured from where the hero is now, and signed, so being behind does not count.
        // Starting at -4 beside a hero who stands still, the bomber covers 24 units before it
        // passes the limit of 20.
        if (at.position().x - owner->transform().position().x > MaxRunDistance)
        {
            bomber->Disable(true);
            co_return;
        }
        at.Translate({owner->StatComponent().MoveSpeed() * GameDelta(), 0.0f, 0.0f});
        const engine::Vector3 here = at.position();
        OverlapRectangle({here.x, here.y}, kHitBox, 0.0f, 0.0f, ActorMask());
        TargetProperty target;
        // The overlap above supplies these targets. Dead actors and those that are no enemy are
        // passed over without ending the run.
        while (DequeueTarget(target))
        {
            const Actor& enemy = *target.Actor;
            if (enemy.CharacterType() != eCharacterType::Enemy || IsDead(enemy))
                continue;
            bool isCritical = false;
            const double factor = RollCritical(isCritical);
            const Data::TreasureData* row = TreasureRow();
            // The row holds a percentage: 250 becomes 2.5, so a factor of 2 and an attack of 100
            // give 500. Without a row the hit still goes out, with zero damage.
            const double coefficient = row ? row->GetCoefficient(level) * 0.01 : 0.0;
            PushHit(enemy, factor * OwnerAttackDamage() * coefficient, isCritical);
            bomber->Disable(true);
            // Between the two, raised by the height of the enemy's body.
            const engine::Vector3 standing = enemy.transform().position();
            // With the enemy at height 0, its body anchor at 1.2 and the bomber at 1, the
            // explosion appears at 0.5 + 1.2 = 1.7. The bomber's position was copied into here
            // before it was disabled.
            const float body = AnchorPosition(enemy, eAttachmentTarget::Body).y - standing.y;
            EffectManager::Instance().SpawnEffect(
                ExplosionEffect, {(standing.x + here.x) * 0.5f, (standing.y + here.y) * 0.5f + body, here.z});
            co_return;
        }
    }
}

const Data::TreasureData* Treasure_SuicideBomber::TreasureRow() const
{
    // The row is cached once found; while the lookup gives null, the next call tries again.
    if (_treasureData == nullptr)
        if (const TreasureTable* treasures = DataManager::Find<TreasureTable>())
            _treasureData = treasures->Item(TreasureIndexesContainer::SuicideBomber);
    return _treasureData;
}
