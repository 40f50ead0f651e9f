/*
 * Changes the mimic's skin as its HP falls and throws a gold coin on a hit. Hit starts IEGoldFall
 * on the effect manager, which moves the coin up and then down and reports back through
 * OnGoldFallen. _goldFallCount holds the coins in flight and limits them to MaxGoldFall; the world
 * ID taken at the hit ties each coin to one life of the mimic.
 */
#include "battle/actors/Mimic.h"

#include "battle/actors/Attachment.h"
#include "battle/actors/SkinComponent.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "core/TimeManager.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace
{
// Interpolates between two points as directions from the origin: the angle and the length
// separately, so the coin flies along an arc.
engine::Vector3 Slerp(engine::Vector3 a, engine::Vector3 b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    constexpr float tiny = 1e-6f;
    // A point at the origin has no direction, so the angle cannot be formed and a straight line is
    // used.
    if (lengthA < tiny || lengthB < tiny)
        return engine::Vector3::Lerp(a, b, t);
    const engine::Vector3 from = a / lengthA;
    const engine::Vector3 to = b / lengthB;
    // Rounding can push the product just past 1, where acos gives no number.
    const float cosine = std::clamp(engine::Vector3::Dot(from, to), -1.0f, 1.0f);
    const engine::Vector3 across = to - from * cosine;
    if (across.magnitude() < tiny)
        return engine::Vector3::Lerp(a, b, t);
    const float angle = std::acos(cosine) * t;
    // Turns from the first direction towards the second: (2, 0) to (0, 4) at t 0.5 gives 45
    // degrees and length 3, about (2.12, 2.12).
    const engine::Vector3 direction = from * std::cos(angle) + across.normalized() * std::sin(angle);
    return direction * (lengthA + (lengthB - lengthA) * t);
}

// The coin is still the one this routine spawned (effects are pooled and reused).
BaseEffect* SameCoin(const engine::Ref<BaseEffect>& coin, std::uint32_t coinID)
{
    BaseEffect* effect = coin.Get();
    return effect && effect->IsActive() && effect->WorldID() == coinID ? effect : nullptr;
}
} // namespace

void Mimic::Restart()
{
    Actor::Restart();
    _goldFallCount = 0;
    // Full HP at the start of this life, the base for the skin thresholds in Hit.
    _curHP = StatComponent().HP();
    SkinComponent().SetSkin(IntactSkin);
}

void Mimic::Hit(const AttackHandler& handler)
{
    Monster::Hit(handler);
    // The lower limit is tested first, since HP under a quarter is under half as well: of 1000,
    // 499 shows the damaged skin and 249 the broken one.
    if (_currentHP < _curHP * 0.25)
        SkinComponent().SetSkin(BrokenSkin);
    else if (_currentHP < _curHP * 0.5)
        SkinComponent().SetSkin(DamagedSkin);

    if (_goldFallCount >= MaxGoldFall || !EffectManager::HasInstance())
        return;
    ++_goldFallCount;
    const engine::Vector3 force{_random.Range(-3.5f, 3.5f), _random.Range(5.0f, 6.5f), 0.0f};
    const float time = _random.Range(1.0f, 2.5f);
    const AttachmentElement* head = Attachment().GetAttachmentElement(eAttachmentTarget::Head);
    const engine::Vector3 start = head ? head->transform().position() : transform().position();
    EffectManager::Instance().StartCoroutine(IEGoldFall(this, _worldID, start, force, time),
                                             "Mimic::IEGoldFall");
}

engine::Routine Mimic::IEGoldFall(engine::Ref<Mimic> mimic, std::uint32_t life, engine::Vector3 start,
                                  engine::Vector3 force, float time)
{
    // Three times the given time covers both loops: one part for the rise and two for the fall.
    const engine::Ref<BaseEffect> coin =
        EffectManager::Instance().SpawnEffect(GoldCoinEffect, start, 3.0f * time);
    const std::uint32_t coinID = coin.Get() ? coin.Get()->WorldID() : 0;

    const engine::Vector3 top = start + force;
    float elapsed = 0.0f;
    while (elapsed < time)
    {
        if (BaseEffect* effect = SameCoin(coin, coinID))
            effect->transform().SetPosition(Slerp(start, top, elapsed / time));
        const float delta = TimeManager::DeltaTime();
        // The extra factor makes the rise speed up: 1.0 with a delta of 0.02 becomes 1.0404, not
        // 1.02.
        elapsed = (elapsed + delta) * (1.0f + delta);
        co_await engine::WaitForNextFrame{};
    }

    elapsed = 0.0f;
    while (elapsed < 2.0f * time)
    {
        elapsed += TimeManager::DeltaTime();
        if (BaseEffect* effect = SameCoin(coin, coinID))
            effect->transform().SetPosition(
                effect->transform().position() +
                engine::Vector3{force.x * elapsed * 0.25f, -force.y * elapsed * 0.5f, 0.0f});
        co_await engine::WaitForNextFrame{};
    }

    // The mimic may be gone by now, as the routine runs on the effect manager.
    if (Mimic* owner = mimic.Get())
        owner->OnGoldFallen(life);
}

void Mimic::OnGoldFallen(std::uint32_t life)
{
    // A coin from an earlier life must not lower the count, which Restart set back to 0.
    if (life == _worldID && _goldFallCount > 0)
        --_goldFallCount;
}
