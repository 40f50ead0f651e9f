/*
 * Makes the effect components known to the component registry by name, together with the fields a
 * template may set on them. A shared helper registers the flight fields for each effect type and
 * hands back the builder, so that a type can chain fields of its own after them.
 */
#include "battle/effects/EffectComponents.h"

#include "battle/effects/ChargingAttack.h"
#include "battle/effects/MissileEffect.h"
#include "battle/effects/ParticleEffect.h"
#include "battle/effects/SpineEffect.h"
#include "battle/effects/SpriteEffect.h"
#include "battle/effects/TrailRendererClear.h"
#include "engine/ComponentRegistry.h"
#include "engine/LayerMask.h"

namespace
{

// The flight settings every effect template may give.
template <typename T>
engine::ComponentRegistry::Builder<T> RegisterEffect(const char* name)
{
    // The member pointers below belong to BaseEffect, so T has to derive from it.
    auto builder = engine::ComponentRegistry::Register<T>(name);
    builder.Field("UseLookAtDestination", &BaseEffect::UseLookAtDestination)
        .Field("Speed", &BaseEffect::Speed)
        .Field("UseAcceleration", &BaseEffect::UseAcceleration)
        .Field("AccelerationAddToSec", &BaseEffect::AccelerationAddToSec)
        .Field("AccelerationMulToSec", &BaseEffect::AccelerationMulToSec)
        .Field("LimitSpeed", &BaseEffect::LimitSpeed)
        .Field("UseQuadraticFunction", &BaseEffect::UseQuadraticFunction)
        .Field("QuadraticCoefficient", &BaseEffect::QuadraticCoefficient)
        .Field("XIntercept", &BaseEffect::XIntercept);
    return builder;
}

} // namespace

void RegisterEffectComponents()
{
    engine::LayerMask::Define(EffectLayer, EffectLayerName);
    RegisterEffect<MissileEffect>("MissileEffect");
    RegisterEffect<ParticleEffect>("ParticleEffect");
    RegisterEffect<SpineEffect>("SpineEffect")
        .Field("StartingAnimation", &SpineEffect::StartingAnimation)
        .Field("Loop", &SpineEffect::Loop);
    RegisterEffect<SpriteEffect>("SpriteEffect");
    engine::ComponentRegistry::Register<TrailRendererClear>("TrailRendererClear");
    // Registered directly, not through the helper: ChargingAttack is a plain Behaviour and has
    // none of the flight fields.
    engine::ComponentRegistry::Register<ChargingAttack>("ChargingAttack")
        .Field("speed", &ChargingAttack::speed);
}
