#pragma once

#include "battle/effects/BaseEffect.h"

// A projectile: a plain effect whose template sets up the flight.
class MissileEffect : public BaseEffect
{
};
