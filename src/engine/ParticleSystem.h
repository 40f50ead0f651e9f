#pragma once

#include "engine/Behaviour.h"

namespace engine
{

// Stand-in for a particle emitter: only its main settings, which the game reads and changes
// (how long one cycle lasts, whether it loops, and how fast it is simulated). Nothing is emitted
// until particles are drawn for real.
class ParticleSystem : public Behaviour
{
public:
    DrawRole drawRole() const override { return DrawRole::Particles; }
    float duration = 5.0f;
    bool loop = true;
    float simulationSpeed = 1.0f;
};

} // namespace engine
