#pragma once

#include "battle/actors/Actor.h"

// The actor of an enemy.
class Monster : public Actor
{
};
