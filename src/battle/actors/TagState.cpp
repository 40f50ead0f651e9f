/*
 * A state whose enter, stay and exit steps do nothing.
 */
#include "battle/actors/TagState.h"

void TagState::OnStateEnter() {}
void TagState::OnStateStay(float /*delta*/) {}
void TagState::OnStateExit() {}
