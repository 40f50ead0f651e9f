/*
 * Sends out ghosts at intervals, each running as a coroutine of its own on the caster, so several
 * can be in flight together. A ghost moves its effect by hand every frame, queries the colliders
 * around the new position and ends on its first valid foe. Caster and effect are looked up again
 * after each wait, because either may be gone by then.
 */
#include "battle/skills/character/LuluSkill.h"

#include "battle/actors/Actor.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "core/TimeManager.h"
#include "engine/Collider2D.h"
#include "engine/LayerMask.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "player/Player.h"

#include <cmath>
#include <span>

LuluSkill::LuluSkill(const JsonMemberReader& document)
{
    ReadBaseMembers(document);
    Parameter.Read(document);
}

engine::Routine LuluSkill::IEUsingSequence()
{
    for (int32_t ghost = 0; ghost < Parameter._ghostCount; ++ghost)
    {
        // The wait comes before the ghost, so the first one also appears one interval after the
        // use.
        engine::Routine wait = WaitInterval(Parameter._ghostIntervalTime);
        co_await std::move(wait);
        Actor* owner = Owner();
        if (!owner)
            co_return;
        owner->StartCoroutine(IEGhost(), "LuluSkill::IEGhost");
    }
}

engine::Routine LuluSkill::IEGhost()
{
    const Actor* owner = Owner();
    if (!owner)
        co_return;
    const bool mirrored = IsEnemyCaster();
    const engine::Vector3 from = owner->transform().position();
    const float lane = engine::Random::Shared().Range(-1.0f, 1.0f);
    BaseEffect* spawned = EffectManager::Instance().SpawnEffect(Parameter._ghostEffectKey,
                                                                {from.x - 2.0f, from.y + lane, from.z});
    if (!spawned)
        co_return;
    spawned->transform().SetLocalScale(mirrored ? engine::Vector3{-1.0f, 1.0f, 1.0f}
                                                : engine::Vector3::one());
    // The pool can hand the same effect object to another spawn, so the reference is paired with
    // the id of this one. Once SameEffect finds no match the loop ends and leaves the object
    // alone.
    const engine::Ref<BaseEffect> ghost = spawned;
    const std::uint32_t ghostID = spawned->WorldID();
    const eCharacterType side = owner->CharacterType();
    std::array<engine::Collider2D*, TargetCapacity> found{};
    co_await engine::WaitForNextFrame{};

    while (BaseEffect* live = SameEffect(ghost, ghostID))
    {
        const Actor* caster = Owner();
        if (!caster)
            co_return;
        engine::Vector3 at = live->transform().position();
        // Measured along x from where the caster stands now, not from the start. With a caster
        // resting at x 10, a hero's ghost starts at x 8 and is taken down once it is past 35.
        if (std::fabs(at.x - caster->transform().position().x) > GhostReach)
        {
            live->Disable(true);
            co_return;
        }
        at.x += Parameter._rushSpeed * TimeManager::DeltaTime() * (mirrored ? -1.0f : 1.0f);
        live->transform().SetPosition(at);

        // The first foe among the colliders it touches; its own side is passed through.
        const int count = engine::Physics2D::OverlapBoxNonAlloc(
            {at.x, at.y}, {0.5f, 6.0f}, 0.0f, std::span(found), engine::LayerMask::GetMask("Actor"));
        // Candidates are tried in the order the query returns them, not by distance.
        for (int i = 0; i < count; ++i)
        {
            engine::Collider2D* collider = found[static_cast<std::size_t>(i)];
            Actor* target = collider ? collider->GetComponentInParent<Actor>() : nullptr;
            // The hero's partners are on its side too.
            const bool ally =
                target &&
                (target->CharacterType() == side ||
                 (side == eCharacterType::Main && target->CharacterType() == eCharacterType::Partner));
            if (!target || target->FSMState() == eFSMState::Death || ally)
                continue;
            double damage = 0.0;
            bool critical = false;
            // A boss's copy scales with its own attack damage and leaves critical false. The
            // hero's ghost scales with the partners' damage instead, so it deals nothing when that
            // sum is 0.
            if (mirrored)
                damage = caster->StatComponent().AttackDamage() * Parameter._damageCoefficient;
            else
                damage = Player::ComputeCritical(critical) * Player::GetSkillDamage() *
                         PartnersTotalDamage() * Parameter._damageCoefficient;
            PushHit(*target, damage, critical);
            live->Disable(true);
            const engine::Vector3 hitAt = target->transform().position();
            const float bodyHeight = AnchorPosition(*target, eAttachmentTarget::Body).y - hitAt.y;
            // The impact sits halfway between ghost and target, raised by the height of the
            // target's body anchor. With the target at y 0, its body at 1.2 and the ghost at 0.4,
            // that gives y 0.2 + 1.2 = 1.4.
            EffectManager::Instance().SpawnEffect(
                Parameter._impactEffectKey,
                {(hitAt.x + at.x) * 0.5f, (hitAt.y + at.y) * 0.5f + bodyHeight, at.z});
            co_return;
        }
        co_await engine::WaitForNextFrame{};
    }
}
