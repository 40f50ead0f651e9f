#pragma once

#include "battle/actors/Monster.h"

// An enemy with a unique skill and a missile after-effect of its own.
class BossCharacter : public Monster
{
};
