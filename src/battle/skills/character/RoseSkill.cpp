/*
 * Grows a row of thorns from the target's position onward, each checking a box for foes, which are
 * hit and thrown back. The set of world ids lasts for one use, so a foe standing in several boxes
 * is struck once. Knock-backs run as separate coroutines on the caster, so the row goes on growing
 * while foes are in the air.
 */
#include "battle/skills/character/RoseSkill.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "core/TimeManager.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "player/Player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

RoseSkill::RoseSkill(const JsonMemberReader& document)
    : _overlapActor(std::make_shared<std::set<std::uint32_t>>())
{
    ReadBaseMembers(document);
    Parameter.Read(document);
}

engine::Routine RoseSkill::IEUsingSequence()
{
    _overlapActor->clear();
    const Actor* owner = Owner();
    const Actor* target = owner ? owner->Controller().Target.Get() : nullptr;
    if (!target)
        co_return;
    // The position is copied once, so the row does not follow a target that moves away.
    engine::Vector2 at{target->transform().position().x, target->transform().position().y};
    const float step = IsEnemyCaster() ? -Parameter._growthDistance : Parameter._growthDistance;
    const std::vector<int32_t>& keys = Parameter._growthKeyArr;
    const auto count = static_cast<std::size_t>(std::max(0, Parameter._growthCount));
    // The last count keys are used: with 5 keys and 3 growths, indices 2, 3 and 4. Asking for more
    // growths than there are keys grows nothing, which also keeps the unsigned subtraction below
    // from wrapping.
    for (std::size_t k = 0; k < count && count <= keys.size(); ++k)
    {
        engine::Routine wait = WaitInterval(Parameter._growthIntervalTime);
        co_await std::move(wait);
        if (!Owner())
            co_return;
        Grow(keys[keys.size() - count + k], at);
        at.x += step;
    }
}

void RoseSkill::Grow(int32_t effectIndex, engine::Vector2 at)
{
    // The owner is used below without a check, so callers must have made sure it is still there,
    // as the sequence does after each wait.
    Actor* owner = Owner();
    const bool mirrored = IsEnemyCaster();
    if (BaseEffect* thorn = EffectManager::Instance().SpawnEffect(effectIndex, {at.x, at.y, 0.0f}, 0.4f))
        thorn->transform().SetLocalScale(mirrored ? engine::Vector3{-1.0f, 1.0f, 1.0f}
                                                  : owner->transform().localScale());
    // The box is centred one unit above the thorn's foot and spans y from -0.5 to +2.5 around it.
    OverlapRectangle({at.x, at.y + 1.0f}, {2.0f, 3.0f}, 0.0f, 0.0f, engine::LayerMask::GetMask("Actor"));
    bool critical = false;
    // Rolled once per thorn, so all foes it strikes share the result.
    const double roll = mirrored ? 1.0 : Player::ComputeCritical(critical) * Player::GetSkillDamage();
    TargetProperty found;
    while (DequeueTarget(found))
    {
        Actor* actor = found.Actor;
        const bool opposite = mirrored ? actor->CharacterType() != eCharacterType::Enemy
                                       : actor->CharacterType() == eCharacterType::Enemy;
        // The side is tested first, so the caster's allies do not enter the set.
        if (!opposite || !_overlapActor->insert(actor->WorldID()).second)
            continue;
        owner->StartCoroutine(IEKnockBack(actor), "RoseSkill::IEKnockBack");
        PushHit(*actor, owner->StatComponent().AttackDamage() * Parameter._damageCoefficient * roll,
                critical);
    }
}

engine::Routine RoseSkill::IEKnockBack(ActorRef actor)
{
    Actor* thrown = actor.Get();
    const Actor* owner = Owner();
    if (!thrown || !owner)
        co_return;
    const engine::Vector3 start = thrown->transform().position();
    const float direction = owner->transform().localScale().x;
    const float time = Parameter._knockbackTime;
    float elapsed = 0.0f;
    while (elapsed <= time)
    {
        // Resolved again each frame, as the actor may have left play or died during the wait.
        thrown = actor.Get();
        if (!thrown || thrown->FSMState() == eFSMState::Death)
            co_return;
        elapsed += TimeManager::DeltaTime();
        // The last step overshoots the time and is clamped to 1, so the throw ends exactly at its
        // full width and at the starting height. With width 2 and height 1, t 0.5 gives +1 in x
        // and +1 in y, and t 1 gives +2 and 0. A time of 0 goes straight to that end.
        const float t = time > 0.0f ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1.0f;
        thrown->transform().SetPosition(
            {start.x + t * direction * Parameter._knockbackWidthForce,
             start.y + std::sin(t * std::numbers::pi_v<float>) * Parameter._knockbackHeightForce, start.z});
        thrown->ResetMissileDamage();
        if (time <= 0.0f)
            co_return;
        co_await engine::WaitForNextFrame{};
    }
}
