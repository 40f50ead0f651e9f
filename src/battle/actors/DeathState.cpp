/*
 * Gives death empty handlers, so this state adds no work of its own.
 */
#include "battle/actors/DeathState.h"

void DeathState::OnStateEnter() {}
void DeathState::OnStateStay(float /*delta*/) {}
void DeathState::OnStateExit() {}
