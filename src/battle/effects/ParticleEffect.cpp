/*
 * Collects the effect's particle systems once, when it is made, and later sets their cycle length
 * and speed through the kept references, skipping those that no longer resolve.
 */
#include "battle/effects/ParticleEffect.h"

#include "engine/GameObject.h"

void ParticleEffect::SetParticleDurationTime(float seconds)
{
    for (const auto& module : _mainModules)
        if (engine::ParticleSystem* system = module.Get())
            system->duration = seconds;
}

BaseEffect& ParticleEffect::Initialize(int index)
{
    _mainModules.clear();
    for (engine::ParticleSystem* system : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        _mainModules.emplace_back(system);
    return BaseEffect::Initialize(index);
}

void ParticleEffect::Enable(std::uint32_t worldID, engine::Vector3 position, float durationTime)
{
    // Chosen anew on every spawn, so a pooled effect picks up a changed double-speed setting when
    // it is next shown.
    const float speed = IsAccelMode() ? 2.0f : 1.0f;
    for (const auto& module : _mainModules)
        if (engine::ParticleSystem* system = module.Get())
            system->simulationSpeed = speed;
    BaseEffect::Enable(worldID, position, durationTime);
}
