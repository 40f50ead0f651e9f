#pragma once

#include "battle/effects/BaseEffect.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

#include <vector>

// An effect drawn by particle systems, simulated twice as fast in double speed.
class ParticleEffect : public BaseEffect
{
public:
    // Sets the cycle length of every particle system of the effect.
    void SetParticleDurationTime(float seconds) override;
    BaseEffect& Initialize(int index) override;
    void Enable(std::uint32_t worldID, engine::Vector3 position, float durationTime) override;

    const std::vector<engine::Ref<engine::ParticleSystem>>& ParticleSystems() const { return _mainModules; }

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _mainModules;
};
