/*
 * Checks that settings made on an effect reach the particle systems it owns. The duration applies
 * at once, while the simulation speed follows the player's accelerated mode and is picked up when
 * the effect is spawned.
 */
#include "battle/effects/ParticleEffect.h"

#include "EffectFixture.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kDust = 11;

class ParticleEffectTest : public battle_test::EffectFixture
{
};

TEST_F(ParticleEffectTest, TheDurationReachesEveryParticleSystem)
{
    auto* effect = Effects().SpawnEffect<ParticleEffect>(kDust, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(effect, nullptr);
    ASSERT_FALSE(effect->ParticleSystems().empty());
    effect->SetParticleDurationTime(3.0f);
    for (const auto& system : effect->ParticleSystems())
        EXPECT_FLOAT_EQ(system->duration, 3.0f);
}

TEST_F(ParticleEffectTest, DoubleSpeedSimulatesTwiceAsFastFromTheNextSpawn)
{
    auto* effect = Effects().SpawnEffect<ParticleEffect>(kDust, {0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(effect->ParticleSystems().front()->simulationSpeed, 1.0f);
    Player::Data().SetAccelMode(true);
    effect->Disable(true);
    // The returned effect is not needed: the disabled one is reused from the pool, so the pointer
    // from the first spawn shows the new speed.
    Effects().SpawnEffect(kDust, {0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(effect->ParticleSystems().front()->simulationSpeed, 2.0f);
}

} // namespace
