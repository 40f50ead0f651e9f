#pragma once

#include "battle/actors/Actor.h"

// The actor of the hero (Main) and of the partners.
class Character : public Actor
{
};
