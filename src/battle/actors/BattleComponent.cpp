#include "battle/actors/BattleComponent.h"

#include "battle/actors/Actor.h"

BattleComponent::BattleComponent(Actor& owner) : BaseComponent(owner, eComponent::BattleComponent)
{
    OnReset();
}

// The skill frame binds its skills to the hero here; until it does the hero has none to step.
void BattleComponent::OnReset() {}

void BattleComponent::OnUpdate(float /*delta*/) {}

void BattleComponent::UseSkill() {}
