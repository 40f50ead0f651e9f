/*
 * Launches missiles one by one from a fixed portal point and gives each its own Flight routine to
 * steer it. _effectHash ties them together: a launch adds an entry, Flight erases it when it ends,
 * and the skill can be used again only once the map is empty. A flight swings between a point near
 * the owner and a dive at its target, while the hit itself comes from the overlap event set at
 * launch.
 */
#include "battle/skills/SkeletonMissile.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/effects/EffectManager.h"
#include "data/RelicIndexesContainer.h"
#include "engine/Random.h"
#include "engine/Transform.h"

#include <algorithm>

namespace
{

constexpr int PortalEffect = 97;

// Puts the bounds in ascending order for Range; the first x corner in Flight, for one, is above
// the second.
float Between(engine::Random& random, float a, float b)
{
    return random.Range(std::min(a, b), std::max(a, b));
}

} // namespace

SkeletonMissile::SkeletonMissile(int64_t index, const Data::SkillData* data) : CommonSkill(index, data) {}

void SkeletonMissile::ShakeOnLanding()
{
    OnScreenShake(0.05f, 0.5f);
}

void SkeletonMissile::Reset(bool timeReset, Actor& owner)
{
    CommonSkill::Reset(timeReset, owner);
    // The map is emptied before the missiles are disabled, so nothing a disable sets off can
    // change the container being looped over.
    auto missiles = std::move(_effectHash);
    _effectHash.clear();
    for (const auto& [id, flying] : missiles)
        flying.missile.Disable();
}

bool SkeletonMissile::IsPossibleUse()
{
    // Sweeping first matters: an entry whose flight was stopped never reaches the erase at the end
    // of Flight and would block the skill.
    EndStoppedFlights();
    return _effectHash.empty() && CommonSkill::IsPossibleUse();
}

void SkeletonMissile::EndStoppedFlights()
{
    std::erase_if(_effectHash,
                  [](const auto& entry)
                  {
                      const InFlight& flying = entry.second;
                      if (!flying.missile)
                          return true;
                      const Actor* runner = flying.runner.Get();
                      if (runner && runner->IsRunning(flying.flight))
                          return false;
                      // Its flight stopped with its owner: nothing steers it any more.
                      flying.missile.Disable();
                      return true;
                  });
}

engine::Routine SkeletonMissile::IEUsingSequence()
{
    const Actor* owner = Owner();
    if (!owner)
        co_return;
    const std::optional<float> bonus = RelicBonus(RelicIndexesContainer::Skill_SkeletonMissileRelic);
    const engine::Vector3 portal = owner->transform().position() + engine::Vector3{-3.11f, 3.58f, 0.0f};
    EffectManager::Instance().SpawnEffect(PortalEffect, portal, 1.0f);
    // Starting at 1.0 lets the first missile leave on the next frame when the interval is 1 s or
    // less; an interval of 1.5 s delays it by 0.5 s.
    float spawnTimer = 1.0f;
    for (int count = StrikeCount(); count > 0;)
    {
        co_await engine::WaitForNextFrame{};
        if (spawnTimer < StrikeInterval())
        {
            spawnTimer += GameDelta();
            continue;
        }
        spawnTimer = 0.0f;
        // Counted before the spawn is checked, so a failed spawn uses up its launch and the loop
        // still ends.
        --count;
        bool isCritical = false;
        double damage = OwnerAttackDamage() * RollCritical(isCritical) * GetCoefficient();
        if (bonus)
            damage += damage * *bonus * 0.01;
        BaseEffect* missile = EffectManager::Instance().SpawnEffect(EffectKey(), portal, -1.0f);
        const Actor* caster = Owner();
        if (!missile || !caster)
            continue;
        missile->SetOverlapEvent(caster->WorldID(), damage, isCritical, eCharacterType::Enemy).SetSkillHit();
        missile->OverlapChainEvent.Add(&ShakeOnLanding);
        const std::uint32_t id = missile->WorldID();
        // The entry must exist before the flight starts. The coroutine is filled in through a new
        // lookup, since a flight that has already ended has erased its entry.
        _effectHash[id] = {missile, engine::Ref<Actor>(Owner()), {}};
        const engine::Coroutine flight = StartRoutine(Flight(missile));
        if (const auto flying = _effectHash.find(id); flying != _effectHash.end())
            flying->second.flight = flight;
    }
}

engine::Routine SkeletonMissile::Flight(SpawnedEffect missile)
{
    // Kept now because the handle may be empty by the time the entry is erased.
    const std::uint32_t id = missile ? missile->WorldID() : 0;
    engine::Random& random = engine::Random::Shared();
    // Two corners, drawn once per missile, span the area above and mostly behind the owner from
    // which nearOwner picks a new point at each call.
    const engine::Vector2 near1{-random.Range(-1.0f, 1.0f), random.Range(5.5f, 6.5f)};
    const engine::Vector2 near2{-3.0f, random.Range(5.5f, 6.5f)};
    engine::Vector3 velocity = engine::Vector3{-0.3f, 0.5f, 0.0f}.normalized();
    float speed = 20.0f;
    ActorRef target;
    while (BaseEffect* effect = missile.Get())
    {
        const Actor* owner = Owner();
        if (!owner)
        {
            effect->Disable(true);
            break;
        }
        const float dt = GameDelta();
        const engine::Vector3 home = owner->transform().position();
        const auto nearOwner = [&]
        {
            return home + engine::Vector3{Between(random, near1.x, near2.x),
                                          Between(random, near1.y, near2.y), 0.0f};
        };
        engine::Vector3 aim;
        if (const Actor* locked = target.Get())
        {
            // The heading decides the phase. It starts near -0.51 in x, so a missile that has just
            // locked on keeps to the owner's side until it has swung round past -0.1, then dives.
            if (velocity.x > -0.1f)
            {
                aim = AnchorPosition(*locked, eAttachmentTarget::Body) +
                      engine::Vector3{random.Range(0.0f, 0.5f), random.Range(-0.4f, 0.75f), 0.0f};
                // Speed feeds its own growth: 20 with a dt of 0.01 becomes 24, and the clamp below
                // stops it at 30.
                speed = speed * (speed * dt + 1.0f);
            }
            else
            {
                aim = nearOwner();
                speed = speed - 2.0f * speed * dt;
            }
            speed = std::clamp(speed, 10.0f, 30.0f);
            // Checked after aiming, so a dead target is still followed for this frame and a new
            // search starts on the next.
            if (IsDead(*locked))
                target.Reset();
        }
        else
        {
            // The floor is 20 here, not 10, so a missile that slowed while locked on picks up at
            // once.
            speed = std::clamp(speed - speed * dt, 20.0f, 30.0f);
            Actor* found = owner->IsInitialized()
                               ? ActorManager::Instance().FindActor(owner->Controller().SearchingTool())
                               : nullptr;
            target = found;
            effect->SetTarget(found);
            aim = nearOwner();
        }
        const engine::Vector3 position = effect->transform().position();
        // Adding two unit vectors turns the missile halfway to its aim: heading (1, 0) with the
        // aim at (0, 1) gives about (0.71, 0.71). This makes it curve instead of snapping round.
        velocity = ((aim - position).normalized() + velocity).normalized();
        effect->transform().SetPosition(position + velocity * (dt * speed));
        co_await engine::WaitForNextFrame{};
    }
    // Both ways out of the loop, a lost missile and a lost owner, come through here to free the
    // entry.
    _effectHash.erase(id);
}
