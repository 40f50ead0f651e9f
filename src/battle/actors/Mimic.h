#pragma once

#include "battle/actors/Monster.h"

// The gold dungeon's treasure chest: a monster that spills coins when hit.
class Mimic : public Monster
{
};
