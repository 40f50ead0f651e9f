#include "battle/actors/BattleState_Partner.h"

void BattleState_Partner::OnStateEnter() {}

void BattleState_Partner::OnStateStay(float /*delta*/)
{
    if (FollowHeroState())
        return;
    // The partner's own attack comes with the basic attacks.
}

void BattleState_Partner::OnStateExit() {}
