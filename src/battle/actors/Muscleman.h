#pragma once

#include "battle/actors/Actor.h"

// The training dummy of the damage-dummy mode, which levels up instead of dying.
class Muscleman : public Actor
{
};
