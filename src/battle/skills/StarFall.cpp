/*
 * Opens a portal above and behind the hero and launches stars from it, each falling in its own
 * routine onto a fixed point. The using sequence times the launches and looks up hero and target
 * anew for each; OneStar moves the star and strikes a small rectangle around the point when the
 * flight time is up.
 */
#include "battle/skills/StarFall.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/effects/EffectManager.h"
#include "battle/skills/SpawnedEffect.h"
#include "engine/Transform.h"

#include <algorithm>

namespace
{

constexpr int ImpactEffect = 51;
constexpr int PortalEffect = 96;

// The hero on the field, or the owner while there is none.
const Actor* Aimer(const Actor* owner)
{
    const Actor* hero = ActorManager::PlayerCharacter();
    return hero ? hero : owner;
}

const Actor* TargetOf(const Actor* aimer)
{
    // Controller() is reached only on an initialized actor; the other cases read as no target.
    return aimer && aimer->IsInitialized() ? aimer->Controller().Target.Get() : nullptr;
}

} // namespace

StarFall::StarFall(int64_t index, const Data::SkillData* data) : CommonSkill(index, data) {}

engine::Routine StarFall::IEUsingSequence()
{
    const Actor* aimer = Aimer(Owner());
    if (!aimer)
        co_return;
    const engine::Vector3 origin = aimer->transform().position() + engine::Vector3{-3.5f, 7.5f, 0.0f};
    const Actor* target = TargetOf(aimer);
    // Without a target the stars fall where the hero stands until one shows up.
    engine::Vector3 aim = target ? target->transform().position() : aimer->transform().position();
    const SpawnedEffect portal = EffectManager::Instance().SpawnEffect(PortalEffect, origin, 5.0f);
    for (int count = StrikeCount(); count > 0; --count)
    {
        co_await WaitStrikeInterval();
        // With no target at this moment the star takes the last aim.
        if (const Actor* now = TargetOf(Aimer(Owner())))
            aim = now->transform().position();
        StartRoutine(OneStar(origin, aim));
    }
    // Stars still in flight do not need the portal: they carry a copy of its origin.
    portal.Disable();
    co_await engine::WaitForNextFrame{};
}

engine::Routine StarFall::OneStar(engine::Vector3 origin, engine::Vector3 aim)
{
    const SpawnedEffect star = EffectManager::Instance().SpawnEffect(EffectKey(), origin, 2.0f);
    // Time drives the fall, not the effect: at 0.3 s the star is a quarter of the way, and the
    // strike comes even if its effect has ended.
    for (float t = 0.0f; t < 1.2f;)
    {
        co_await engine::WaitForNextFrame{};
        t += GameDelta();
        if (BaseEffect* effect = star.Get())
            effect->transform().SetPosition(origin + (aim - origin) * std::clamp(t / 1.2f, 0.0f, 1.0f));
    }
    OnScreenShake(0.05f, 0.8f);
    EffectManager::Instance().SpawnEffect(ImpactEffect, aim, 0.8f);
    bool isCritical = false;
    const double factor = RollCritical(isCritical);
    OverlapRectangle(aim, {1.0f, 1.0f}, 0.0f, 0.0f, ActorMask());
    HitQueuedEnemies(OwnerAttackDamage() * factor * GetCoefficient(), isCritical);
    // The star fades on the engine's own clock.
    co_await engine::WaitForSeconds{0.5};
    star.Disable();
}
