/*
 * Calls FollowHeroState on each fixed step; entering and leaving do nothing.
 */
#include "battle/actors/DeathState_Partner.h"

void DeathState_Partner::OnStateEnter() {}

void DeathState_Partner::OnStateStay(float /*delta*/)
{
    FollowHeroState();
}

void DeathState_Partner::OnStateExit() {}
